// The window's header, its transmittal batch rule and its save as one whole.

#include "eclaims/dataentry/gui/dataentry_fixture.h"
#include "eclaims/hospitaldb/patients.h"
#include "eclaims/hospitaldb/transmissions.h"

namespace {

using eclaims::frmDataEntry;
using testsupport::DataEntryFixture;
using testsupport::kAdmission;

// Cases set up the counter and the admission with plain SQL, drive the window through its own Save
// button, then read the tables back, so what is checked is the stored result and not only the
// window's state.
struct DataEntryHeaderAndSave : DataEntryFixture {
    // Clears the table first so that at most one counter row exists. With nullptr nothing is
    // inserted, which is the case of a database without a counter.
    void setCounter(const char* counter) {
        conn->Execute("DELETE FROM MEDICARE.tbMedIndexNumber");
        if (counter)
            conn->Execute("INSERT INTO MEDICARE.tbMedIndexNumber (TransNum) VALUES (?)",
                          {QString(counter)});
    }
    QString batchOf(const QString& idNum) {
        return scalar("SELECT TransmittalNum FROM MEDICARE.tbMedPatient WHERE IdNum = ?", {idNum});
    }
    // Saves through the button of the shown window; true when the window closed.
    bool save() {
        // The window must be shown before the click: the result is read from its visibility, and a
        // window never shown would pass for one that closed.
        testsupport::showActive(*window);
        window->cmdAction[frmDataEntry::kSave]->click();
        QCoreApplication::processEvents();
        return !window->isVisible();
    }
};

// A stored number may be retyped (15 becomes 20) and leaves the counter at 37. Without one, the
// counter's number is saved whatever was typed: 99 is dropped, 37 is stored and the counter moves
// to 38. "0041" is stored with its zeros, while the counter goes on as 42.
TEST_F(DataEntryHeaderAndSave, TheBatchRuleDrawsANumberOnlyForAnAdmissionInNoBatch) {
    const struct {
        const char* stored;   // the admission's number before (nullptr: none)
        const char* counter;  // nullptr: no counter row
        const char* shown;
        const char* typed;
        const char* saved;
        const char* counterAfter;  // "<none>": still no counter row
    } cases[] = {
        {"15", "37", "15", "20", "20", "37"},
        {nullptr, "37", "37", "99", "37", "38"},
        {nullptr, "0041", "0041", "0041", "0041", "42"},
        {nullptr, nullptr, "", "", "", "<none>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // All cases reuse one admission, so number and date are both reset here, to NULL where the
        // case has none; otherwise the previous case's save would carry over.
        conn->Execute(
            "UPDATE MEDICARE.tbMedPatient SET TransmittalNum = ?, TransDate = ? "
            "WHERE IdNum = ?",
            {c.stored ? QVariant(QString(c.stored)) : QVariant(),
             c.stored ? QVariant(QDateTime(QDate(2026, 1, 5), QTime())) : QVariant(), kAdmission});
        setCounter(c.counter);
        reopen();
        EXPECT_EQ(window->txtBatchNo->text(), c.shown);
        EXPECT_EQ(window->dtpBatchDate->date(),
                  c.stored ? QDate(2026, 1, 5) : QDate::currentDate());
        window->txtBatchNo->setText(c.typed);
        window->dtpBatchDate->setDate(QDate(2026, 2, 14));
        EXPECT_TRUE(save());
        EXPECT_EQ(batchOf(kAdmission), c.saved);
        // The typed date is kept in every case, even where the typed number is dropped or no
        // number exists.
        EXPECT_EQ(eclaims::modLocalDBData::GetTransmittalDate(kAdmission), "02/14/2026");
        EXPECT_EQ(scalar("SELECT TransNum FROM MEDICARE.tbMedIndexNumber"), c.counterAfter);
    }
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(DataEntryHeaderAndSave, TheHeaderComesFromTheDatabaseWithThePatientsSuffix) {
    const QString idNum = scalar(
        "SELECT IdNum FROM PATIENT_DATA.tbpatient WHERE HospNum = '9990' UNION ALL "
        "SELECT IdNum FROM PATIENT_DATA.tbOutPatient WHERE HospNum = '9990' LIMIT 1");
    ASSERT_NE(idNum, "<none>");
    eclaims::gSuffixForPatient = true;
    eclaims::gPatientHasSuffix = true;
    window = std::make_unique<frmDataEntry>();
    window->setHospNum("9990");
    window->setIdNum(idNum);
    window->Load();
    EXPECT_EQ(window->txtPatInfo[0]->text(), "JOSE");
    EXPECT_EQ(window->txtPatInfo[2]->text(), "O'NEIL");
    EXPECT_EQ(window->txtPatInfo[3]->text(), "JR.");
    const QDateTime admitted = eclaims::modLocalDBData::GetAdmissionDate(idNum);
    ASSERT_TRUE(admitted.isValid());
    EXPECT_EQ(window->dtpAdmitted->date(), admitted.date());
    EXPECT_EQ(window->dpAdmTime->time().toString("HH:mm:ss"), admitted.time().toString("HH:mm:ss"));
    EXPECT_TRUE(window->txtAdmDiagnosis->text().isEmpty());
}

// The save is all or nothing: a failure in its last step must also take back the confinement row
// and the drawn number, yet leave the typed entries in the window for another try.
TEST_F(DataEntryHeaderAndSave, AFailedStepKeepsTheWindowOpenAndStoresNothing) {
    setCounter("37");
    window->Load();
    window->optDisposition[0]->click();
    window->txtNTPCardNo->setText("NTP-9");
    // The last step, the batch number, fails: the steps before it are undone too.
    conn->InjectFailure("SET TransmittalNum");
    EXPECT_FALSE(save());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->txtNTPCardNo->text(), "NTP-9");
    EXPECT_EQ(count("MEDICARE.tbMedConfinementInfo", "IdNum = ?", {kAdmission}), 0);
    EXPECT_EQ(batchOf(kAdmission), "<null>");
    // Still 37, so the second save below draws the same number and none is skipped.
    EXPECT_EQ(scalar("SELECT TransNum FROM MEDICARE.tbMedIndexNumber"), "37");
    EXPECT_FALSE(ui().shown().isEmpty()) << "the failure is shown";

    // Another Save, the failure gone, keeps everything.
    conn->InjectFailure("");
    ui().clear();
    EXPECT_TRUE(save());
    EXPECT_EQ(count("MEDICARE.tbMedConfinementInfo", "IdNum = ?", {kAdmission}), 1);
    EXPECT_EQ(batchOf(kAdmission), "37");
}

}  // namespace
