#pragma once
// The document builder: the one object through which the windows and the facade reach the
// document generators. A caller makes a new builder for the one generation it performs, sets
// its options, calls one Generate... member and reads filePath (and a success flag) back. Each
// member makes a new generator, runs its build once and releases it before it returns.
//
// The builder traps nothing: a generator reports its own failures and returns ""; the builder
// passes that on and still copies the generator's path.

#include <QString>

#include "eclaims/webservice/claim_document_builder.h"

namespace eclaims {

class clsXMLBuilder : public IClaimDocumentBuilder {
  public:
    // Full path of the file the last generation wrote; "" when it wrote none.
    QString filePath() const override { return filePath_; }
    void setIsXmlForPreview(bool preview) override { isXmlForPreview_ = preview; }
    void setCustomFilename(const QString& name) override { CustomFilename_ = name; }
    bool IsCf4Success() const override { return IsCf4Success_; }
    bool isESOASuccess() const override { return isESOASuccess_; }
    bool isCF5Success() const override { return isCF5Success_; }
    // The field-check lines of the last CF4, eSOA or CF5 generation.
    QString GenerationError() const override { return GenerationError_; }

    // The claim document of every claim of a transmittal of one member type (its code).
    QString GenerateEClaimsXmlByTransmittal(const QString& transmittalNo,
                                            qint16 memberType) override;
    // The claim document of the admission idNum.
    QString GenerateEClaimsXmlByClaim(const QString& idNum) override;
    // The migration file of every claim of a transmittal of one member type (its code), or
    // of the admission idNum: the plain export document, the file at filePath().
    QString GenerateExportXmlByTransmittal(const QString& transmittalNo,
                                           qint16 memberType) override;
    QString GenerateExportXmlByClaim(const QString& idNum) override;

    // The other documents of the admission idNum: a new generator each, given the admission,
    // the prefix and the builder's free part in that order; the file path, the document's
    // success flag and the field lines are copied back, also after a failed build.
    QString GenerateCf4Xml(const QString& idNum, const QString& documentType) override;
    QString GenerateESOAXml(const QString& idNum, const QString& documentType) override;
    QString GenerateCF5Xml(const QString& idNum, const QString& documentType) override;
    // Neither of these touches the path or a flag.
    QString GenerateRequiredDocumentsXml(const QString& idNum) override;
    QString GenerateMemberAssignmentXml() override;

  private:
    QString filePath_;
    bool isXmlForPreview_ = false;
    QString CustomFilename_;
    bool IsCf4Success_ = false;
    bool isESOASuccess_ = false;
    bool isCF5Success_ = false;
    QString GenerationError_;
};

}  // namespace eclaims
