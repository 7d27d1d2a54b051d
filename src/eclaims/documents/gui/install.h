#pragma once
// Installs the supporting-documents windows behind their typed openers (documents.h) and under
// the name the host's menu still opens them by.

namespace eclaims {

void InstallDocumentsWindows();
void UninstallDocumentsWindows();

}  // namespace eclaims
