// The laboratory results: one LABRESULT per result row, and under the last one the ten tests.
// Every test has the same three leading and seven closing attributes around its own results;
// no test value is checked. Case and transmittal numbers carry no hospital prefix here.

#include "eclaims/cf4doc/cf4doc.h"

namespace eclaims {

using namespace docgen;
using platform::xml::Element;

namespace {

// Writes the laboratory part of the document. WriteLabResults makes one LABRESULT for each result
// row, remembers the last one and appends the ten test elements to it, each filled by a small
// writer that fetches its own section. The tables decide which columns become which attributes, so
// the writers hold no logic of their own. The only length check in these tables is the one on the
// patient PIN of the result row.
const Fields kLabResult = {
    {"pHciCaseNo", "HciCaseNo"},
    {"pPatientPin", "PatientPin", Rule::Text, MaxLength("Lab Result Patient PIN", 12)},
    {"pPatientType", "PatientType"},
    {"pMemPin", "MemPin"},
    {"pEffYear", "EffYear"},
};

// Hemoglobin has one column in grams and one in millimoles, and other values come in pairs too.
// Each is copied from its own column and nothing is converted, so one of a pair can be empty while
// the other is filled.
const Fields kCbc = {
    {"pHciTransNo", "HciTransNo"},
    {"pReferralFacility", "ReferralFacility"},
    {"pLabDate", "LabDate", Rule::Date},
    {"pHematocrit", "Hematocrit"},
    {"pHemoglobinG", "HemoglobinG"},
    {"pHemoglobinMmol", "HemoglobinMmol"},
    {"pMhcPg", "MhcPg"},
    {"pMhcFmol", "MhcFmol"},
    {"pMchcGhb", "MchcGhb"},
    {"pMchcMmol", "MchcMmol"},
    {"pMcvUm", "McvUm"},
    {"pMcvFl", "McvFl"},
    {"pWbc1000", "Wbc1000"},
    {"pWbc10", "Wbc10"},
    {"pMyelocyte", "Myelocyte"},
    {"pNeutrophilsBnd", "NeutrophilsBnd"},
    {"pNeutrophilsSeg", "NeutrophilsSeg"},
    {"pLymphocytes", "Lymphocytes"},
    {"pMonocytes", "Monocytes"},
    {"pEosinophils", "Eosinophils"},
    {"pBasophils", "Basophils"},
    {"pPlatelet", "Platelet"},
    {"pDateAdded", "DateAdded", Rule::Date},
    {"pIsApplicable", "IsApplicable"},
    {"pModule", "Module"},
    {"pDiagnosticLabFee", "DiagnosticLabFee"},
    {"pCoPay", "CoPay"},
    {"pReportStatus", "reportStatus"},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

// Color and PusCells are also columns of the fecalysis. They do not clash, because each test reads
// its own recordset and fills its own element.
const Fields kUrinalysis = {
    {"pHciTransNo", "HciTransNo"},
    {"pReferralFacility", "ReferralFacility"},
    {"pLabDate", "LabDate", Rule::Date},
    {"pGravity", "Gravity"},
    {"pAppearance", "Appearance"},
    {"pColor", "Color"},
    {"pGlucose", "Glucose"},
    {"pProteins", "Proteins"},
    {"pKetones", "Ketones"},
    {"pPh", "Ph"},
    {"pRbCells", "RbCells"},
    {"pWbCells", "WbCells"},
    {"pBacteria", "Bacteria"},
    {"pCrystals", "Crystals"},
    {"pBladderCell", "BladderCell"},
    {"pSquamousCell", "SquamousCell"},
    {"pTubularCell", "TubularCell"},
    {"pBroadCasts", "BroadCasts"},
    {"pEpithelialCast", "EpithelialCast"},
    {"pGranularCast", "GranularCast"},
    {"pHyalineCast", "HyalineCast"},
    {"pRbcCast", "RbcCast"},
    {"pWaxyCast", "WaxyCast"},
    {"pWcCast", "WcCast"},
    {"pAlbumin", "Albumin"},
    {"pPusCells", "PusCells"},
    {"pDateAdded", "DateAdded", Rule::Date},
    {"pIsApplicable", "IsApplicable"},
    {"pModule", "Module"},
    {"pDiagnosticLabFee", "DiagnosticLabFee"},
    {"pCoPay", "CoPay"},
    {"pReportStatus", "reportStatus"},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

// Findings and observation each have a remarks column of their own, so this table has
// RemarksFindings and RemarksObservation where others have a plain Remarks.
const Fields kChestXray = {
    {"pHciTransNo", "HciTransNo"},
    {"pReferralFacility", "ReferralFacility"},
    {"pLabDate", "LabDate", Rule::Date},
    {"pFindings", "Findings"},
    {"pRemarksFindings", "RemarksFindings"},
    {"pObservation", "Observation"},
    {"pRemarksObservation", "RemarksObservation"},
    {"pDateAdded", "DateAdded", Rule::Date},
    {"pIsApplicable", "IsApplicable"},
    {"pModule", "Module"},
    {"pDiagnosticLabFee", "DiagnosticLabFee"},
    {"pCoPay", "CoPay"},
    {"pReportStatus", "reportStatus"},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

// The remarks come from the column Remarks, not RemarksFindings as in the chest X-ray; a line
// copied between the two tables would ask for the wrong column.
const Fields kSputum = {
    {"pHciTransNo", "HciTransNo"},
    {"pReferralFacility", "ReferralFacility"},
    {"pLabDate", "LabDate", Rule::Date},
    {"pDataCollection", "DataCollection"},
    {"pFindings", "Findings"},
    {"pRemarks", "Remarks"},
    {"pNoPlusses", "NoPlusses"},
    {"pDateAdded", "DateAdded", Rule::Date},
    {"pIsApplicable", "IsApplicable"},
    {"pModule", "Module"},
    {"pDiagnosticLabFee", "DiagnosticLabFee"},
    {"pCoPay", "CoPay"},
    {"pReportStatus", "reportStatus"},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

// Total and Cholesterol are two stored columns. Neither is calculated from the other values here,
// so a total that does not fit them is written as it stands.
const Fields kLipidProfile = {
    {"pHciTransNo", "HciTransNo"},
    {"pReferralFacility", "ReferralFacility"},
    {"pLabDate", "LabDate", Rule::Date},
    {"pLdl", "Ldl"},
    {"pHdl", "Hdl"},
    {"pTotal", "Total"},
    {"pCholesterol", "Cholesterol"},
    {"pTriglycerides", "Triglycerides"},
    {"pDateAdded", "DateAdded", Rule::Date},
    {"pIsApplicable", "IsApplicable"},
    {"pModule", "Module"},
    {"pDiagnosticLabFee", "DiagnosticLabFee"},
    {"pCoPay", "CoPay"},
    {"pReportStatus", "reportStatus"},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

// The fasting blood sugar is stored in milligrams and in millimoles, and both go out side by side.
const Fields kFbs = {
    {"pHciTransNo", "HciTransNo"},
    {"pReferralFacility", "ReferralFacility"},
    {"pLabDate", "LabDate", Rule::Date},
    {"pGlucoseMg", "GlucoseMg"},
    {"pGlucoseMmol", "GlucoseMmol"},
    {"pDateAdded", "DateAdded", Rule::Date},
    {"pIsApplicable", "IsApplicable"},
    {"pModule", "Module"},
    {"pDiagnosticLabFee", "DiagnosticLabFee"},
    {"pCoPay", "CoPay"},
    {"pReportStatus", "reportStatus"},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

// The results are the findings and remarks that the sputum test has too, without its data
// collection and plusses.
const Fields kEcg = {
    {"pHciTransNo", "HciTransNo"},
    {"pReferralFacility", "ReferralFacility"},
    {"pLabDate", "LabDate", Rule::Date},
    {"pFindings", "Findings"},
    {"pRemarks", "Remarks"},
    {"pDateAdded", "DateAdded", Rule::Date},
    {"pIsApplicable", "IsApplicable"},
    {"pModule", "Module"},
    {"pDiagnosticLabFee", "DiagnosticLabFee"},
    {"pCoPay", "CoPay"},
    {"pReportStatus", "reportStatus"},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

// Blood and OccultBlood are separate columns, as are Rbc and Wbc; each is passed on by itself.
const Fields kFecalysis = {
    {"pHciTransNo", "HciTransNo"},
    {"pReferralFacility", "ReferralFacility"},
    {"pLabDate", "LabDate", Rule::Date},
    {"pColor", "Color"},
    {"pConsistency", "Consistency"},
    {"pRbc", "Rbc"},
    {"pWbc", "Wbc"},
    {"pOva", "Ova"},
    {"pParasite", "Parasite"},
    {"pBlood", "Blood"},
    {"pOccultBlood", "OccultBlood"},
    {"pPusCells", "PusCells"},
    {"pDateAdded", "DateAdded", Rule::Date},
    {"pIsApplicable", "IsApplicable"},
    {"pModule", "Module"},
    {"pDiagnosticLabFee", "DiagnosticLabFee"},
    {"pCoPay", "CoPay"},
    {"pReportStatus", "reportStatus"},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

// The result is two texts, findings and impression, with no remarks column.
const Fields kPapsSmear = {
    {"pHciTransNo", "HciTransNo"},
    {"pReferralFacility", "ReferralFacility"},
    {"pLabDate", "LabDate", Rule::Date},
    {"pFindings", "Findings"},
    {"pImpression", "Impression"},
    {"pDateAdded", "DateAdded", Rule::Date},
    {"pIsApplicable", "IsApplicable"},
    {"pModule", "Module"},
    {"pDiagnosticLabFee", "DiagnosticLabFee"},
    {"pCoPay", "CoPay"},
    {"pReportStatus", "reportStatus"},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

// Three moments, fasting, one hour and two hours, in two units each make six result columns. They
// are independent, so a test broken off after the first hour can leave the last two empty.
const Fields kOgtt = {
    {"pHciTransNo", "HciTransNo"},
    {"pReferralFacility", "ReferralFacility"},
    {"pLabDate", "LabDate", Rule::Date},
    {"pExamFastingMg", "ExamFastingMg"},
    {"pExamFastingMmol", "ExamFastingMmol"},
    {"pExamOgttOneHrMg", "ExamOgttOneHrMg"},
    {"pExamOgttOneHrMmol", "ExamOgttOneHrMmol"},
    {"pExamOgttTwoHrMg", "ExamOgttTwoHrMg"},
    {"pExamOgttTwoHrMmol", "ExamOgttTwoHrMmol"},
    {"pDateAdded", "DateAdded", Rule::Date},
    {"pIsApplicable", "IsApplicable"},
    {"pModule", "Module"},
    {"pDiagnosticLabFee", "DiagnosticLabFee"},
    {"pCoPay", "CoPay"},
    {"pReportStatus", "reportStatus"},
    {"pDeficiencyRemarks", "deficiencyRemarks"},
};

}  // namespace

// With three result rows the list gets three LABRESULT elements, and CBC to OGTT stand under the
// third only. With no row the list stays empty and no test section is fetched at all.
void ePcbXml::WriteLabResults(Element labResults) {
    // Starts as a null element; the test after the loop relies on that to notice that there was no
    // row.
    Element last;
    platform::db::Recordset rows = Section(QStringLiteral("LABRESULT"));
    for (; !rows.eof(); rows.moveNext()) {
        // Moves to the newest element in each round. The earlier ones are already in the list and
        // lose nothing when the variable changes.
        last = labResults.appendChild(QStringLiteral("LABRESULT"));
        WriteFields(last, rows, kLabResult, GenerationError_);
    }
    // The tests are kept by admission: written once, under the last result.
    if (last.isNull()) return;
    // The order of these calls is the order of the children in a document that is later checked
    // against a DTD. Each element is appended before its rows are fetched, so all ten are present
    // under the last result, also for tests that were not made.
    WriteCbc(last.appendChild(QStringLiteral("CBC")));
    WriteUrinalysis(last.appendChild(QStringLiteral("URINALYSIS")));
    WriteChestXray(last.appendChild(QStringLiteral("CHESTXRAY")));
    WriteSputum(last.appendChild(QStringLiteral("SPUTUM")));
    WriteLipidProfile(last.appendChild(QStringLiteral("LIPIDPROF")));
    WriteFbs(last.appendChild(QStringLiteral("FBS")));
    WriteEcg(last.appendChild(QStringLiteral("ECG")));
    WriteFecalysis(last.appendChild(QStringLiteral("FECALYSIS")));
    WritePapsSmear(last.appendChild(QStringLiteral("PAPSSMEAR")));
    WriteOgtt(last.appendChild(QStringLiteral("OGTT")));
}

// The ten writers follow one pattern: the caller supplies the element, Section supplies the
// admission's rows, and the table joins the two.
void ePcbXml::WriteCbc(Element element) {
    WriteFilled(element, Section(QStringLiteral("CBC")), kCbc, GenerationError_);
}

// The section name repeats the element name given by WriteLabResults. The two are separate texts,
// and this one is what the procedure receives.
void ePcbXml::WriteUrinalysis(Element element) {
    WriteFilled(element, Section(QStringLiteral("URINALYSIS")), kUrinalysis, GenerationError_);
}

void ePcbXml::WriteChestXray(Element element) {
    WriteFilled(element, Section(QStringLiteral("CHESTXRAY")), kChestXray, GenerationError_);
}

void ePcbXml::WriteSputum(Element element) {
    WriteFilled(element, Section(QStringLiteral("SPUTUM")), kSputum, GenerationError_);
}

// The section is called LIPIDPROF, shorter than the method and the table; the procedure is asked
// for exactly this text.
void ePcbXml::WriteLipidProfile(Element element) {
    WriteFilled(element, Section(QStringLiteral("LIPIDPROF")), kLipidProfile, GenerationError_);
}

void ePcbXml::WriteFbs(Element element) {
    WriteFilled(element, Section(QStringLiteral("FBS")), kFbs, GenerationError_);
}

void ePcbXml::WriteEcg(Element element) {
    WriteFilled(element, Section(QStringLiteral("ECG")), kEcg, GenerationError_);
}

void ePcbXml::WriteFecalysis(Element element) {
    WriteFilled(element, Section(QStringLiteral("FECALYSIS")), kFecalysis, GenerationError_);
}

// The section name has a double S, PAPSSMEAR, in the element and in the procedure call alike.
void ePcbXml::WritePapsSmear(Element element) {
    WriteFilled(element, Section(QStringLiteral("PAPSSMEAR")), kPapsSmear, GenerationError_);
}

// OGTT is the last child of the last result; a further test needs a table, a writer and a call in
// WriteLabResults.
void ePcbXml::WriteOgtt(Element element) {
    WriteFilled(element, Section(QStringLiteral("OGTT")), kOgtt, GenerationError_);
}

}  // namespace eclaims
