// The claim's list of uploaded supporting documents.

#include "eclaims/claimdoc/eClaimsXml.h"

namespace eclaims {

void eClaimsXml::WriteDocuments(platform::xml::Element) {}
void eClaimsXml::WriteDocument(platform::xml::Element, const SupportingDocumentRecord&) {}
void eClaimsXml::WriteDefaultDocument(platform::xml::Element) {}

}  // namespace eclaims
