// The claim document writer's frame: the main query, the header, the claim loop, the file and
// the result; and the claim's name preparation, CF1 and CF2.

#include "eclaims/claimdoc/eClaimsXml.h"

#include <exception>

#include "eclaims/common/globals.h"
#include "eclaims/common/left_out_fields.h"
#include "eclaims/common/modUtils.h"
#include "eclaims/common/value_text.h"
#include "eclaims/hospitaldb/members.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "eclaims/hospitaldb/supportingdocs.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "platform/os/datetime.h"
#include "platform/os/os.h"
#include "platform/ui/ui.h"

namespace eclaims {

namespace {

constexpr const char* kNoRowMessage =
    "Incomplete Data! \r\nPlease Save or Update PhilHealth Form 1.";

// The value formatted "mm/dd/yyyy" as it comes: NULL gives "", a text that is no date stays as
// it stands.
QString SlashDate(const QVariant& value) {
    if (value.isNull()) return QString();
    const QString text = value.toString();
    const QDate day = platform::os::parseDate(text);
    return day.isValid() ? day.toString("MM/dd/yyyy") : text;
}

}  // namespace

QString eClaimsXml::BuildEClaimsXml(const QString& transmittalNo, const QString& idNum,
                                    bool preview) {
    try {
        const QString folder = OutputFolder();

        doc_ = platform::xml::Document();
        platform::xml::Element root = doc_.createRoot("eCLAIMS");

        const MainQuery query = ChooseMainQuery(transmittalNo, idNum);
        mainStatement_ = query.procedure;
        for (const QVariant& p : query.params) mainStatement_ += " '" + p.toString() + "'";
        main_ = modLocalDBData::Db().CallProcedure(query.procedure, query.params);

        if (main_.eof()) {
            platform::ui::information(kNoRowMessage);
            main_ = platform::db::Recordset();
            return QString();
        }

        // The header, from the first row.
        SetAttribute(root, "pUserName", gServiceCredentials.UserName);
        SetAttribute(root, "pUserPassword", HeaderPassword(preview));
        SetAttribute(root, "pHospitalCode", gServiceCredentials.HospitalCode);
        SetAttribute(root, "pHospitalEmail", gEClaimsSettings.HospitalEmail);
        platform::xml::Element transmittal = AddElement(root, "eTRANSMITTAL");
        SetAttribute(transmittal, "pHospitalTransmittalNo",
                     gServiceCredentials.HospitalCode + Col("XMLNum"));
        SetAttribute(transmittal, "pTotalClaims", Col("TotalClaims"));
        // The fields from which the writer left out characters, each with its admission.
        QStringList leftOut;
        CollectLeftOutFields(doc_, 0, QStringLiteral("Header"), leftOut);

        while (!main_.eof()) {
            idNum_ = Col("PxID");
            const qsizetype noted = doc_.leftOut().size();
            PrepareClaimNames();

            platform::xml::Element claim = AddElement(transmittal, "CLAIM");
            SetAttribute(claim, "pClaimNumber", Col("ClaimNumber"));
            SetAttribute(claim, "pTrackingNumber", Col("trackingNumber"));
            SetAttribute(claim, "pPhilhealthClaimType", Col("PhilhealthClaimType"));
            SetAttribute(claim, "pPatientType", Col("PatientType"));
            SetAttribute(claim, "pIsEmergency", Col("IsEmergency"));
            WriteClaimAttributes(claim);

            WriteCf1(claim);
            platform::xml::Element cf2 = WriteCf2(claim);
            WriteDiagnosis(cf2);
            WriteSpecial(cf2);
            WriteProfessionals(cf2);
            WriteConsumption(cf2);

            // The signature record is the claim's own affair: an unreadable signing date (most
            // often NULL) or a failure inside it leaves the claim without the rest of it.
            try {
                const QString signedOn =
                    modUtils::FormatDashDate(TextOf(Raw("AprDateSigned"), "AprDateSigned"));
                if (signedOn != "01-01-1900") WriteApr(cf2);
            } catch (...) {
            }

            if (Col("PhilhealthClaimType") == "ALL-CASE-RATE")
                WriteAllCaseRate(claim);
            else
                WriteZBenefit(claim, Col("ZBenefitCode"));

            if (!Col("LMP").isEmpty() && SlashDate(Raw("LMP")) != "01/01/1900")
                WriteCf3Old(AddElement(claim, "CF3"));

            WriteDocuments(claim);
            CollectLeftOutFields(doc_, noted, QStringLiteral("Admission ") + idNum_, leftOut);
            main_.moveNext();
        }
        main_ = platform::db::Recordset();

        const QString text = DocumentText();
        SaveDocument(root,
                     platform::os::joinPath(folder, platform::os::safeFileName(query.fileName)),
                     text, preview);
        if (!leftOut.isEmpty()) platform::ui::exclamation(LeftOutMessage(leftOut));
        return text;
    } catch (...) {
        main_ = platform::db::Recordset();
        platform::ui::critical(modLocalDBData::DescribeException(std::current_exception()));
        return QString();
    }
}

QString eClaimsXml::OutputFolder() {
    return platform::os::specialFolder(platform::os::SpecialFolder::Documents);
}

eClaimsXml::MainQuery eClaimsXml::ChooseMainQuery(const QString& transmittalNo,
                                                  const QString& idNum) {
    // A transmittal number means a batch, whatever the admission number says.
    const bool standAlone = StandAlone();
    const QString today = platform::os::today().toString("MMddyyyy");
    if (!transmittalNo.isEmpty())
        return {standAlone ? "MEDICARE..MedicRep_PatientXML_StandAlone"
                           : "MEDICARE..MedicRep_PatientXML",
                {transmittalNo, QString::number(memberType_)},
                transmittalNo + today + ".xml"};
    return {standAlone ? "MEDICARE..MedicRep_IndividualXML_StandAlone"
                       : "MEDICARE..MedicRep_IndividualXML",
            {idNum},
            idNum + today + ".xml"};
}

QString eClaimsXml::HeaderPassword(bool preview) const {
    // A preview never carries the password.
    return preview ? QString() : gServiceCredentials.Password;
}

void eClaimsXml::WriteClaimAttributes(platform::xml::Element) {}

QString eClaimsXml::DocumentText() {
    return TreeText(true);
}

QString eClaimsXml::TreeText(bool keepBytes) {
    serialised_.clear();
    if (!keepBytes) return doc_.toString(false, false);
    // The declaration is one line of its own; the text is what follows it.
    QByteArray bytes = doc_.toUtf8(false, true);
    const qsizetype body = bytes.indexOf('\n') + 1;
    if (!bytes.startsWith("<?xml") || body <= 0) return doc_.toString(false, false);
    QString text = QString::fromUtf8(bytes.constData() + body, bytes.size() - body);
    serialised_ = std::move(bytes);
    return text;
}

void eClaimsXml::SaveDocument(platform::xml::Element root, const QString& path, const QString&,
                              bool preview) {
    filePath_ = path;
    if (preview) {
        if (serialised_.isEmpty())
            doc_.save(path, false);
        else
            platform::xml::saveBytes(path, serialised_);
        serialised_.clear();
    } else {
        serialised_.clear();
        // The text goes to the insurer with the password; the file kept in the documents
        // folder (plain when payload encryption is off) never holds it.
        root.setAttribute("pUserPassword", QString());
        ServiceFacade().WriteXmlToFile(path, doc_.toString(false, false));
    }
}

void eClaimsXml::PrepareClaimNames() {
    // The marks are looked up with PxID as the row gives it.
    const QString pxId = Raw("PxID").toString();
    gPatientHasSuffix = modLocalDBData::HasNameSuffix(pxId, true);
    gMemberHasSuffix = modLocalDBData::HasNameSuffix(pxId, false);

    // Only the suffixes are kept; the shortened names are dropped.
    gSuffixForPatient = true;
    QString name = Col("patientfirstname");
    patientSuffix_ = modUtils::SplitNameSuffix(name, true);
    if (patientSuffix_.isEmpty()) {
        name = Col("patientlastname");
        patientSuffix_ = modUtils::SplitNameSuffix(name, true);
    }

    gSuffixForPatient = false;
    name = Col("memberfirstname");
    memberSuffix_ = modUtils::SplitNameSuffix(name, true);
    if (memberSuffix_.isEmpty()) {
        name = Col("memberlastname");
        memberSuffix_ = modUtils::SplitNameSuffix(name, true);
    }
}

namespace {

// The name text rule: the column rule, then backticks back to apostrophes and underscores to
// blanks.
QString NameText(const QVariant& value) {
    return modUtils::UnderscoreToSpace(
        modUtils::UnescapeQuote(modUtils::NullToString(value, true)));
}

}  // namespace

void eClaimsXml::WriteCf1(platform::xml::Element claim) {
    platform::xml::Element cf1 = AddElement(claim, "CF1");

    // A person's names lose the suffix the preparation found, under that person's mark (the
    // member's while gSuffixForPatient is False, the patient's after it is set). The suffix is
    // looked for in the trimmed, upper-cased name, as the preparation found it.
    auto withoutSuffix = [](QString name) {
        return NameText(modUtils::RemoveNameSuffix(name, true));
    };

    SetAttribute(cf1, "pMemberPIN", Col("MemberNumber"));
    SetAttribute(cf1, "pMemberLastName", withoutSuffix(Col("memberlastname")));
    SetAttribute(cf1, "pMemberFirstName", withoutSuffix(Col("memberfirstname")));
    SetAttribute(cf1, "pMemberSuffix", modUtils::NullToString(memberSuffix_, true));
    SetAttribute(cf1, "pMemberMiddleName",
                 modLocalDBData::IsMiddleNameNA(idNum_, false) ? QString("N/A")
                                                               : NameText(Raw("MemberMiddleName")));
    SetAttribute(cf1, "pMemberBirthDate", DashDate(Raw("MemberBirthDate")));
    SetAttribute(cf1, "pMemberShipType", Col("MemberShipType"));
    SetAttribute(cf1, "pMailingAddress", Col("MailingAddress"));
    SetAttribute(cf1, "pZipCode", Col("ZipCode"));
    SetAttribute(cf1, "pMemberSex", Col("MemberSex"));
    SetAttribute(cf1, "pLandlineNo", Col("LandlineNo"));
    SetAttribute(cf1, "pMobileNo", Col("MobileNo"));
    SetAttribute(cf1, "pEmailAddress", Col("EmailAddress"));
    SetAttribute(cf1, "pPatientIs", Col("PatientIs"));
    SetAttribute(cf1, "pPatientPIN", Col("PatientPin"));

    gSuffixForPatient = true;
    // The patient's names must have a value: a NULL cannot be converted to text.
    SetAttribute(cf1, "pPatientLastName",
                 withoutSuffix(modUtils::NullToString(
                     TextOf(Raw("patientlastname"), "patientlastname"), true)));
    SetAttribute(cf1, "pPatientFirstName",
                 withoutSuffix(modUtils::NullToString(
                     TextOf(Raw("patientfirstname"), "patientfirstname"), true)));
    SetAttribute(cf1, "pPatientSuffix", modUtils::NullToString(patientSuffix_, true));
    SetAttribute(cf1, "pPatientMiddleName",
                 modLocalDBData::IsMiddleNameNA(idNum_, true) ? QString("N/A")
                                                              : NameText(Raw("PatientMiddleName")));
    SetAttribute(cf1, "pPatientBirthDate", DashDate(Raw("PatientBirthDate")));
    SetAttribute(cf1, "pPatientSex", Col("PatientSex"));
    SetAttribute(cf1, "pPEN", Col("PEN"));
    SetAttribute(cf1, "pEmployerName", Col("EmployerName"));
}

platform::xml::Element eClaimsXml::WriteCf2(platform::xml::Element claim) {
    platform::xml::Element cf2 = AddElement(claim, "CF2");
    // Three values go to the document as the row gives them: not trimmed, case kept.
    auto unchanged = [this](const QString& column) { return ValueText(Raw(column), column); };

    SetAttribute(cf2, "pPatientReferred", Col("PatientReferred"));
    SetAttribute(cf2, "pReferredIHCPAccreCode", Col("ReferredIHCPAccreCode"));
    SetAttribute(cf2, "pAdmissionDate", DashDate(Raw("AdmissionDate")));
    SetAttribute(cf2, "pAdmissionTime", Col("AdmissionTime"));
    SetAttribute(cf2, "pDischargeDate", DashDate(Raw("DischargeDate")));
    SetAttribute(cf2, "pDischargeTime", Col("DischargeTime"));
    SetAttribute(cf2, "pDisposition", Col("Disposition"));
    SetAttribute(cf2, "pExpiredDate", DashDate(Raw("ExpiredDate")));
    SetAttribute(cf2, "pExpiredTime", Col("ExpiredTime"));
    SetAttribute(cf2, "pReferralIHCPAccreCode", unchanged("ReferralIHCPAccreCode"));
    SetAttribute(cf2, "pReferralReasons", unchanged("ReferralReasons"));
    SetAttribute(cf2, "pAccommodationType", unchanged("AccommodationType"));
    SetAttribute(cf2, "pHasAttachedSOA", modLocalDBData::HasSoaDocument(idNum_) ? "Y" : "N");
    return cf2;
}

}  // namespace eclaims
