#pragma once
// "Import vIdodev XML File": files an encrypted claim file, unchanged, into the patient files.
// Its file choice is public, for the migration import window's own; the window itself comes
// with its own work.

#include <QString>

namespace eclaims {

class frmImportEClaimsXML {
  public:
    // The open-file dialog for encrypted claim files ("Open Supporting Document", *.enc or
    // any file): the chosen file's full path, "" when cancelled. The window's load runs first
    // and creates the Dump folder of the component's folder when it is missing. A failure is
    // shown with the critical icon and gives "".
    static QString BrowseFile();
};

}  // namespace eclaims
