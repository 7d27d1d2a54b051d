#pragma once
// The supporting documents of an admission: the required-documents fragment sent with the
// additional documents of a claim returned to the hospital.

#include <QString>

#include "eclaims/hospitaldb/supportingdocs.h"
#include "platform/xml/xml.h"

namespace eclaims {

class RequiredDocumentsXML {
  public:
    // The fragment of the admission's required documents not yet submitted: DOCUMENTS with one
    // DOCUMENT (pDocumentType, pDocumentURL as stored) per row, in the database's order, as the
    // root alone (no declaration, no whitespace between elements). "" when there is no such
    // row or the read failed (the failure shown).
    QString BuildRequiredDocumentsXml(const QString& IdNum);
    // Appends one DOCUMENT for the row.
    void WriteRequiredDocument(platform::xml::Element documents,
                               const SupportingDocumentRecord& row);

  private:
    platform::xml::Document doc_;
};

}  // namespace eclaims
