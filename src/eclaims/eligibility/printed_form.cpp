/*
 * Turns an eligibility answer, its request and some hospital details into the flat list of texts
 * that one printed form is stored as. All dates are converted first; the first bad one ends the
 * work with an error and no values. After that the list is assembled purely by position, so the
 * order of the dates and of the values is part of the contract.
 */
#include "eclaims/eligibility/printed_form.h"

#include <exception>
#include <optional>

#include "eclaims/common/modUtils.h"
#include "eclaims/common/value_text.h"

namespace eclaims {

using modUtils::BuildFullName;
using modUtils::SexCodeToName;

// Dropping the two braces leaves the 36 characters that serve as the form's key.
QString PbefKey() {
    return modUtils::NewGuidString().remove('{').remove('}');
}

namespace {

// The long form of a date text; nothing when the text is not a date.
std::optional<QString> longDate(const QString& text, bool withTime) {
    // A conversion that throws becomes an empty optional, so the caller can name the offending
    // date instead of passing the exception on.
    try {
        return modUtils::FormatLongDate(text, withTime);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

PrintedForm PrintedFormValues(const EligibilityResult& r, const EligibilityRequest& request,
                              const PrintedFormInput& in) {
    PrintedForm form;
    // Every date first, so that a form is either whole or not built at all.
    const struct {
        // The wording is put into the error message, so it must read well after "the".
        const char* what;
        QString text;
        bool withTime;
    } dates[] = {
        {"print date", ValueText(QVariant(in.printedAt)), true},
        {"member's birth date in the answer", r.Member.Member.BirthDate, false},
        {"admission date in the answer", r.Patient.Confinement.AdmissionDate, false},
        {"discharge date in the answer", r.Patient.Confinement.DischargeDate, false},
        {"patient's birth date", request.Patient.BirthDate, false},
    };
    QStringList formatted;
    // The position in this table is the index used below: 0 print date, 1 member's birth, 2
    // admission, 3 discharge, 4 patient's birth. A new date belongs at the end, or those indexes
    // must be changed too.
    for (const auto& d : dates) {
        const std::optional<QString> text = longDate(d.text, d.withTime);
        if (!text) {
            form.error = QStringLiteral("The PBEF cannot be printed: the %1 \"%2\" is not a date.")
                             .arg(QString::fromLatin1(d.what), d.text);
            // The texts formatted so far are dropped with the local list, so values is still empty
            // here.
            return form;
        }
        formatted << *text;
    }
    const Person& m = r.Member.Member;
    const Person& p = request.Patient;
    // There must be exactly kPrintedFormValues entries; adding, removing or moving one shifts the
    // later values into other columns.
    form.values = {in.key,
                   in.IdNumber,
                   formatted[0],
                   r.trackingNumber,
                   in.HospitalName,
                   in.AccreditationNumber,
                   r.Member.MemberNumber,
                   BuildFullName(m.FirstName, m.MiddleName, m.LastName, m.Suffix),
                   SexCodeToName(request.Member.Sex),
                   formatted[1],
                   in.memberCategory,
                   BuildFullName(p.FirstName, p.MiddleName, p.LastName, p.Suffix),
                   formatted[2],
                   formatted[3],
                   SexCodeToName(p.Sex),
                   formatted[4],
                   r.isOk,
                   in.ReasonNames,
                   modUtils::EscapeQuote(in.ReasonValues),
                   r.With3Over6,
                   r.With9Over12,
                   r.remainingDays,
                   r.isForOPDHemodialysisClaim,
                   r.ReferenceNo};
    return form;
}

}  // namespace eclaims
