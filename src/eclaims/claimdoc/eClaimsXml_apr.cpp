// The patient's signature record of the claim.

#include "eclaims/claimdoc/eClaimsXml.h"

namespace eclaims {

// Appends one APR element holding exactly one kind of signature: thumbmark, patient or
// representative. The branches are tried in that order and the first two return early, so a
// thumbmarked row gets no signing date even when a relationship code is filled. The frame calls
// this inside its own try block, so a failure here keeps the elements already appended and the
// claim goes on.
void eClaimsXml::WriteApr(platform::xml::Element cf2) {
    platform::xml::Element apr = AddElement(cf2, "APR");

    // A thumbmark wins over everything else.
    if (!Col("AprThumbmarkedBy").isEmpty()) {
        platform::xml::Element thumbmark = AddElement(apr, "APRBYTHUMBMARK");
        SetAttribute(thumbmark, "pThumbmarkedBy", Col("AprThumbmarkedBy"));
        return;
    }
    if (Col("AprRelCode").isEmpty()) {
        platform::xml::Element patient = AddElement(apr, "APRBYPATSIG");
        SetAttribute(patient, "pDateSigned",
                     DashDateFromText(Raw("AprDateSigned"), "AprDateSigned"));
        return;
    }

    // A representative signed: the relationship and the reason are chosen apart.
    platform::xml::Element representative = AddElement(apr, "APRBYPATREPSIG");
    SetAttribute(representative, "pDateSigned",
                 DashDateFromText(Raw("AprDateSigned"), "AprDateSigned"));
    // Col trims and upper-cases, so a stored " o " also counts as "O" and takes the branch that
    // adds a description.
    if (Col("AprRelCode") != "O") {
        platform::xml::Element rel = AddElement(representative, "DEFINEDPATREPREL");
        SetAttribute(rel, "pRelCode", Col("AprRelCode"));
    } else {
        platform::xml::Element rel = AddElement(representative, "OTHERPATREPREL");
        SetAttribute(rel, "pRelCode", Col("AprRelCode"));
        SetAttribute(rel, "pRelDesc", Col("AprRelDesc"));
    }
    // Here the coded case is the single value "I"; an empty reason code therefore lands in the
    // other branch.
    if (Col("AprReasonCode") == "I") {
        platform::xml::Element reason = AddElement(representative, "DEFINEDREASONFORSIGNING");
        SetAttribute(reason, "pReasonCode", Col("AprReasonCode"));
    } else {
        platform::xml::Element reason = AddElement(representative, "OTHERREASONFORSIGNING");
        SetAttribute(reason, "pReasonCode", Col("AprReasonCode"));
        SetAttribute(reason, "pReasonDesc", Col("AprReasonDesc"));
    }
}

}  // namespace eclaims
