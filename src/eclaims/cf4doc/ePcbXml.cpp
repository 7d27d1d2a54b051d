// The CF4 generator's frame: the file name, the root from the EPCB row, the six lists, the file,
// the DTD and field checks and the success flag.

#include <exception>

#include "eclaims/cf4doc/cf4doc.h"
#include "eclaims/common/globals.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "platform/ui/ui.h"

namespace eclaims {

using platform::xml::Element;

// Builds the CF4 document of one admission. Build settles the path, starts an empty document,
// writes the root and appends six lists, handing each to its own writer. The writers fetch their
// rows through Section, which names a section to one stored procedure, and pass GenerationError_
// along to collect the messages of the field checks. WriteRoot has to come first, because the
// lists hang on root_. Whatever is thrown on the way ends in a critical message and an empty
// string.
ePcbXml::ePcbXml() = default;
ePcbXml::~ePcbXml() = default;

QString BuildEpcbXml(ePcbXml& generator, bool isXmlForPreview) {
    return generator.Build(isXmlForPreview);
}

platform::db::Recordset ePcbXml::Section(const QString& section) {
    return modLocalDBData::Db().CallProcedure(QStringLiteral("MEDICARE..MedicRep_Cf4Xml"),
                                              {section, idNum_});
}

void ePcbXml::ValidateField(const QString& label, const QString& value, qint16 length, bool numeric,
                            bool notBlank, bool exact) {
    // The qualifier is needed: without it the name finds this member itself, which hides the free
    // function and takes no error argument.
    eclaims::ValidateField(GenerationError_, label, value, length, numeric, notBlank, exact);
}

void ePcbXml::WriteRoot() {
    using docgen::TextValue;
    platform::db::Recordset rows = Section(QStringLiteral("EPCB"));
    for (; !rows.eof(); rows.moveNext()) {
        // A document has one root: a second EPCB row is refused, as the DOM refuses it.
        if (!doc_.isEmpty())
            throw platform::xml::XmlError(
                QStringLiteral("Only one top level element is allowed in an XML document."));
        root_ = doc_.createRoot(QStringLiteral("EPCB"));
        root_.setAttribute("pUsername", gServiceCredentials.UserName);
        root_.setAttribute("pPassword", gServiceCredentials.Password);
        root_.setAttribute("pHciAccreNo", gEClaimsSettings.AccreditationNumber);
        ValidateField("Accreditation Number", gEClaimsSettings.AccreditationNumber, 9, false, true,
                      false);
        root_.setAttribute("pEnlistTotalCnt", TextValue(rows.value("EnlistTotalCnt")));
        root_.setAttribute("pProfileTotalCnt", TextValue(rows.value("ProfileTotalCnt")));
        root_.setAttribute("pSoapTotalCnt", TextValue(rows.value("SoapTotalCnt")));
        root_.setAttribute("pEmrId", TextValue(rows.value("EmrId")));
        root_.setAttribute("pCertificationId", gEClaimsSettings.CertificateId);
        ValidateField("Software Certification Id", gEClaimsSettings.CertificateId, 24, false, true,
                      false);
        root_.setAttribute("pHciTransmittalNumber", TextValue(rows.value("HciTransmittalNumber")));
    }
    // Without an EPCB row the loop never runs and root_ stays null. Stopping here keeps Build from
    // appending the lists to a null element.
    if (root_.isNull())
        throw platform::xml::XmlError(
            QStringLiteral("No CF4 data were found for the admission %1.").arg(idNum_));
}

QString ePcbXml::Build(bool isXmlForPreview) {
    try {
        const QString path = docgen::DocumentPath(DocumentType_, idNum_, CustomFilename_);

        // Both are reset because WriteRoot tests them: a document left from an earlier Build on
        // the same generator would be refused as a second root.
        doc_ = platform::xml::Document();
        root_ = Element();
        WriteRoot();

        WriteEnlistments(root_.appendChild("ENLISTMENTS"));
        WriteProfiles(root_.appendChild("PROFILING"));
        WriteSoaps(root_.appendChild("SOAPS"));
        WriteCourseWards(root_.appendChild("COURSEWARDS"));
        WriteLabResults(root_.appendChild("LABRESULTS"));
        WriteMedicines(root_.appendChild("MEDICINES"));

        // Set only after every section is written, so a build that throws earlier leaves the
        // former path.
        filePath_ = path;
        // Runs after the last section because it looks at the whole document.
        CheckLeftOutCharacters(GenerationError_, doc_, idNum_);
        return docgen::WriteAndCheck(
            doc_, path, isXmlForPreview,
            [](const QString& p) { return ServiceFacade().ValidateCf4XmlToDtd(p); },
            GenerationError_, isSuccess_);
    } catch (...) {
        platform::ui::critical(modLocalDBData::DescribeException(std::current_exception()));
        return QString();
    }
}

}  // namespace eclaims
