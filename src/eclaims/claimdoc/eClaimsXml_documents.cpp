// The claim's list of uploaded supporting documents.

#include "eclaims/claimdoc/eClaimsXml.h"

namespace eclaims {

void eClaimsXml::WriteDocuments(platform::xml::Element claim) {
    platform::xml::Element documents = AddElement(claim, "DOCUMENTS");
    // A list that could not be read is not an admission without documents: writing the
    // default entry would send the claim without the documents it has, so the failure ends the
    // generation as any section failure does.
    QString failure;
    const QList<SupportingDocumentRecord> records =
        modLocalDBData::GetSupportingDocuments(idNum_, false, false, QString(), failure);
    if (!failure.isEmpty()) throw ClaimWriterError(failure);

    WriteDocumentEntries(documents, records);
}

void eClaimsXml::WriteDocumentEntries(platform::xml::Element parent,
                                      const QList<SupportingDocumentRecord>& records) {
    if (records.isEmpty()) {
        try {
            WriteDefaultDocument(parent);
        } catch (...) {
        }
        return;
    }
    for (const SupportingDocumentRecord& record : records) {
        try {
            WriteDocument(parent, record);
        } catch (...) {
        }
    }
}

void eClaimsXml::WriteDocument(platform::xml::Element parent,
                               const SupportingDocumentRecord& record) {
    platform::xml::Element document = AddElement(parent, "DOCUMENT");
    SetAttribute(document, "pDocumentType", record.DocumentCode);
    SetAttribute(document, "pDocumentURL", record.DocumentUrl);
}

void eClaimsXml::WriteDefaultDocument(platform::xml::Element parent) {
    platform::xml::Element document = AddElement(parent, "DOCUMENT");
    SetAttribute(document, "pDocumentType", "CSF");
    SetAttribute(document, "pDocumentURL", "N/A");
}

}  // namespace eclaims
