#pragma once
// Installs the web-service client's windows behind their typed openers (webservice.h).

namespace eclaims {

void InstallWebServiceWindows();
void UninstallWebServiceWindows();

}  // namespace eclaims
