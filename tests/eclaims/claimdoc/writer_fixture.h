#pragma once
// The claim document writer's test world: the sample hospital (every switch off), fixed
// credentials and settings, a fixed day, a stand-in gateway that records the files it is asked
// to write, and main rows of the test's own: claimRow() gives a row that every section can
// read without failing and without writing anything optional, and a test changes the columns
// it is about before registering its rows as the main procedures.

#include <QDir>
#include <QList>
#include <QPair>
#include <QStringList>
#include <memory>

#include "components/gateway.h"
#include "components/progid.h"
#include "eclaims/claimdoc/eClaimsXml.h"
#include "eclaims/common/globals.h"
#include "eclaims/facade_fixture.h"
#include "eclaims/hospital_fixture.h"
#include "platform/os/os.h"
#include "platform/xml/xml.h"

namespace testsupport {

// One main row: its columns in order, each with its value (a null QVariant is NULL).
struct ClaimRow {
    QList<QPair<QString, QVariant>> columns;
    ClaimRow& set(const QString& name, const QVariant& value) {
        for (auto& c : columns)
            if (c.first.compare(name, Qt::CaseInsensitive) == 0) {
                c.second = value;
                return *this;
            }
        columns.append({name, value});
        return *this;
    }
    ClaimRow& drop(const QString& name) {
        columns.removeIf(
            [&](const auto& c) { return c.first.compare(name, Qt::CaseInsensitive) == 0; });
        return *this;
    }
};

inline const QDate kWriterDay(2026, 3, 9);

struct WriterFixture : HospitalFixture {
    std::shared_ptr<FakeComponent> gateway =
        std::make_shared<FakeComponent>("QueltaElectronicClaims");
    std::unique_ptr<components::ScopedProgId> gatewayProgId;
    // The calls of the main procedures, by procedure name (lower case, without database).
    QMap<QString, QList<platform::db::Params>> mainCalls;

    void SetUp() override {
        HospitalFixture::SetUp();
        components::registerGateway();
        gatewayProgId = std::make_unique<components::ScopedProgId>("QueltaElectronicClaims",
                                                                   [this] { return gateway; });
        platform::os::setClock(QDateTime(kWriterDay, QTime(10, 30)));
        eclaims::gServiceCredentials = {"WS_USER", "ws secret", "300571"};
        eclaims::gEClaimsSettings.HospitalEmail = "Claims@Hospital.Test ";
        eclaims::gEClaimsSettings.IsEncryptXmlPayLoadData = false;
    }
    void TearDown() override {
        HospitalFixture::TearDown();
        gatewayProgId.reset();
    }

    QString documents() const {
        return platform::os::specialFolder(platform::os::SpecialFolder::Documents);
    }

    // A main row that every section reads without failing and that asks for nothing optional
    // (no signature record, no CF3, no benefit breakdown).
    static ClaimRow claimRow(const QString& pxId) {
        ClaimRow r;
        const QString noDate = "1900-01-01 00:00:00";
        const std::initializer_list<std::pair<const char*, QVariant>> values = {
            {"PxID", pxId},
            {"XMLNum", "260001"},
            {"TotalClaims", "1"},
            {"ClaimNumber", "CLM-" + pxId},
            {"trackingNumber", "26030100000001"},
            {"PhilhealthClaimType", "ALL-CASE-RATE"},
            {"PatientType", "I"},
            {"IsEmergency", "N"},
            {"ZBenefitCode", ""},
            // CF1
            {"MemberNumber", "190512345678"},
            {"memberlastname", "DELA CRUZ"},
            {"memberfirstname", "JUAN"},
            {"MemberMiddleName", "SANTOS"},
            {"MemberBirthDate", "1980-05-14 00:00:00"},
            {"MemberShipType", "S"},
            {"MailingAddress", "12 RIZAL ST., BRGY. UNO"},
            {"ZipCode", "4027"},
            {"MemberSex", "M"},
            {"LandlineNo", ""},
            {"MobileNo", "09171234567"},
            {"EmailAddress", ""},
            {"PatientIs", "M"},
            {"PatientPin", "190512345678"},
            {"patientlastname", "DELA CRUZ"},
            {"patientfirstname", "JUAN"},
            {"PatientMiddleName", "SANTOS"},
            {"PatientBirthDate", "1980-05-14 00:00:00"},
            {"PatientSex", "M"},
            {"PEN", ""},
            {"EmployerName", ""},
            // CF2
            {"PatientReferred", "N"},
            {"ReferredIHCPAccreCode", ""},
            {"AdmissionDate", "2026-02-20 08:30:00"},
            {"AdmissionTime", "08:30 AM"},
            {"DischargeDate", "2026-02-23 14:00:00"},
            {"DischargeTime", "02:00 PM"},
            {"Disposition", "I"},
            {"ExpiredDate", noDate},
            {"ExpiredTime", ""},
            {"ReferralIHCPAccreCode", ""},
            {"ReferralReasons", ""},
            {"AccommodationType", "P"},
            // DIAGNOSIS, SPECIAL
            {"AdmissionDiagnosis", "PNEUMONIA"},
            {"HEMOSessionDate", ""},
            {"PeritonealSessionDate", ""},
            {"RadioLINACSessionDate", ""},
            {"RadioCOBALTSessionDate", ""},
            {"BloodSessionDate", ""},
            {"BrachySessionDate", ""},
            {"CHEMOSessionDate", ""},
            {"SDebrimentSessionDate", ""},
            {"IMRT", ""},
            {"MCPCheckUpDate1", noDate},
            {"MCPCheckUpDate2", noDate},
            {"MCPCheckUpDate3", noDate},
            {"MCPCheckUpDate4", noDate},
            {"TBType", ""},
            {"NTPCardNo", ""},
            {"Day0ARV", noDate},
            {"Day3ARV", noDate},
            {"Day7ARV", noDate},
            {"RIG", noDate},
            {"ABPOthers", noDate},
            {"ABPSpecify", ""},
            {"EssentialNewbornCare", "N"},
            {"NewbornHearingScreeningTest", "N"},
            {"NewbornScreeningTest", "N"},
            {"NCPFilterCardNo", ""},
            {"Drying", "N"},
            {"SkinToSkin", "N"},
            {"CordClamping", "N"},
            {"Prophylaxis", "N"},
            {"Weighing", "N"},
            {"VitaminK", "N"},
            {"BCG", "N"},
            {"NonSeparation", "N"},
            {"HepatitisB", "N"},
            {"LaboratoryNumber", ""},
            {"CataractPreAuth", ""},
            {"LeftEyeIOLStickerNumber", ""},
            {"LeftEyeIOLExpiryDate", noDate},
            {"RightEyeIOLStickerNumber", ""},
            {"RightEyeIOLExpiryDate", noDate},
            // CONSUMPTION: the benefit was enough
            {"EnoughBenefitsHCI", "ABC"},
            {"EnoughBenefitsPF", "ABC"},
            {"DrugsMedicinesSupplies", "N"},
            {"Examinations", "N"},
            {"TotalHCIFees", "12000"},
            {"TotalProfFees", "3000"},
            {"GrandTotal", "15000"},
            {"HCITotalActualCharges", "12000"},
            {"HCIDiscount", "0"},
            {"HCIPhilhealthBenefit", "12000"},
            {"hciTotalAmount", "0"},
            {"HCIMemberPatient", "N"},
            {"HCIHMO", "N"},
            {"HCIOthers", "N"},
            {"PFTotalActualCharges", "3000"},
            {"PFDiscount", "0"},
            {"PFPhilhealthBenefit", "3000"},
            {"PFTotalAmount", "0"},
            {"PFMemberPatient", "N"},
            {"PFHMO", "N"},
            {"PFOthers", "N"},
            {"DMSTotalAmount", "0"},
            {"ExamTotalAmount", "0"},
            // APR: none
            {"AprDateSigned", noDate},
            {"AprThumbmarkedBy", ""},
            {"AprRelCode", ""},
            {"AprRelDesc", ""},
            {"AprReasonCode", ""},
            {"AprReasonDesc", ""},
            // CF3: none
            {"LMP", ""},
        };
        for (const auto& [k, v] : values) r.columns.append({QString(k), v});
        return r;
    }

    // The rows as one statement: the first row names the columns, every row gives its values
    // in that order.
    static QPair<QString, platform::db::Params> statementOf(const QList<ClaimRow>& rows) {
        QStringList selects;
        platform::db::Params values;
        for (const ClaimRow& row : rows) {
            QStringList cols;
            for (int i = 0; i < row.columns.size(); ++i) {
                cols << (&row == &rows.first() ? QString("? AS \"%1\"").arg(row.columns[i].first)
                                               : QString("?"));
                values << row.columns[i].second;
            }
            selects << "SELECT " + cols.join(", ");
        }
        return {selects.join(" UNION ALL "), values};
    }

    // Registers the rows as every main procedure (batch and claim, plain and "_StandAlone"),
    // each recording its calls in mainCalls.
    void useMainRows(const QList<ClaimRow>& rows) {
        const auto statement = statementOf(rows);
        for (const char* name : {"MedicRep_PatientXML", "MedicRep_PatientXML_StandAlone",
                                 "MedicRep_IndividualXML", "MedicRep_IndividualXML_StandAlone"}) {
            const QString key = QString(name).toLower();
            conn->RegisterProcedure(name, [this, key, statement](platform::db::Connection& c,
                                                                 const platform::db::Params& p) {
                mainCalls[key].append(p);
                if (statement.first.isEmpty()) return platform::db::Recordset();
                return c.OpenClient(statement.first, statement.second);
            });
        }
    }

    QString generate(const QString& transmittalNo, const QString& idNum, bool preview,
                     qint16 memberType = 0) {
        eclaims::eClaimsXml writer;
        writer.setMemberType(memberType);
        const QString text = writer.BuildEClaimsXml(transmittalNo, idNum, preview);
        lastPath = writer.filePath();
        return text;
    }
    QString lastPath;

    // The files the gateway was asked to write: (path, text).
    QList<QPair<QString, QString>> gatewayFiles() const {
        QList<QPair<QString, QString>> out;
        for (const GatewayCall& c : gateway->calls)
            if (c.member == "WriteXmlToFile")
                out.append({c.args.value(0).toString(), c.args.value(1).toString()});
        return out;
    }
};

}  // namespace testsupport
