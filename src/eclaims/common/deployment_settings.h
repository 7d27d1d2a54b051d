#pragma once
// Settings that come with the deployment of the module rather than from the hospital database:
// an INI file beside the module's other resources in the component's folder. Each value is read
// when it is needed, so a deployment can change the file without rebuilding anything.
//
//   [eClaims]
//   XmlCryptPassPhrase=...      the pass phrase the gateway's XML-encryption setting expects
//   InsurerStatusPage=https://... the insurer's public page showing the state of its service
//   InsurerServiceHost=...       the host name of the insurer's web service, which the main
//                                window's Settings menu pings
//
// A missing file or key reads as "". The pass phrase is a secret: it goes to the gateway and
// nowhere else (never a message, log or window).

#include <QString>

namespace eclaims::deployment {

inline constexpr const char* kSettingsFileName = "eClaims.deployment.ini";

// Full path of the file in the component's folder.
QString SettingsFilePath();

QString XmlCryptPassPhrase();
QString InsurerStatusPage();
QString InsurerServiceHost();

}  // namespace eclaims::deployment
