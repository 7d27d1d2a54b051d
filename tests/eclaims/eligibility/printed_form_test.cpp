// The printed eligibility form's 24 values: what comes from the answer and what from the
// request, the long dates, the reasons, and a form that cannot be built because a date is not
// a date.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "eclaims/eligibility/printed_form.h"

namespace {

using eclaims::EligibilityRequest;
using eclaims::EligibilityResult;
using eclaims::PrintedFormInput;

// A person of the given names, birth date and sex.
eclaims::Person person(const QString& first, const QString& middle, const QString& last,
                       const QString& suffix, const QString& born, const QString& sex) {
    // The fields are set by name because the arguments come as first, middle, last, while the
    // record's own order puts the last name before the middle one.
    eclaims::Person p;
    p.FirstName = first;
    p.MiddleName = middle;
    p.LastName = last;
    p.Suffix = suffix;
    p.BirthDate = born;
    p.Sex = sex;
    return p;
}

// An answer and a request that differ wherever the form must choose between them.
EligibilityResult answer() {
    EligibilityResult r;
    r.isOk = "YES";
    r.isForOPDHemodialysisClaim = "NO";
    r.trackingNumber = "26050100000007";
    r.ReferenceNo = "PBEF2026050100000007";
    r.remainingDays = "38";
    r.With3Over6 = "YES";
    r.With9Over12 = "NO";
    r.Member.MemberNumber = "190512345678";
    r.Member.MemberType = "S";
    // The request has this member as MARIE ONEIL, born a day later and male. The form takes name
    // and birth date from here but the sex from the request, so mixing up the two sources shows in
    // the expected list.
    r.Member.Member = person("MARIA", "SANTOS", "O'NEIL", "", "07-04-1980", "F");
    r.Patient.Confinement = {"04-28-2026", "05-01-2026"};
    // No part of this person may reach the form; the printed patient is the one in the request.
    r.Patient.Patient = person("ANSWERED", "", "CHILD", "", "01-01-2000", "F");
    return r;
}

EligibilityRequest request() {
    EligibilityRequest q;
    q.Member = person("MARIE", "", "ONEIL", "", "07-05-1980", "M");
    q.Patient = person("JOSE", "REYES", "O'NEIL", "JR.", "02-14-2015", "M");
    // Both dates are a day earlier than the answer's confinement, so the form's APRIL 28 and MAY 1
    // can only have come from the answer.
    q.AdmissionDate = "04-27-2026";
    q.DischargeDate = "04-30-2026";
    return q;
}

PrintedFormInput input() {
    PrintedFormInput in;
    in.key = "0F8E2C1A-1111-2222-3333-444455556666";
    in.IdNumber = "A-000123";
    // An afternoon hour with a one-digit day, minute and second: it prints as "MAY 1, 2026
    // 02:05:09 PM", the day unpadded and the time on a padded twelve-hour clock.
    in.printedAt = QDateTime(QDate(2026, 5, 1), QTime(14, 5, 9));
    in.HospitalName = "BAYANIHAN GENERAL HOSPITAL";
    in.AccreditationNumber = "H12345678";
    in.memberCategory = "EMPLOYED PRIVATE";
    return in;
}

// The values are compared as one ordered list, so a value in the wrong place fails as surely as a
// wrong one. Apostrophes in the people's names and in the reason values come out as back quotes,
// O'NEIL as O`NEIL and DON'T as DON`T, while the reason names are expected just as they were
// given.
TEST(PrintedForm, TheValuesComeFromTheAnswerAndTheRequestInTheTablesOrder) {
    PrintedFormInput in = input();
    // The reasons of an answer without document lines, and of one with them.
    for (const auto& [names, values] :
         {std::pair<QString, QString>{"N/A", "undefined"},
          {"PROOF OF CONTRIBUTION; MEMBER'S ID; ", "REQUIRED; DON'T FORGET; "}}) {
        SCOPED_TRACE(names.toStdString());
        in.ReasonNames = names;
        in.ReasonValues = values;
        const eclaims::PrintedForm form = eclaims::PrintedFormValues(answer(), request(), in);
        EXPECT_EQ(form.error, "");
        const QStringList expected = {in.key,
                                      "A-000123",
                                      "MAY 1, 2026 02:05:09 PM",
                                      "26050100000007",
                                      "BAYANIHAN GENERAL HOSPITAL",
                                      "H12345678",
                                      "190512345678",
                                      "O`NEIL, MARIA SANTOS",  // the member as answered
                                      "MALE",                  // the member's sex as asked
                                      "JULY 4, 1980",
                                      "EMPLOYED PRIVATE",
                                      "O`NEIL JR., JOSE REYES",  // the patient as asked
                                      "APRIL 28, 2026",          // the confinement as answered
                                      "MAY 1, 2026",
                                      "MALE",
                                      "FEBRUARY 14, 2015",
                                      "YES",
                                      names,
                                      QString(values).replace('\'', '`'),
                                      "YES",
                                      "NO",
                                      "38",
                                      "NO",
                                      "PBEF2026050100000007"};
        EXPECT_EQ(form.values, expected);
        // Ties the list to the constant that gives its length, so a value added to one without the
        // other is noticed.
        EXPECT_EQ(form.values.size(), eclaims::kPrintedFormValues);
    }
}

TEST(PrintedForm, ADateThatIsNotADatePrintsNothingAndSaysWhich) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*spoil)(EligibilityResult&, EligibilityRequest&);
        QString error;
    };
    // Each row spoils one source and names the date that must be reported. The last row empties
    // the whole request, yet only the patient's birth date is named, because the member's birth
    // date and the confinement are taken from the answer.
    const Case cases[] = {
        {"member's birth date empty",
         [](EligibilityResult& r, EligibilityRequest&) { r.Member.Member.BirthDate = ""; },
         "The PBEF cannot be printed: the member's birth date in the answer \"\" is not a date."},
        {"admission date garbled",
         [](EligibilityResult& r, EligibilityRequest&) {
             // Dates are read month first, and there is no month 28. The message quotes the text
             // as it stands, so the user can see what arrived.
             r.Patient.Confinement.AdmissionDate = "28-04-2026";
         },
         "The PBEF cannot be printed: the admission date in the answer \"28-04-2026\" is not a "
         "date."},
        {"discharge date missing",
         [](EligibilityResult& r, EligibilityRequest&) {
             r.Patient.Confinement.DischargeDate = "";
         },
         "The PBEF cannot be printed: the discharge date in the answer \"\" is not a date."},
        {"no request built",
         [](EligibilityResult&, EligibilityRequest& q) { q = EligibilityRequest(); },
         "The PBEF cannot be printed: the patient's birth date \"\" is not a date."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each row, so a date spoiled by one row cannot cause the error of the
        // next.
        EligibilityResult r = answer();
        EligibilityRequest q = request();
        c.spoil(r, q);
        const eclaims::PrintedForm form = eclaims::PrintedFormValues(r, q, input());
        EXPECT_EQ(form.error, c.error);
        // A failed form hands over no values at all, not the ones that were worked out before the
        // bad date.
        EXPECT_TRUE(form.values.isEmpty());
    }
}

TEST(PrintedForm, EachKeyIsANewGuidOf36CharactersWithoutBraces) {
    // Capital hexadecimal digits only, 8+4+4+4+12 = 32 of them, which with four dashes makes the
    // 36 characters.
    const QRegularExpression guid("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$");
    const QString first = eclaims::PbefKey();
    const QString second = eclaims::PbefKey();
    for (const QString& key : {first, second}) {
        // The pattern alone would let a trailing line break through, because `$` also matches just
        // before one; the length check does not.
        EXPECT_EQ(key.size(), 36);
        EXPECT_TRUE(guid.match(key).hasMatch()) << key.toStdString();
    }
    // Two calls in a row must differ, which rules out a fixed or cached key.
    EXPECT_NE(first, second);
}

}  // namespace
