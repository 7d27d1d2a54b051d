// The claim's special considerations: the procedure sessions and the benefit packages.

#include "eclaims/claimdoc/cf2_sections_fixture.h"

using namespace testsupport;

namespace {

// Drives WriteSpecial alone over a main row that starts with every package off, so that whatever
// appears under SPECIAL comes from the columns or sessions a test has set. The packages are read
// from the main row, but the sessions are registered per admission number with sessionsOf and meet
// the row through its PxID. A test may change the row and write again as often as it likes: the
// changes stay, while each write goes into a new CF2. The no-date value matters throughout, since
// some columns treat it as no date and others write it as 01-01-1900.
const QDate kNoDate(1900, 1, 1);

// The row is a map so that a test can replace one value by its column name; the columns therefore
// reach the query in name order, not in the order listed here.
struct Special : Cf2SectionFixture {
    // A main row whose every package is off: no kind column set, the package dates on the
    // no-date value, the newborn tests "N", no laboratory number and no cataract sticker.
    std::map<QString, QVariant> row = {
        {"HEMOSessionDate", Null},
        {"PeritonealSessionDate", Null},
        {"RadioLINACSessionDate", Null},
        {"RadioCOBALTSessionDate", Null},
        {"BloodSessionDate", Null},
        {"BrachySessionDate", Null},
        {"CHEMOSessionDate", Null},
        {"SDebrimentSessionDate", Null},
        {"IMRT", Null},
        {"MCPCheckUpDate1", kNoDate},
        {"MCPCheckUpDate2", kNoDate},
        {"MCPCheckUpDate3", kNoDate},
        {"MCPCheckUpDate4", kNoDate},
        {"TBType", Null},
        {"NTPCardNo", Null},
        {"Day0ARV", kNoDate},
        {"Day3ARV", kNoDate},
        {"Day7ARV", kNoDate},
        {"RIG", kNoDate},
        {"ABPOthers", kNoDate},
        {"ABPSpecify", kNoDate},
        {"NewbornScreeningTest", "N"},
        {"NewbornHearingScreeningTest", "N"},
        {"EssentialNewbornCare", "N"},
        {"NCPFilterCardNo", Null},
        {"Drying", Null},
        {"SkinToSkin", Null},
        {"CordClamping", Null},
        {"Prophylaxis", Null},
        {"Weighing", Null},
        {"VitaminK", Null},
        {"BCG", Null},
        {"NonSeparation", Null},
        {"HepatitisB", Null},
        {"LaboratoryNumber", Null},
        {"CataractPreAuth", Null},
        {"LeftEyeIOLStickerNumber", Null},
        {"LeftEyeIOLExpiryDate", kNoDate},
        {"RightEyeIOLStickerNumber", Null},
        {"RightEyeIOLExpiryDate", kNoDate},
    };

    // Writes SPECIAL for the row (of admission idNum) into a fresh CF2 and returns it.
    platform::xml::Element write(const QString& idNum = "900001") {
        Rows main;
        main.columns << "PxID";
        QVariantList values{idNum};
        // Columns and values are paired by position, so both lists must grow together, starting
        // with PxID and the admission number.
        for (const auto& [column, value] : row) {
            main.columns << column;
            values << value;
        }
        main.rows << values;
        mainRow(main);
        // The member is set before the section runs, so after WriteSpecial throws a test can still
        // look up what was left behind through child.
        cf2 = writer.doc_.root().appendChild("CF2");
        writer.WriteSpecial(cf2);
        return child("SPECIAL");
    }
};

TEST_F(Special, EveryPackageOffGivesAnEmptySpecial) {
    EXPECT_TRUE(sameMeaning("<SPECIAL/>", write()));
}

TEST_F(Special, EachKindThatIsSetHoldsTheSessionsOfExactlyItsName) {
    // Three of these six rows are written. "Hemodialysis" and "HEMODIALYSIS " are dropped because
    // the name must match in case and trailing blanks too, the time 14:05 is cut off, and a
    // session on the no-date value is written like any other.
    sessionsOf("900001", {{"HEMODIALYSIS", QDateTime(QDate(2024, 3, 1), QTime(14, 5))},
                          {"CHEMOTHERAPY", QDate(2024, 3, 2)},
                          {"Hemodialysis", QDate(2024, 3, 3)},
                          {"HEMODIALYSIS ", QDate(2024, 3, 4)},
                          {"DEBRIDEMENT", QDate(2024, 3, 5)},
                          {"HEMODIALYSIS", kNoDate}});
    // A kind column only says whether its kind is on: "x" is enough for LINAC, and the dates
    // written are those of the session rows.
    row["HEMOSessionDate"] = QDate(2024, 3, 1);
    row["RadioLINACSessionDate"] = "x";  // set, without a session of its name
    row["CHEMOSessionDate"] = "   ";     // blanks count as set
    row["PeritonealSessionDate"] = "";   // "" does not
    // DEBRIDEMENT's column is NULL: its session is written nowhere.
    EXPECT_TRUE(
        sameMeaning("<SPECIAL><PROCEDURES>"
                    "<HEMODIALYSIS><SESSIONS pSessionDate='03-01-2024'/>"
                    "<SESSIONS pSessionDate='01-01-1900'/></HEMODIALYSIS>"
                    "<LINAC/>"
                    "<CHEMOTHERAPY><SESSIONS pSessionDate='03-02-2024'/></CHEMOTHERAPY>"
                    "</PROCEDURES></SPECIAL>",
                    write()));
}

TEST_F(Special, ProceduresFollowTheSessionRowsNotTheKindColumns) {
    // A kind set, but no session row.
    row["HEMOSessionDate"] = QDate(2024, 3, 1);
    // Without a session row PROCEDURES itself is left out, while a session whose kind is off gives
    // an empty one below. A kind without sessions of its own gets its element only when the
    // admission has some other session, as LINAC does in the test above.
    EXPECT_TRUE(sameMeaning("<SPECIAL/>", write()));

    // Sessions, but no kind set.
    row["HEMOSessionDate"] = Null;
    sessionsOf("900001", {{"HEMODIALYSIS", QDate(2024, 3, 1)}});
    EXPECT_TRUE(sameMeaning("<SPECIAL><PROCEDURES/></SPECIAL>", write()));
}

TEST_F(Special, EachClaimOfAGenerationSeesOnlyItsOwnSessions) {
    row["HEMOSessionDate"] = "Y";
    sessionsOf("900001", {{"HEMODIALYSIS", QDate(2024, 3, 1)}});
    sessionsOf("900002",
               {{"HEMODIALYSIS", QDate(2024, 4, 1)}, {"HEMODIALYSIS", QDate(2024, 4, 3)}});
    EXPECT_TRUE(
        sameMeaning("<SPECIAL><PROCEDURES><HEMODIALYSIS>"
                    "<SESSIONS pSessionDate='03-01-2024'/>"
                    "</HEMODIALYSIS></PROCEDURES></SPECIAL>",
                    write("900001")));
    // The same list serves the next claim, so loading it must drop the previous admission's rows;
    // otherwise 03-01-2024 would turn up again under 900002.
    const eclaims::clsProcedures* kept = writer.sessions_.get();
    EXPECT_TRUE(
        sameMeaning("<SPECIAL><PROCEDURES><HEMODIALYSIS>"
                    "<SESSIONS pSessionDate='04-01-2024'/>"
                    "<SESSIONS pSessionDate='04-03-2024'/>"
                    "</HEMODIALYSIS></PROCEDURES></SPECIAL>",
                    write("900002")));
    EXPECT_EQ(writer.sessions_.get(), kept);  // one session list for the writer's life
    // The admission without sessions comes last, after two were loaded for 900002, to show that an
    // empty result clears the list as well.
    EXPECT_TRUE(sameMeaning("<SPECIAL/>", write("900003")));
}

TEST_F(Special, ASessionThatCannotBeReadEndsTheSectionAsAProceduresError) {
    // The session's name is NULL, and that one row is enough to make the load fail.
    sessionsOf("900001", {{Null, QDate(2024, 3, 1)}});
    try {
        write();
        FAIL() << "the section did not fail";
    } catch (const eclaims::ProceduresError& e) {
        EXPECT_EQ(e.Source(), "Procedures");
    }
    EXPECT_TRUE(sameMeaning("<SPECIAL/>", child("SPECIAL")));  // appended before the load
}

TEST_F(Special, TheFirstCheckUpAndDayZeroDatesGateMcpAndAbp) {
    // The gates: the no-date value and NULL are no date.
    row["MCPCheckUpDate2"] = QDate(2024, 2, 1);
    row["Day3ARV"] = QDate(2024, 2, 4);
    // The second check-up and day three hold real dates here, yet nothing is written: each package
    // is decided by its first date alone.
    EXPECT_TRUE(sameMeaning("<SPECIAL/>", write()));
    row["MCPCheckUpDate1"] = Null;
    row["Day0ARV"] = Null;
    EXPECT_TRUE(sameMeaning("<SPECIAL/>", write()));

    // Once written, the other dates go as they come: the no-date value is a date like any.
    row["MCPCheckUpDate1"] = QDateTime(QDate(2024, 1, 15), QTime(9, 30));
    row["MCPCheckUpDate3"] = Null;
    row["Day0ARV"] = QDate(2024, 2, 1);
    row["RIG"] = Null;
    row["ABPOthers"] = "tetanus toxoid";  // no date: written as it stands
    // Text that reads as a date is reformatted, 3/20/2024 becoming 03-20-2024, whereas the text
    // above it passes unchanged.
    row["ABPSpecify"] = "3/20/2024";
    EXPECT_TRUE(
        sameMeaning("<SPECIAL>"
                    "<MCP pCheckUpDate1='01-15-2024' pCheckUpDate2='02-01-2024'"
                    " pCheckUpDate3='' pCheckUpDate4='01-01-1900'/>"
                    "<ABP pDay0ARV='02-01-2024' pDay3ARV='02-04-2024'"
                    " pDay7ARV='01-01-1900' pRIG='' pABPOthers='tetanus toxoid'"
                    " pABPSpecify='03-20-2024'/>"
                    "</SPECIAL>",
                    write()));
}

TEST_F(Special, TbDotsIsWrittenForAStoredTypeEvenOfBlanks) {
    // The type is tested as stored and trimmed only when written, so three blanks pass the test
    // and come out as an empty pTBType, while "" and NULL do not pass.
    const struct {
        QVariant type;
        const char* expected;
    } cases[] = {
        {Null, "<SPECIAL/>"},
        {"", "<SPECIAL/>"},
        {"   ", "<SPECIAL><TBDOTS pTBType='' pNTPCardNo='NTP-7'/></SPECIAL>"},
        {" intensive ", "<SPECIAL><TBDOTS pTBType='INTENSIVE' pNTPCardNo='NTP-7'/></SPECIAL>"},
    };
    // The card number has no say in whether the element is written: it is set for all the cases,
    // and the first two still give an empty SPECIAL.
    row["NTPCardNo"] = "ntp-7";
    for (const auto& c : cases) {
        row["TBType"] = c.type;
        EXPECT_TRUE(sameMeaning(c.expected, write())) << c.type.toString();
    }
}

TEST_F(Special, NewbornCareIsLeftOutOnlyWhenAllThreeTestsReadN) {
    // Each test is trimmed and upper-cased before it is compared, so " n " counts as N. NULL and
    // "" are not N, and therefore cause the element to be written.
    const struct {
        QVariant screening, hearing, essential;
        bool written;
    } cases[] = {
        {"N", "N", "N", false}, {" n ", "n", "N ", false}, {Null, Null, Null, true},
        {"", "N", "N", true},   {"N", "N", "Y", true},
    };
    for (const auto& c : cases) {
        row["NewbornScreeningTest"] = c.screening;
        row["NewbornHearingScreeningTest"] = c.hearing;
        row["EssentialNewbornCare"] = c.essential;
        // Every other package is off in this row, so any child of SPECIAL must be the newborn
        // care.
        EXPECT_EQ(!write().firstChild().isNull(), c.written)
            << c.screening.toString() << "|" << c.hearing.toString() << "|"
            << c.essential.toString();
    }

    row["NewbornScreeningTest"] = "y";
    // The screening test alone now keeps the element, and ESSENTIAL is still written although
    // EssentialNewbornCare reads N. The hearing test keeps the "N" left by the last case of the
    // loop.
    row["EssentialNewbornCare"] = "N";
    row["NCPFilterCardNo"] = " fc-1 ";
    row["Drying"] = "y";
    row["HepatitisB"] = "n";
    EXPECT_TRUE(
        sameMeaning("<SPECIAL><NCP pEssentialNewbornCare='N' pNewbornHearingScreeningTest='N'"
                    " pNewbornScreeningTest='Y' pFilterCardNo='FC-1'>"
                    "<ESSENTIAL pDrying='Y' pSkinToSkin='' pCordClamping='' pProphylaxis=''"
                    " pWeighing='' pVitaminK='' pBCG='' pNonSeparation='' pHepatitisB='N'/>"
                    "</NCP></SPECIAL>",
                    write()));
}

TEST_F(Special, HivAidsNeedsALaboratoryNumberThatIsNotBlank) {
    // Here blanks do not count as a value, unlike in the type of TBDOTS.
    row["LaboratoryNumber"] = "   ";
    EXPECT_TRUE(sameMeaning("<SPECIAL/>", write()));
    row["LaboratoryNumber"] = " lab-0042 ";
    EXPECT_TRUE(sameMeaning("<SPECIAL><HIVAIDS pLaboratoryNumber='LAB-0042'/></SPECIAL>", write()));
}

TEST_F(Special, CataractExpiryDatesDropTheNoDateValueAndTheTime) {
    // One sticker number is enough to write the whole element, with the left eye's attributes left
    // empty. Its expiry date on the no-date value becomes "", where MCP would write 01-01-1900.
    row["RightEyeIOLStickerNumber"] = "r-1";
    row["RightEyeIOLExpiryDate"] = QDateTime(QDate(2027, 6, 30), QTime(10, 30));
    EXPECT_TRUE(
        sameMeaning("<SPECIAL><CATARACTINFO pCataractPreAuth=''"
                    " pLeftEyeIOLStickerNumber='' pLeftEyeIOLExpiryDate=''"
                    " pRightEyeIOLStickerNumber='R-1'"
                    " pRightEyeIOLExpiryDate='06-30-2027'/></SPECIAL>",
                    write()));
}

TEST_F(Special, ANullExpiryDateFailsOnlyWhenTheCataractInfoIsWritten) {
    // NULL is not interchangeable with the no-date value in this column: the one fails when it is
    // read, the other is written as an empty attribute.
    row["LeftEyeIOLExpiryDate"] = Null;
    // No sticker and no pre-authorisation: the expiry dates are never read.
    EXPECT_TRUE(sameMeaning("<SPECIAL/>", write()));

    row["CataractPreAuth"] = "PA-9";
    EXPECT_THROW(write(), eclaims::ClaimWriterError);
    // The attributes are set one after another and are not taken back on failure, so the two that
    // come before the left eye's expiry date remain.
    EXPECT_TRUE(
        sameMeaning("<SPECIAL><CATARACTINFO pCataractPreAuth='PA-9'"
                    " pLeftEyeIOLStickerNumber=''/></SPECIAL>",
                    child("SPECIAL")));
}

}  // namespace
