// The claim's benefit section: its case rates, or its Z-benefit code.

#include "eclaims/claimdoc/eClaimsXml.h"

namespace eclaims {

void eClaimsXml::WriteAllCaseRate(platform::xml::Element) {}
void eClaimsXml::WriteCaseRate(platform::xml::Element, QString, QString, QString, QString) {}
void eClaimsXml::WriteZBenefit(platform::xml::Element, QString) {}

}  // namespace eclaims
