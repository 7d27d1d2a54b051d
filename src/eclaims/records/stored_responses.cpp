/*
 * Rebuilds receipt and eligibility records from stored XML text. Each reader first copies the raw
 * text into the record, then strips characters the parser would reject and parses the rest; if
 * that fails it returns early with the other fields still empty. Otherwise it picks the values one
 * at a time by path, and a path that selects nothing yields an empty text. The receipt reader
 * masks the password on both ways out, while the eligibility reader leaves its text as stored.
 */
#include "eclaims/records/stored_responses.h"

#include <QRegularExpression>
#include <optional>
#include <vector>

#include "eclaims/records/list_cap.h"
#include "eclaims/records/ws_masking.h"
#include "platform/xml/xml.h"

namespace eclaims::modXmlTranslator {

using platform::xml::Document;
using platform::xml::Element;

namespace {

// Whether XML 1.0 allows the character in a document.
bool allowedInXml(uint c) {
    if (c < 0x20) return c == '\t' || c == '\n' || c == '\r';
    // The gaps are the surrogates D800 to DFFF and the values FFFE and FFFF, so a reference
    // &#xD800; is dropped while &#x1F600; stays.
    return (c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// A UTF-16 unit of the text that XML 1.0 does not allow (surrogates are halves of a pair).
bool forbiddenUnit(QChar c) {
    // A character above FFFF arrives here as two surrogate units, 1F600 as D83D and DE00, so
    // applying allowedInXml to single units would delete valid text.
    const char16_t u = c.unicode();
    return (u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0xFFFE || u == 0xFFFF;
}

// The stored text without the characters XML 1.0 does not allow (control characters, also as
// character references), which made the whole text unreadable; rows stored before keep every
// other value readable. A NUL stays: it makes the text refused.
QString withoutForbiddenCharacters(const QString& text) {
    static const QRegularExpression reference(QStringLiteral("&#(x[0-9A-Fa-f]+|[0-9]+);"));
    QString out;
    out.reserve(text.size());
    // Marks the end of what has been copied or dropped so far. In A&#1;B&#65; the first reference
    // is dropped and moves this to 5; the second is allowed and moves nothing, so the tail copy
    // completes AB&#65;.
    qsizetype last = 0;
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString digits = m.captured(1);
        bool ok = false;
        const uint code =
            digits.startsWith('x') ? digits.mid(1).toUInt(&ok, 16) : digits.toUInt(&ok);
        // A zero and a number too large for uint also stay in place, left for the parser to judge.
        if (!ok || code == 0 || allowedInXml(code)) continue;
        out += text.mid(last, m.capturedStart() - last);
        last = m.capturedEnd();
    }
    out += text.mid(last);
    out.removeIf([](QChar c) { return c.unicode() != 0 && forbiddenUnit(c); });
    return out;
}

// The parsed text, or nothing (with the parser's message in `error`) when it is not XML or is
// refused.
std::optional<Document> parseStored(const QString& xmlText, const char* what, QString* error) {
    try {
        return Document::parse(withoutForbiddenCharacters(xmlText));
    } catch (const platform::xml::XmlRefused& e) {
        if (error)
            *error = QStringLiteral("The stored %1 is refused: %2")
                         .arg(QLatin1String(what), e.message());
        return std::nullopt;
    } catch (const std::exception& e) {
        // Passing both values to one arg call fills the placeholders in a single pass, so a
        // percent sequence inside the parser's message is not expanded.
        if (error)
            *error = QStringLiteral("The stored %1 is not well-formed XML: %2")
                         .arg(QLatin1String(what), QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

// The elements a path selects, in document order.
std::vector<Element> nodes(const Document& doc, const QString& path) {
    try {
        return doc.select(path);
    } catch (...) {
        // A path that cannot be evaluated counts as selecting nothing, which costs one value
        // rather than the whole record.
        return {};
    }
}

// An attribute of an element, or with an empty name its text; "" when it has none.
QString valueOf(const Element& e, const QString& attribute) {
    const QString v = attribute.isEmpty() ? e.text() : e.attribute(attribute);
    // A null string becomes an empty one, so isNull is false for what the readers store.
    return v.isNull() ? QString("") : v;
}

// The value of the last element the path selects; "" when it selects none.
QString value(const Document& doc, const QString& path, const QString& attribute) {
    const std::vector<Element> found = nodes(doc, path);
    // The last match wins even when it lacks the attribute: of two MEMBER elements where only the
    // first has a PIN, the result is empty.
    return found.empty() ? QString("") : valueOf(found.back(), attribute);
}

}  // namespace

ElectronicReceipt TranslateReceiptXml(const QString& xmlText, QString* error) {
    ElectronicReceipt r;
    r.xml = xmlText;
    // Clearing first means that a message found after the call belongs to this text and not to an
    // earlier one.
    if (error) error->clear();
    const std::optional<Document> doc = parseStored(xmlText, "receipt", error);
    if (!doc) {
        // Text that does not parse can still contain the password, and the masking works on
        // patterns without needing a document.
        MaskEchoedPassword(r);
        return r;
    }

    const QString root = QStringLiteral("/eRECEIPT");
    r.Credentials.UserName = value(*doc, root, "pUserName");
    r.Credentials.Password = value(*doc, root, "pUserPassword");
    r.Credentials.HospitalCode = value(*doc, root, "pHospitalCode");
    r.HospitalTransmittalNo = value(*doc, root, "pHospitalTransmittalNo");
    r.TotalClaims = value(*doc, root, "pTotalClaims");
    r.TransmissionControlNumber = value(*doc, root, "pTransmissionControlNumber");
    r.TransmissionDate = value(*doc, root, "pTransmissionDate");
    r.TransmissionTime = value(*doc, root, "pTransmissionTime");
    r.ReceiptTicketNumber = value(*doc, root, "pReceiptTicketNumber");

    for (const Element& remark : nodes(*doc, "//REMARKS")) {
        if (r.Remarks.size() >= kMaxListElements) break;
        // The fields are filled by position, so the order here must follow the declaration of
        // ReceiptRemark.
        r.Remarks.append({valueOf(remark, "pErrCode"), valueOf(remark, "pErrDescription")});
    }
    // Must come after Credentials.Password is read, because doc still holds the value as stored;
    // masking earlier would leave that value in the record.
    MaskEchoedPassword(r);
    return r;
}

EligibilityResult TranslateEligibilityXml(const QString& xmlText, QString* error) {
    EligibilityResult r;
    r.xml = xmlText;
    if (error) error->clear();
    const std::optional<Document> doc = parseStored(xmlText, "eligibility answer", error);
    if (!doc) return r;

    const QString root = QStringLiteral("/RESPONSE");
    r.isOk = value(*doc, root, "ISOK");
    r.isForOPDHemodialysisClaim = value(*doc, root, "ISFOROPDHEMODIALYSISCLAIM");
    r.trackingNumber = value(*doc, root, "TRACKING_NUMBER");
    // The empty attribute name makes valueOf return the element's own text.
    r.ReferenceNo = value(*doc, "//REFERENCENO", "");
    r.remainingDays = value(*doc, root, "REMAINING_DAYS");
    r.AsOf = value(*doc, root, "ASOF");
    r.With3Over6 = value(*doc, root, "WITH3OVER6");
    r.With9Over12 = value(*doc, root, "WITH9OVER12");

    const QString patient = QStringLiteral("//PATIENT");
    r.Patient.PatientIs = value(*doc, patient, "PATIENTIS");
    r.Patient.Patient.LastName = value(*doc, patient, "LASTNAME");
    r.Patient.Patient.FirstName = value(*doc, patient, "FIRSTNAME");
    r.Patient.Patient.MiddleName = value(*doc, patient, "MIDDLENAME");
    r.Patient.Patient.Suffix = value(*doc, patient, "SUFFIX");
    r.Patient.Patient.BirthDate = value(*doc, patient, "BIRTHDATE");
    r.Patient.Confinement.AdmissionDate = value(*doc, "//CONFINMENT", "ADMITTED");
    r.Patient.Confinement.DischargeDate = value(*doc, "//CONFINMENT", "DISCHARGE");

    const QString member = QStringLiteral("//MEMBER");
    r.Member.MemberNumber = value(*doc, member, "PIN");
    r.Member.MemberType = value(*doc, member, "MEMBERSHIPTYPE");
    r.Member.Member.LastName = value(*doc, member, "LASTNAME");
    r.Member.Member.FirstName = value(*doc, member, "FIRSTNAME");
    r.Member.Member.MiddleName = value(*doc, member, "MIDDLENAME");
    r.Member.Member.Suffix = value(*doc, member, "SUFFIX");
    r.Member.Member.BirthDate = value(*doc, member, "BIRTHDATE");
    r.Member.MemberCategoryId = value(*doc, member, "MEMBER_CATEGORY_ID");
    r.Member.MemberCategoryDescription = value(*doc, member, "MEMBER_CATEGORY_DESC");

    // The employer goes beside the member, not into it: r.Member.Employer stays empty, so callers
    // must read r.Employer.
    r.Employer.PEN = value(*doc, "//EMPLOYER", "PEN");
    r.Employer.Name = value(*doc, "//EMPLOYER", "NAME");

    for (const Element& d : nodes(*doc, "//DOCUMENT")) {
        if (r.Documents.Document.size() >= kMaxListElements) break;
        r.Documents.Document.append({valueOf(d, "CODE"), valueOf(d, "NAME"), valueOf(d, "")});
    }
    return r;
}

}  // namespace eclaims::modXmlTranslator
