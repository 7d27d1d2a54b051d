#pragma once
// The claim document subsystem's windows as other rooms open them: typed openers filled by
// claimdoc/gui/install.cpp; until then an opener says the window is not installed.

#include <QString>
#include <QtGlobal>

#include "eclaims/common/window_registry.h"

namespace eclaims {

// What "XML for Claims" is given before it is shown.
struct XmlGeneratorInput {
    // Member type as a position in the host's member-type list, 0 for the first; the window's
    // statements use it plus one, the member-type code.
    qint16 MedicType = 0;
    // Transmittal date, "MM/dd/yyyy"; "" stands for 1 January 1900 (no batch that day).
    QString transDate;
    // True: opened from the module's own menu, with the date and member type to choose in the
    // window; False: opened by the host for the date and member type given.
    bool LinkedMode = false;
};

// "XML for Claims", modal: lists the batches of a day and member type and their claims, and
// writes the preview document of a batch or of one claim. The window is released after it has
// closed; a window that fails to load reaches the caller and is not shown.
extern WindowSlot<XmlGeneratorInput, NoWindowData> XmlGeneratorWindow;

// The migration import of claim documents, modal; released after it has closed.
extern WindowSlot<NoWindowData, NoWindowData> MigrateWindow;

}  // namespace eclaims
