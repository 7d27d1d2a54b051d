// Confinement details of claim form 2, the special-consideration sessions and the problems of
// an admission.

#include "eclaims/hospitaldb/confinement.h"
#include "eclaims/hospital_fixture.h"
#include "eclaims/hospitaldb/clsProcedures.h"

using namespace eclaims;
using namespace eclaims::modLocalDBData;
using testsupport::HospitalFixture;

namespace {

struct Confinement : HospitalFixture {};

// The saver's parameters in order, each named by the field that fills it.
const QStringList kSaverParameters = {
    "IdNum",
    "isPatientReferred",
    "NameOfReferralHCI",
    "ReferralAddress",
    "ReferralReason",
    "patientDisposition",
    "accomodationType",
    "IsHemoProcedure",
    "IsPDProcedure",
    "IsRLINACProcedure",
    "IsRCOBALTProcedure",
    "IsBTProcedure",
    "IsBrachyProcedure",
    "IsChemoProcedure",
    "IsSDProcedure",
    "HemoProcedureDates",
    "PDProcedureDates",
    "RLINACProcedureDates",
    "RCOBALTProcedureDates",
    "BTProcedureDates",
    "BrachyProcedureDates",
    "ChemoProcedureDates",
    "SDProcedureDates",
    "ZBPCode",
    "ABPackageDayZero",
    "ABPackageDayThree",
    "ABPackageDaySeven",
    "ABPackageRIG",
    "ABPackageOthers",
    "MCPPackageFirst",
    "MCPPackageSecond",
    "MCPPackageThird",
    "MCPPackageFourth",
    "ENewbornCareIDON",
    "ENewbornCareEStSC",
    "ENewbornCareTCC",
    "ENewbornCareEP",
    "ENewbornCareWotN",
    "ENewbornCareVkA",
    "ENewbornCareBCGV",
    "ENewbornCareNsoMBfEBFI",
    "ENewbornCareHepaB",
    "tbDotsPackge",
    "NewbornCarePackge",
    "LaboratoryNumber",
    "LMPPackage",
    "CataractPreAuth",
    "LeftEyeIOLStickerNumber",
    "LeftEyeIOLExpiryDate",
    "RightEyeIOLStickerNumber",
    "RightEyeIOLExpiryDate",
    "NCPFilterCardNo",
    "SpareProcedureDates",
    "SpareProcedureFlag",
    "pReferredIHCPAccreCode",
    "NTPCardNo",
};

// A record whose every text holds its field's name and whose flags are alternately set.
ConfinementInfo namedRecord() {
    // Fills a record so that a misplaced value gives itself away: a text that lands in the wrong
    // parameter or column still carries the name of the field it came from.
    ConfinementInfo c;
    // These pointers must stand in the same order as the text entries of kSaverParameters, because
    // the loop below pairs the two lists by position. A new text field has to be added to both at
    // the same place.
    QString* texts[] = {&c.IdNum,
                        &c.isPatientReferred,
                        &c.NameOfReferralHCI,
                        &c.ReferralAddress,
                        &c.ReferralReason,
                        &c.patientDisposition,
                        &c.accomodationType,
                        &c.HemoProcedureDates,
                        &c.PDProcedureDates,
                        &c.RLINACProcedureDates,
                        &c.RCOBALTProcedureDates,
                        &c.BTProcedureDates,
                        &c.BrachyProcedureDates,
                        &c.ChemoProcedureDates,
                        &c.SDProcedureDates,
                        &c.ZBPCode,
                        &c.ABPackageDayZero,
                        &c.ABPackageDayThree,
                        &c.ABPackageDaySeven,
                        &c.ABPackageRIG,
                        &c.ABPackageOthers,
                        &c.MCPPackageFirst,
                        &c.MCPPackageSecond,
                        &c.MCPPackageThird,
                        &c.MCPPackageFourth,
                        &c.ENewbornCareIDON,
                        &c.ENewbornCareEStSC,
                        &c.ENewbornCareTCC,
                        &c.ENewbornCareEP,
                        &c.ENewbornCareWotN,
                        &c.ENewbornCareVkA,
                        &c.ENewbornCareBCGV,
                        &c.ENewbornCareNsoMBfEBFI,
                        &c.ENewbornCareHepaB,
                        &c.tbDotsPackge,
                        &c.NewbornCarePackge,
                        &c.LaboratoryNumber,
                        &c.LMPPackage,
                        &c.CataractPreAuth,
                        &c.LeftEyeIOLStickerNumber,
                        &c.LeftEyeIOLExpiryDate,
                        &c.RightEyeIOLStickerNumber,
                        &c.RightEyeIOLExpiryDate,
                        &c.NCPFilterCardNo,
                        &c.pReferredIHCPAccreCode,
                        &c.NTPCardNo};
    QStringList names = kSaverParameters;
    // The two spare parameters have no field in the record, so their names are taken out before
    // the pairing.
    names.removeAll("SpareProcedureDates");
    names.removeAll("SpareProcedureFlag");
    int t = 0;
    // Names that begin with a capital "Is" are the flags and are skipped. The comparison is case
    // sensitive, so isPatientReferred stays in as a text.
    for (const QString& name : names)
        if (!name.startsWith("Is")) *texts[t++] = name;
    // 56 parameters less 8 flags and 2 spares leave 46 texts. A difference means that one of the
    // two lists was changed without the other.
    EXPECT_EQ(t, int(std::size(texts)));
    // In parameter order this sets the first, third, fifth and seventh flag, so two neighbours
    // that changed places would show.
    c.IsHemoProcedure = c.IsRLINACProcedure = c.IsBTProcedure = c.IsChemoProcedure = true;
    return c;
}

}  // namespace

TEST_F(Confinement, ConfinementDetailsGoToTheSaverInItsParameterOrder) {
    // The spy must be in place before the save, since it records the parameters of calls made to
    // the procedure after it.
    auto calls = spyOn("Medic_SaveConfinementInfo");
    SaveConfinementInfo(namedRecord());
    ASSERT_EQ(calls->size(), 1);
    // Must hold before the loop, which reads positions 0 to 55 of the call.
    ASSERT_EQ(calls->at(0).size(), 56);
    const QStringList flagsSet = {"IsHemoProcedure", "IsRLINACProcedure", "IsBTProcedure",
                                  "IsChemoProcedure"};
    for (int i = 0; i < 56; ++i) {
        const QString& field = kSaverParameters[i];
        QString expected = field;
        // Flags travel as the words True and False, not as numbers. The spare flag is sent as
        // False and the spare dates as an empty text.
        if (field.startsWith("Is") || field == "SpareProcedureFlag")
            expected = flagsSet.contains(field) ? "True" : "False";
        if (field == "SpareProcedureDates") expected = "";
        EXPECT_EQ(calls->at(0).at(i).toString(), expected) << "parameter " << i + 1;
    }
}

TEST_F(Confinement, ConfinementDetailsSavedAreReadBackWhole) {
    ConfinementInfo saved = namedRecord();
    saved.IdNum = "900001";
    SaveConfinementInfo(saved);
    ConfinementInfo back = GetConfinementInfo("900001");
    EXPECT_EQ(back.IdNum, "");  // the reader leaves it to the caller
    // Put back by hand so that the whole record can be compared at once; without it the empty
    // IdNum alone would make the two differ.
    back.IdNum = "900001";
    EXPECT_EQ(back, saved);
    // The flags that were sent as words are stored as 1 and 0.
    EXPECT_EQ(rows("SELECT IsHemoProcedure, IsPDProcedure, IsChemoProcedure FROM "
                   "MEDICARE.tbMedConfinementInfo WHERE IdNum = '900001'"),
              QStringList{"1|0|1"});

    // Saved again, the admission's one row is updated.
    back.IsHemoProcedure = false;
    back.HemoProcedureDates = "";
    SaveConfinementInfo(back);
    EXPECT_EQ(count("MEDICARE.tbMedConfinementInfo", "IdNum = '900001'"), 1);
    EXPECT_FALSE(GetConfinementInfo("900001").IsHemoProcedure);
    // An unknown admission reads as an empty record without any message, so a caller cannot tell
    // it from an admission whose details are blank.
    EXPECT_EQ(GetConfinementInfo("NOSUCH"), ConfinementInfo{});
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(Confinement, AConfinementRowWithNullColumnsReadsAsEmptyAndSavesBackIntact) {
    // An older entry program left every column it did not know NULL.
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedConfinementInfo (IdNum, isPatientReferred, "
        "patientDisposition, accomodationType, IsHemoProcedure, HemoProcedureDates) "
        "VALUES ('900001', '0', 'I', 'P', 1, '06-01-2026;06-04-2026;')");
    // Null texts come back as empty and null flags as false, beside the columns that do have
    // values. A null must not raise a message or stop the reading of the other columns.
    ConfinementInfo info = GetConfinementInfo("900001");
    EXPECT_FALSE(ui().anyShown());
    EXPECT_EQ(info.patientDisposition, "I");
    EXPECT_EQ(info.accomodationType, "P");
    EXPECT_TRUE(info.IsHemoProcedure);
    EXPECT_FALSE(info.IsChemoProcedure);
    EXPECT_EQ(info.HemoProcedureDates, "06-01-2026;06-04-2026;");
    EXPECT_EQ(info.NTPCardNo, "");

    // The reader leaves IdNum empty, so it has to be set before the record is saved, or the save
    // would not be for this admission.
    info.IdNum = "900001";
    info.ZBPCode = "Z001";
    // The save sends the whole record, not just the changed code. Whatever the reader had lost
    // would be overwritten here, which is why the old values are checked again after it.
    SaveConfinementInfo(info);
    const ConfinementInfo back = GetConfinementInfo("900001");
    EXPECT_EQ(back.patientDisposition, "I");
    EXPECT_TRUE(back.IsHemoProcedure);
    EXPECT_EQ(back.HemoProcedureDates, "06-01-2026;06-04-2026;");
    EXPECT_EQ(back.ZBPCode, "Z001");
}

namespace {

struct Sessions : HospitalFixture {
    // Stores the sessions as one text per procedure, with a semicolon after each date. The
    // procedure's flag is set when its text is not empty, so flag and dates agree.
    void confine(const QString& idNum, const QString& hemoDates, const QString& chemoDates) {
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedConfinementInfo (IdNum, IsHemoProcedure, "
            "HemoProcedureDates, IsChemoProcedure, ChemoProcedureDates) VALUES (?, ?, ?, ?, ?)",
            {idNum, hemoDates.isEmpty() ? 0 : 1, hemoDates, chemoDates.isEmpty() ? 0 : 1,
             chemoDates});
    }
};

}  // namespace

TEST_F(Sessions, AnAdmissionWithoutSessionsLoadsNothing) {
    clsProcedures procedures;
    EXPECT_THROW(procedures.GetProcedureName(0), std::out_of_range);  // before any load
    procedures.SetIdNum("900001");
    EXPECT_FALSE(procedures.LoadProcedures());
    // A load that finds nothing leaves a blank entry at 0, so 0 can be read but 1 cannot. Sessions
    // themselves are numbered from 1.
    EXPECT_EQ(procedures.GetProcedureName(0), "");
    EXPECT_THROW(procedures.GetProcedureName(1), std::out_of_range);
    EXPECT_THROW(procedures.GetSessionDate(1), std::out_of_range);
}

TEST_F(Sessions, EachLoadReplacesTheSessionsOfTheLastOne) {
    confine("900001", "06-01-2026;06-04-2026;06-07-2026;", "05-20-2026;06-10-2026;");
    confine("900002", "", "06-15-2026;06-29-2026;");
    clsProcedures procedures;
    procedures.SetIdNum("900001");
    ASSERT_TRUE(procedures.LoadProcedures());
    // Three hemodialysis dates and two chemotherapy dates make 5. The hemodialysis sessions come
    // first, so number 4 is the first chemotherapy one, and the final semicolon adds no empty
    // session.
    ASSERT_EQ(procedures.GetCount(), 5);
    EXPECT_EQ(procedures.GetProcedureName(1), "HEMODIALYSIS");
    // The text holds a day alone, so the session date is midnight of that day.
    EXPECT_EQ(procedures.GetSessionDate(3), QDateTime(QDate(2026, 6, 7), QTime(0, 0)));
    EXPECT_EQ(procedures.GetProcedureName(4), "CHEMOTHERAPY");

    procedures.SetIdNum("900002");
    ASSERT_TRUE(procedures.LoadProcedures());
    EXPECT_EQ(procedures.GetCount(), 2);
    EXPECT_EQ(procedures.GetProcedureName(2), "CHEMOTHERAPY");
    EXPECT_EQ(procedures.GetSessionDate(2), QDateTime(QDate(2026, 6, 29), QTime(0, 0)));
    // Number 3 was a hemodialysis session of the previous admission. It must be out of reach now,
    // or sessions of one patient would show up under another.
    EXPECT_THROW(procedures.GetProcedureName(3), std::out_of_range);

    // A load that finds nothing keeps the count of the last one that did.
    procedures.SetIdNum("900003");
    // The count stays at 2 although no session can be read any more. Callers must go by the result
    // of the load and not by GetCount, or they would run into out_of_range.
    EXPECT_FALSE(procedures.LoadProcedures());
    EXPECT_EQ(procedures.GetCount(), 2);
    EXPECT_THROW(procedures.GetProcedureName(1), std::out_of_range);
}

TEST_F(Sessions, ASessionThatIsNotADateIsRaisedFromProceduresWithoutAMessage) {
    // June has 30 days, so the second date looks right but does not exist.
    confine("900001", "06-01-2026;06-31-2026;", "");
    clsProcedures procedures;
    procedures.SetIdNum("900001");
    // The error is caught here instead of with EXPECT_THROW so that its source and description can
    // be checked. It is raised to the caller, who decides what to show; the load itself shows
    // nothing.
    try {
        procedures.LoadProcedures();
        FAIL() << "the load did not fail";
    } catch (const ProceduresError& e) {
        EXPECT_EQ(e.Source(), "Procedures");
        EXPECT_FALSE(e.Description().isEmpty());
    }
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(Sessions, AFailedLoadLeavesNoneOfTheLastAdmissionsSessions) {
    confine("900001", "06-01-2026;06-04-2026;", "");
    // The first date of this admission is good, so the load fails partway through the list. The
    // good session must not remain behind either.
    confine("900002", "06-01-2026;06-31-2026;", "");
    clsProcedures procedures;
    procedures.SetIdNum("900001");
    ASSERT_TRUE(procedures.LoadProcedures());
    ASSERT_EQ(procedures.GetProcedureName(1), "HEMODIALYSIS");

    procedures.SetIdNum("900002");
    EXPECT_THROW(procedures.LoadProcedures(), ProceduresError);
    // After a failed load even entry 0 is out of range, unlike after a load that found nothing,
    // where it is blank.
    for (qint16 i : {0, 1, 2}) {
        EXPECT_THROW(procedures.GetProcedureName(i), std::out_of_range) << i;
        EXPECT_THROW(procedures.GetSessionDate(i), std::out_of_range) << i;
    }
}

TEST_F(Confinement, PatientProblemsComeWithTheirDescriptions) {
    conn->Execute(
        "INSERT INTO STATION.tbPatientProblem (IDNum, PPCode, StartDate, EndDate) VALUES "
        "('900001', 'HD', '2026-06-01 08:00:00', '2026-06-03 10:00:00'), "
        "('900001', 'QQ', '2026-06-02 00:00:00', NULL)");
    const QList<PatientProblem> problems = GetPatientProblems("900001");
    ASSERT_EQ(problems.size(), 2);
    // The query's order is not relied on: the two pointers are swapped if the problems come the
    // other way round.
    const PatientProblem* hd = &problems[0];
    const PatientProblem* open = &problems[1];
    if (hd->PPCode != "HD") std::swap(hd, open);
    // A date with a time is shown with it, as in 06/01/2026 08:00:00, while the midnight start of
    // the second problem is shown as 06/02/2026 alone. A null end date and an unknown code's
    // description become empty texts.
    EXPECT_EQ(*hd, (PatientProblem{"900001", "HD", "HEMODIALYSIS", "06/01/2026 08:00:00",
                                   "06/03/2026 10:00:00"}));
    // A code the build file does not know, and a problem still open.
    EXPECT_EQ(*open, (PatientProblem{"900001", "QQ", "", "06/02/2026", ""}));
    EXPECT_TRUE(GetPatientProblems("900002").isEmpty());
    EXPECT_FALSE(ui().anyShown());
}
