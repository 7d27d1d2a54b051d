// Patient registration over the sample hospital: the smallest save, an out-patient, a patient
// picked from the list, a failed save and the next one, the required boxes, the ZIP look-up
// with scripted host lists, Cancel and the close box, and the eligibility check that follows.

#include <QScopeGuard>

#include "eclaims/eligibility/gui/frmPatientDataEntry.h"
#include "eclaims/eligibility/gui/frmPatientList.h"
#include "eclaims/eligibility/gui/install.h"
#include "eclaims/hospitaldb/patients.h"
#include "eclaims/shell/clsEClaims.h"
#include "eligibility_fixture.h"
#include "platform/os/os.h"

namespace {

using eclaims::frmPatientDataEntry;
using eclaims::frmPatientList;

// Drives the registration window by clicking its buttons and compares the outcome with rows read
// back from the sample database. registerWith opens the window through its opener, runs a callback
// while it is open and hands back the admission number, an empty string meaning that nothing was
// registered. Tests that need no opener take a freshly loaded window from loaded(). Set-up puts
// the fakes in place before installing the openers, and tear-down releases both single-instance
// windows before uninstalling them, so no test inherits another's boxes.
struct Registration : testsupport::EligibilityWindowFixture {
    void SetUp() override {
        EligibilityWindowFixture::SetUp();
        useFakes();
        // 4027 serves the typed address, 1100 the picked patient and the scripted list; 9999 is
        // absent, which makes it the unknown code of the look-up test.
        zips->known["4027"] = {"CALAMBA CITY", "LAGUNA", "REGION IV-A"};
        zips->known["1100"] = {"QUEZON CITY", "METRO MANILA", "NCR"};
        eclaims::InstallEligibilityWindows();
    }
    void TearDown() override {
        frmPatientDataEntry::release();
        frmPatientList::release();
        eclaims::UninstallEligibilityWindows();
        EligibilityWindowFixture::TearDown();
    }
    // Releases the current instance first so that Load starts from a new window. A reference from
    // an earlier call must not be used after calling this again.
    frmPatientDataEntry& loaded() {
        frmPatientDataEntry::release();
        frmPatientDataEntry& w = frmPatientDataEntry::instance();
        w.Load();
        return w;
    }
    // Fills the four boxes a save insists on: last name, first name, barangay and ZIP code. Sex,
    // birth date and times keep what the window shows by itself.
    static void fillRequired(frmPatientDataEntry& w) {
        w.txtPatInfo[0]->setText("BALAGTAS");
        w.txtPatInfo[1]->setText("FRANCISCO");
        w.txtPatInfo[5]->setText("SAN JOSE");
        w.txtPatInfo[6]->setText("4027");
    }
    // Registration through its opener, `act` run while it is open; the new admission.
    QString registerWith(std::function<void(frmPatientDataEntry&)> act) {
        // The callback has to be in place before Open, which gives its result directly. It must
        // therefore end by closing the window, with a good save, Cancel or close.
        testsupport::whenOpened<frmPatientDataEntry>(sandbox, act);
        return eclaims::PatientRegistrationWindow.Open().idNum;
    }
    // Builds the text form of the stored date columns, so 2 March 2026 at 14:30:05 compares as
    // "2026-03-02 14:30:05".
    static QString stored(const QDate& d, const QTime& t) {
        return d.toString("yyyy-MM-dd") + " " + t.toString("HH:mm:ss");
    }
};

TEST_F(Registration, OnlyTheRequiredBoxesRegisterAMaleInPatientAtTheTimeShown) {
    // The sample hospital already has patients, so the test checks the growth of the count, not
    // its value.
    const int masters = count("PATIENT_DATA.tbmaster");
    QString shownAdmission, shownDischarge;
    const QString idNum = registerWith([&](frmPatientDataEntry& w) {
        EXPECT_EQ(w.windowTitle(), "Patient Information Entry (NEW)");
        fillRequired(w);
        // Read before the click, while the pickers still belong to an open window; the strings
        // outlive it for the comparison with the stored row.
        shownAdmission = stored(w.dtpAdmitted->date(), w.dpAdmTime->time());
        shownDischarge = stored(w.dtpDischarge->date(), w.dpDcrTime->time());
        EXPECT_FALSE(testsupport::saveScreenshot(&w, "patient_registration").isEmpty());
        w.cmdAction[frmPatientDataEntry::kSave]->click();
    });
    ASSERT_FALSE(idNum.isEmpty());
    EXPECT_FALSE(idNum.endsWith("B"));
    EXPECT_FALSE(ui().anyShown());
    EXPECT_EQ(count("PATIENT_DATA.tbmaster"), masters + 1);
    const QString hospNum =
        scalar("SELECT HospNum FROM PATIENT_DATA.tbpatient WHERE IdNum = ?", {idNum});
    // 1970-01-01 and M are what an untouched window saves. The last name is read back with a space
    // after it, so the expected text has one too.
    EXPECT_EQ(rows("SELECT LastName, FirstName, BirthDate, Sex, Barangay, ZipCode FROM "
                   "PATIENT_DATA.tbmaster WHERE HospNum = ?",
                   {hospNum}),
              QStringList{"BALAGTAS |FRANCISCO|1970-01-01 00:00:00|M|SAN JOSE|4027"});
    // The stored moment is the one the pickers showed, not midnight.
    EXPECT_EQ(rows("SELECT AdmDate, DcrDate FROM PATIENT_DATA.tbpatient WHERE IdNum = ?", {idNum}),
              QStringList{shownAdmission + "|" + shownDischarge});
    // The clock is read after the save, so a window filled at 10:00:00 and checked at 10:00:03
    // differs by 3 seconds; up to 60 leaves room for a slow run.
    const QDateTime now = platform::os::now();
    EXPECT_LE(std::abs(QDateTime::fromString(shownAdmission, "yyyy-MM-dd HH:mm:ss").secsTo(now)),
              60);
}

TEST_F(Registration, AnOutPatientGetsANumberEndingInBAndChangedTimesAreKept) {
    const QString idNum = registerWith([&](frmPatientDataEntry& w) {
        fillRequired(w);
        // This option sends the admission to tbOutPatient instead of tbpatient, which is why the
        // query below reads another table than the in-patient test.
        w.optPatientType[1]->setChecked(true);
        w.dtpAdmitted->setDate(QDate(2026, 3, 2));
        w.dpAdmTime->setTime(QTime(14, 30, 5));
        w.dtpDischarge->setDate(QDate(2026, 3, 1));  // before the admission: saved as entered
        w.dpDcrTime->setTime(QTime(9, 0, 0));
        w.cmdAction[frmPatientDataEntry::kSave]->click();
    });
    ASSERT_TRUE(idNum.endsWith("B")) << idNum.toStdString();
    EXPECT_EQ(
        rows("SELECT AdmDate, DcrDate FROM PATIENT_DATA.tbOutPatient WHERE IdNum = ?", {idNum}),
        QStringList{"2026-03-02 14:30:05|2026-03-01 09:00:00"});
}

TEST_F(Registration, APickedPatientKeepsTheMasterRowAndItsPin) {
    // The database holds the name with a backquote where the window shows an apostrophe. The cast
    // orders the numbers by value, since as text "10" would come before "9".
    const QString hospNum = scalar(
        "SELECT HospNum FROM PATIENT_DATA.tbmaster WHERE LastName LIKE 'O`NEIL%' AND "
        "BirthDate IS NOT NULL ORDER BY CAST(HospNum AS INTEGER) LIMIT 1");
    // Gives the row a known PIN and a ZIP code the fake table can resolve, so the later checks
    // have fixed values to meet.
    conn->Execute(
        "UPDATE PATIENT_DATA.tbmaster SET Own_PHICMemberNumber = '190077778888', "
        "ZipCode = '1100' WHERE HospNum = ?",
        {hospNum});
    const QString before =
        rows(
            "SELECT LastName, FirstName, MiddleName, BirthDate, Sex FROM PATIENT_DATA.tbmaster "
            "WHERE HospNum = ?",
            {hospNum})
            .join(";");
    const int masters = count("PATIENT_DATA.tbmaster");
    // Set up before registration opens, because the list is opened from inside the registration
    // callback by the click on cmdFindPatient.
    testsupport::whenOpened<frmPatientList>(sandbox, [&](frmPatientList& l) {
        l.txtPatInfo[0]->setText("O'NEIL");
        l.cmdAction[frmPatientList::kSearch]->click();
        // Several patients can match the name, so the row is chosen by hospital number in column
        // 1. Rows count from 1 up to and including lookupRowCount.
        for (int r = 1; r <= l.grdPatientList->lookupRowCount(); ++r)
            if (l.grdPatientList->TextMatrix(r, 1) == hospNum) l.grdPatientList->setRow(r);
        l.cmdAction[frmPatientList::kSelect]->click();
    });
    const QString idNum = registerWith([&](frmPatientDataEntry& w) {
        w.cmdFindPatient->click();
        EXPECT_EQ(w.Patient.HospNum, hospNum);
        EXPECT_TRUE(w.txtPatInfo[0]->text().startsWith("O'NEIL"));
        EXPECT_EQ(w.txtPatInfo[6]->text(), "1100");
        EXPECT_EQ(w.txtPatInfo[7]->text(), "QUEZON CITY");  // the look-up ran
        EXPECT_EQ(w.txtPatInfo[9]->text(), "");
        // Names, sex and birth date changed on screen are not written to the master.
        w.txtPatInfo[1]->setText("CHANGED");
        // Flips between the first two entries, so the sex on screen differs from the master row
        // whichever the picked patient has.
        w.cmbPatGender->setCurrentIndex(w.cmbPatGender->currentIndex() == 0 ? 1 : 0);
        w.dtpPatBirthDate->setDate(QDate(2001, 2, 3));
        w.cmdAction[frmPatientDataEntry::kSave]->click();
    });
    ASSERT_FALSE(idNum.isEmpty());
    // A picked patient gains an admission but no second master row; the next check ties that
    // admission to the existing hospital number.
    EXPECT_EQ(count("PATIENT_DATA.tbmaster"), masters);
    EXPECT_EQ(scalar("SELECT HospNum FROM PATIENT_DATA.tbpatient WHERE IdNum = ?", {idNum}),
              hospNum);
    EXPECT_EQ(rows("SELECT LastName, FirstName, MiddleName, BirthDate, Sex FROM "
                   "PATIENT_DATA.tbmaster WHERE HospNum = ?",
                   {hospNum})
                  .join(";"),
              before);
    EXPECT_EQ(scalar("SELECT Own_PHICMemberNumber FROM PATIENT_DATA.tbmaster WHERE HospNum = ?",
                     {hospNum}),
              "190077778888");

    // A cancelled list changes nothing.
    frmPatientDataEntry& w = loaded();
    testsupport::whenOpened<frmPatientList>(
        sandbox, [](frmPatientList& l) { l.cmdAction[frmPatientList::kCancel]->click(); });
    // A copy, not a reference, so that it still holds the earlier state when compared after the
    // list closes.
    const eclaims::PatientInfo untouched = w.Patient;
    w.cmdFindPatient->click();
    EXPECT_EQ(w.Patient, untouched);
    EXPECT_EQ(w.txtPatInfo[0]->text(), "");
}

TEST_F(Registration, AFailedSaveKeepsNothingAndTheNextSaveRegistersWhole) {
    const int masters = count("PATIENT_DATA.tbmaster");
    const int admissions = count("PATIENT_DATA.tbpatient");
    // The expected result is an empty string, so starting from another text tells a failed save
    // apart from a callback that never ran.
    QString afterFailure = "unset";
    bool stayedOpen = false;
    const QString idNum = registerWith([&](frmPatientDataEntry& w) {
        fillRequired(w);
        // Aims the failure at the in-patient admission insert. The unchanged master count below
        // shows that no patient is left behind without an admission.
        conn->InjectFailure("INSERT INTO PATIENT_DATA.tbpatient (", "disk I/O error");
        w.cmdAction[frmPatientDataEntry::kSave]->click();
        // Lifts the failure inside the same callback, so the second click saves from the very
        // window that failed.
        conn->InjectFailure({});
        afterFailure = w.idNum();
        stayedOpen = w.isVisible();
        EXPECT_EQ(count("PATIENT_DATA.tbmaster"), masters);
        // A hospital number left here would resemble a picked patient, for whom no master row is
        // added, and the next save needs one.
        EXPECT_EQ(w.Patient.HospNum, "");
        EXPECT_EQ(w.txtPatInfo[0]->text(), "BALAGTAS");
        w.cmdAction[frmPatientDataEntry::kSave]->click();
    });
    // Two clicks give one message: the first save warns and the second is silent. The size is
    // asserted first because last() needs an entry.
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().title, "WARNING");
    EXPECT_TRUE(ui().last().text.contains("disk I/O error"));
    EXPECT_EQ(afterFailure, "");
    EXPECT_TRUE(stayedOpen);
    ASSERT_FALSE(idNum.isEmpty());
    EXPECT_EQ(count("PATIENT_DATA.tbmaster"), masters + 1);
    EXPECT_EQ(count("PATIENT_DATA.tbpatient"), admissions + 1);

    // A failed save, then Cancel: no admission number.
    EXPECT_EQ(registerWith([&](frmPatientDataEntry& w) {
                  fillRequired(w);
                  conn->InjectFailure("INSERT INTO PATIENT_DATA.tbpatient (", "disk I/O error");
                  w.cmdAction[frmPatientDataEntry::kSave]->click();
                  conn->InjectFailure({});
                  // The failed save leaves the window open, so Cancel is what ends it and lets the
                  // opener return.
                  w.cmdAction[frmPatientDataEntry::kCancel]->click();
              }),
              "");
}

TEST_F(Registration, AnEmptyRequiredBoxTakesTheFocusWithoutAMessage) {
    const int masters = count("PATIENT_DATA.tbmaster");
    frmPatientDataEntry& w = loaded();
    // Qt reports a focus widget only for the active window, so the window must be shown and active
    // before focus is checked.
    testsupport::showActive(w);
    fillRequired(w);
    for (int box : {0, 1, 5, 6}) {
        const QString kept = w.txtPatInfo[size_t(box)]->text();
        w.txtPatInfo[size_t(box)]->clear();
        // Box 3 is not a required one; parking the focus there means that only the save can have
        // moved it to the empty box.
        w.txtPatInfo[3]->setFocus();
        w.cmdAction[frmPatientDataEntry::kSave]->click();
        EXPECT_EQ(QApplication::focusWidget(), w.txtPatInfo[size_t(box)]) << box;
        // Put back before the next round, so exactly one required box is empty at each save.
        w.txtPatInfo[size_t(box)]->setText(kept);
    }
    EXPECT_FALSE(ui().anyShown());
    EXPECT_EQ(w.idNum(), "");
    EXPECT_EQ(count("PATIENT_DATA.tbmaster"), masters);
}

TEST_F(Registration, TheZipLookUpAsksTheListOnlyForATextThatIsNoNumber) {
    frmPatientDataEntry& w = loaded();
    // Digits alone do not keep the list shut: 9999 is not in the table, so the list opens once.
    // Cancelling it then empties the code as well as town and province.
    const struct {
        const char* name;
        const char* typed;
        std::deque<QString> list;
        int listShown;
        QStringList boxes;
    } cases[] = {
        {"known code", "4027", {}, 0, {"4027", "CALAMBA CITY", "LAGUNA"}},
        {"letters open the list", "ABC", {"1100"}, 1, {"1100", "QUEZON CITY", "METRO MANILA"}},
        {"unknown code, then the list cancelled", "9999", {}, 1, {"", "", ""}},
        {"unknown code, then a known one", "9999", {"4027"}, 1, {"4027", "CALAMBA CITY", "LAGUNA"}},
    };
    for (const auto& c : cases) {
        // Clears the previous case's result, so a town or province found afterwards comes from
        // this look-up.
        for (int i : {6, 7, 8}) w.txtPatInfo[size_t(i)]->clear();
        zipList->shown = 0;
        zipList->answers = c.list;
        w.txtPatInfo[6]->setText(c.typed);
        w.cmdZipCode->click();
        EXPECT_EQ(zipList->shown, c.listShown) << c.name;
        // The extra parentheses keep the commas of the braced list from being read as separate
        // macro arguments.
        EXPECT_EQ((QStringList{w.txtPatInfo[6]->text(), w.txtPatInfo[7]->text(),
                               w.txtPatInfo[8]->text()}),
                  c.boxes)
            << c.name;
        EXPECT_EQ(w.Patient.Patient.Address.ZipCode, c.boxes[0]) << c.name;
    }
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(Registration, CancelAndTheCloseBoxGiveNoAdmission) {
    const int masters = count("PATIENT_DATA.tbmaster");
    for (bool closeBox : {false, true}) {
        EXPECT_EQ(registerWith([&](frmPatientDataEntry& w) {
                      // With the required boxes filled a save would succeed, so the missing
                      // admission is due to the way the window was left.
                      fillRequired(w);
                      if (closeBox)
                          w.close();
                      else
                          w.cmdAction[frmPatientDataEntry::kCancel]->click();
                  }),
                  "");
    }
    EXPECT_EQ(count("PATIENT_DATA.tbmaster"), masters);
}

TEST_F(Registration, EligibilityWithoutAnAdmissionOpensForTheNewOneAndNotAfterCancel) {
    eclaims::clsEClaims module;
    QStringList checked;
    // Both callbacks are set before the module runs, since registration and then the check open
    // within the one call. Clicking cmdExit lets that call return.
    testsupport::whenOpened<eclaims::frmEligibilityCheck>(sandbox,
                                                          [&](eclaims::frmEligibilityCheck& e) {
                                                              checked << e.IdNumber;
                                                              e.cmdExit->click();
                                                          });
    QString created;
    testsupport::whenOpened<frmPatientDataEntry>(sandbox, [&](frmPatientDataEntry& w) {
        fillRequired(w);
        w.cmdAction[frmPatientDataEntry::kSave]->click();
        created = w.idNum();
    });
    module.OpenEligibilityCheck();
    ASSERT_FALSE(created.isEmpty());
    EXPECT_EQ(checked, QStringList{created});

    testsupport::whenOpened<frmPatientDataEntry>(sandbox, [](frmPatientDataEntry& w) {
        w.cmdAction[frmPatientDataEntry::kCancel]->click();
    });
    module.OpenEligibilityCheck();
    // The check's callback adds an entry at each opening, so a list still holding one shows that
    // the cancelled registration opened no check.
    EXPECT_EQ(checked.size(), 1);
}

}  // namespace
