#pragma once
// The claim document builder as the facade's CF5 check uses it: a new builder per check, in
// written (not preview) mode, asked for the claim document of one admission.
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
