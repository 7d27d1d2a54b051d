// The claim document writer's frame: the main query, the header, the claim loop, the file and
// the result; and the claim's name preparation, CF1 and CF2.

#include "eclaims/claimdoc/eClaimsXml.h"

namespace eclaims {

QString eClaimsXml::BuildEClaimsXml(const QString&, const QString&, bool) {
    return QString();
}
void eClaimsXml::PrepareClaimNames() {}
void eClaimsXml::WriteCf1(platform::xml::Element) {}
platform::xml::Element eClaimsXml::WriteCf2(platform::xml::Element claim) {
    return AddElement(claim, "CF2");
}

}  // namespace eclaims
