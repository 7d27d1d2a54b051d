// The maternity claim's CF3 in its older layout: clinical summary, examination and maternity
// record.

#include "eclaims/claimdoc/eClaimsXml.h"
#include "eclaims/hospitaldb/modLocalDBData.h"

namespace eclaims {

namespace {

// How a main-row column becomes its attribute's value.
enum class Rule {
    Text,          // the column rule
    DateFromText,  // converted to text (NULL fails), then "mm-dd-yyyy"
    Date,          // the value itself as "mm-dd-yyyy" (NULL gives "")
};

// One table entry: the attribute to write, the column to read and the conversion between them. The
// rule defaults to Text, so the tables below spell out a rule for date columns alone.
struct Field {
    const char* attribute;
    const char* column;
    Rule rule = Rule::Text;
};

// Attribute names as the insurer's layout spells them, beside the columns they come from.
constexpr Field kCf3Old[] = {
    {"pChiefComplaint", "ChiefComplaint"},
    {"pBriefHistory", "BriefHistory"},
    {"pCourseWard", "COURSEWARD"},
    {"pPertinentFindings", "PertinentFindings"},
};

// The order of entries in this and the other tables is the order in which the attributes are
// written.
constexpr Field kPhex[] = {
    {"pBP", "BP"},
    {"pCR", "CR"},
    {"pRR", "RR"},
    {"pTemp", "Temp"},
    {"pHEENT", "HEENT"},
    {"pChestLungs", "ChestLungs"},
    {"pCVS", "CVS"},
    {"pAbdomen", "Abdomen"},
    {"pGUIE", "GUIE"},
    {"pSkinExtremities", "SkinExtremities"},
    {"pNeuroExam", "NeuroExam"},
};

// A NULL in either date column raises ClaimWriterError, which the frame does not catch per claim:
// it ends the whole document, not just this section.
constexpr Field kPrenatal[] = {
    {"pPrenatalConsultation", "PrenatalConsultation", Rule::DateFromText},
    {"pMCPOrientation", "MCPOrientation"},
    {"pExpectedDeliveryDate", "ExpectedDeliveryDate", Rule::DateFromText},
};

// The frame calls this section when LMP is neither empty nor 1 January 1900, so the NULL failure
// of DateFromText is not reached for LMP on that path.
constexpr Field kClinicalHist[] = {
    {"pVitalSigns", "VitalSigns"},       {"pPregnancyLowRisk", "PregnancyLowRisk"},
    {"pLMP", "LMP", Rule::DateFromText}, {"pMenarcheAge", "MenarcheAge"},
    {"pObstetricG", "ObstetricG"},       {"pObstetricP", "ObstetricP"},
    {"pObstetric_T", "Obstetric_T"},     {"pObstetric_P", "Obstetric_P"},
    {"pObstetric_A", "Obstetric_A"},     {"pObstetric_L", "Obstetric_L"},
};

constexpr Field kObstetric[] = {
    {"pMultiplePregnancy", "MultiplePregnancy"},
    {"pOvarianCyst", "OvarianCyst"},
    {"pMyomaUteri", "MyomaUteri"},
    {"pPlacentaPrevia", "PlacentaPrevia"},
    {"pMiscarriages", "Miscarriages"},
    {"pStillBirth", "StillBirth"},
    {"pPreEclampsia", "PreEclampsia"},
    {"pEclampsia", "Eclampsia"},
    {"pPrematureContraction", "PrematureContraction"},
};

constexpr Field kMediSurg[] = {
    {"pHypertension", "Hypertension"},
    {"pHeartDisease", "HeartDisease"},
    {"pDiabetes", "Diabetes"},
    {"pThyroidDisaster", "ThyroidDisaster"},
    {"pObesity", "Obesity"},
    {"pAsthma", "Asthma"},
    {"pEpilepsy", "Epilepsy"},
    {"pRenalDisease", "RenalDisease"},
    {"pBleedingDisorders", "BleedingDisorders"},
    {"pPreviousCS", "PreviousCS"},
    {"pUterineMyomectomy", "UterineMyomectomy"},
};

// One prenatal visit: a row of list 5.
constexpr Field kConsultation[] = {
    {"pVisitDate", "VisitDate", Rule::Date},
    {"pAOGWeeks", "AOGWeeks"},
    {"pWeight", "Weight"},
    {"pCardiacRate", "CardiacRate"},
    {"pRespiratoryRate", "RespiratoryRate"},
    {"pBloodPressure", "BloodPressure"},
    {"pTemperature", "Temperature"},
};

// The delivery date uses Date, so a NULL gives an empty attribute instead of ending the
// generation. Several columns carry a "Delivery" prefix that their attributes lack, so the two
// names must be kept apart.
constexpr Field kDelivery[] = {
    {"pDeliveryDate", "DeliveryDate", Rule::Date}, {"pDeliveryTime", "DeliveryTime"},
    {"pObstetricIndex", "DeliveryObstetricIndex"}, {"pAOGLMP", "DeliveryAOGLMPx"},
    {"pDeliveryManner", "DeliveryManner"},         {"pPresentation", "DeliveryPresentation"},
    {"pFetalOutcome", "DeliveryFetalOutcome"},     {"pSex", "DeliverySex"},
    {"pBirthWeight", "DeliveryBirthWeight"},       {"pAPGARScore", "DeliveryAPGARScore"},
    {"pPostpartum", "DeliveryPostpartum"},
};

constexpr Field kPostpartum[] = {
    {"pPerinealWoundCare", "PerinealWoundCare"},
    {"pPerinealRemarks", "PerinealRemarks"},
    {"pMaternalComplications", "MaternalComplications"},
    {"pMaternalRemarks", "MaternalRemarks"},
    {"pBreastFeeding", "BreastFeeding"},
    {"pBreastFeedingRemarks", "BreastFeedingRemarks"},
    {"pFamilyPlanning", "FamilyPlanning"},
    {"pFamilyPlanningRemarks", "FamilyPlanningRemarks"},
    {"pPlanningService", "PlanningService"},
    {"pPlanningServiceRemarks", "PlanningServiceRemarks"},
    {"pSurgicalSterilization", "SurgicalSterilization"},
    {"pSterilizationRemarks", "SterilizationRemarks"},
    {"pFollowupSchedule", "FollowupSchedule"},
    {"pFollowupScheduleRemarks", "FollowupScheduleRemarks"},
};

}  // namespace

// Builds the tree under CF3_OLD from the tables above. All parts read the current row of main_,
// except the visits, which come from section list 5. AddElement appends at once, so the order of
// the calls here is the order of the elements in the document.
void eClaimsXml::WriteCf3Old(platform::xml::Element cf3) {
    // Every attribute of `fields` from one row, in the order of the list.
    const auto fill = [](platform::xml::Element element, const platform::db::Recordset& row,
                         const auto& fields) {
        // The row is a parameter so that the same loop serves both main_ and the visit rows in
        // section_.
        for (const Field& f : fields) {
            const QString column = f.column;
            QString value;
            switch (f.rule) {
                case Rule::Text:
                    value = modLocalDBData::ReadText(row, column);
                    break;
                case Rule::DateFromText:
                    // The column name is passed along so that a failed conversion can say which
                    // column was NULL.
                    value = DashDateFromText(row.value(column), column);
                    break;
                case Rule::Date:
                    // A stored date of 5 March 2024 becomes "03-05-2024"; a text that is no date
                    // passes through unchanged.
                    value = DashDate(row.value(column));
                    break;
            }
            // Set even when the value is empty, so the element carries its full set of attributes
            // whatever the row holds.
            SetAttribute(element, f.attribute, value);
        }
    };

    platform::xml::Element cf3Old = AddElement(cf3, "CF3_OLD");
    fill(cf3Old, main_, kCf3Old);
    fill(AddElement(cf3Old, "PHEX"), main_, kPhex);
    platform::xml::Element maternity = AddElement(cf3Old, "MATERNITY");
    platform::xml::Element prenatal = AddElement(maternity, "PRENATAL");
    fill(prenatal, main_, kPrenatal);
    fill(AddElement(prenatal, "CLINICALHIST"), main_, kClinicalHist);
    fill(AddElement(prenatal, "OBSTETRIC"), main_, kObstetric);
    fill(AddElement(prenatal, "MEDISURG"), main_, kMediSurg);

    // The prenatal visits, in the procedure's order; a visit without a date is no visit.
    section_ = platform::db::Recordset();
    // The list is fetched for the admission in idNum_, which the frame sets before the section
    // writers run.
    OpenSection("5");
    for (; !section_.eof(); section_.moveNext()) {
        const QVariant visitDate = section_.value("VisitDate");
        // Tested before AddElement, so a skipped row leaves no empty CONSULTATION behind. The test
        // is on the stored value: a text of blanks is not empty and still counts as a visit.
        if (visitDate.isNull() || visitDate.toString().isEmpty()) continue;
        fill(AddElement(prenatal, "CONSULTATION"), section_, kConsultation);
    }
    // section_ is shared by the section writers, so it is released once the visits are written.
    // main_ is a separate recordset and still stands on this claim's row for the two parts below.
    section_ = platform::db::Recordset();

    // DELIVERY and POSTPARTUM hang under MATERNITY, beside PRENATAL and not inside it.
    fill(AddElement(maternity, "DELIVERY"), main_, kDelivery);
    fill(AddElement(maternity, "POSTPARTUM"), main_, kPostpartum);
}

}  // namespace eclaims
