// The field check of the document generators: which rules a value breaks, the lines in order.

#include <gtest/gtest.h>

#include "eclaims/cf4doc/cf4doc.h"

namespace {

// One call of ValidateField and the complete text it must append; an empty expected text means
// that no rule is broken.
struct FieldCase {
    const char* what;
    QString label;
    QString value;
    // The maximum number of characters, and with exact also the number required. With numeric the
    // maximum is not applied, so 13 digits pass under a length of 12.
    qint16 length;
    // notBlank refuses an empty value and a lone carriage return or line feed, but accepts a
    // space.
    bool numeric, notBlank, exact;
    QString expected;
};

// Lines end in a carriage return and a line feed, the last one too, so texts can be joined without
// a separator.
const QString kExact = "Incorrect value for Patient PIN : [[Must be 12 characters]]\r\n";
const QString kBlank = "Incorrect value for Patient PIN : [[Cannot be blank]]\r\n";

TEST(ValidateField, AppendsOneLinePerBrokenRuleInRuleOrder) {
    // In the case of " AB " the length is 4: trimmed, two characters remain and the exact rule
    // fails, while the whole value has four and keeps the maximum. ABCDE is the reverse: the exact
    // rule is silent about the fifth character and the maximum reports it.
    const QList<FieldCase> cases = {
        {"empty PIN: exact, blank and number", "Patient PIN", "", 12, true, true, true,
         kExact + kBlank + "Incorrect value for Patient PIN : '' [[Number Only]]\r\n"},
        {"12 digits", "Patient PIN", "190512345678", 12, true, true, true, ""},
        {"13 digits: numeric replaces the maximum", "Patient PIN", "1905123456789", 12, true, true,
         true, ""},
        {"11 digits", "Patient PIN", "19051234567", 12, true, true, true, kExact},
        {"one carriage return", "Sex", "\r", 1, false, true, false,
         "Incorrect value for Sex : [[Cannot be blank]]\r\n"},
        {"one line feed", "Sex", "\n", 1, false, true, false,
         "Incorrect value for Sex : [[Cannot be blank]]\r\n"},
        {"blanks are not blank", "Sex", " ", 1, false, true, false, ""},
        {"11 characters over 10", "Name", "ABCDEFGHIJK", 10, false, false, false,
         "Incorrect value for Name : [[Maximum of 10 Characters Only]]\r\n"},
        {"10 characters", "Name", "ABCDEFGHIJ", 10, false, false, false, ""},
        {"length 0 ignored for numbers", "Total", "1250.50", 0, true, true, false, ""},
        {"12A is no number", "Qty", "12A", 0, true, false, false,
         "Incorrect value for Qty : '12A' [[Number Only]]\r\n"},
        {"exact looks at the trimmed value, maximum at the whole", "Code", " AB ", 4, false, false,
         true, "Incorrect value for Code : [[Must be 4 characters]]\r\n"},
        {"exact does not report a longer value", "Code", "ABCDE", 4, false, false, true,
         "Incorrect value for Code : [[Maximum of 4 Characters Only]]\r\n"},
        {"characters, not bytes", "Name", QString::fromUtf8("ÑÑÑÑÑ"), 5, false, false, false, ""},
    };
    for (const FieldCase& c : cases) {
        // A fresh text for each case, as ValidateField appends to what it is given.
        QString errors;
        eclaims::ValidateField(errors, c.label, c.value, c.length, c.numeric, c.notBlank, c.exact);
        EXPECT_EQ(errors.toStdString(), c.expected.toStdString()) << c.what;
    }
}

TEST(ValidateField, TakesTheNotationsOfANumber) {
    // Commas are accepted between groups of three digits, a point may stand at either end of the
    // digits, and blanks around the number do not count.
    for (const char* yes : {"12", "-3.5", "+7", "1,000", "1,234,567.25", "1E3", "2.5e-2", " 42 ",
                            ".5", "5.", "1250.50"})
        EXPECT_TRUE(eclaims::IsDocumentNumber(yes)) << yes;
    // A group of two digits, an empty group, a sign or point without digits, an exponent lacking
    // digits on one side and a blank inside are all refused. So is the empty text, which is why an
    // empty value under numeric gets the number line.
    for (const char* no :
         {"", " ", "12A", "N/A", "1,00", "1,,000", ".", "-", "1E", "E3", "1 000", "1.2.3", "--1"})
        EXPECT_FALSE(eclaims::IsDocumentNumber(no)) << no;
}

// Starts with text from an earlier check, which must stay in front: a call that fails adds its
// line at the end and replaces nothing.
TEST(ValidateField, TwoFailingCallsKeepTheirLinesInCallOrder) {
    QString errors = "earlier\r\n";
    eclaims::ValidateField(errors, "First", "", 3, false, true, false);
    eclaims::ValidateField(errors, "Second", "TOO LONG", 3, false, false, false);
    EXPECT_EQ(errors.toStdString(),
              "earlier\r\nIncorrect value for First : [[Cannot be blank]]\r\n"
              "Incorrect value for Second : [[Maximum of 3 Characters Only]]\r\n");
}

}  // namespace
