#pragma once
// The claim document builder as the facade's CF5 check uses it (a new builder per check, in
// written (not preview) mode, asked for the claim document of one admission) and as the main
// window's exports use it (a new builder per export, asked for the CF4 or eSOA document of one
// admission under a file name of the caller's choosing).
//
// The builder belongs to the claim document subsystem, which registers its factory here; tests
// register stand-ins the same way.

#include <QString>
#include <functional>
#include <memory>

namespace eclaims {

class IClaimDocumentBuilder {
  public:
    virtual ~IClaimDocumentBuilder() = default;
    // True: the next generation saves the plain document itself; False: it writes the file
    // through the gateway's file writer.
    virtual void setIsXmlForPreview(bool preview) = 0;
    // The claim document of the admission idNum, as text.
    virtual QString GenerateEClaimsXmlByClaim(const QString& idNum) = 0;
    // The claim document of every claim of one transmittal of one member type (its code), as
    // text. A builder that cannot make it raises components::AutomationError.
    virtual QString GenerateEClaimsXmlByTransmittal(const QString& transmittalNo,
                                                    qint16 memberType);
    // The migration file of one transmittal of one member type (its code), or of the admission
    // idNum: the plain export document as text, the encrypted file at filePath(). A builder
    // that cannot make it raises components::AutomationError.
    virtual QString GenerateExportXmlByTransmittal(const QString& transmittalNo, qint16 memberType);
    virtual QString GenerateExportXmlByClaim(const QString& idNum);

    // The free part of the file name of the next CF4 or eSOA document.
    virtual void setCustomFilename(const QString& name);
    // The CF4 clinical record and the electronic statement of account of the admission idNum
    // (document types "CF4" and "SOA"), as text. The generator reports its own field errors;
    // success and the written file are read back below. A builder that cannot make the
    // document raises components::AutomationError.
    virtual QString GenerateCf4Xml(const QString& idNum, const QString& documentType);
    virtual QString GenerateESOAXml(const QString& idNum, const QString& documentType);
    // Whether the last CF4 or eSOA generation succeeded; False before any.
    virtual bool IsCf4Success() const { return false; }
    virtual bool isESOASuccess() const { return false; }
    // Full path of the file written by the last generation; "" before any.
    virtual QString filePath() const { return QString(); }

    // The CF5 DRG claim document of the admission idNum (document type "CF5"), as the CF4 and
    // eSOA documents above; its success flag below.
    virtual QString GenerateCF5Xml(const QString& idNum, const QString& documentType);
    virtual bool isCF5Success() const { return false; }
    // The field-check lines of the last CF4, eSOA or CF5 generation; "" before any.
    virtual QString GenerationError() const { return QString(); }
    // The required-documents fragment of the admission idNum; "" when nothing is to be sent.
    // Changes neither filePath nor any success flag.
    virtual QString GenerateRequiredDocumentsXml(const QString& idNum);
    // The empty member-assignment template, saved in the documents folder.
    virtual QString GenerateMemberAssignmentXml();
};

using ClaimDocumentBuilderFactory = std::function<std::unique_ptr<IClaimDocumentBuilder>()>;

// An empty factory leaves no builder registered.
void SetClaimDocumentBuilderFactory(ClaimDocumentBuilderFactory factory);
// A new builder; raises components::AutomationError when no builder is registered.
std::unique_ptr<IClaimDocumentBuilder> NewClaimDocumentBuilder();

// Registers a factory for the life of a scope, restoring the previous one afterwards.
class ScopedClaimDocumentBuilder {
  public:
    explicit ScopedClaimDocumentBuilder(ClaimDocumentBuilderFactory factory);
    ~ScopedClaimDocumentBuilder();
    ScopedClaimDocumentBuilder(const ScopedClaimDocumentBuilder&) = delete;
    ScopedClaimDocumentBuilder& operator=(const ScopedClaimDocumentBuilder&) = delete;

  private:
    ClaimDocumentBuilderFactory previous_;
};

}  // namespace eclaims
