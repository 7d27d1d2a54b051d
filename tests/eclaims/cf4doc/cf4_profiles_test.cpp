// The profile, consultation and laboratory sections: height and weight by the admission date,
// the parents' names and suffixes, the conditional complaint checks, the menstrual history's
// flag, the laboratory tests' attributes, and sections without rows.

#include "eclaims/cf4doc/cf4_fixture.h"
#include "eclaims/common/clsUtilities.h"

namespace {

using platform::xml::Element;

// Builds CF4 documents from rows that a test inserts and compares the attributes written and the
// check lines reported with expected ones. SetUp writes the header for every test; a test then
// adds the rows of the sections it examines, calls built to build and parse the document, and
// reads single elements from it with one. The parsed document is shared through doc, so one
// answers for the latest call of built and must not come before it. Rows stay in the database
// between builds of the same test, so loops over cases delete the rows of the previous case before
// inserting their own.
struct Cf4Profiles : testsupport::Cf4Fixture {
    platform::xml::Document doc;
    // An empty text is reported with EXPECT because the ASSERT macros return without a value and
    // do not compile in a function that returns a vector. The parse therefore still runs after a
    // failed build, and callers check the size of the result before they index it.
    std::vector<Element> built(const QString& xpath) {
        const QString text = build();
        EXPECT_FALSE(text.isEmpty()) << ui().last().text;
        doc = platform::xml::Document::parse(text);
        return doc.select(xpath);
    }
    // Searches doc without building again, so several elements of one build can be examined. A
    // count other than one fails the test but does not stop it: with no match the caller gets a
    // default Element, with several the first.
    Element one(const QString& xpath) {
        const auto found = doc.select(xpath);
        EXPECT_EQ(found.size(), 1u) << xpath;
        return found.empty() ? Element() : found[0];
    }
    // An override replaces the base SetUp, so the base has to be called explicitly. It comes
    // before header, which needs the fixture ready.
    void SetUp() override {
        Cf4Fixture::SetUp();
        header();
    }
    // A plain insert that replaces nothing: a test that calls it once per case has to delete the
    // earlier row itself.
    void admitted(const QString& when) {
        conn->Execute(
            "INSERT INTO PATIENT_DATA.tbpatient (HospNum, IdNum, AdmDate) VALUES ('H1', ?, ?)",
            {QString(testsupport::kAdmission), when});
    }
    // Changes an existing setting and inserts none, so it depends on a CF42020-057 row being there
    // and has no effect once that row is deleted.
    void ruleDate(const QString& value) {
        conn->Execute(
            "UPDATE MEDICARE.tbMedEclaimsUtility SET UtilityValue = ? "
            "WHERE UtilityType = 'CF42020-057'",
            {value});
        // The settings are loaded again after the update; otherwise the build could still go by
        // the values loaded earlier.
        eclaims::Utilities().LoadUtilities();
    }
    // A profile row that passes every check.
    void profile() {
        row("tbMedCf4Profile", {{"HciTransNo", "123"},
                                {"HciCaseNo", "2026123456"},
                                {"PatientPin", "190512345678"},
                                {"ProfDate", "2021-02-15 09:00:00"},
                                {"EffYear", "2021"},
                                {"ProfileATC", "ATC1"},
                                {"reportStatus", "U"}});
    }
};

// Two separate decisions are covered. Writing goes by the admission date alone: 15 February 2021
// gives blanks and 1 March 2021 gives the stored values, whichever of the two rule dates is set.
// Checking goes by the rule date, which is itself included: with 10/01/2021, an admission at
// 2021-09-30 23:59 may lack its height, while one at 2021-10-01 00:00 is reported for it.
TEST_F(Cf4Profiles, HeightAndWeightAreWrittenAndCheckedByTheAdmissionDate) {
    const struct {
        const char* admission;  // "" when the admission is in neither patient table
        const char* ruleDate;
        // QVariant lets a case store NULL as well as an empty string. Both count as blank and give
        // the same pair of lines: compare the NULL height of 1 March with the empty one of 1
        // October.
        QVariant height, weight;
        // The written text is upper-cased even when it fails its check: "1.60 m" becomes "1.60 M",
        // and the check line quotes it in that form.
        const char* writtenHeight;
        const char* writtenWeight;
        // The checks judge the stored values, not the written ones. In the second case both
        // attributes are blank, yet only the weight is reported, because a height of 160 is
        // stored.
        QStringList lines;
    } cases[] = {
        {"2021-02-15 10:00:00", "10/01/2021", "160", "55", "", "", {}},
        {"2021-02-15 10:00:00",
         "01/01/2021",
         "160",
         QVariant(),
         "",
         "",
         {"Incorrect value for Weight : [[Cannot be blank]]",
          "Incorrect value for Weight : '' [[Number Only]]"}},
        {"2021-03-01 23:30:00", "10/01/2021", "160", "55", "160", "55", {}},
        {"2021-03-01 23:30:00", "10/01/2021", QVariant(), "", "", "", {}},
        {"2021-03-01 23:30:00",
         "01/01/2021",
         QVariant(),
         "55",
         "",
         "55",
         {"Incorrect value for Height : [[Cannot be blank]]",
          "Incorrect value for Height : '' [[Number Only]]"}},
        {"2021-10-01 00:00:00", "01/01/2021", "160", "55", "160", "55", {}},
        {"2021-09-30 23:59:00", "10/01/2021", "", "", "", "", {}},
        {"2021-10-01 00:00:00",
         "10/01/2021",
         "",
         "55",
         "",
         "55",
         {"Incorrect value for Height : [[Cannot be blank]]",
          "Incorrect value for Height : '' [[Number Only]]"}},
        {"2021-10-01 08:00:00", "10/01/2021", "160", "55", "160", "55", {}},
        {"2021-10-01 08:00:00",
         "10/01/2021",
         "1.60 m",
         "55",
         "1.60 M",
         "55",
         {"Incorrect value for Height : '1.60 M' [[Number Only]]"}},
        {"", "01/01/2021", "", "", "", "", {}},
        // The rule date is read month first, with or without leading zeros.
        {"2021-02-15 10:00:00",
         "1/1/2021",
         "",
         "55",
         "",
         "",
         {"Incorrect value for Height : [[Cannot be blank]]",
          "Incorrect value for Height : '' [[Number Only]]"}},
    };
    for (const auto& c : cases) {
        // The first operand is made a std::string because + cannot join two char pointers.
        SCOPED_TRACE(std::string(c.admission) + " / " + c.ruleDate + " / " +
                     c.height.toString().toStdString());
        // Without this the admission date of an earlier case would still be found, and the case
        // with an empty admission would no longer test a patient missing from the tables.
        conn->Execute("DELETE FROM PATIENT_DATA.tbpatient WHERE IdNum = ?",
                      {QString(testsupport::kAdmission)});
        conn->Execute("DELETE FROM MEDICARE.tbMedCf4ProfilePePert");
        conn->Execute("DELETE FROM MEDICARE.tbMedCf4Profile");
        // The first character of an empty string is its terminator, so that case inserts no
        // patient row.
        if (*c.admission) admitted(c.admission);
        ruleDate(c.ruleDate);
        profile();
        row("tbMedCf4ProfilePePert", {{"Systolic", "110"},
                                      {"Diastolic", "70"},
                                      {"Hr", "80"},
                                      {"RR", "18"},
                                      {"Temp", "37.5"},
                                      {"Height", c.height},
                                      {"Weight", c.weight}});
        const auto pepert = built("/EPCB/PROFILING/PROFILE/PEPERT");
        // ASSERT stops the test here, since indexing an empty vector below would be undefined
        // behaviour. It also proves that the rows of the previous case are gone.
        ASSERT_EQ(pepert.size(), 1u);
        // The list comparison covers order as well as names. Columns that the row leaves out, such
        // as the vision, still have their attributes, so a blank value does not drop its name.
        EXPECT_EQ(pepert[0].attributeNames(),
                  QStringList({"pSystolic", "pDiastolic", "pHr", "pRr", "pTemp", "pHeight",
                               "pWeight", "pVision", "pLength", "pHeadCirc", "pReportStatus",
                               "pDeficiencyRemarks"}));
        EXPECT_EQ(pepert[0].attribute("pHeight"), c.writtenHeight);
        EXPECT_EQ(pepert[0].attribute("pWeight"), c.writtenWeight);
        EXPECT_EQ(errorLines(), c.lines);
    }
}

// The same readings are stored for both sections. An admission in June 2020 blanks the profile's
// height, while the consultation keeps 160. The empty systolic and the "37.5C" are each reported
// once; if the consultation were checked too, each line would appear twice.
TEST_F(Cf4Profiles, VitalSignsAreCheckedInTheProfileOnlyAndTheConsultationKeepsItsHeight) {
    admitted("2020-06-01 09:00:00");
    profile();
    // Height and weight are valid numbers, so they add no line whether or not the rule date calls
    // for their check. That is why this test sets no rule date.
    const QList<QPair<QString, QVariant>> vitals = {
        {"Systolic", ""},  {"Diastolic", "70"}, {"Hr", "80"},    {"RR", "18"},
        {"Temp", "37.5C"}, {"Height", "160"},   {"Weight", "55"}};
    row("tbMedCf4ProfilePePert", vitals);
    row("tbMedCf4Soap", {{"PatientPin", "190512345678"},
                         {"PatientType", "MM"},
                         {"SoapDate", "2020-06-01"},
                         {"EffYear", "2020"},
                         {"SoapATC", "ATC1"}});
    row("tbMedCf4SoapPePert", vitals);
    // Called to fill doc; the result is not needed because one fetches the elements below.
    built("/EPCB");
    EXPECT_EQ(one("/EPCB/PROFILING/PROFILE/PEPERT").attribute("pHeight"), "");
    EXPECT_EQ(one("/EPCB/SOAPS/SOAP/PEPERT").attribute("pHeight"), "160");
    EXPECT_EQ(one("/EPCB/SOAPS/SOAP/PEPERT").attribute("pSystolic"), "");
    EXPECT_EQ(errorLines(),
              QStringList({"Incorrect value for Systolic : '' [[Number Only]]",
                           "Incorrect value for Temperature : '37.5C' [[Number Only]]"}));
}

// A rule date that cannot be read stops the whole build instead of skipping the check: no text, no
// file path, and a message that names the setting.
TEST_F(Cf4Profiles, ARuleDateThatIsMissingOrNoDateEndsTheBuildNamingIt) {
    admitted("2021-11-15 08:00:00");
    profile();
    row("tbMedCf4ProfilePePert", {{"Height", "160"}, {"Weight", "55"}});
    // "13/45/2021" has the shape of a date but is none in either order, as neither 13 and 45 nor
    // 45 and 13 make a month and a day.
    for (const char* value : {"", "someday", "13/45/2021"}) {
        SCOPED_TRACE(value);
        ruleDate(value);
        // Calls build directly, because built would fail the test on an empty text.
        EXPECT_TRUE(build().isEmpty());
        EXPECT_TRUE(ui().last().text.contains("CF42020-057")) << ui().last().text;
        EXPECT_TRUE(generator->filePath().isEmpty());
    }
    // The missing row comes last, since ruleDate could not bring it back for another value. The
    // settings are then loaded by hand, as ruleDate is not used here.
    conn->Execute("DELETE FROM MEDICARE.tbMedEclaimsUtility WHERE UtilityType = 'CF42020-057'");
    eclaims::Utilities().LoadUtilities();
    EXPECT_TRUE(build().isEmpty());
    EXPECT_TRUE(ui().last().text.contains("CF42020-057")) << ui().last().text;
}

// The patient's flag decides only whether a suffix is cut from the name; the suffix attribute is
// filled either way. "juan jr" gives "JUAN JR" with the flag off and "JUAN" with it on, and "JR"
// as the suffix in both cases.
TEST_F(Cf4Profiles, ParentsNamesFollowThePatientFlagAndTheirSuffixesDoNot) {
    const struct {
        bool patientFlag;
        const char* fatherFn;
        const char* motherFn;
        const char* motherLn;
        // In the third case both of the mother's names end in a suffix. The one from the first
        // name is written, "III", while "JR." is still cut from the last name.
        const char *fn, *extn, *mln, *mextn;
    } cases[] = {
        {false, "juan jr", "ROSA", "REYES JR.", "JUAN JR", "JR", "REYES JR.", "JR."},
        {true, "juan jr", "ROSA", "REYES JR.", "JUAN", "JR", "REYES", "JR."},
        {true, "JUAN", "ROSA III", "REYES JR.", "JUAN", "", "REYES", "III"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fatherFn + std::string(c.patientFlag ? " flag on" : " flag off"));
        conn->Execute("DELETE FROM MEDICARE.tbMedCf4Enlistment");
        conn->Execute("DELETE FROM MEDICARE.tbMedCf4OtherInfo");
        conn->Execute("DELETE FROM MEDICARE.tbMedMemberEligibility");
        conn->Execute("DELETE FROM MEDICARE.tbMedCf4Profile");
        // The member's flag is set opposite to the patient's, so a build that went by the wrong
        // one would give a wrong name in each case.
        suffixFlags(/*member*/ !c.patientFlag, c.patientFlag);
        row("tbMedCf4Enlistment", enlistment());
        profile();
        row("tbMedCf4OtherInfo", {{"PatientMotherMnln", c.motherLn},
                                  {"PatientMotherFn", c.motherFn},
                                  {"PatientFatherLn", "O`BRIEN"},
                                  {"PatientFatherFn", c.fatherFn}});
        const auto oinfo = built("/EPCB/PROFILING/PROFILE/OINFO");
        ASSERT_EQ(oinfo.size(), 1u);
        // Four columns are stored, yet the element carries its full set of attributes. Only their
        // number is checked here.
        EXPECT_EQ(oinfo[0].attributeNames().size(), 17);
        EXPECT_EQ(oinfo[0].attribute("pPatientFatherFn"), c.fn);
        EXPECT_EQ(oinfo[0].attribute("pPatientFatherExtn"), c.extn);
        // The stored backquote is written as an apostrophe, with the flag on or off.
        EXPECT_EQ(oinfo[0].attribute("pPatientFatherLn"), "O'BRIEN");
        EXPECT_EQ(oinfo[0].attribute("pPatientMotherMnln"), c.mln);
        EXPECT_EQ(oinfo[0].attribute("pPatientMotherExtn"), c.mextn);
    }
}

// Without an enlistment row the flags left by another admission's build must not decide this
// admission's parents' names.
TEST_F(Cf4Profiles, WithoutAnEnlistmentRowTheParentsNamesFollowThisPatientsFlag) {
    profile();
    row("tbMedCf4OtherInfo", {{"PatientFatherFn", "JUAN JR"}});
    // Each pass presets the three global flags to the opposite of this patient's stored flag. A
    // build that trusted them would write "JUAN" where "JUAN JR" is expected, and the reverse.
    for (const bool patientFlag : {false, true}) {
        SCOPED_TRACE(patientFlag ? "flag on" : "flag off");
        // Only the flags differ between the passes, so the profile and its other information are
        // inserted once, before the loop.
        conn->Execute("DELETE FROM MEDICARE.tbMedMemberEligibility");
        suffixFlags(/*member*/ !patientFlag, patientFlag);
        // What an earlier build of another admission left.
        eclaims::gSuffixForPatient = !patientFlag;
        eclaims::gPatientHasSuffix = !patientFlag;
        eclaims::gMemberHasSuffix = !patientFlag;
        const auto oinfo = built("/EPCB/PROFILING/PROFILE/OINFO");
        ASSERT_EQ(oinfo.size(), 1u);
        EXPECT_EQ(oinfo[0].attribute("pPatientFatherFn"), patientFlag ? "JUAN" : "JUAN JR");
        EXPECT_EQ(oinfo[0].attribute("pPatientFatherExtn"), "JR");
    }
}

// The signs are searched as text, not split at the semicolons: "138" requires a pain site although
// 38 is not one of its items. A lower-case "x" requires the other complaint just as "X" does. When
// both are missing, the other complaint is reported first.
TEST_F(Cf4Profiles, OtherComplaintAndPainSiteAreRequiredBySubstringsOfTheSigns) {
    const struct {
        const char* signs;
        QStringList lines;
    } cases[] = {
        {"1;2", {}},
        {"1;x", {"Incorrect value for Other Complaint : [[Cannot be blank]]"}},
        {"38", {"Incorrect value for Pain Site : [[Cannot be blank]]"}},
        {"138", {"Incorrect value for Pain Site : [[Cannot be blank]]"}},
        {"X;38",
         {"Incorrect value for Other Complaint : [[Cannot be blank]]",
          "Incorrect value for Pain Site : [[Cannot be blank]]"}},
    };
    // One consultation serves all the cases; only its subjective row is replaced.
    row("tbMedCf4Soap", {{"PatientPin", "190512345678"},
                         {"PatientType", "MM"},
                         {"SoapDate", "2026-12-14"},
                         {"EffYear", "2026"},
                         {"SoapATC", "ATC1"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signs);
        conn->Execute("DELETE FROM MEDICARE.tbMedCf4Subjective");
        // OtherComplaint and PainSite are left out, so whichever of them the signs require is
        // blank and must be reported.
        row("tbMedCf4Subjective", {{"ChiefComplaint", "fever"},
                                   {"IllnessHistory", "three days"},
                                   {"SignsSymptoms", c.signs}});
        const auto subjective = built("/EPCB/SOAPS/SOAP/SUBJECTIVE");
        ASSERT_EQ(subjective.size(), 1u);
        EXPECT_EQ(
            subjective[0].attributeNames(),
            QStringList({"pChiefComplaint", "pIllnessHistory", "pOtherComplaint", "pSignsSymptoms",
                         "pPainSite", "pReportStatus", "pDeficiencyRemarks"}));
        EXPECT_EQ(errorLines(), c.lines);
    }
    // The length of the pain site is checked whether or not 38 is among the signs.
    conn->Execute("DELETE FROM MEDICARE.tbMedCf4Subjective");
    // 501 characters are one more than the limit. The signs hold neither an x nor 38, so the
    // length is the only thing left to report.
    row("tbMedCf4Subjective", {{"ChiefComplaint", "fever"},
                               {"IllnessHistory", "three days"},
                               {"OtherComplaint", "cough"},
                               {"SignsSymptoms", "1"},
                               {"PainSite", QString(501, 'A')}});
    built("/EPCB");
    EXPECT_EQ(errorLines(),
              QStringList({"Incorrect value for Pain Site : [[Maximum of 500 Characters Only]]"}));
}

// The flag depends on the last period, not on whether the section holds data: the menarche age of
// 12 is stored in both passes, yet without a last period the history is marked "N".
TEST_F(Cf4Profiles, TheLastMenstrualPeriodDecidesWhetherTheHistoryApplies) {
    profile();
    // With 30 in second place the date can only be read month first. It is written year first and
    // without its time, as 2021-10-30.
    for (const QVariant& stored : {QVariant(), QVariant("10/30/2021 08:00:00")}) {
        SCOPED_TRACE(stored.toString().toStdString());
        conn->Execute("DELETE FROM MEDICARE.tbMedCf4MensHist");
        row("tbMedCf4MensHist", {{"MenarchePeriod", "12"}, {"LastMensPeriod", stored}});
        const auto mens = built("/EPCB/PROFILING/PROFILE/MENSHIST");
        ASSERT_EQ(mens.size(), 1u);
        const QStringList names = mens[0].attributeNames();
        ASSERT_EQ(names.size(), 12);
        // The flag must come directly after the menopause age. indexOf gives -1 for a missing
        // name, so if both were missing the comparison would be -1 with 0 and still fail.
        EXPECT_EQ(names.indexOf("pIsApplicable"), names.indexOf("pMenopauseAge") + 1);
        EXPECT_EQ(mens[0].attribute("pLastMensPeriod"), stored.isNull() ? "" : "2021-10-30");
        EXPECT_EQ(mens[0].attribute("pIsApplicable"), stored.isNull() ? "N" : "Y");
        EXPECT_TRUE(generator->GenerationError().isEmpty()) << generator->GenerationError();
    }
}

// The rows fill only a few columns, yet the complete attribute lists are expected in their exact
// order. The values are stored in lower case, with spaces around them or with times, to show how
// each is changed when written.
TEST_F(Cf4Profiles, UrinalysisAndBloodCountCarryTheirAttributesInOrderUpperCased) {
    row("tbMedCf4LabResult", {{"HciCaseNo", "2026123456"}, {"PatientPin", "190512345678"}});
    row("tbMedCf4Urinalysis", {{"HciTransNo", "t1"},
                               {"LabDate", "2026-12-15 23:59:00"},
                               {"Color", "  light yellow "},
                               {"PusCells", "2-4"},
                               {"DateAdded", "12/16/2026 1:00:00 AM"}});
    row("tbMedCf4Cbc", {{"MhcPg", "29"}, {"Platelet", "250"}, {"reportStatus", "u"}});
    built("/EPCB");
    const Element urinalysis = one("/EPCB/LABRESULTS/LABRESULT/URINALYSIS");
    EXPECT_EQ(urinalysis.attributeNames(), QStringList({"pHciTransNo",
                                                        "pReferralFacility",
                                                        "pLabDate",
                                                        "pGravity",
                                                        "pAppearance",
                                                        "pColor",
                                                        "pGlucose",
                                                        "pProteins",
                                                        "pKetones",
                                                        "pPh",
                                                        "pRbCells",
                                                        "pWbCells",
                                                        "pBacteria",
                                                        "pCrystals",
                                                        "pBladderCell",
                                                        "pSquamousCell",
                                                        "pTubularCell",
                                                        "pBroadCasts",
                                                        "pEpithelialCast",
                                                        "pGranularCast",
                                                        "pHyalineCast",
                                                        "pRbcCast",
                                                        "pWaxyCast",
                                                        "pWcCast",
                                                        "pAlbumin",
                                                        "pPusCells",
                                                        "pDateAdded",
                                                        "pIsApplicable",
                                                        "pModule",
                                                        "pDiagnosticLabFee",
                                                        "pCoPay",
                                                        "pReportStatus",
                                                        "pDeficiencyRemarks"}));
    EXPECT_EQ(urinalysis.attribute("pHciTransNo"), "T1");
    // The outer spaces are removed and the one between the words stays.
    EXPECT_EQ(urinalysis.attribute("pColor"), "LIGHT YELLOW");
    // Only the date part is kept: a time of 23:59 does not move the day. The next value is stored
    // month first with an AM time and comes out in the same year-first form.
    EXPECT_EQ(urinalysis.attribute("pLabDate"), "2026-12-15");
    EXPECT_EQ(urinalysis.attribute("pDateAdded"), "2026-12-16");
    const Element cbc = one("/EPCB/LABRESULTS/LABRESULT/CBC");
    EXPECT_EQ(cbc.attributeNames(), QStringList({"pHciTransNo",
                                                 "pReferralFacility",
                                                 "pLabDate",
                                                 "pHematocrit",
                                                 "pHemoglobinG",
                                                 "pHemoglobinMmol",
                                                 "pMhcPg",
                                                 "pMhcFmol",
                                                 "pMchcGhb",
                                                 "pMchcMmol",
                                                 "pMcvUm",
                                                 "pMcvFl",
                                                 "pWbc1000",
                                                 "pWbc10",
                                                 "pMyelocyte",
                                                 "pNeutrophilsBnd",
                                                 "pNeutrophilsSeg",
                                                 "pLymphocytes",
                                                 "pMonocytes",
                                                 "pEosinophils",
                                                 "pBasophils",
                                                 "pPlatelet",
                                                 "pDateAdded",
                                                 "pIsApplicable",
                                                 "pModule",
                                                 "pDiagnosticLabFee",
                                                 "pCoPay",
                                                 "pReportStatus",
                                                 "pDeficiencyRemarks"}));
    // Several neighbouring attributes have nearly the same name, so this value shows that the
    // column reaches its own attribute and not the one beside it.
    EXPECT_EQ(cbc.attribute("pMhcPg"), "29");
    EXPECT_EQ(cbc.attribute("pReportStatus"), "U");
    // The laboratory's case number has no hospital prefix.
    EXPECT_EQ(one("/EPCB/LABRESULTS/LABRESULT").attribute("pHciCaseNo"), "2026123456");
}

// With no profile, consultation or laboratory row none of their child sections is read: the
// build does not even need their tables.
TEST_F(Cf4Profiles, ListsWithoutRowsReadNoChildSection) {
    // With the tables gone, a stray read becomes a database error. If they were merely empty, it
    // would leave no trace in the document. The profile, consultation and laboratory result tables
    // themselves are kept, because the build must read them to find that they have no rows.
    for (const char* table : {"OtherInfo",  "MedHist",        "MedHistSpecific",
                              "SurgHist",   "FamHist",        "FamHistSpecific",
                              "SocHist",    "Immunization",   "MensHist",
                              "PregHist",   "ProfilePePert",  "BloodType",
                              "GenSurvey",  "ProfilePeMisc",  "ProfilePeSpecific",
                              "Diagnostic", "Management",     "Advice",
                              "NcdAnswers", "Subjective",     "SoapPePert",
                              "SoapPeMisc", "SoapPeSpecific", "Icds",
                              "Cbc",        "Urinalysis",     "ChestXray",
                              "Sputum",     "LipidProfile",   "Fbs",
                              "Ecg",        "Fecalysis",      "PapsSmear",
                              "Ogtt"})
        conn->Execute(QString("DROP TABLE MEDICARE.tbMedCf4%1").arg(table));
    built("/EPCB");
    // The three list elements must still be written when they are empty; one fails the test if any
    // of them is missing.
    for (const char* list : {"PROFILING", "SOAPS", "LABRESULTS"})
        EXPECT_TRUE(one(QString("/EPCB/%1").arg(list)).children().empty()) << list;
    EXPECT_TRUE(generator->isSuccess()) << ui().last().text;
}

}  // namespace
