// The claim document writer's frame: the main query, the header, the claim loop, the file and
// the result; and the claim's name preparation, CF1 and CF2.

#include "eclaims/claimdoc/eClaimsXml.h"

#include <exception>

#include "eclaims/common/globals.h"
#include "eclaims/common/modUtils.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "eclaims/webservice/clsServiceFacade.h"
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
    const QDateTime when = modUtils::ParseDateText(text);
    return when.isValid() ? when.date().toString("MM/dd/yyyy") : text;
}

}  // namespace

QString eClaimsXml::BuildEClaimsXml(const QString& transmittalNo, const QString& idNum,
                                    bool preview) {
    try {
        const QString folder = platform::os::specialFolder(platform::os::SpecialFolder::Documents);

        doc_ = platform::xml::Document();
        platform::xml::Element root = doc_.createRoot("eCLAIMS");

        // The main query and the file name; a transmittal number means a batch, whatever the
        // admission number says.
        const bool standAlone = StandAlone();
        const QString today = platform::os::today().toString("MMddyyyy");
        QString procedure;
        platform::db::Params params;
        QString fileName;
        if (!transmittalNo.isEmpty()) {
            procedure = standAlone ? "MEDICARE..MedicRep_PatientXML_StandAlone"
                                   : "MEDICARE..MedicRep_PatientXML";
            params = {transmittalNo, QString::number(memberType_)};
            fileName = transmittalNo + today + ".xml";
        } else {
            procedure = standAlone ? "MEDICARE..MedicRep_IndividualXML_StandAlone"
                                   : "MEDICARE..MedicRep_IndividualXML";
            params = {idNum};
            fileName = idNum + today + ".xml";
        }
        mainStatement_ = procedure;
        for (const QVariant& p : params) mainStatement_ += " '" + p.toString() + "'";
        main_ = modLocalDBData::Db().CallProcedure(procedure, params);

        if (main_.eof()) {
            platform::ui::information(kNoRowMessage);
            main_ = platform::db::Recordset();
            return QString();
        }

        // The header, from the first row. A preview never carries the password.
        SetAttribute(root, "pUserName", gServiceCredentials.UserName);
        SetAttribute(root, "pUserPassword", preview ? QString() : gServiceCredentials.Password);
        SetAttribute(root, "pHospitalCode", gServiceCredentials.HospitalCode);
        SetAttribute(root, "pHospitalEmail", gEClaimsSettings.HospitalEmail);
        platform::xml::Element transmittal = AddElement(root, "eTRANSMITTAL");
        SetAttribute(transmittal, "pHospitalTransmittalNo",
                     gServiceCredentials.HospitalCode + Col("XMLNum"));
        SetAttribute(transmittal, "pTotalClaims", Col("TotalClaims"));

        while (!main_.eof()) {
            idNum_ = Col("PxID");
            PrepareClaimNames();

            platform::xml::Element claim = AddElement(transmittal, "CLAIM");
            SetAttribute(claim, "pClaimNumber", Col("ClaimNumber"));
            SetAttribute(claim, "pTrackingNumber", Col("trackingNumber"));
            SetAttribute(claim, "pPhilhealthClaimType", Col("PhilhealthClaimType"));
            SetAttribute(claim, "pPatientType", Col("PatientType"));
            SetAttribute(claim, "pIsEmergency", Col("IsEmergency"));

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
            main_.moveNext();
        }
        main_ = platform::db::Recordset();

        const QString path = platform::os::joinPath(folder, platform::os::safeFileName(fileName));
        filePath_ = path;
        const QString text = doc_.toString(false, false);
        if (preview) {
            doc_.save(path, false);
        } else {
            // The text goes to the insurer with the password; the file kept in the documents
            // folder (plain when payload encryption is off) never holds it.
            root.setAttribute("pUserPassword", QString());
            ServiceFacade().WriteXmlToFile(path, doc_.toString(false, false));
        }
        return text;
    } catch (...) {
        main_ = platform::db::Recordset();
        platform::ui::critical(modLocalDBData::DescribeException(std::current_exception()));
        return QString();
    }
}

void eClaimsXml::PrepareClaimNames() {}
void eClaimsXml::WriteCf1(platform::xml::Element) {}
platform::xml::Element eClaimsXml::WriteCf2(platform::xml::Element claim) {
    return AddElement(claim, "CF2");
}

}  // namespace eclaims
