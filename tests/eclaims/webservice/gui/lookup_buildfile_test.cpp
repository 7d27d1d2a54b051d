// The doctors' build-file window over a copy of the sample hospital: the doctor list and its
// names, taking a doctor by double-click, the accreditation number brought up to date through
// the accreditation-number window (on the row of the doctor it was asked for), and the search
// box's hint.

#include <gtest/gtest.h>

#include <QTest>

#include "eclaims/webservice/gui/lookup_fixture.h"
#include "host/app/host_objects.h"
#include "host/app/open_hospital.h"

namespace {

using eclaims::DoctorInfo;
using eclaims::FlexGrid;
using eclaims::frmBuildFileDoctor;
using testsupport::FakeComponent;
using testsupport::HospitalFixture;
using testsupport::rowTexts;
using testsupport::whenOpened;
using Build = frmBuildFileDoctor;
using Pan = eclaims::PersonNumberWindow;
// Checks the doctors' window against a real database copy and a fake gateway. SetUp swaps the
// sample doctors for four known rows; Load fills the grid from them, a double-click moves a row
// into the boxes and turns Sync on, and Sync opens the number window, whose result goes to the
// box, the table and the grid. That second window is modal, so its script must be registered with
// whenOpened before Sync is pressed. The windows are shared instances, which TearDown releases so
// that no state reaches the next test.
constexpr Pan::Use kPan = Pan::Use::DoctorPan;

struct BuildFileWindow : testsupport::HospitalFixture {
    std::shared_ptr<FakeComponent> gateway =
        std::make_shared<FakeComponent>("QueltaElectronicClaims");
    std::unique_ptr<components::ScopedProgId> gatewayProgId;
    int sampleActiveDoctors = 0;

    void SetUp() override {
        HospitalFixture::SetUp();
        components::registerGateway();
        // Registered after the standard gateway, so that the name leads to the fake for as long as
        // this object lives.
        gatewayProgId = std::make_unique<components::ScopedProgId>("QueltaElectronicClaims",
                                                                   [this] { return gateway; });
        eclaims::gServiceCredentials = {"WS_USER", "ws secret", "300571"};
        gateway->answer("GetDoctorPAN", "9999-8888777-6");

        // Counted before the delete below, because the first test compares it with an untouched
        // second copy of the hospital.
        sampleActiveDoctors = count("BUILD_FILE.tbCoDoctor", "Status = 'A'");
        conn->Execute("DELETE FROM BUILD_FILE.tbCoDoctor");
        // Each row covers its own case. 9001 has a suffix within the last name and dashes in both
        // numbers, 9002 has NULL for number and birthday, 9003 has an empty number and a bare date
        // mask, and 9004 is inactive, so it must stay out of the list although its last name
        // matches a search.
        addDoctor("9001", "SANTOS JR.", "RICARDO", "LIM", "123-456-789-000", "1234-5678901-2",
                  "1970-04-12 00:00:00");
        addDoctor("9002", "CRUZ", "ELENA", "TAN", "234567890000", QVariant(), QVariant());
        addDoctor("9003", "CRUZADO", "MARK", "UY", "345678901000", "", "/  /");
        addDoctor("9004", "CRUZ", "RETIRED", "X", "1", "1", QVariant(), "I");
    }
    void TearDown() override {
        // The windows go first, while the hospital they work on is still open; the fake gateway's
        // registration is given up last.
        testsupport::releaseLookupWindows();
        HospitalFixture::TearDown();
        gatewayProgId.reset();
    }
    void addDoctor(const QString& id, const QString& last, const QString& first,
                   const QString& middle, const QString& tin, const QVariant& pan,
                   const QVariant& birthday, const QString& status = "A") {
        conn->Execute(
            "INSERT INTO BUILD_FILE.tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, "
            "TaxNumber, PhilHealthNum, Birthday, Status) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {id, last, first, middle, tin, pan, birthday, status});
    }
    // Reads the table itself, so a test can compare what was stored with what the grid shows. A
    // NULL comes back as "<null>", which keeps it apart from an empty text.
    QString storedNumber(const QString& id) {
        return scalar("SELECT PhilHealthNum FROM BUILD_FILE.tbCoDoctor WHERE DoctorID = ?", {id});
    }

    Build& window() { return Build::instance(); }
    FlexGrid& grid() { return *window().grdDoctorsList; }
    // The grid row listing the doctor id; 0 when none does.
    int rowOf(const QString& id) {
        // Row 0 is the header, so the search starts at 1 and 0 is free to mean that the doctor is
        // not listed.
        for (int r = 1; r < grid().Rows(); ++r)
            if (grid().TextMatrix(r, 1) == id) return r;
        return 0;
    }
    // Makes the row current and then calls the double-click handler directly, because the handler
    // works on the current row.
    void take(const QString& id) {
        grid().setRow(rowOf(id));
        window().grdDoctorsList_DblClick();
    }
    QStringList boxes() {
        QStringList out;
        for (QLineEdit* b : window().txtDocInfo) out << b->text();
        return out;
    }
    // Both flags are switched on together. With them off the suffix stays part of the last name,
    // which the Sync test relies on when it expects "SANTOS JR.".
    void withSuffixes() { eclaims::gSuffixForPatient = eclaims::gPatientHasSuffix = true; }
};

TEST_F(BuildFileWindow, TheListShowsActiveDoctorsByLastNameWithTheirNumbers) {
    // The sample hospital's own doctors first.
    {
        testsupport::TempDir other;
        host::freshHospitalCopy(other.path());
        eclaims::gQueltaUser = host::openHospital(other.path()).user;
        window().Load();
        // The list stops at 100 doctors: 150 active ones would give 100 rows, 40 would give 40.
        EXPECT_EQ(grid().lookupRowCount(), std::min(sampleActiveDoctors, 100));
        // Released before the user is switched back, so the next Load starts with a new window on
        // the fixture's own hospital.
        Build::release();
        eclaims::gQueltaUser = hospital.user;
    }

    // Has to come before Load, since the names are split while the list is being filled.
    withSuffixes();
    window().Load();
    EXPECT_EQ(rowTexts(grid(), 0, 0, 3),
              (QStringList{"", "DoctorId", "Accreditation#", "Doctor's Name"}));
    EXPECT_TRUE(grid().isColumnHidden(1));
    ASSERT_EQ(grid().Rows(), 5) << "three active doctors and the blank row";
    // The stored 1234-5678901-2 is listed without its dashes, and the name column still shows the
    // suffix.
    EXPECT_EQ(rowTexts(grid(), rowOf("9001"), 0, 3),
              (QStringList{"", "9001", "123456789012", "SANTOS JR., RICARDO LIM"}));
    // A NULL number is listed as empty text.
    EXPECT_EQ(rowTexts(grid(), rowOf("9002"), 2, 3), (QStringList{"", "CRUZ, ELENA TAN"}));
    EXPECT_EQ(rowTexts(grid(), 4, 0, 3), (QStringList{"", "", "", ""}));
    // The fill split the suffix off the stored last name.
    for (const DoctorInfo& d : window().doctorList()) {
        if (d.DoctorId == "9001") {
            EXPECT_EQ(d.Doctor.LastName, "SANTOS");
        }
    }

    // The search matches the start of the last name, ignoring case and surrounding blanks: "cruz"
    // finds CRUZ and CRUZADO, while "  CRUZA " finds CRUZADO alone. The inactive CRUZ turns up in
    // neither.
    const struct {
        const char* text;
        QStringList ids;
    } searches[] = {{"cruz", {"9002", "9003"}}, {"  CRUZA ", {"9003"}}, {"NOBODY", {}}};
    for (const auto& s : searches) {
        window().txtSearch->setText(s.text);
        window().cmdFetch->click();
        QStringList ids;
        // The loop stops one row short, so the trailing blank row does not add an empty id.
        for (int r = 1; r < grid().Rows() - 1; ++r) ids << grid().TextMatrix(r, 1);
        ids.sort();
        EXPECT_EQ(ids, s.ids) << s.text;
        // Two rows are there whatever is found, the header and the blank one, so two hits give
        // four rows and none gives two.
        EXPECT_EQ(grid().Rows(), int(s.ids.size()) + 2) << s.text;
    }
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(BuildFileWindow, ADoubleClickTakesTheDoctorAndEnablesSync) {
    withSuffixes();
    window().Load();
    EXPECT_FALSE(window().cmdAction[Build::kSync]->isEnabled());

    take("9001");
    // The tax number loses its dashes as well: 123-456-789-000 is shown as 123456789000.
    EXPECT_EQ(boxes(),
              (QStringList{"123456789012", "SANTOS", "RICARDO", "LIM", "", "123456789000"}));
    EXPECT_EQ(window().dtpDocBirthDate->date(), QDate(1970, 4, 12));
    EXPECT_EQ(window().currentDoctor().DoctorId, "9001");
    // The doctor record holds the date as month/day/year text, while the picker holds a real date;
    // both come from the stored 1970-04-12.
    EXPECT_EQ(window().currentDoctor().Doctor.BirthDate, "04/12/1970");
    EXPECT_TRUE(window().cmdAction[Build::kSync]->isEnabled());
    for (QLineEdit* b : window().txtDocInfo) EXPECT_FALSE(b->isEnabled()) << "display only";

    // A blank birth date, stored as NULL or as the date mask, is 1 January 1970.
    for (const char* id : {"9002", "9003"}) {
        take(id);
        EXPECT_EQ(window().currentDoctor().Doctor.BirthDate, "01/01/1970") << id;
        EXPECT_EQ(window().dtpDocBirthDate->date(), QDate(1970, 1, 1)) << id;
    }

    // The trailing blank row names no doctor: the boxes keep the doctor taken before.
    const QStringList before = boxes();
    grid().setRow(grid().Rows() - 1);
    window().grdDoctorsList_DblClick();
    EXPECT_EQ(boxes(), before);
    EXPECT_EQ(window().currentDoctor().DoctorId, "9003");

    // A refresh keeps the doctor taken, and a picked birth date is what the doctor holds.
    window().RefreshDoctors();
    EXPECT_EQ(boxes(), before);
    window().dtpDocBirthDate->setDate(QDate(1985, 2, 2));
    // The picker writes back into the current doctor, in the same text form as a date read from
    // the table.
    EXPECT_EQ(window().currentDoctor().Doctor.BirthDate, "02/02/1985");
}

TEST_F(BuildFileWindow, SyncStoresTheNumberForTheDoctorItWasAskedForAndShowsItOnTheirRow) {
    window().Load();
    take("9001");
    DoctorInfo handed;
    // The script runs while the click on Sync below is still waiting for the number window. It
    // copies the doctor before pressing Get, so the checks see what the list handed over and not
    // what the gateway changed.
    whenOpened<Pan>(sandbox, "frmDocAccredicationNumberUtility", [&](Pan& w) {
        handed = w.GetDoctorInfo();
        w.cmdGet->click();
    });
    // The list's current row has moved on to another doctor since the double-click.
    grid().setRow(rowOf("9002"));
    window().cmdAction[Build::kSync]->click();

    EXPECT_EQ(handed.DoctorId, "9001");
    EXPECT_EQ(handed.TaxNumber, "123456789000");
    EXPECT_EQ(handed.Doctor.LastName, "SANTOS JR.") << "the suffix flag is off";
    EXPECT_EQ(handed.Doctor.BirthDate, "04/12/1970");
    // The gateway's answer 9999-8888777-6 loses its dashes once, and the same twelve digits must
    // reach the box, the table and the grid row.
    EXPECT_EQ(window().txtDocInfo[Build::kAccreditation]->text(), "999988887776");
    EXPECT_EQ(storedNumber("9001"), "999988887776");
    EXPECT_EQ(grid().TextMatrix(rowOf("9001"), 2), "999988887776");
    EXPECT_EQ(grid().TextMatrix(rowOf("9002"), 2), "") << "not the row that happened to be current";
    // Still NULL and not empty, which shows that no update touched this doctor.
    EXPECT_EQ(storedNumber("9002"), "<null>");
    EXPECT_FALSE(Pan::exists(kPan)) << "released after the sync";
    EXPECT_TRUE(window().cmdAction[Build::kSync]->isEnabled());
}

TEST_F(BuildFileWindow, ACancelledSyncChangesNothingTheCloseBoxStoresTheNumberAsHanded) {
    window().Load();
    take("9001");
    whenOpened<Pan>(sandbox, "frmDocAccredicationNumberUtility",
                    [](Pan& w) { w.cmdCancel->click(); });
    window().cmdAction_Click(Build::kSync);
    EXPECT_EQ(window().txtDocInfo[Build::kAccreditation]->text(), "123456789012");
    // The dashes are still there, so nothing was written: a store would have left the number
    // without them, as the close box does next.
    EXPECT_EQ(storedNumber("9001"), "1234-5678901-2");

    whenOpened<Pan>(sandbox, "frmDocAccredicationNumberUtility", [](Pan& w) { w.close(); });
    window().cmdAction_Click(Build::kSync);
    EXPECT_EQ(storedNumber("9001"), "123456789012") << "stored again, as the list holds it";
    EXPECT_EQ(grid().TextMatrix(rowOf("9001"), 2), "123456789012");

    // A doctor without a number whose window is closed: nothing to store.
    take("9003");
    window().cmdAction_Click(Build::kSync);
    EXPECT_EQ(storedNumber("9003"), "");
    // Neither script pressed Get, so the numbers seen in this test came from the list and not from
    // the gateway.
    EXPECT_FALSE(gateway->members().contains("GetDoctorPAN"));
}

TEST_F(BuildFileWindow, ASyncBeforeAnyDoctorStoresNothingAndWritesNoRow) {
    window().Load();
    grid().setRow(grid().Rows() - 1);
    window().grdDoctorsList_DblClick();  // the blank row: Sync on, no doctor
    ASSERT_TRUE(window().cmdAction[Build::kSync]->isEnabled());
    DoctorInfo handed;
    // A marker that the script must overwrite. Without it the comparison with an empty DoctorInfo
    // would also pass if the window had never opened.
    handed.DoctorId = "unset";
    whenOpened<Pan>(sandbox, "frmDocAccredicationNumberUtility", [&](Pan& w) {
        handed = w.GetDoctorInfo();
        // No doctor was handed over, so the script types in the details itself before it asks for
        // the number.
        w.txtInfo[Pan::kDoctorTin]->setText("1");
        w.txtInfo[Pan::kDoctorLastName]->setText("X");
        w.txtInfo[Pan::kDoctorFirstName]->setText("Y");
        w.txtInfo[Pan::kDoctorMiddleName]->setText("Z");
        w.cmdGet_Click();
    });
    window().cmdAction_Click(Build::kSync);
    EXPECT_EQ(handed, DoctorInfo{});
    // The number is shown in the box even though there is no doctor id to store it under; the
    // checks after this one make sure it went no further.
    EXPECT_EQ(window().txtDocInfo[Build::kAccreditation]->text(), "999988887776");
    EXPECT_EQ(count("BUILD_FILE.tbCoDoctor", "PhilHealthNum = '999988887776'"), 0);
    for (int r = 1; r < grid().Rows(); ++r) EXPECT_NE(grid().TextMatrix(r, 2), "999988887776");
    EXPECT_EQ(grid().TextMatrix(grid().Rows() - 1, 2), "") << "the blank row stays blank";
}

TEST_F(BuildFileWindow, TheSearchBoxShowsItsHintUntilAKeyIsTyped) {
    // The hint is compared character by character, and the mark in it is character 0x60, the grave
    // accent, not an apostrophe.
    const QString hint = QString("(Doctor") + QChar(0x60) + "s Last Name)";
    window().Load();
    // Focus and key events need a window that is shown and active, which Load alone does not
    // provide.
    testsupport::showActive(window());
    EXPECT_EQ(QApplication::focusWidget(), window().txtSearch) << "first in the tab order";
    EXPECT_EQ(window().txtSearch->text(), hint);
    EXPECT_EQ(window().txtSearch->toolTip(), hint);
    EXPECT_TRUE(window().isShowingSearchHint());
    EXPECT_NE(window().txtSearch->palette().color(QPalette::Text), QColor(Qt::black));

    // The fetch button searches the hint itself, which no doctor is called.
    window().cmdFetch_Click();
    // Only the header and the blank row are left.
    EXPECT_EQ(grid().Rows(), 2);

    // A click puts the caret at the start; Enter clears the hint and lists every doctor.
    QTest::mouseClick(window().txtSearch, Qt::LeftButton, {}, QPoint(40, 5));
    // Lets queued events run first, so that the caret is read where it finally rests.
    QCoreApplication::processEvents();
    EXPECT_EQ(window().txtSearch->cursorPosition(), 0);
    EXPECT_FALSE(window().txtSearch->hasSelectedText());
    QTest::keyClick(window().txtSearch, Qt::Key_Return);
    EXPECT_EQ(window().txtSearch->text(), "");
    EXPECT_EQ(grid().lookupRowCount(), 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), window().cmdFetch) << "Enter also moves on";

    // Back in the empty box the hint returns; a typed key replaces it, upper-cased, in black.
    window().txtSearch->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window().isShowingSearchHint());
    // The keys go in as lower case on top of the hint. The exact text expected below shows that
    // the first key removed the whole hint and that none of it is left in front.
    QTest::keyClicks(window().txtSearch, "cruz");
    EXPECT_EQ(window().txtSearch->text(), "CRUZ");
    EXPECT_EQ(window().txtSearch->palette().color(QPalette::Text), QColor(Qt::black));
    QTest::keyClick(window().txtSearch, Qt::Key_Return);
    EXPECT_EQ(grid().lookupRowCount(), 2);
}

TEST_F(BuildFileWindow, CloseClosesTheWindow) {
    bool closed = false;
    whenOpened<Build>(sandbox, [&](Build& w) {
        w.cmdAction[Build::kClose]->click();
        // Noted inside the script because the window is released before Open returns, and it could
        // not be asked afterwards.
        closed = !w.isVisible();
    });
    Build::Open();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Build::exists());
}

TEST_F(BuildFileWindow, Screenshot) {
    withSuffixes();
    window().Load();
    take("9001");
    // An empty path means the picture was not saved. The picture itself is not compared with
    // anything.
    EXPECT_FALSE(testsupport::saveScreenshot(&window(), "lookup_buildfile").isEmpty());
}

}  // namespace
