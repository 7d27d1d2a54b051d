// The statement of account's sections: the fee summaries of the six charge categories and the
// other fund sources, the hospital's and the professional fees' PhilHealth and balance lines,
// the professional fees, and the itemized billing items.

#include "eclaims/cf4doc/cf4doc.h"
#include "eclaims/soadoc/soadoc.h"

namespace eclaims {

using namespace docgen;
using platform::db::Recordset;
using platform::xml::Element;

namespace {

// Every value of the statement has a maximum of 2000 characters and nothing else to meet.
constexpr Check Max2000(const char* label) {
    return MaxLength(label, 2000);
}

// The seven amounts of a SummaryOfFee, once with each check labelled by its column (the first
// four categories) and once with the amount labels (medical supplies, others, professionals).
const Fields kSummaryPerColumn = {
    {"pChargesNetOfApplicableVat", "ActualCharges", Rule::Text, Max2000("ActualCharges Category")},
    {"pSeniorCitizenDiscount", "SeniorCitizenDiscount", Rule::Text,
     Max2000("SeniorCitizenDiscount Category")},
    {"pPWDDiscount", "PWDDiscount", Rule::Text, Max2000("PWDDiscount Category")},
    {"pPCSO", "PCSO", Rule::Text, Max2000("PCSO Category")},
    {"pDSWD", "DSWD", Rule::Text, Max2000("DSWD Category")},
    {"pDOHMAP", "DOHMAP", Rule::Text, Max2000("DOHMAP Category")},
    {"pHMO", "HMO", Rule::Text, Max2000("HMO Category")},
};
const Fields kSummaryAmount = {
    {"pChargesNetOfApplicableVat", "ActualCharges", Rule::Text, Max2000("ActualCharges Category")},
    {"pSeniorCitizenDiscount", "SeniorCitizenDiscount", Rule::Text, Max2000("Amount Category")},
    {"pPWDDiscount", "PWDDiscount", Rule::Text, Max2000("Amount Category")},
    {"pPCSO", "PCSO", Rule::Text, Max2000("Amount Category")},
    {"pDSWD", "DSWD", Rule::Text, Max2000("Amount Category")},
    {"pDOHMAP", "DOHMAP", Rule::Text, Max2000("Amount Category")},
    {"pHMO", "HMO", Rule::Text, Max2000("Amount Category")},
};

const Fields kPhilHealth = {
    {"pTotalCaseRateAmount", "TotalCaseRateAmount", Rule::Text,
     Max2000("Total Case Rate Amount Category")},
};
const Fields kBalance = {
    {"pAmount", "amount", Rule::Text, Max2000("Amount Category")},
};

// Every name of a professional reports under the label of the itemized category.
const Fields kProfessionalInfo = {
    {"pPAN", "PAN", Rule::Text, Max2000("Itemized Category")},
    {"pFirstName", "FirstName", Rule::Text, Max2000("Itemized Category")},
    {"pMiddleName", "MiddleName", Rule::Text, Max2000("Itemized Category")},
    {"pLastName", "LastName", Rule::Text, Max2000("Itemized Category")},
    {"pSuffixName", "SuffixName", Rule::Text, Max2000("Itemized Category")},
};

// The itemized fields whose value is the column rule alone.
const Field kItemCode = {"pItemCode", "ESOA_ITEM_CODE", Rule::Text, Max2000("Itemized ItemID")};
const Field kItemName = {"pItemName", "ESOA_DESCRIPTION", Rule::Text,
                         Max2000("Itemized Description")};
const Fields kItemAmounts = {
    {"pUnitPrice", "Charges", Rule::Text, Max2000("Itemized Charges")},
    {"pQuantity", "Quantity", Rule::Text, Max2000("Itemized Quantity")},
    {"pTotalAmount", "TotalAmount", Rule::Text, Max2000("Itemized TotalAmount")},
};

// One attribute and its maximum-length check on `checked`.
void SetChecked(Element element, const char* attribute, const QString& value, const char* label,
                qint16 length, const QString& checked, QString& GenerationError) {
    element.setAttribute(QString::fromLatin1(attribute), value);
    ValidateField(GenerationError, QString::fromUtf8(label), checked, length, false, false, false);
}

QString Column(const Recordset& rows, const char* column) {
    return TextValue(rows.value(QString::fromLatin1(column)));
}

}  // namespace

void ESOAXML::WriteSummaryOfFees(Element summaryOfFees) {
    struct CategoryWriter {
        const char* element;
        const char* section;
        bool amountLabels;
    };
    static const CategoryWriter kCategories[] = {
        {"RoomAndBoard", "RoomAndBoardSummaryOfFee", false},
        {"DrugsAndMedicine", "DrugsAndMedicineSummaryOfFee", false},
        {"LaboratoryAndDiagnostic", "LaboratoryAndDiagnosticSummaryOfFee", false},
        {"OperatingRoomFees", "OperatingRoomFeesSummaryOfFee", false},
        {"MedicalSupplies", "MedicalSuppliesSummaryOfFee", true},
        {"Others", "OthersSummaryOfFee", true},
    };
    Element others;
    for (const CategoryWriter& c : kCategories) {
        // Every category stands in the document, empty when its section has no row.
        others = summaryOfFees.appendChild(QString::fromLatin1(c.element));
        WriteCategory(others, QString::fromLatin1(c.section), c.amountLabels);
    }
    WriteOthersOtherFundSource(others);
    WriteAmounts(summaryOfFees, QStringLiteral("HCIPHILHEALTH"), QStringLiteral("PhilHealth"));
    WriteAmounts(summaryOfFees, QStringLiteral("HCIBALANCE"), QStringLiteral("Balance"));
}

void ESOAXML::WriteCategory(Element category, const QString& section, bool amountLabels) {
    WriteRows(category, QStringLiteral("SummaryOfFee"), Section(section),
              amountLabels ? kSummaryAmount : kSummaryPerColumn, GenerationError_);
}

void ESOAXML::WriteOthersOtherFundSource(Element others) {
    for (Recordset rows = Section(QStringLiteral("OthersOtherFundSource")); !rows.eof();
         rows.moveNext()) {
        Element source = others.appendChild(QStringLiteral("OtherFundSource"));
        const QString description = ProperCase(Column(rows, "Description"));
        SetChecked(source, "pDescription", description, "Description Category", 2000, description,
                   GenerationError_);
        WriteFields(source, rows, kBalance, GenerationError_);
    }
}

void ESOAXML::WriteAmounts(Element parent, const QString& section, const QString& rowElement) {
    WriteRows(parent, rowElement, Section(section),
              rowElement == QLatin1String("PhilHealth") ? kPhilHealth : kBalance, GenerationError_);
}

void ESOAXML::WriteProfessionalFees(Element professionalFees) {
    for (Recordset rows = Section(QStringLiteral("ProfessionalFee")); !rows.eof();
         rows.moveNext()) {
        Element fee = professionalFees.appendChild(QStringLiteral("ProfessionalFee"));
        WriteFields(fee.appendChild(QStringLiteral("ProfessionalInfo")), rows, kProfessionalInfo,
                    GenerationError_);
        WriteFields(fee.appendChild(QStringLiteral("SummaryOfFee")), rows, kSummaryAmount,
                    GenerationError_);
    }
}

void ESOAXML::WriteItemizedBillingItems(Element items) {
    for (Recordset rows = Section(QStringLiteral("ItemizedBillingItem")); !rows.eof();
         rows.moveNext()) {
        Element item = items.appendChild(QStringLiteral("ItemizedBillingItem"));
        const QString date = ServiceDateValue(Column(rows, "transDate"));
        SetChecked(item, "pServiceDate", date, "Last Service Date:", 10, date, GenerationError_);
        WriteFields(item, rows, {kItemCode}, GenerationError_);
        // The category is checked as stored, before it becomes an element name.
        const QString category = Column(rows, "ESOA_CATEGORY");
        SetChecked(item, "pCategory", MapCategory(category), "Itemized Category", 2000, category,
                   GenerationError_);
        WriteFields(item, rows, {kItemName}, GenerationError_);
        const QString unit = ProperCase(Column(rows, "UnitOfMeasure"));
        SetChecked(item, "pUnitOfMeasurement", unit, "Itemized UnitOfMeasure", 2000, unit,
                   GenerationError_);
        WriteFields(item, rows, kItemAmounts, GenerationError_);
    }
}

}  // namespace eclaims
