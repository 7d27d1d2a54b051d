// The required documents of a returned claim: what is missing before a refiling, and which
// documents a fragment sent.

#include <algorithm>

#include "eclaims/documents/documents.h"

namespace eclaims {

WindowSlot<RequiredDocumentsInput, NoWindowData> RequiredDocumentsWindow{"frmRequiredDocuments"};
WindowSlot<NoWindowData, NoWindowData> ClaimSummaryUploadWindow{"frmClaimSummaryUpload"};
WindowSlot<NoWindowData, NoWindowData> ImportEClaimsXmlWindow{"frmImportEClaimsXML"};

// Only missing codes are numbered. With the codes CF4, CF5 and ESA and a row for CF5, the text is
// "[1] CF4" and "[2] ESA", each ending in a line break. An empty text means nothing is missing.
// Codes are compared exactly, letter case included.
QString MissingRefileDocuments(const QList<SupportingDocumentRecord>& rows,
                               const QStringList& codes) {
    QString missing;
    int n = 0;
    for (const QString& code : codes) {
        const bool present = std::any_of(rows.begin(), rows.end(),
                                         [&](const auto& r) { return r.DocumentCode == code; });
        if (!present) missing += QStringLiteral("[%1] %2\r\n").arg(++n).arg(code);
    }
    return missing;
}

// Only the code and the address are filled in; the other fields keep their defaults. An empty
// fragment gives an empty list without reaching the parser.
QList<SupportingDocumentRecord> DocumentsOfFragment(const QString& fragment) {
    QList<SupportingDocumentRecord> out;
    if (fragment.isEmpty()) return out;
    const platform::xml::Document doc = platform::xml::Document::parse(fragment);
    for (const platform::xml::Element& d : doc.select(QStringLiteral("//DOCUMENT"))) {
        SupportingDocumentRecord r;
        r.DocumentCode = d.attribute(QStringLiteral("pDocumentType"));
        r.DocumentUrl = d.attribute(QStringLiteral("pDocumentURL"));
        out.append(r);
    }
    return out;
}

}  // namespace eclaims
