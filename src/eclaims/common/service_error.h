#pragma once
// Reporting a failed call of the insurer's web service or of the cloud storage in the
// web-service error dialog.
//
// The dialog is a window of the gui library; it installs itself as the presenter
// (InstallServiceErrorDialog in frmErrMessage.h). Until a presenter is installed the error is
// shown in the critical message box, so code without windows still tells the user.

#include <QString>
#include <QtGlobal>
#include <functional>

namespace eclaims::modUtils {

// Server types of the dialog's header.
inline constexpr qint16 kWebServiceServer = 1;
inline constexpr qint16 kCloudStorageServer = 2;  // any value other than 1

// Shows the error dialog for the error currently being handled: call it inside a catch block;
// it takes the text of that exception. Returns when the dialog is closed.
void ShowServiceError(qint16 serverType);
// The same with the error text given.
void ShowServiceError(qint16 serverType, const QString& description);

// The text of the exception being handled ("" outside a catch block).
QString CurrentErrorDescription();

using ServiceErrorPresenter = std::function<void(qint16 serverType, const QString& description)>;
// An empty presenter restores the message-box fallback.
void SetServiceErrorPresenter(ServiceErrorPresenter presenter);

}  // namespace eclaims::modUtils
