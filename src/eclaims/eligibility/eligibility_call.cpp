/*
 * Turns the answer of an eligibility call into display text, compares it with the window's boxes
 * and describes the window's state for the log. The three public functions keep no state between
 * calls and work on the records passed in, so they need no particular order. FormatResponse also
 * gathers the reasons for the printed form, while DiscrepancyText and LogDescription read the
 * boxes by index, so a change to the box numbering must reach both.
 */
#include "eclaims/eligibility/eligibility_call.h"

#include <QDate>

#include "eclaims/common/modUtils.h"
#include "eclaims/common/value_text.h"
#include "eclaims/hospitaldb/userlog.h"
#include "platform/os/datetime.h"

namespace eclaims {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A picker's date in the module's text form of a date.
QString dateText(const QDate& d) {
    return ValueText(QVariant(d));
}

// The compared form of a date: "mm/dd/yyyy", or the text itself when it is not a date.
QString comparedDate(const QString& text) {
    // Both sides of a comparison need one form: an answer in another format the parser reads, or
    // one with a time, still matches the same day. Text that cannot be parsed is kept, so it shows
    // up as a difference from a dated box.
    const QDateTime dt = platform::os::parseDateTime(text);
    return dt.isValid() ? dt.date().toString("MM/dd/yyyy") : text;
}

QString block(const QString& heading, const QStringList& labels) {
    // No labels means no heading either, so a section without differences leaves no trace in the
    // message.
    if (labels.isEmpty()) return QString();
    QString text = kCrLf + heading + kCrLf;
    for (const QString& label : labels) text += label + kCrLf;
    return text;
}

}  // namespace

FormattedResponse FormatResponse(const EligibilityResult& r, const QString& memberCategory) {
    FormattedResponse out;
    // Without a flag the result keeps its defaults: shown false, empty text, reasons "undefined"
    // and "N/A".
    if (r.isOk.isEmpty()) return out;
    out.shown = true;
    const Person& m = r.Member.Member;
    const Person& p = r.Patient.Patient;
    // An empty string here becomes a blank line between sections. A field the answer left empty
    // still prints its label.
    const QStringList lines = {
        "ELIGIBLE TO AVAIL PHILHEALTH BENEFITS? : " + r.isOk,
        "IS FOR OPD HEMODIALYSIS CLAIM? : " + r.isForOPDHemodialysisClaim,
        "TRACKING NO. : " + r.trackingNumber,
        "PBEF REFERENCE NO. : " + r.ReferenceNo,
        "WITH3OVER6 : " + r.With3Over6,
        "WITH9OVER12 : " + r.With9Over12,
        "REMAINING DAYS : " + r.remainingDays,
        QString(),
        " [[ MEMBER INFORMATION ]] ",
        "PHILHEALTH IDENTIFICATION NO. : " + r.Member.MemberNumber,
        "MEMBER CATEGORY : " + memberCategory,
        "LAST NAME : " + m.LastName,
        "FIRST NAME : " + m.FirstName,
        "MIDDLE NAME : " + m.MiddleName,
        "SUFFIX : " + m.Suffix,
        "DATE OF BIRTH : " + m.BirthDate,
        QString(),
        " [[ PATIENT INFORMATION ]] ",
        "LAST NAME : " + p.LastName,
        "FIRST NAME : " + p.FirstName,
        "MIDDLE NAME : " + p.MiddleName,
        "SUFFIX : " + p.Suffix,
        "DATE ADMITTED : " + r.Patient.Confinement.AdmissionDate,
        "DATE DISCHARGED : " + r.Patient.Confinement.DischargeDate,
        "DATE OF BIRTH : " + p.BirthDate,
        QString(),
        " [[ EMPLOYER INFORMATION ]] ",
        "PEN : " + r.Employer.PEN,
        "NAME : " + r.Employer.Name,
    };
    for (const QString& line : lines) out.text += line + kCrLf;

    const QList<EligibilityDocument>& documents = r.Documents.Document;
    if (documents.isEmpty()) return out;
    // Reasons are appended below, so the defaults have to go first; an answer without documents
    // has already returned with them.
    out.ReasonValues.clear();
    out.ReasonNames.clear();
    out.text += kCrLf + " [[ REASON/S ]] " + kCrLf;
    for (qsizetype i = 0; i < documents.size(); ++i) {
        const EligibilityDocument& d = documents[i];
        if (d.Value.isEmpty()) {
            // The defaults come back when nothing is listed yet, and stay in front.
            if (out.ReasonValues.isEmpty()) out.ReasonValues = "undefined";
            // After one listed reason both strings hold at least "; ", so a later document without
            // a value changes neither.
            if (out.ReasonNames.isEmpty()) out.ReasonNames = "N/A";
            continue;
        }
        // The number is the document's place in the answer, not a running count: with the first of
        // two values empty, the list starts at 2.
        out.text += QString::number(i + 1) + " : " + d.Value + kCrLf;
        out.text += " >> (" + d.Code + ") " + d.Name + kCrLf;
        out.ReasonValues += d.Value + "; ";
        out.ReasonNames += d.Name + "; ";
    }
    return out;
}

QString DiscrepancyText(const EligibilityResult& r, const EligibilityBoxes& b) {
    const Person& m = r.Member.Member;
    const Person& p = r.Patient.Patient;
    QStringList member, patient, employer;
    // Letter case and stray spaces count as differences, so "Cruz" against "CRUZ" puts the label
    // on the list.
    auto differs = [](QStringList& labels, const char* label, const QString& answer,
                      const QString& box) {
        if (answer != box) labels << QString::fromLatin1(label);
    };
    auto dateDiffers = [](QStringList& labels, const char* label, const QString& answer,
                          const QDate& box) {
        // A box without a valid date formats as an empty string, so a dated answer is listed
        // against it.
        if (comparedDate(answer) != box.toString("MM/dd/yyyy"))
            labels << QString::fromLatin1(label);
    };
    differs(member, "* PHILHEALTH IDENTIFICATION NO.", r.Member.MemberNumber, b.txtMemInfo[0]);
    differs(member, "* LAST NAME", m.LastName, b.txtMemInfo[3]);
    differs(member, "* FIRST NAME", m.FirstName, b.txtMemInfo[1]);
    differs(member, "* MIDDLE NAME", m.MiddleName, b.txtMemInfo[2]);
    differs(member, "* SUFFIX", m.Suffix, b.txtMemInfo[4]);
    dateDiffers(member, "* DATE OF BIRTH", m.BirthDate, b.dtpMemBirthDate);
    // The patient boxes are numbered differently from the member boxes: last name is 2 here and 3
    // there.
    differs(patient, "* LAST NAME", p.LastName, b.txtPatInfo[2]);
    differs(patient, "* FIRST NAME", p.FirstName, b.txtPatInfo[0]);
    differs(patient, "* MIDDLE NAME", p.MiddleName, b.txtPatInfo[1]);
    differs(patient, "* SUFFIX", p.Suffix, b.txtPatInfo[3]);
    dateDiffers(patient, "* DATE OF BIRTH", p.BirthDate, b.dtpPatBirthDate);
    differs(employer, "* PEN", r.Employer.PEN, b.txtEmployerInfo[0]);
    differs(employer, "* NAME", r.Employer.Name, b.txtEmployerInfo[1]);
    // Returned before the introduction is added, since that line alone would read as a
    // discrepancy.
    if (member.isEmpty() && patient.isEmpty() && employer.isEmpty()) return QString();
    return "DISCREPANCIES ARE DETECTED BETWEEN THE REQUEST AND RESPONSE DATA..." + kCrLf + kCrLf +
           block(" [[ MEMBER INFORMATION ]] - for correction ", member) +
           block(" [[ PATIENT INFORMATION ]] - for correction ", patient) +
           block(" [[ EMPLOYER INFORMATION ]] - for correction ", employer);
}

QString LogDescription(const QString& action, const LogSnapshot& s) {
    namespace db = modLocalDBData;
    const EligibilityBoxes& b = s.boxes;
    QString d = "patIdNum: " + s.IdNumber + " ";
    // Appends label, value and a space to d; an empty value still leaves its label in the line.
    auto item = [&d](const char* label, const QString& value) {
        d += QString::fromLatin1(label) + value + " ";
    };
    // The call belongs to both groups below, so its line carries the patient items followed by the
    // member items.
    const bool call = action == db::kLogGoCall;
    if (call || action == db::kLogEditPatientInformation ||
        action == db::kLogUpdatePatientInformation) {
        item("patPin: ", b.txtPatInfo[4]);
        item("patLastName: ", b.txtPatInfo[2]);
        item("patFirstName: ", b.txtPatInfo[0]);
        item("patMiddleName: ", b.txtPatInfo[1]);
        item("patSuffix: ", b.txtPatInfo[3]);
        item("patSex: ", b.cmbPatGender);
        item("patBirthDate: ", dateText(b.dtpPatBirthDate));
        item("patAdmDate: ", dateText(b.dtpAdmitted));
        item("patDcrDate: ", dateText(b.dtpDischarge));
        item("patPatientIs: ", b.cmbPatientIs);
    }
    if (call || action == db::kLogSaveUpdateMemberEligibility) {
        item("memPin: ", b.txtMemInfo[0]);
        item("memLastName: ", b.txtMemInfo[3]);
        item("memFirstName: ", b.txtMemInfo[1]);
        item("memMiddleName: ", b.txtMemInfo[2]);
        item("memSuffix: ", b.txtMemInfo[4]);
        item("memSex: ", b.cmbMemGender);
        item("memBirthDate: ", dateText(b.dtpMemBirthDate));
        item("memStreet: ", b.txtMemInfo[5]);
        item("memBarangay: ", b.txtMemInfo[6]);
        item("memZipCode: ", b.txtMemInfo[7]);
        item("memTown: ", b.txtMemInfo[8]);
        item("memProvince: ", b.txtMemInfo[9]);
        item("memMemberType: ", b.cmbMemberType);
        item("empPen: ", b.txtEmployerInfo[0]);
        item("empName: ", b.txtEmployerInfo[1]);
        item("empAddress: ", b.txtEmployerInfo[2]);
        item("callType: ", s.finalCall ? "True" : "False");
    }
    if (action == db::kLogPrintPbef) item("", s.responseText);
    // Escaping comes last, over the finished text, so typed names and the response text go through
    // it as well.
    return modUtils::EscapeQuote(d);
}

}  // namespace eclaims
