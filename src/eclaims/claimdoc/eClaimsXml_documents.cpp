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

    // Once the records are read, a failing entry is left out and the list goes on.
    if (records.isEmpty()) {
        try {
            WriteDefaultDocument(documents);
        } catch (...) {
        }
        return;
    }
    for (const SupportingDocumentRecord& record : records) {
        try {
            WriteDocument(documents, record);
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
