// The document builder's members for the claim document.

#include "eclaims/claimdoc/clsXMLBuilder.h"

#include <memory>

#include "eclaims/claimdoc/claimdoc.h"
#include "eclaims/claimdoc/eClaimsXMLMigrate.h"
#include "eclaims/claimdoc/eClaimsXml.h"

namespace eclaims {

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
    filePath_ = writer->filePath();
    return text;
}

QString clsXMLBuilder::GenerateExportXmlByTransmittal(const QString& transmittalNo,
                                                      qint16 memberType) {
    auto writer = std::make_unique<eClaimsXMLMigrate>();
    writer->setMemberType(memberType);
    const QString text = writer->BuildExportXml(transmittalNo, QString(), isXmlForPreview_);
    filePath_ = writer->filePath();
    return text;
}

QString clsXMLBuilder::GenerateExportXmlByClaim(const QString& idNum) {
    auto writer = std::make_unique<eClaimsXMLMigrate>();
    const QString text = writer->BuildExportXml(QString(), idNum, isXmlForPreview_);
    filePath_ = writer->filePath();
    return text;
}

void InstallClaimDocumentBuilder() {
    SetClaimDocumentBuilderFactory([] { return std::make_unique<clsXMLBuilder>(); });
}

}  // namespace eclaims
