// The patient's signature record of the claim.

#include "eclaims/claimdoc/eClaimsXml.h"

namespace eclaims {

void eClaimsXml::WriteApr(platform::xml::Element) {}

}  // namespace eclaims
