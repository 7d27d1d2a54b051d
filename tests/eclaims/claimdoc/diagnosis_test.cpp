// The claim's diagnoses: the admission diagnosis, each discharge diagnosis and under it its ICD
// codes and RVS-coded procedures.

#include "eclaims/claimdoc/cf2_sections_fixture.h"

using namespace testsupport;
using eclaims::StandAloneSwitch;

namespace {

// The keys of `lists` are the list's number, joined for the inner lists by the discharge's DiagId:
// "1" holds the discharges, "8|D1" the ICD codes of discharge D1 and "2|D1" its RVS rows.
struct Diagnosis : Cf2SectionFixture {
    const QStringList kRvsColumns = {"RvsCode", "RelatedProcedure", "ProcedureDate", "Laterality"};
};

TEST_F(Diagnosis, EachDischargeHoldsItsCodedIcdRowsThenItsCodedRvsRows) {
    mainRow({{"AdmissionDiagnosis"}, {{"  acute gastroenteritis "}}});
    // The DiagId is stored as " d1 " while the inner lists are filed under "D1", so their rows
    // turn up only if the writer trims and upper-cases the key. The second discharge has NULL in
    // both columns: it still gets its DISCHARGE element, with an empty diagnosis and nothing
    // inside.
    lists["1"] = {{"DiagId", "Diagnosis"}, {{" d1 ", " dengue fever"}, {Null, Null}}};
    // NULL and "" are no code and give no element; a code of blanks is one, written empty.
    lists["8|D1"] = {{"IcdCode"}, {{"a91"}, {Null}, {""}, {"   "}, {"R50.9"}}};
    // The rows with a NULL or "" code fill every other column, which shows that the code alone
    // decides whether a row is written. The first date carries the time 14:05, which the expected
    // 03-15-2024 drops, and 1900-01-01 is written as a real date, not as an empty one.
    lists["2|D1"] = {
        kRvsColumns,
        {{"90935", "hemodialysis", QDateTime(QDate(2024, 3, 15), QTime(14, 5)), "left"},
         {Null, "not written", QDate(2024, 3, 16), "R"},
         {"", "not written", QDate(2024, 3, 16), "R"},
         {"  ", " transfusion ", QDate(1900, 1, 1), Null},
         {"36430", Null, Null, " b "}}};

    writer.WriteDiagnosis(cf2);

    EXPECT_TRUE(
        sameMeaning("<CF2><DIAGNOSIS pAdmissionDiagnosis='ACUTE GASTROENTERITIS'>"
                    "<DISCHARGE pDischargeDiagnosis='DENGUE FEVER'>"
                    "<ICDCODE pICDCode='A91'/><ICDCODE pICDCode=''/><ICDCODE pICDCode='R50.9'/>"
                    "<RVSCODES pRelatedProcedure='HEMODIALYSIS' pRVSCode='90935'"
                    " pProcedureDate='03-15-2024' pLaterality='LEFT'/>"
                    "<RVSCODES pRelatedProcedure='TRANSFUSION' pRVSCode=''"
                    " pProcedureDate='01-01-1900' pLaterality=''/>"
                    "<RVSCODES pRelatedProcedure='' pRVSCode='36430'"
                    " pProcedureDate='' pLaterality='B'/>"
                    "</DISCHARGE>"
                    "<DISCHARGE pDischargeDiagnosis=''/>"
                    "</DIAGNOSIS></CF2>",
                    cf2));
    // 1 + 2n queries; the inner ones keyed by the discharge row's DiagId by the column rule
    // (NULL is "").
    const QList<platform::db::Params> expected = {
        {"900001", "1"},     {"900001", "8", "D1"}, {"900001", "2", "D1"},
        {"900001", "8", ""}, {"900001", "2", ""},
    };
    // Two discharges make 1 + 2 * 2 = 5 calls. The comparison also fixes their order: codes, then
    // procedures of one discharge, before the next one is begun.
    EXPECT_EQ(listCalls, expected);
    EXPECT_TRUE(writer.section_.eof());  // left released
}

TEST_F(Diagnosis, WithoutDischargeRowsOnlyTheAdmissionDiagnosisIsWritten) {
    mainRow({{"AdmissionDiagnosis"}, {{Null}}});
    writer.WriteDiagnosis(cf2);
    EXPECT_TRUE(sameMeaning("<CF2><DIAGNOSIS pAdmissionDiagnosis=''/></CF2>", cf2));
    // The one call is the discharge list itself; without a row there is no DiagId to ask the inner
    // lists for.
    EXPECT_EQ(listCalls.size(), 1);
}

TEST_F(Diagnosis, AllThreeListsFollowTheStandAloneSwitch) {
    mainRow({{"AdmissionDiagnosis"}, {{"X"}}});
    lists["1"] = {{"DiagId", "Diagnosis"}, {{"D1", "Y"}}};
    writer.WriteDiagnosis(cf2);
    // One discharge gives three calls, one for each list, so a single list left on the wrong
    // procedure breaks the comparison.
    EXPECT_EQ(listProcedures, QStringList(3, "MedicRep_PatientXML_Multiple"));

    turnOn(StandAloneSwitch);
    listProcedures.clear();
    // The same writer is used again, so the switch must also work on a writer that has already
    // run.
    writer.WriteDiagnosis(cf2);
    EXPECT_EQ(listProcedures, QStringList(3, "MedicRep_PatientXML_Multiple_StandAlone"));
}

TEST_F(Diagnosis, AListRowWithoutItsColumnEndsTheSectionKeepingWhatIsWritten) {
    mainRow({{"AdmissionDiagnosis"}, {{"X"}}});
    lists["1"] = {{"DiagId", "Diagnosis"}, {{"D1", "Y"}}};
    lists["8|D1"] = {{"IcdCode"}, {{"A91"}}};
    // The row set lacks Laterality, the attribute written last. The RVSCODES element and its three
    // other attributes are therefore already in place when the read fails.
    lists["2|D1"] = {{"RvsCode", "RelatedProcedure", "ProcedureDate"}, {{"90935", "P", Null}}};
    EXPECT_THROW(writer.WriteDiagnosis(cf2), platform::db::DbError);
    EXPECT_TRUE(
        sameMeaning("<CF2><DIAGNOSIS pAdmissionDiagnosis='X'>"
                    "<DISCHARGE pDischargeDiagnosis='Y'><ICDCODE pICDCode='A91'/>"
                    "<RVSCODES pRelatedProcedure='P' pRVSCode='90935'"
                    " pProcedureDate=''/></DISCHARGE></DIAGNOSIS></CF2>",
                    cf2));
}

}  // namespace
