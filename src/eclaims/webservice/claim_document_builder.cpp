/*
 * Keeps the one factory from which claim document builders are made, and gives the builder
 * interface its default answers. A factory is set for good or for the life of a scope, and
 * NewClaimDocumentBuilder calls whichever is current. A builder has to supply only the pure
 * virtual members; for a document it does not override, the default raises an error naming that
 * document.
 */
#include "eclaims/webservice/claim_document_builder.h"

#include "components/progid.h"

namespace eclaims {

namespace {
// Being local to the function, the factory is constructed on first use, so registering works even
// while another source file's globals are still being initialised.
ClaimDocumentBuilderFactory& registered() {
    static ClaimDocumentBuilderFactory f;
    return f;
}
}  // namespace

// Does nothing, so a builder that has no use for a chosen file name need not override it.
void IClaimDocumentBuilder::setCustomFilename(const QString&) {}

QString IClaimDocumentBuilder::GenerateEClaimsXmlByTransmittal(const QString&, qint16) {
    // Raised instead of returning an empty text, which a caller could take for a generated
    // document.
    throw components::AutomationError(
        QStringLiteral("The claim document builder cannot make the claim document of a batch."));
}

QString IClaimDocumentBuilder::GenerateExportXmlByTransmittal(const QString&, qint16) {
    throw components::AutomationError(
        QStringLiteral("The claim document builder cannot make the migration file of a batch."));
}

QString IClaimDocumentBuilder::GenerateExportXmlByClaim(const QString&) {
    throw components::AutomationError(
        QStringLiteral("The claim document builder cannot make the migration file of a claim."));
}

QString IClaimDocumentBuilder::GenerateCf4Xml(const QString&, const QString&) {
    throw components::AutomationError(
        QStringLiteral("The claim document builder cannot make the CF4 document."));
}

QString IClaimDocumentBuilder::GenerateESOAXml(const QString&, const QString&) {
    throw components::AutomationError(
        QStringLiteral("The claim document builder cannot make the eSOA document."));
}

QString IClaimDocumentBuilder::GenerateCF5Xml(const QString&, const QString&) {
    throw components::AutomationError(
        QStringLiteral("The claim document builder cannot make the CF5 document."));
}

QString IClaimDocumentBuilder::GenerateRequiredDocumentsXml(const QString&) {
    throw components::AutomationError(
        QStringLiteral("The claim document builder cannot make the required-documents list."));
}

QString IClaimDocumentBuilder::GenerateMemberAssignmentXml() {
    throw components::AutomationError(
        QStringLiteral("The claim document builder cannot make the member-assignment template."));
}

void SetClaimDocumentBuilderFactory(ClaimDocumentBuilderFactory factory) {
    registered() = std::move(factory);
}

std::unique_ptr<IClaimDocumentBuilder> NewClaimDocumentBuilder() {
    std::unique_ptr<IClaimDocumentBuilder> builder;
    // Calling an empty std::function would throw std::bad_function_call, hence the test. A factory
    // that returns null falls through to the same error as no factory, so callers never receive a
    // null builder.
    if (registered()) builder = registered()();
    if (!builder)
        throw components::AutomationError(
            QStringLiteral("The claim document builder is not available."));
    return builder;
}

// The current factory is moved into previous_ in the initialiser list, before the body overwrites
// it; the other way round there would be nothing to restore.
ScopedClaimDocumentBuilder::ScopedClaimDocumentBuilder(ClaimDocumentBuilderFactory factory)
    : previous_(std::move(registered())) {
    registered() = std::move(factory);
}

// Scopes must end in the reverse order of their creation, or an older factory replaces a newer
// one. A factory set during the scope is dropped here.
ScopedClaimDocumentBuilder::~ScopedClaimDocumentBuilder() {
    registered() = std::move(previous_);
}

}  // namespace eclaims
