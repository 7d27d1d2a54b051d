// The claim's attending professionals.

#include "eclaims/claimdoc/eClaimsXml.h"

namespace eclaims {

void eClaimsXml::WriteProfessionals(platform::xml::Element) {}

}  // namespace eclaims
