/*
 * Defines the two shared window openers, each constructed with a form name.
 */
#include "eclaims/claimdoc/claimdoc_windows.h"

namespace eclaims {

WindowSlot<XmlGeneratorInput, NoWindowData> XmlGeneratorWindow{"frmXML"};
WindowSlot<NoWindowData, NoWindowData> MigrateWindow{"frmMigrate"};

}  // namespace eclaims
