#include "host/db/procedures_claimdoc.h"

#include <QStringList>

#include "host/db/procedure_values.h"
#include "platform/db/db.h"

namespace host {

using platform::db::Connection;
using platform::db::Params;
using platform::db::Recordset;

namespace {

// The server's empty date, as a stored date.
constexpr const char* kNoDate = "'1900-01-01 00:00:00'";

// The columns of the maternity record, which the main rows carry under their own names.
const QStringList& maternityColumns() {
    static const QStringList kColumns = {"ChiefComplaint",
                                         "BriefHistory",
                                         "CourseWard",
                                         "PertinentFindings",
                                         "BP",
                                         "CR",
                                         "RR",
                                         "Temp",
                                         "HEENT",
                                         "ChestLungs",
                                         "CVS",
                                         "Abdomen",
                                         "GUIE",
                                         "SkinExtremities",
                                         "NeuroExam",
                                         "PrenatalConsultation",
                                         "MCPOrientation",
                                         "ExpectedDeliveryDate",
                                         "VitalSigns",
                                         "PregnancyLowRisk",
                                         "MenarcheAge",
                                         "ObstetricG",
                                         "ObstetricP",
                                         "Obstetric_T",
                                         "Obstetric_P",
                                         "Obstetric_A",
                                         "Obstetric_L",
                                         "MultiplePregnancy",
                                         "OvarianCyst",
                                         "MyomaUteri",
                                         "PlacentaPrevia",
                                         "Miscarriages",
                                         "StillBirth",
                                         "PreEclampsia",
                                         "Eclampsia",
                                         "PrematureContraction",
                                         "Hypertension",
                                         "HeartDisease",
                                         "Diabetes",
                                         "ThyroidDisaster",
                                         "Obesity",
                                         "Asthma",
                                         "Epilepsy",
                                         "RenalDisease",
                                         "BleedingDisorders",
                                         "PreviousCS",
                                         "UterineMyomectomy",
                                         "DeliveryDate",
                                         "DeliveryTime",
                                         "DeliveryObstetricIndex",
                                         "DeliveryAOGLMPx",
                                         "DeliveryManner",
                                         "DeliveryPresentation",
                                         "DeliveryFetalOutcome",
                                         "DeliverySex",
                                         "DeliveryBirthWeight",
                                         "DeliveryAPGARScore",
                                         "DeliveryPostpartum",
                                         "PerinealWoundCare",
                                         "PerinealRemarks",
                                         "MaternalComplications",
                                         "MaternalRemarks",
                                         "BreastFeeding",
                                         "BreastFeedingRemarks",
                                         "FamilyPlanning",
                                         "FamilyPlanningRemarks",
                                         "PlanningService",
                                         "PlanningServiceRemarks",
                                         "SurgicalSterilization",
                                         "SterilizationRemarks",
                                         "FollowupSchedule",
                                         "FollowupScheduleRemarks"};
    return kColumns;
}

// The time of day of a stored date as the claim forms write it: "08:30 AM"; "" without one.
QString timeOf(const QString& c) {
    const QString h = QString("CAST(substr(%1, 12, 2) AS INTEGER)").arg(c);
    return QString(
               "CASE WHEN %1 IS NULL OR length(%1) < 16 THEN '' ELSE "
               "CASE WHEN %2 = 0 THEN '12' WHEN %2 <= 12 THEN substr(%1, 12, 2) "
               "WHEN %2 - 12 < 10 THEN '0' || CAST(%2 - 12 AS TEXT) "
               "ELSE CAST(%2 - 12 AS TEXT) END "
               "|| ':' || substr(%1, 15, 2) || CASE WHEN %2 < 12 THEN ' AM' ELSE ' PM' END END")
        .arg(c, h);
}

// A date the entry windows may leave empty, as the server gives it: 1 January 1900 then.
QString dateOrNone(const QString& c) {
    return QString("CASE WHEN COALESCE(%1, '') = '' THEN %2 ELSE %1 END").arg(c, kNoDate);
}

// A ticked box ('1') of the entry windows as the claim document's Y or N.
QString yesNo(const QString& condition) {
    return QString("CASE WHEN %1 THEN 'Y' ELSE 'N' END").arg(condition);
}

// The session dates of a special-consideration procedure that is ticked; "" otherwise.
QString sessions(const char* flag, const char* dates) {
    return QString("CASE WHEN c.%1 = 1 THEN COALESCE(c.%2, '') ELSE '' END").arg(flag, dates);
}

// The columns of a main row, each "expression AS name", over the claims module's admission
// row (p) and the rows around it: relationship (r), member (mm), member type (ty), employer
// (em), patient master (pm), charges (a), confinement (c) and maternity record (mat).
QString mainColumns(const QString& totalClaims) {
    QStringList cols = {
        // The claim.
        "p.IdNum AS PxID",
        "p.TransmittalNum AS XMLNum",
        totalClaims + " AS TotalClaims",
        // The claim map is matched on the admission number from the fifth character on.
        "'CLM-' || p.IdNum AS ClaimNumber",
        "(SELECT e.TrackingNumber FROM MEDICARE.tbMedMemberEligibility e "
        "WHERE e.IdNum = p.IdNum ORDER BY e.TransDate DESC LIMIT 1) AS trackingNumber",
        "CASE WHEN COALESCE(c.ZBPCode, '') <> '' THEN 'Z-BENEFIT' ELSE 'ALL-CASE-RATE' END "
        "AS PhilhealthClaimType",
        "CASE WHEN EXISTS (SELECT 1 FROM PATIENT_DATA.tbOutPatient o WHERE o.IdNum = p.IdNum) "
        "THEN 'O' ELSE 'I' END AS PatientType",
        "p.IsEmergency AS IsEmergency",
        "COALESCE(c.ZBPCode, '') AS ZBenefitCode",
        // The member and the patient. The member table keeps a suffix after the first name,
        // the patient master after the last name.
        "r.MemberNumber AS MemberNumber",
        "mm.LastName AS memberlastname",
        "mm.FirstName AS memberfirstname",
        "mm.MiddleName AS MemberMiddleName",
        "mm.BirthDate AS MemberBirthDate",
        "ty.TypeCode AS MemberShipType",
        "TRIM(COALESCE(mm.HouseStreet, '') || ' ' || COALESCE(mm.Barangay, '')) "
        "AS MailingAddress",
        "mm.ZipCode AS ZipCode",
        "mm.Sex AS MemberSex",
        "'' AS LandlineNo",
        "'' AS MobileNo",
        "'' AS EmailAddress",
        "CASE WHEN COALESCE(r.Relationship, '') = '' THEN 'M' ELSE r.Relationship END "
        "AS PatientIs",
        "CASE WHEN COALESCE(r.Relationship, '') = '' THEN r.MemberNumber "
        "ELSE COALESCE(pm.Own_PHICMemberNumber, '') END AS PatientPin",
        "COALESCE(pm.LastName, p.LastName) AS patientlastname",
        "COALESCE(pm.FirstName, p.FirstName) AS patientfirstname",
        "COALESCE(pm.MiddleName, p.MiddleName) AS PatientMiddleName",
        "pm.BirthDate AS PatientBirthDate",
        "pm.Sex AS PatientSex",
        "COALESCE(mm.EmployerNum, '') AS PEN",
        "COALESCE(em.Name, '') AS EmployerName",
        // The confinement.
        yesNo("c.isPatientReferred = '1'") + " AS PatientReferred",
        "COALESCE(c.pReferredIHCPAccreCode, '') AS ReferredIHCPAccreCode",
        "p.AdmDate AS AdmissionDate",
        timeOf("p.AdmDate") + " AS AdmissionTime",
        "p.DcrDate AS DischargeDate",
        timeOf("p.DcrDate") + " AS DischargeTime",
        "COALESCE(c.patientDisposition, '') AS Disposition",
        QString("CASE WHEN c.patientDisposition = 'E' THEN p.DcrDate ELSE %1 END AS ExpiredDate")
            .arg(kNoDate),
        "CASE WHEN c.patientDisposition = 'E' THEN " + timeOf("p.DcrDate") +
            " ELSE '' END AS ExpiredTime",
        "CASE WHEN c.patientDisposition = 'T' THEN COALESCE(c.NameOfReferralHCI, '') ELSE '' "
        "END AS ReferralIHCPAccreCode",
        "CASE WHEN c.patientDisposition = 'T' THEN COALESCE(c.ReferralReason, '') ELSE '' END "
        "AS ReferralReasons",
        "COALESCE(c.accomodationType, '') AS AccommodationType",
        // Diagnosis and special considerations.
        "(SELECT d.Diagnosis FROM MEDICARE.tbMedDiagnosis d WHERE d.IdNum = p.IdNum "
        "ORDER BY d.DiagID LIMIT 1) AS AdmissionDiagnosis",
        sessions("IsHemoProcedure", "HemoProcedureDates") + " AS HEMOSessionDate",
        sessions("IsPDProcedure", "PDProcedureDates") + " AS PeritonealSessionDate",
        sessions("IsRLINACProcedure", "RLINACProcedureDates") + " AS RadioLINACSessionDate",
        sessions("IsRCOBALTProcedure", "RCOBALTProcedureDates") + " AS RadioCOBALTSessionDate",
        sessions("IsBTProcedure", "BTProcedureDates") + " AS BloodSessionDate",
        sessions("IsBrachyProcedure", "BrachyProcedureDates") + " AS BrachySessionDate",
        sessions("IsChemoProcedure", "ChemoProcedureDates") + " AS CHEMOSessionDate",
        sessions("IsSDProcedure", "SDProcedureDates") + " AS SDebrimentSessionDate",
        "'' AS IMRT",
        dateOrNone("c.MCPPackageFirst") + " AS MCPCheckUpDate1",
        dateOrNone("c.MCPPackageSecond") + " AS MCPCheckUpDate2",
        dateOrNone("c.MCPPackageThird") + " AS MCPCheckUpDate3",
        dateOrNone("c.MCPPackageFourth") + " AS MCPCheckUpDate4",
        "COALESCE(c.tbDotsPackge, '') AS TBType",
        "COALESCE(c.NTPCardNo, '') AS NTPCardNo",
        dateOrNone("c.ABPackageDayZero") + " AS Day0ARV",
        dateOrNone("c.ABPackageDayThree") + " AS Day3ARV",
        dateOrNone("c.ABPackageDaySeven") + " AS Day7ARV",
        dateOrNone("c.ABPackageRIG") + " AS RIG",
        dateOrNone("c.ABPackageOthers") + " AS ABPOthers",
        "'' AS ABPSpecify",
        // The newborn care package stores the letters of its parts: E essential care, H the
        // hearing test, N the screening test.
        yesNo("c.NewbornCarePackge LIKE '%E%'") + " AS EssentialNewbornCare",
        yesNo("c.NewbornCarePackge LIKE '%H%'") + " AS NewbornHearingScreeningTest",
        yesNo("c.NewbornCarePackge LIKE '%N%'") + " AS NewbornScreeningTest",
        "COALESCE(c.NCPFilterCardNo, '') AS NCPFilterCardNo",
        yesNo("c.ENewbornCareIDON = '1'") + " AS Drying",
        yesNo("c.ENewbornCareEStSC = '1'") + " AS SkinToSkin",
        yesNo("c.ENewbornCareTCC = '1'") + " AS CordClamping",
        yesNo("c.ENewbornCareEP = '1'") + " AS Prophylaxis",
        yesNo("c.ENewbornCareWotN = '1'") + " AS Weighing",
        yesNo("c.ENewbornCareVkA = '1'") + " AS VitaminK",
        yesNo("c.ENewbornCareBCGV = '1'") + " AS BCG",
        yesNo("c.ENewbornCareNsoMBfEBFI = '1'") + " AS NonSeparation",
        yesNo("c.ENewbornCareHepaB = '1'") + " AS HepatitisB",
        "COALESCE(c.LaboratoryNumber, '') AS LaboratoryNumber",
        "COALESCE(c.CataractPreAuth, '') AS CataractPreAuth",
        "COALESCE(c.LeftEyeIOLStickerNumber, '') AS LeftEyeIOLStickerNumber",
        dateOrNone("c.LeftEyeIOLExpiryDate") + " AS LeftEyeIOLExpiryDate",
        "COALESCE(c.RightEyeIOLStickerNumber, '') AS RightEyeIOLStickerNumber",
        dateOrNone("c.RightEyeIOLExpiryDate") + " AS RightEyeIOLExpiryDate",
        // Consumption: the paid-by codes name one payer a letter (M or A, H or B, O or C);
        // ABC means that no one else shares the fees.
        "COALESCE(a.PaidBy, '') AS EnoughBenefitsHCI",
        "COALESCE(a.DocPaidBy, '') AS EnoughBenefitsPF",
        yesNo("COALESCE(a.DrugsOutside, 0) > 0") + " AS DrugsMedicinesSupplies",
        yesNo("COALESCE(a.LabOutside, 0) > 0") + " AS Examinations",
        "COALESCE(a.ActualRoomBoard, 0) AS TotalHCIFees",
        "COALESCE(a.ActualPfFee, 0) AS TotalProfFees",
        "COALESCE(a.ActualRoomBoard, 0) + COALESCE(a.ActualPfFee, 0) AS GrandTotal",
        "COALESCE(a.ActualRoomBoard, 0) AS HCITotalActualCharges",
        "COALESCE(a.HciDiscount, 0) AS HCIDiscount",
        "COALESCE(a.MedRoomBoard, 0) AS HCIPhilhealthBenefit",
        "COALESCE(a.ActualRoomBoard, 0) - COALESCE(a.HciDiscount, 0) - "
        "COALESCE(a.MedRoomBoard, 0) AS hciTotalAmount",
        yesNo("substr(a.PaidBy, 1, 1) = 'M'") + " AS HCIMemberPatient",
        yesNo("substr(a.PaidBy, 2, 1) = 'H'") + " AS HCIHMO",
        yesNo("substr(a.PaidBy, 3, 1) = 'O'") + " AS HCIOthers",
        "COALESCE(a.ActualPfFee, 0) AS PFTotalActualCharges",
        "COALESCE(a.PfDiscount, 0) AS PFDiscount",
        "COALESCE(a.BenefitPfFee, 0) AS PFPhilhealthBenefit",
        "COALESCE(a.ActualPfFee, 0) - COALESCE(a.PfDiscount, 0) - COALESCE(a.BenefitPfFee, 0) "
        "AS PFTotalAmount",
        yesNo("substr(a.DocPaidBy, 1, 1) = 'M'") + " AS PFMemberPatient",
        yesNo("substr(a.DocPaidBy, 2, 1) = 'H'") + " AS PFHMO",
        yesNo("substr(a.DocPaidBy, 3, 1) = 'O'") + " AS PFOthers",
        "COALESCE(a.DrugsOutside, 0) AS DMSTotalAmount",
        "COALESCE(a.LabOutside, 0) AS ExamTotalAmount",
        // The patient's signature record, as the claim-data entry stored it.
        "p.AprDateSigned AS AprDateSigned",
        "p.AprThumbmarkedBy AS AprThumbmarkedBy",
        "p.AprRelCode AS AprRelCode",
        "p.AprRelDesc AS AprRelDesc",
        "p.AprReasonCode AS AprReasonCode",
        "p.AprReasonDesc AS AprReasonDesc",
        // The maternity record.
        "c.LMPPackage AS LMP",
    };
    for (const QString& m : maternityColumns()) cols << QString("mat.%1 AS %1").arg(m);
    return cols.join(", ");
}

// The claims of the admission's transmittal, counted for its row: one for an admission outside
// any transmittal.
const char* const kTotalOfRow =
    "CASE WHEN p.TransmittalNum IS NULL THEN 1 ELSE (SELECT COUNT(*) FROM "
    "MEDICARE.tbMedPatient t WHERE t.TransmittalNum = p.TransmittalNum) END";

// A transmittal's rows share one count, taken once before the rows are read (as a count per row
// it walked the whole transmittal for each claim). Its statement binds the transmittal number
// first, for the count.
const char* const kTransmittalCount =
    "WITH total AS (SELECT COUNT(*) AS n FROM MEDICARE.tbMedPatient t "
    "WHERE t.TransmittalNum = ?) ";
const char* const kTotalOfTransmittal = "(SELECT n FROM total)";

QString mainStatement(const QString& where, const QString& totalClaims,
                      const QString& moreColumns = QString()) {
    return "SELECT " + mainColumns(totalClaims) + moreColumns +
           " FROM MEDICARE.tbMedPatient p "
           "LEFT JOIN MEDICARE.tbMedRelationship r ON r.IDNum = p.IdNum "
           "LEFT JOIN MEDICARE.tbMedMember mm ON mm.MemberNumber = r.MemberNumber "
           "LEFT JOIN MEDICARE.tbMedType ty ON ty.Code = mm.MemberType "
           "LEFT JOIN MEDICARE.tbMedEmployer em ON em.EmployerNum = mm.EmployerNum "
           "LEFT JOIN PATIENT_DATA.tbmaster pm ON pm.HospNum = p.HospNum "
           "LEFT JOIN MEDICARE.tbMedActual a ON a.IdNum = p.IdNum "
           "LEFT JOIN MEDICARE.tbMedConfinementInfo c ON c.IdNum = p.IdNum "
           "LEFT JOIN MEDICARE.tbMedMaternityRecord mat ON mat.IdNum = p.IdNum "
           "WHERE " +
           where + " ORDER BY p.IdNum";
}

// MedicRep_PatientXML (transmittal number, member-type code): every claim of the transmittal
// of that member type, in admission-number order; the code 0 takes every member type.
Recordset patientXml(Connection& db, const Params& p) {
    proc::expectParams("MedicRep_PatientXML", p, 2);
    static const QString kSql =
        kTransmittalCount + mainStatement("p.TransmittalNum = ? AND (? = '0' OR p.MemberType = ?)",
                                          kTotalOfTransmittal);
    const QString type = proc::text(p, 1).trimmed();
    return db.OpenClient(kSql, {proc::text(p, 0), proc::text(p, 0), type, type});
}

// MedicRep_IndividualXML (admission number): the claim of one admission.
Recordset individualXml(Connection& db, const Params& p) {
    proc::expectParams("MedicRep_IndividualXML", p, 1);
    static const QString kSql = mainStatement("p.IdNum = ?", kTotalOfRow);
    return db.OpenClient(kSql, {proc::text(p, 0)});
}

// The export's main rows carry the claim's series number too: that of its newest upload
// receipt, NULL for a claim never acknowledged.
const char* const kSeriesColumn =
    ", (SELECT ec.ClaimSeriesLhio FROM MEDICARE.tbMedElectronicClaims ec "
    "WHERE ec.IdNum = p.IdNum ORDER BY ec.TransDate DESC LIMIT 1) AS ClaimSeriesLhio";

// MedicRep_Patient_Migrate_XML (transmittal number, member-type code): as MedicRep_PatientXML.
Recordset patientMigrateXml(Connection& db, const Params& p) {
    proc::expectParams("MedicRep_Patient_Migrate_XML", p, 2);
    static const QString kSql =
        kTransmittalCount + mainStatement("p.TransmittalNum = ? AND (? = '0' OR p.MemberType = ?)",
                                          kTotalOfTransmittal, kSeriesColumn);
    const QString type = proc::text(p, 1).trimmed();
    return db.OpenClient(kSql, {proc::text(p, 0), proc::text(p, 0), type, type});
}

// MedicRep_Individual_Migrate_XML (admission number): as MedicRep_IndividualXML.
Recordset individualMigrateXml(Connection& db, const Params& p) {
    proc::expectParams("MedicRep_Individual_Migrate_XML", p, 1);
    static const QString kSql = mainStatement("p.IdNum = ?", kTotalOfRow, kSeriesColumn);
    return db.OpenClient(kSql, {proc::text(p, 0)});
}

// MedicRep_PatientXML_Multiple (admission number, list number[, diagnosis line]): the lists of
// a claim. 1 discharge diagnoses; 8 and 2 the ICD and RVS codes of one diagnosis line; 3 the
// doctors; 4 the case rates (one row); 5 the prenatal visits. Another list number has no row.
Recordset patientXmlMultiple(Connection& db, const Params& p) {
    proc::expectParams("MedicRep_PatientXML_Multiple", p, 2, 3);
    const QString idNum = proc::text(p, 0);
    const QString list = proc::text(p, 1).trimmed();
    const QString line = p.size() > 2 ? proc::text(p, 2).trimmed() : QString();
    if (list == "1")
        return db.OpenClient(
            "SELECT CAST(DiagID AS TEXT) AS DiagId, Diagnosis FROM MEDICARE.tbMedDiagnosis "
            "WHERE IdNum = ? ORDER BY DiagID",
            {idNum});
    if (list == "8")
        return db.OpenClient(
            "SELECT ICDCode AS IcdCode FROM MEDICARE.tbMedDiagnosis "
            "WHERE IdNum = ? AND CAST(DiagID AS TEXT) = ?",
            {idNum, line});
    if (list == "2")
        return db.OpenClient(
            "SELECT RVSCode AS RvsCode, RelatedOperation AS RelatedProcedure, "
            "DateOfOperation AS ProcedureDate, Laterality FROM MEDICARE.tbMedDiagnosis "
            "WHERE IdNum = ? AND CAST(DiagID AS TEXT) = ?",
            {idNum, line});
    if (list == "3")
        // The doctors signed on the day of their fee line, written "mm-dd-yyyy".
        return db.OpenClient(
            "SELECT REPLACE(COALESCE(cd.PhilHealthNum, ''), '-', '') AS DoctorAccreCode, "
            "COALESCE(cd.LastName, '') AS Doctorlastname, "
            "COALESCE(cd.FirstName, '') AS DoctorFirstName, cd.MiddleName AS DoctorMiddleName, "
            "CASE WHEN COALESCE(md.PatientPf, 0) > 0 THEN 'Y' ELSE 'N' END AS WithCoPay, "
            "COALESCE(md.PatientPf, 0) AS DoctorCoPay, "
            "CASE WHEN md.DatePerformed IS NULL THEN '' ELSE substr(md.DatePerformed, 6, 2) "
            "|| '-' || substr(md.DatePerformed, 9, 2) || '-' || substr(md.DatePerformed, 1, 4) "
            "END AS DoctorSignDate "
            "FROM MEDICARE.tbMedDoctors md "
            "JOIN BUILD_FILE.tbCoDoctor cd ON cd.DoctorID = md.DocCode WHERE md.IdNum = ? "
            "ORDER BY CASE md.DoctorType WHEN 'P' THEN 1 WHEN 'S' THEN 2 WHEN 'A' THEN 3 "
            "ELSE 4 END, md.DocCount, md.DocCode",
            {idNum});
    if (list == "4")
        // A case rate by the operation's RVS code when there is one, else by the first
        // diagnosis's ICD code; the benefit of facility and doctors together.
        return db.OpenClient(
            "SELECT COALESCE(a.PackageId, '') AS ACRCaseRateCode1, "
            "CASE WHEN COALESCE(a.FirstICDRvs, '') = '' THEN (SELECT d.ICDCode FROM "
            "MEDICARE.tbMedDiagnosis d WHERE d.IdNum = a.IdNum ORDER BY d.DiagID LIMIT 1) "
            "ELSE '' END AS ACRICDCode1, "
            "COALESCE(a.FirstICDRvs, '') AS ACRRVSCode1, "
            "COALESCE(a.MedRoomBoard, 0) + COALESCE(a.BenefitPfFee, 0) AS ACRCaseRateAmount1, "
            "COALESCE(a.PackageIdSecondary, '') AS ACRCaseRateCode2, '' AS ACRICDCode2, "
            "COALESCE(a.SecondIcdRvs, '') AS ACRRVSCode2, '' AS ACRCaseRateAmount2 "
            "FROM MEDICARE.tbMedActual a WHERE a.IdNum = ?",
            {idNum});
    if (list == "5")
        return db.OpenClient(
            "SELECT VisitDate, AOGWeeks, Weight, CardiacRate, RespiratoryRate, BloodPressure, "
            "Temperature FROM MEDICARE.tbMedPrenatalVisits WHERE IdNum = ? ORDER BY VisitNo",
            {idNum});
    return db.OpenClient("SELECT NULL AS NoRow WHERE 1 = 0");
}

}  // namespace

void registerClaimDocumentProcedures(Connection& db) {
    // The stand-alone hospital keeps the same tables: its procedures give the same rows.
    for (const char* suffix : {"", "_StandAlone"}) {
        db.RegisterProcedure(QString("MedicRep_PatientXML") + suffix, patientXml);
        db.RegisterProcedure(QString("MedicRep_IndividualXML") + suffix, individualXml);
        db.RegisterProcedure(QString("MedicRep_PatientXML_Multiple") + suffix, patientXmlMultiple);
    }
    db.RegisterProcedure("MedicRep_Patient_Migrate_XML", patientMigrateXml);
    db.RegisterProcedure("MedicRep_Individual_Migrate_XML", individualMigrateXml);
    registerClaimImportProcedures(db);
}

}  // namespace host
