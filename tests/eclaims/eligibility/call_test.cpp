// The answer as the response box shows it, its reasons, the comparison with the boxes and the
// description of the window's log lines.

#include <gtest/gtest.h>

#include "eclaims/eligibility/eligibility_call.h"
#include "eclaims/hospitaldb/userlog.h"

namespace {

using eclaims::EligibilityDocument;
using eclaims::EligibilityResult;
using eclaims::FormatResponse;
using eclaims::FormattedResponse;

// Fills just enough of an answer to recognise it in the text. What is left unset, such as the
// employer's PEN, has to appear as a label with nothing behind it.
EligibilityResult answerWith(QList<EligibilityDocument> documents) {
    EligibilityResult r;
    r.isOk = "YES";
    r.ReferenceNo = "PBEF-0001";
    r.Member.MemberNumber = "190512345678";
    r.Member.Member.LastName = "DELA CRUZ";
    r.Patient.Confinement.AdmissionDate = "03-01-2025";
    r.Employer.Name = "ACME";
    r.Documents.Document = std::move(documents);
    r.xml = "<x/>";
    return r;
}

// The same answer is formatted with different document lines; only the reasons block and the two
// joined texts may change.
TEST(EligibilityResponse, TheAnswerTextAndItsReasonsFollowTheDocumentLines) {
    struct Case {
        const char* name;
        QList<EligibilityDocument> documents;
        QString reasonsBlock;  // what follows the employer's name line
        // The values and the names of the document lines, each joined with "; ".
        QString values, names;
    };
    const QString heading = "\r\n [[ REASON/S ]] \r\n";
    // Reasons are numbered by their place in the list, so with an empty first value the block
    // starts at 2. The joined texts begin as "undefined" and "N/A", and a first value that is not
    // empty replaces them; after an empty first one, B is appended and gives "undefinedB; ". With
    // all values empty the heading still appears, with no lines below it.
    const QList<Case> cases = {
        {"no lines", {}, "", "undefined", "N/A"},
        {"two lines",
         {{"D1", "MDR", "A"}, {"D2", "ID", "B"}},
         heading + "1 : A\r\n >> (D1) MDR\r\n2 : B\r\n >> (D2) ID\r\n",
         "A; B; ",
         "MDR; ID; "},
        {"an empty value first",
         {{"D1", "MDR", ""}, {"D2", "ID", "B"}},
         heading + "2 : B\r\n >> (D2) ID\r\n",
         "undefinedB; ",
         "N/AID; "},
        {"all values empty", {{"D1", "MDR", ""}, {"D2", "ID", ""}}, heading, "undefined", "N/A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FormattedResponse f = FormatResponse(answerWith(c.documents), "EMPLOYED");
        EXPECT_TRUE(f.shown);
        EXPECT_TRUE(
            f.text.startsWith("ELIGIBLE TO AVAIL PHILHEALTH BENEFITS? : YES\r\n"
                              "IS FOR OPD HEMODIALYSIS CLAIM? : \r\n"));
        EXPECT_TRUE(
            f.text.contains("PBEF REFERENCE NO. : PBEF-0001\r\n"
                            "WITH3OVER6 : \r\n"));
        EXPECT_TRUE(
            f.text.contains("REMAINING DAYS : \r\n\r\n [[ MEMBER INFORMATION ]] \r\n"
                            "PHILHEALTH IDENTIFICATION NO. : 190512345678\r\n"
                            "MEMBER CATEGORY : EMPLOYED\r\nLAST NAME : DELA CRUZ\r\n"));
        EXPECT_TRUE(f.text.contains("DATE ADMITTED : 03-01-2025\r\n"));
        const QString tail = "\r\n [[ EMPLOYER INFORMATION ]] \r\nPEN : \r\nNAME : ACME\r\n";
        // Checking the end of the text also proves that nothing follows the reasons, or the
        // employer's name when there are none.
        EXPECT_TRUE(f.text.endsWith(tail + c.reasonsBlock)) << f.text.toStdString();
        EXPECT_EQ(f.ReasonValues, c.values);
        EXPECT_EQ(f.ReasonNames, c.names);
    }
}

TEST(EligibilityResponse, AnAnswerWithoutAnEligibilityFlagIsNotShown) {
    // The document line has a value on purpose: without the flag it is not read, and both joined
    // texts keep their starting words.
    EligibilityResult r = answerWith({{"D1", "MDR", "A"}});
    r.isOk.clear();
    const FormattedResponse f = FormatResponse(r, "EMPLOYED");
    EXPECT_FALSE(f.shown);
    EXPECT_TRUE(f.text.isEmpty());
    EXPECT_EQ(f.ReasonValues, "undefined");
    EXPECT_EQ(f.ReasonNames, "N/A");
}

// Copies the answer's filled fields into the boxes that are compared with them. The birth dates
// are fixed, since answerWith leaves them empty; a test that wants no differences has to set
// matching ones in the answer.
eclaims::EligibilityBoxes boxesLike(const EligibilityResult& r) {
    eclaims::EligibilityBoxes b;
    b.txtMemInfo[0] = r.Member.MemberNumber;
    b.txtMemInfo[3] = r.Member.Member.LastName;
    b.txtEmployerInfo[1] = r.Employer.Name;
    b.dtpMemBirthDate = QDate(1980, 3, 15);
    b.dtpPatBirthDate = QDate(2010, 6, 1);
    return b;
}

TEST(EligibilityDiscrepancies, OnlyTheFieldsThatDifferAreListedUnderTheirHeading) {
    EligibilityResult r = answerWith({});
    // The two dates are written in different forms, year first with dashes and month first with
    // slashes, and both have to be read as the dates in the boxes.
    r.Member.Member.BirthDate = "1980-03-15";
    r.Patient.Patient.BirthDate = "06/01/2010";
    eclaims::EligibilityBoxes b = boxesLike(r);
    EXPECT_EQ(eclaims::DiscrepancyText(r, b), "");

    // Differs from the answer's DELA CRUZ in case only, and that already counts as a discrepancy.
    // The employer still matches, so its heading has to stay out of the text.
    b.txtMemInfo[3] = "Dela Cruz";
    b.dtpPatBirthDate = QDate(2010, 6, 2);
    EXPECT_EQ(eclaims::DiscrepancyText(r, b),
              "DISCREPANCIES ARE DETECTED BETWEEN THE REQUEST AND RESPONSE DATA...\r\n\r\n"
              "\r\n [[ MEMBER INFORMATION ]] - for correction \r\n* LAST NAME\r\n"
              "\r\n [[ PATIENT INFORMATION ]] - for correction \r\n* DATE OF BIRTH\r\n");
}

TEST(EligibilityDiscrepancies, AnEmptyAnswerListsEveryFilledBoxAndBothBirthDates) {
    const EligibilityResult filled = answerWith({});
    // Boxes that are empty agree with the empty answer and are not listed. A birth date always
    // stands in its box, so an answer without one differs.
    const QString text = eclaims::DiscrepancyText(EligibilityResult{}, boxesLike(filled));
    EXPECT_TRUE(
        text.contains("* PHILHEALTH IDENTIFICATION NO.\r\n* LAST NAME\r\n"
                      "* DATE OF BIRTH\r\n"));
    // This is the patient's date: it comes directly under its heading, whereas the member's
    // follows two other fields.
    EXPECT_TRUE(text.contains("- for correction \r\n* DATE OF BIRTH\r\n"));
    EXPECT_TRUE(text.contains("[[ EMPLOYER INFORMATION ]] - for correction \r\n* NAME\r\n"));
}

// Apostrophes become backticks, and each item ends in a blank even when its value is empty, which
// leaves two blanks after patMiddleName.
TEST(EligibilityLog, EachActionRecordsItsItemsWithTrailingBlanksAndBackticks) {
    namespace db = eclaims::modLocalDBData;
    eclaims::LogSnapshot s;
    s.IdNumber = "A1";
    // The boxes hold first, middle and last name in that order, while the log line puts the last
    // name first. The pin is the last of the patient's boxes but the first of the member's.
    s.boxes.txtPatInfo = {"JOSE", "", "O'NEIL", "", "190598765432"};
    s.boxes.txtMemInfo = {"190512345678", "JUAN", "",     "O'NEIL", "",
                          "ST",           "BGY",  "4027", "TOWN",   "PROV"};
    s.boxes.txtEmployerInfo = {"123", "ACME", "ADDR"};
    s.boxes.cmbPatGender = "MALE";
    s.boxes.cmbMemGender = "MALE";
    s.boxes.cmbPatientIs = "CHILD";
    s.boxes.cmbMemberType = "EMPLOYED PRIVATE";
    s.boxes.dtpPatBirthDate = QDate(2010, 6, 1);
    s.boxes.dtpAdmitted = QDate(2025, 3, 1);
    s.boxes.dtpDischarge = QDate(2025, 3, 4);
    s.boxes.dtpMemBirthDate = QDate(1980, 3, 15);
    s.finalCall = true;
    s.responseText = "ELIGIBLE : YES";
    const QString patient =
        "patPin: 190598765432 patLastName: O`NEIL patFirstName: JOSE patMiddleName:  "
        "patSuffix:  patSex: MALE patBirthDate: 06/01/2010 patAdmDate: 03/01/2025 "
        "patDcrDate: 03/04/2025 patPatientIs: CHILD ";
    const QString member =
        "memPin: 190512345678 memLastName: O`NEIL memFirstName: JUAN memMiddleName:  "
        "memSuffix:  memSex: MALE memBirthDate: 03/15/1980 memStreet: ST memBarangay: BGY "
        "memZipCode: 4027 memTown: TOWN memProvince: PROV memMemberType: EMPLOYED PRIVATE "
        "empPen: 123 empName: ACME empAddress: ADDR callType: True ";
    const QString id = "patIdNum: A1 ";
    // The call logs patient and member, the two patient actions only the patient, the member
    // action only the member, and printing the response text. An action that is not known gets the
    // id alone.
    const QList<std::pair<QString, QString>> cases = {
        {db::kLogGoCall, id + patient + member},
        {db::kLogEditPatientInformation, id + patient},
        {db::kLogUpdatePatientInformation, id + patient},
        {db::kLogSaveUpdateMemberEligibility, id + member},
        {db::kLogPrintPbef, id + "ELIGIBLE : YES "},
        {"OTHER", id},
    };
    for (const auto& [action, expected] : cases) {
        SCOPED_TRACE(action.toStdString());
        EXPECT_EQ(eclaims::LogDescription(action, s), expected);
    }
    // The flag is written as the word True or False at the very end of the line.
    s.finalCall = false;
    EXPECT_TRUE(eclaims::LogDescription(db::kLogGoCall, s).endsWith("callType: False "));
}

}  // namespace
