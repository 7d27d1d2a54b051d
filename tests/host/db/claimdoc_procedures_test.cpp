// The stand-in procedures of the claim document over the sample hospital: the main rows of a
// transmittal and of one admission with every column the document reads, and the lists of a
// claim.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "host/db/hospital.h"
#include "host/db/procedures.h"
#include "platform/db/db.h"
#include "support/support.h"

using platform::db::Connection;
using platform::db::Recordset;

namespace {

// Every column of a main row that the claim document reads.
const QStringList kMainColumns = {
    "PxID", "XMLNum", "TotalClaims", "ClaimNumber", "trackingNumber", "PhilhealthClaimType",
    "PatientType", "IsEmergency", "ZBenefitCode", "AprDateSigned", "LMP",
    // CF1
    "MemberNumber", "memberlastname", "memberfirstname", "MemberMiddleName", "MemberBirthDate",
    "MemberShipType", "MailingAddress", "ZipCode", "MemberSex", "LandlineNo", "MobileNo",
    "EmailAddress", "PatientIs", "PatientPin", "patientlastname", "patientfirstname",
    "PatientMiddleName", "PatientBirthDate", "PatientSex", "PEN", "EmployerName",
    // CF2
    "PatientReferred", "ReferredIHCPAccreCode", "AdmissionDate", "AdmissionTime", "DischargeDate",
    "DischargeTime", "Disposition", "ExpiredDate", "ExpiredTime", "ReferralIHCPAccreCode",
    "ReferralReasons", "AccommodationType",
    // DIAGNOSIS, SPECIAL
    "AdmissionDiagnosis", "HEMOSessionDate", "PeritonealSessionDate", "RadioLINACSessionDate",
    "RadioCOBALTSessionDate", "BloodSessionDate", "BrachySessionDate", "CHEMOSessionDate",
    "SDebrimentSessionDate", "IMRT", "MCPCheckUpDate1", "MCPCheckUpDate2", "MCPCheckUpDate3",
    "MCPCheckUpDate4", "TBType", "NTPCardNo", "Day0ARV", "Day3ARV", "Day7ARV", "RIG", "ABPOthers",
    "ABPSpecify", "EssentialNewbornCare", "NewbornHearingScreeningTest", "NewbornScreeningTest",
    "NCPFilterCardNo", "Drying", "SkinToSkin", "CordClamping", "Prophylaxis", "Weighing",
    "VitaminK", "BCG", "NonSeparation", "HepatitisB", "LaboratoryNumber", "CataractPreAuth",
    "LeftEyeIOLStickerNumber", "LeftEyeIOLExpiryDate", "RightEyeIOLStickerNumber",
    "RightEyeIOLExpiryDate",
    // CONSUMPTION, APR
    "EnoughBenefitsHCI", "EnoughBenefitsPF", "DrugsMedicinesSupplies", "Examinations",
    "TotalHCIFees", "TotalProfFees", "GrandTotal", "HCITotalActualCharges", "HCIDiscount",
    "HCIPhilhealthBenefit", "hciTotalAmount", "HCIMemberPatient", "HCIHMO", "HCIOthers",
    "PFTotalActualCharges", "PFDiscount", "PFPhilhealthBenefit", "PFTotalAmount", "PFMemberPatient",
    "PFHMO", "PFOthers", "DMSTotalAmount", "ExamTotalAmount", "AprThumbmarkedBy", "AprRelCode",
    "AprRelDesc", "AprReasonCode", "AprReasonDesc",
    // CF3
    "ChiefComplaint", "BriefHistory", "COURSEWARD", "PertinentFindings", "BP", "CR", "RR", "Temp",
    "HEENT", "ChestLungs", "CVS", "Abdomen", "GUIE", "SkinExtremities", "NeuroExam",
    "PrenatalConsultation", "MCPOrientation", "ExpectedDeliveryDate", "VitalSigns",
    "PregnancyLowRisk", "MenarcheAge", "ObstetricG", "ObstetricP", "Obstetric_T", "Obstetric_P",
    "Obstetric_A", "Obstetric_L", "MultiplePregnancy", "OvarianCyst", "MyomaUteri",
    "PlacentaPrevia", "Miscarriages", "StillBirth", "PreEclampsia", "Eclampsia",
    "PrematureContraction", "Hypertension", "HeartDisease", "Diabetes", "ThyroidDisaster",
    "Obesity", "Asthma", "Epilepsy", "RenalDisease", "BleedingDisorders", "PreviousCS",
    "UterineMyomectomy", "DeliveryDate", "DeliveryTime", "DeliveryObstetricIndex",
    "DeliveryAOGLMPx", "DeliveryManner", "DeliveryPresentation", "DeliveryFetalOutcome",
    "DeliverySex", "DeliveryBirthWeight", "DeliveryAPGARScore", "DeliveryPostpartum",
    "PerinealWoundCare", "PerinealRemarks", "MaternalComplications", "MaternalRemarks",
    "BreastFeeding", "BreastFeedingRemarks", "FamilyPlanning", "FamilyPlanningRemarks",
    "PlanningService", "PlanningServiceRemarks", "SurgicalSterilization", "SterilizationRemarks",
    "FollowupSchedule", "FollowupScheduleRemarks"};

class ClaimDocumentProcedures : public ::testing::Test {
  protected:
    void SetUp() override {
        host::freshHospitalCopy(dir.path());
        db = Connection::open(dir.path());
        host::registerProcedures(*db);
    }
    QString scalar(const QString& sql, const platform::db::Params& p = {}) {
        auto rs = db->OpenClient(sql, p);
        return rs.eof() ? QString() : rs.value(0).toString();
    }
    QStringList column(Recordset rs, const QString& name) {
        QStringList out;
        for (; !rs.eof(); rs.moveNext()) out << rs.value(name).toString();
        return out;
    }
    testsupport::TempDir dir;
    std::shared_ptr<Connection> db;
};

TEST_F(ClaimDocumentProcedures, ATransmittalGivesItsClaimsInOrderWithEveryColumnTheDocumentReads) {
    const QString transmittal = scalar(
        "SELECT TransmittalNum FROM MEDICARE.tbMedPatient WHERE TransmittalNum IS NOT NULL "
        "GROUP BY TransmittalNum HAVING COUNT(*) >= 3 ORDER BY TransmittalNum LIMIT 1");
    ASSERT_FALSE(transmittal.isEmpty());
    const QString type = scalar(
        "SELECT MemberType FROM MEDICARE.tbMedPatient WHERE TransmittalNum = ?", {transmittal});
    const QStringList stored =
        column(db->OpenClient("SELECT IdNum FROM MEDICARE.tbMedPatient WHERE TransmittalNum = ? "
                              "ORDER BY IdNum",
                              {transmittal}),
               "IdNum");

    for (const char* name :
         {"MEDICARE..MedicRep_PatientXML", "MEDICARE..MedicRep_PatientXML_StandAlone"}) {
        Recordset rs = db->CallProcedure(name, {transmittal, type});
        for (const QString& c : kMainColumns)
            EXPECT_TRUE(rs.hasField(c)) << name << " " << c.toStdString();
        EXPECT_EQ(rs.recordCount(), stored.size());
        EXPECT_EQ(rs.value("TotalClaims").toInt(), stored.size());
        EXPECT_EQ(rs.value("XMLNum").toString(), transmittal);
        QStringList ids;
        for (; !rs.eof(); rs.moveNext()) {
            ids << rs.text("PxID");
            EXPECT_EQ(rs.text("ClaimNumber").mid(4), rs.text("PxID"));
            EXPECT_EQ(rs.text("ClaimNumber").size(), rs.text("PxID").size() + 4);
        }
        EXPECT_EQ(ids, stored) << name;
    }
    // The member-type code 0 takes every member type; another type gives no row.
    EXPECT_EQ(db->CallProcedure("MedicRep_PatientXML", {transmittal, "0"}).recordCount(),
              stored.size());
    EXPECT_EQ(db->CallProcedure("MedicRep_PatientXML", {transmittal, type == "1" ? "2" : "1"})
                  .recordCount(),
              0);
}

TEST_F(ClaimDocumentProcedures, AClaimGivesItsRowWithMissingPackageDatesAsTheEmptyDate) {
    const QString idNum = scalar(
        "SELECT c.IdNum FROM MEDICARE.tbMedConfinementInfo c JOIN MEDICARE.tbMedActual a "
        "ON a.IdNum = c.IdNum WHERE COALESCE(c.MCPPackageFirst, '') = '' ORDER BY c.IdNum "
        "LIMIT 1");
    ASSERT_FALSE(idNum.isEmpty());
    for (const char* name :
         {"MedicRep_IndividualXML", "MEDICARE..MedicRep_IndividualXML_StandAlone"}) {
        Recordset rs = db->CallProcedure(name, {idNum});
        ASSERT_EQ(rs.recordCount(), 1) << name;
        for (const QString& c : kMainColumns)
            EXPECT_TRUE(rs.hasField(c)) << name << " " << c.toStdString();
        EXPECT_EQ(rs.text("PxID"), idNum);
        for (const char* date :
             {"MCPCheckUpDate1", "Day0ARV", "LeftEyeIOLExpiryDate", "RightEyeIOLExpiryDate"})
            EXPECT_EQ(rs.text(date), "1900-01-01 00:00:00") << date;
        EXPECT_TRUE(rs.text("AdmissionTime").contains(QRegularExpression("^\\d\\d:\\d\\d [AP]M$")))
            << rs.text("AdmissionTime").toStdString();
        EXPECT_TRUE(QStringList({"ABC", "MBC"}).contains(rs.text("EnoughBenefitsHCI")));
    }
    EXPECT_EQ(db->CallProcedure("MedicRep_IndividualXML", {"NO-SUCH"}).recordCount(), 0);
}

TEST_F(ClaimDocumentProcedures, TheListsOfAClaimComeFromItsClaimFormRows) {
    // An admission with two diagnosis lines, one of them operated on.
    const QString idNum = scalar(
        "SELECT IdNum FROM MEDICARE.tbMedDiagnosis GROUP BY IdNum "
        "HAVING COUNT(*) >= 2 AND MAX(RVSCode) <> '' ORDER BY IdNum LIMIT 1");
    ASSERT_FALSE(idNum.isEmpty());
    const QStringList lines =
        column(db->CallProcedure("MedicRep_PatientXML_Multiple", {idNum, "1"}), "DiagId");
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.first(), "1");
    QStringList rvs;
    for (const QString& line : lines) {
        EXPECT_EQ(
            db->CallProcedure("MedicRep_PatientXML_Multiple", {idNum, "8", line}).recordCount(), 1);
        rvs << column(
            db->CallProcedure("MedicRep_PatientXML_Multiple_StandAlone", {idNum, "2", line}),
            "RvsCode");
    }
    EXPECT_EQ(rvs.size(), lines.size());
    EXPECT_FALSE(rvs.join("").isEmpty());

    Recordset doctors = db->CallProcedure("MedicRep_PatientXML_Multiple", {idNum, "3"});
    ASSERT_FALSE(doctors.eof());
    for (const char* c : {"DoctorAccreCode", "Doctorlastname", "DoctorFirstName",
                          "DoctorMiddleName", "WithCoPay", "DoctorCoPay", "DoctorSignDate"})
        EXPECT_TRUE(doctors.hasField(c)) << c;
    EXPECT_TRUE(
        doctors.text("DoctorSignDate").contains(QRegularExpression("^\\d\\d-\\d\\d-\\d{4}$")))
        << doctors.text("DoctorSignDate").toStdString();
    EXPECT_FALSE(doctors.value("Doctorlastname").isNull());

    Recordset rates = db->CallProcedure("MedicRep_PatientXML_Multiple", {idNum, "4"});
    EXPECT_EQ(rates.recordCount(), 1);
    for (const char* c : {"ACRCaseRateCode1", "ACRICDCode1", "ACRRVSCode1", "ACRCaseRateAmount1",
                          "ACRCaseRateCode2", "ACRICDCode2", "ACRRVSCode2", "ACRCaseRateAmount2"})
        EXPECT_TRUE(rates.hasField(c)) << c;
}

TEST_F(ClaimDocumentProcedures, ADeliveryHasItsMaternityRecordAndPrenatalVisits) {
    const QString idNum = scalar(
        "SELECT IdNum FROM MEDICARE.tbMedConfinementInfo WHERE COALESCE(LMPPackage, '') <> '' "
        "ORDER BY IdNum LIMIT 1");
    ASSERT_FALSE(idNum.isEmpty());
    Recordset row = db->CallProcedure("MedicRep_IndividualXML", {idNum});
    ASSERT_FALSE(row.eof());
    EXPECT_FALSE(row.text("LMP").isEmpty());
    EXPECT_FALSE(row.value("PrenatalConsultation").isNull());
    EXPECT_FALSE(row.value("ExpectedDeliveryDate").isNull());
    EXPECT_FALSE(row.value("DeliveryDate").isNull());
    Recordset visits = db->CallProcedure("MedicRep_PatientXML_Multiple", {idNum, "5"});
    EXPECT_GE(visits.recordCount(), 2);
    for (const char* c : {"VisitDate", "AOGWeeks", "Weight", "CardiacRate", "RespiratoryRate",
                          "BloodPressure", "Temperature"})
        EXPECT_TRUE(visits.hasField(c)) << c;
    // A list the hospital does not have gives no row.
    EXPECT_EQ(db->CallProcedure("MedicRep_PatientXML_Multiple", {idNum, "6"}).recordCount(), 0);
}

}  // namespace
