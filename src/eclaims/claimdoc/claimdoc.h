#pragma once
// The claim document subsystem's public face: what the host's start-up and the other rooms
// reach of it.

namespace eclaims {

// Registers the document builder (clsXMLBuilder) as the factory of
// NewClaimDocumentBuilder(), for the facade's CF5 check and the main window's exports.
// Nothing can fail.
void InstallClaimDocumentBuilder();

}  // namespace eclaims
