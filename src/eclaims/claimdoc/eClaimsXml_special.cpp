// The claim's special considerations: procedure sessions and the benefit packages.

#include "eclaims/claimdoc/eClaimsXml.h"

namespace eclaims {

void eClaimsXml::WriteSpecial(platform::xml::Element) {}
void eClaimsXml::WriteSessions(platform::xml::Element, qint16) {}

}  // namespace eclaims
