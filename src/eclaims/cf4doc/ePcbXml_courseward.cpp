// The course-in-the-ward and medicine sections: one COURSEWARD per doctor's action, one
// MEDICINE per medicine given.

#include "eclaims/cf4doc/cf4doc.h"

namespace eclaims {

using namespace docgen;

namespace {

// Turns the admission's COURSEWARD and MEDICINE rows into child elements of their lists. Two
// tables drive the work: an entry names the attribute, the column it is read from and, where
// needed, the rule that shapes the value and the check with its label and length. The two writers
// only join a section, an element name and a table, so a changed attribute is a changed table
// line.
const Fields kCourseWard = {
    {"pHciCaseNo", "HciCaseNo", Rule::CaseNumber},
    {"pHciTransNo", "HciTransNo", Rule::CaseNumber},
    {"pDateAction", "DateAction", Rule::Date, Required("Doctors Date Action", 10)},
    {"pDoctorsAction", "DoctorsAction", Rule::Text, Required("Doctors Action", 2000)},
    {"pReportStatus", "reportStatus", Rule::Text, Required("Doctors Report Status", 1)},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

// Amounts and quantities as the procedure's text: no number format.
const Fields kMedicine = {
    {"pHciCaseNo", "HciCaseNo", Rule::CaseNumber},
    {"pHciTransNo", "HciTransNo", Rule::CaseNumber},
    {"pDrugCode", "DrugCode", Rule::Text, MaxLength("Drug Code", 30)},
    {"pGenericName", "GenericName", Rule::Text, MaxLength("Generic Name", 500)},
    {"pGenericCode", "GenericCode", Rule::Text, MaxLength("Generic Code", 5)},
    {"pSaltCode", "SaltCode", Rule::Text, MaxLength("Salt Code", 5)},
    {"pStrengthCode", "StrengthCode", Rule::Text, MaxLength("Strength Code", 5)},
    {"pFormCode", "FormCode", Rule::Text, MaxLength("Form Code", 5)},
    {"pUnitCode", "UnitCode", Rule::Text, MaxLength("Unit Code", 5)},
    {"pPackageCode", "PackageCode", Rule::Text, MaxLength("Package Code", 5)},
    {"pRoute", "Route", Rule::Text, Required("Medicine Route", 500)},
    {"pQuantity", "Quantity", Rule::Text, {"Medicine Quantity", 0, true, true, false}},
    {"pActualUnitPrice", "ActualUnitPrice"},
    {"pCoPayment", "CoPayment"},
    {"pTotalAmtPrice",
     "TotalAmtPrice",
     Rule::Text,
     {"Medicine Total Amount Price", 0, true, true, false}},
    {"pInstructionQuantity", "InstructionQuantity"},
    {"pInstructionStrength", "InstructionStrength"},
    {"pInstructionFrequency", "InstructionFrequency", Rule::Text,
     Required("Medicine Frequency", 50)},
    {"pPrescPhysician", "PrescPhysician"},
    {"pIsApplicable", "IsApplicable", Rule::Text, MaxLength("Medicine Is Applicable", 1)},
    {"pDateAdded", "DateAdded", Rule::Date, Required("Medicine Date Added", 10)},
    {"pModule", "Module", Rule::Text, Required("Medicine Module", 3)},
    {"pReportStatus", "reportStatus", Rule::Text, Required("Medicine Report Status", 1)},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

}  // namespace

// WriteRows gets the list and the name of the element to make for a row, so nothing is appended
// here. The first COURSEWARD is that element name, the second selects the rows in the procedure;
// they are the same word but can change independently.
void ePcbXml::WriteCourseWards(platform::xml::Element list) {
    WriteRows(list, QStringLiteral("COURSEWARD"), Section(QStringLiteral("COURSEWARD")),
              kCourseWard, GenerationError_);
}

// Quantity and total price carry a check in the table, while unit price and co-payment go out
// without one. Messages join those of the earlier sections, as MEDICINES is the last list Build
// writes.
void ePcbXml::WriteMedicines(platform::xml::Element list) {
    WriteRows(list, QStringLiteral("MEDICINE"), Section(QStringLiteral("MEDICINE")), kMedicine,
              GenerationError_);
}

}  // namespace eclaims
