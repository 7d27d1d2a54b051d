// The claim's benefit section: its case rates, or its Z-benefit code.

#include "eclaims/claimdoc/eClaimsXml.h"
#include "eclaims/hospitaldb/modLocalDBData.h"

namespace eclaims {

namespace {

// A raw value that holds something: neither NULL nor the empty text (blanks count).
bool Filled(const QVariant& value) {
    return !value.isNull() && !value.toString().isEmpty();
}

}  // namespace

void eClaimsXml::WriteAllCaseRate(platform::xml::Element claim) {
    platform::xml::Element all = AddElement(claim, "ALLCASERATE");
    section_ = platform::db::Recordset();
    OpenSection("4");
    if (section_.eof()) {
        section_ = platform::db::Recordset();
        return;
    }
    // Only the first row is read.
    const auto col = [this](const char* column) {
        return modLocalDBData::ReadText(section_, column);
    };
    WriteCaseRate(all, col("ACRCaseRateCode1"), col("ACRICDCode1"), col("ACRRVSCode1"),
                  col("ACRCaseRateAmount1"));
    // The second case rate exists when it names a diagnosis or a procedure; the test is on the
    // stored values, before trimming.
    if (Filled(section_.value("ACRICDCode2")) || Filled(section_.value("ACRRVSCode2")))
        WriteCaseRate(all, col("ACRCaseRateCode2"), col("ACRICDCode2"), col("ACRRVSCode2"),
                      col("ACRCaseRateAmount2"));
}

void eClaimsXml::WriteCaseRate(platform::xml::Element parent, QString caseRateCode, QString icdCode,
                               QString rvsCode, QString amount) {
    platform::xml::Element caseRate = AddElement(parent, "CASERATE");
    SetAttribute(caseRate, "pCaseRateCode", caseRateCode);
    SetAttribute(caseRate, "pICDCode", icdCode);
    SetAttribute(caseRate, "pRVSCode", rvsCode);
    SetAttribute(caseRate, "pCaseRateAmount", amount);
}

void eClaimsXml::WriteZBenefit(platform::xml::Element claim, QString zBenefitCode) {
    platform::xml::Element zBenefit = AddElement(claim, "ZBENEFIT");
    SetAttribute(zBenefit, "pZBenefitCode", zBenefitCode);
}

}  // namespace eclaims
