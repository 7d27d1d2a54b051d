// The claim's consumption of benefits: fees and purchases.

#include "eclaims/claimdoc/eClaimsXml.h"

namespace eclaims {

void eClaimsXml::WriteConsumption(platform::xml::Element) {}

}  // namespace eclaims
