// The supporting-documents window's opener and the rules its type box follows.

#include "eclaims/documents/documents.h"

namespace eclaims {

WindowSlot<SupportingDocumentsInput, NoWindowData> SupportingDocumentsWindow{
    "frmSupportingDocuments"};

QString DocumentCodeAtPosition(const QList<DocumentType>& types, int position,
                               const QString& current) {
    // The element at the box's position, whatever Id the table gave it: a table whose ids are
    // not 1 to n must not upload under another type's code.
    if (position < 0 || position >= types.size()) return current;
    return types[position].DocumentCode;
}

}  // namespace eclaims
