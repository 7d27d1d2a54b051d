#pragma once
// Readers of the insurer's answers kept in the hospital database: an upload receipt and an
// eligibility answer are stored as their XML text, and these readers rebuild the records from
// that text without asking the gateway again.
//
// A stored text is outside input: it is parsed with network access and entity expansion off,
// and refused when it declares entities or holds a NUL. Characters that XML 1.0 does not allow
// (control characters, raw or as character references) are left out when the text is read, so
// that the other values of such a row stay readable; `xml` keeps the text as stored. The
// readers show nothing. Each value stands alone: a missing element or attribute leaves
// its field "" and the others are still read; where an element occurs more than once (other
// than the repeated REMARKS and DOCUMENT lines) the last one supplies the values. A text that
// is not well-formed XML, or is refused, gives the empty record (with `xml` holding the text),
// and the reason goes to `error` when the caller asks for it.
//
// The receipt echoes the web-service password it was sent with. It is kept and shown masked
// (ws_masking.h): the receipt reader masks it in both Credentials.Password and `xml`, so that a
// receipt stored before masking is shown masked too; every other value is read as stored.

#include <QString>

#include "eclaims/records/ws_records.h"

namespace eclaims::modXmlTranslator {

// The stored upload receipt: the attributes of the document element "eRECEIPT" and one
// ReceiptRemark per "REMARKS" element at any depth, in document order (none: an empty list).
ElectronicReceipt TranslateReceiptXml(const QString& xmlText, QString* error = nullptr);

// The stored eligibility answer: the attributes of the document element "RESPONSE", the
// text of REFERENCENO, the PATIENT, CONFINMENT (so spelled), MEMBER and EMPLOYER elements, and
// one EligibilityDocument per DOCUMENT element. IsNhts is never stored and stays "".
EligibilityResult TranslateEligibilityXml(const QString& xmlText, QString* error = nullptr);

}  // namespace eclaims::modXmlTranslator
