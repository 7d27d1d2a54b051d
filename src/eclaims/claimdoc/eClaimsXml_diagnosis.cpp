// The claim's discharge diagnoses with their ICD and RVS codes.

#include "eclaims/claimdoc/eClaimsXml.h"

namespace eclaims {

void eClaimsXml::WriteDiagnosis(platform::xml::Element) {}

}  // namespace eclaims
