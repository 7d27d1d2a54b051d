// The maternity claim's CF3 in its older layout: clinical summary, examination and maternity
// record.

#include "eclaims/claimdoc/eClaimsXml.h"

namespace eclaims {

void eClaimsXml::WriteCf3Old(platform::xml::Element) {}

}  // namespace eclaims
