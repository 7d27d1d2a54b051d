// The required-documents fragment: what is sent with the additional documents of a returned
// claim.

#include <exception>

#include "eclaims/common/left_out_fields.h"
#include "eclaims/documents/documents.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "platform/ui/ui.h"

namespace eclaims {

void RequiredDocumentsXML::WriteRequiredDocument(platform::xml::Element documents,
                                                 const SupportingDocumentRecord& row) {
    platform::xml::Element document = documents.appendChild(QStringLiteral("DOCUMENT"));
    document.setAttribute(QStringLiteral("pDocumentType"), row.DocumentCode);
    document.setAttribute(QStringLiteral("pDocumentURL"), row.DocumentUrl);
}

QString RequiredDocumentsXML::BuildRequiredDocumentsXml(const QString& IdNum) {
    try {
        doc_ = platform::xml::Document();
        platform::xml::Element documents = doc_.createRoot(QStringLiteral("DOCUMENTS"));
        // A failed read is shown by the database layer and reads as no row.
        const QList<SupportingDocumentRecord> rows =
            modLocalDBData::GetSupportingDocuments(IdNum, true, true, QString());
        if (rows.isEmpty()) return QString();
        for (const SupportingDocumentRecord& row : rows) WriteRequiredDocument(documents, row);
        QStringList leftOut;
        CollectLeftOutFields(doc_, 0, QStringLiteral("Admission ") + IdNum, leftOut);
        if (!leftOut.isEmpty()) platform::ui::exclamation(LeftOutMessage(leftOut));
        return documents.toString();
    } catch (...) {
        platform::ui::critical(modLocalDBData::DescribeException(std::current_exception()));
        return QString();
    }
}

}  // namespace eclaims
