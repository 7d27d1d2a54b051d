// The document builder's members for the claim document.

#include "eclaims/claimdoc/clsXMLBuilder.h"

#include <memory>

#include "eclaims/cf4doc/cf4doc.h"
#include "eclaims/claimdoc/claimdoc.h"
#include "eclaims/claimdoc/eClaimsXMLMigrate.h"
#include "eclaims/claimdoc/eClaimsXml.h"
#include "eclaims/documents/documents.h"
#include "eclaims/soadoc/soadoc.h"

namespace eclaims {

// The null admission number marks this as a batch run. The member type must be set before the
// build, which takes only the two keys and the preview flag.
QString clsXMLBuilder::GenerateEClaimsXmlByTransmittal(const QString& transmittalNo,
                                                       qint16 memberType) {
    auto writer = std::make_unique<eClaimsXml>();
    writer->setMemberType(memberType);
    const QString text = writer->BuildEClaimsXml(transmittalNo, QString(), isXmlForPreview_);
    filePath_ = writer->filePath();
    return text;
}

QString clsXMLBuilder::GenerateEClaimsXmlByClaim(const QString& idNum) {
    auto writer = std::make_unique<eClaimsXml>();
    const QString text = writer->BuildEClaimsXml(QString(), idNum, isXmlForPreview_);
    // The path is read after the build and before the writer is released on return.
    filePath_ = writer->filePath();
    return text;
}

// The builder's custom file name must be set before this call. Only the CF4 flag is updated; the
// eSOA and CF5 flags keep what an earlier call on the same builder left.
QString clsXMLBuilder::GenerateCf4Xml(const QString& idNum, const QString& documentType) {
    auto generator = std::make_unique<ePcbXml>();
    generator->setIdNum(idNum);
    generator->setDocumentType(documentType);
    generator->setCustomFilename(CustomFilename_);
    const QString text = BuildEpcbXml(*generator, isXmlForPreview_);
    filePath_ = generator->filePath();
    IsCf4Success_ = generator->isSuccess();
    GenerationError_ = generator->GenerationError();
    return text;
}

QString clsXMLBuilder::GenerateESOAXml(const QString& idNum, const QString& documentType) {
    auto generator = std::make_unique<ESOAXML>();
    generator->setIdNum(idNum);
    generator->setDocumentType(documentType);
    generator->setCustomFilename(CustomFilename_);
    const QString text = BuildESOAXml(*generator, isXmlForPreview_);
    filePath_ = generator->filePath();
    isESOASuccess_ = generator->isESOASuccess();
    // GenerationError_ is shared by the CF4, eSOA and CF5 members, so each run replaces the lines
    // of the one before.
    GenerationError_ = generator->GenerationError();
    return text;
}

QString clsXMLBuilder::GenerateCF5Xml(const QString& idNum, const QString& documentType) {
    auto generator = std::make_unique<CF5XML>();
    generator->setIdNum(idNum);
    generator->setDocumentType(documentType);
    generator->setCustomFilename(CustomFilename_);
    const QString text = BuildCF5Xml(*generator, isXmlForPreview_);
    filePath_ = generator->filePath();
    isCF5Success_ = generator->isCF5Success();
    GenerationError_ = generator->GenerationError();
    return text;
}

// After this call filePath() still gives the path of an earlier generation, if there was one.
QString clsXMLBuilder::GenerateRequiredDocumentsXml(const QString& idNum) {
    return RequiredDocumentsXML().BuildRequiredDocumentsXml(idNum);
}

QString clsXMLBuilder::GenerateMemberAssignmentXml() {
    MemAssignmentXml generator;
    // The constant true stands where the other members pass isXmlForPreview_, so
    // setIsXmlForPreview has no effect here.
    return BuildMemberAssignmentXml(generator, true);
}

// transmittalNo must not be empty, or the writer's ChooseMainQuery takes the single-admission
// query with an empty number.
QString clsXMLBuilder::GenerateExportXmlByTransmittal(const QString& transmittalNo,
                                                      qint16 memberType) {
    auto writer = std::make_unique<eClaimsXMLMigrate>();
    writer->setMemberType(memberType);
    const QString text = writer->BuildExportXml(transmittalNo, QString(), isXmlForPreview_);
    // Callers need this path rather than one built from the number: if Export_Data_77MMddyyyy.enc
    // exists, the file becomes Export_Data_1_77MMddyyyy.enc.
    filePath_ = writer->filePath();
    return text;
}

// No member type is set, since the export's single-admission query takes idNum alone.
QString clsXMLBuilder::GenerateExportXmlByClaim(const QString& idNum) {
    auto writer = std::make_unique<eClaimsXMLMigrate>();
    const QString text = writer->BuildExportXml(QString(), idNum, isXmlForPreview_);
    filePath_ = writer->filePath();
    return text;
}

void InstallClaimDocumentBuilder() {
    // The factory makes a new builder on each call, so options and results are not carried from
    // one caller to another.
    SetClaimDocumentBuilderFactory([] { return std::make_unique<clsXMLBuilder>(); });
}

}  // namespace eclaims
