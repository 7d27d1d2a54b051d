// The hospital and employer search windows: the input each search needs, the numbered rows of an
// answer, the online check, and the employer the employer window's opener reads back after
// Select, Cancel and the close box.

#include <gtest/gtest.h>

#include <QTest>

#include "eclaims/webservice/gui/lookup_fixture.h"

namespace {

using eclaims::EmployerInfo;
using eclaims::FlexGrid;
using eclaims::frmEmployerSearch;
using eclaims::frmSearchHospital;
using platform::ui::Icon;
using testsupport::answerXml;
using testsupport::LookupFixture;
using testsupport::rowTexts;
using testsupport::texts;
using testsupport::whenOpened;

// Works the hospital and employer search windows against scripted answers of two finds each. A
// test sets the gateway's answer, fills the boxes, calls the search handler and reads the grid,
// which holds a header, one row per find and a trailing blank row: two finds make four rows, none
// makes two. The windows are shared instances that keep their grid between searches, so tests
// clear the recorded calls and messages wherever a check is about the latest search alone. Tests
// of the openers act through whenOpened instead.
QVariant twoHospitals() {
    return answerXml("HospitalResponse", R"(<HospitalResponse>
  <Hospital AccreCode="H92000123" PMCCNo="100123" HospitalName="BAYANIHAN GENERAL HOSPITAL"/>
  <Hospital AccreCode="H92000456" PMCCNo="100456" HospitalName="SAN PABLO DISTRICT HOSPITAL"/>
</HospitalResponse>)");
}

// Number, name and address all differ between the two, so a test can tell which row was chosen.
QVariant twoEmployers() {
    return answerXml("EmployersResponse", R"(<EmployersResponse AsOf="03-20-2025">
  <Employer PEN="200000000011" Name="MABUHAY FOODS CORPORATION" Address="123 RIZAL ST, MANILA"/>
  <Employer PEN="200000000022" Name="MABUHAY SHIPPING INC." Address="PIER 4, CEBU CITY"/>
</EmployersResponse>)");
}

// ---- hospitals ---------------------------------------------------------------------------

struct HospitalWindow : LookupFixture {
    // Tests use the shared instance directly, without its opener, and the fixture's TearDown
    // releases it.
    frmSearchHospital& window() { return frmSearchHospital::instance(); }
    FlexGrid& grid() { return *window().grdHospitalList; }
    // Calls the click handler itself, so the window need not be shown or active for a search.
    void search(const QString& name) {
        window().txtFacility->setText(name);
        window().cmdSearchHospital_Click();
    }
};

TEST_F(HospitalWindow, ANameIsSearchedAsTypedAndEachHospitalIsANumberedRow) {
    gateway->answer("SearchHospital", twoHospitals());
    // Two blanks in front and one behind reach the gateway untouched; the name is not trimmed on
    // the way.
    search("  BAYANIHAN ");
    EXPECT_EQ(texts(gateway->argsOf("SearchHospital")).mid(3), (QStringList{"  BAYANIHAN "}));
    ASSERT_EQ(grid().Rows(), 4);
    EXPECT_EQ(rowTexts(grid(), 0, 0, 3),
              (QStringList{"", "Accreditation #", "PMCC", "Name of Hospital"}));
    EXPECT_EQ(rowTexts(grid(), 1, 0, 3),
              (QStringList{"1", "H92000123", "100123", "BAYANIHAN GENERAL HOSPITAL"}));
    EXPECT_EQ(rowTexts(grid(), 2, 0, 3),
              (QStringList{"2", "H92000456", "100456", "SAN PABLO DISTRICT HOSPITAL"}));
    // The trailing row is blank in the number column too.
    EXPECT_EQ(rowTexts(grid(), 3, 0, 3), (QStringList{"", "", "", ""}));
    EXPECT_EQ(grid().colWidth(3), 6000);
    EXPECT_FALSE(ui().anyShown());

    // A name of blanks is not searched and leaves the grid as it was.
    gateway->calls.clear();
    search("   ");
    EXPECT_FALSE(asked("SearchHospital"));
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().text, "Please enter Name of Hospital.");
    EXPECT_EQ(ui().last().icon, Icon::Information);
    // The grid still has its four rows; this count leaves out the header and the trailing blank
    // row.
    EXPECT_EQ(grid().lookupRowCount(), 2);

    // No hospital found, and a failed search: header and blank row, only the facade reports.
    ui().clear();
    gateway->answer("SearchHospital", answerXml("HospitalResponse", "<HospitalResponse/>"));
    search("NOWHERE");
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_FALSE(ui().anyShown());
    // Fills the grid again first, so the two rows after the failure prove that it was cleared and
    // not merely left empty.
    gateway->answer("SearchHospital", twoHospitals());
    search("BAYANIHAN");
    gateway->fail("SearchHospital", "Timed out.");
    search("BAYANIHAN");
    EXPECT_EQ(grid().Rows(), 2);
    // The messages were cleared before three searches, one without finds, one good and one
    // failing, so just the failure reported anything.
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().text, "Timed out.");
}

TEST_F(HospitalWindow, OfflineTheGridIsClearedAndNothingIsAsked) {
    gateway->answer("SearchHospital", twoHospitals());
    // Puts two finds in the grid while the check is still off; otherwise there would be nothing to
    // see cleared.
    search("BAYANIHAN");
    onlineCheckOffline();
    // Forgets the first search's call, which would otherwise make the check below fail.
    gateway->calls.clear();
    search("BAYANIHAN");
    EXPECT_FALSE(asked("SearchHospital"));
    EXPECT_EQ(ui().last().text, testsupport::kOfflineMessage);
    EXPECT_EQ(grid().Rows(), 2);

    // With the probe answering, the same window and name search normally again, so being offline
    // leaves nothing behind.
    onlineCheckReachable();
    search("BAYANIHAN");
    EXPECT_EQ(grid().lookupRowCount(), 2);
}

TEST_F(HospitalWindow, TheNameIsUpperCasedAndCloseClosesTheWindow) {
    testsupport::showActive(window());
    window().txtFacility->setFocus();
    QTest::keyClicks(window().txtFacility, "san pablo");
    EXPECT_EQ(window().txtFacility->text(), "SAN PABLO");

    bool closed = false;
    whenOpened<frmSearchHospital>(sandbox, [&](frmSearchHospital& w) {
        w.cmdExit->click();
        closed = !w.isVisible();
    });
    frmSearchHospital::Open();
    EXPECT_TRUE(closed);
    // The instance that window() made earlier in this test is gone as well once the opener has
    // returned.
    EXPECT_FALSE(frmSearchHospital::exists());
}

TEST_F(HospitalWindow, Screenshot) {
    gateway->answer("SearchHospital", twoHospitals());
    search("BAYANIHAN");
    grid().setRow(2);
    EXPECT_FALSE(testsupport::saveScreenshot(&window(), "lookup_hospital").isEmpty());
}

// ---- employers ---------------------------------------------------------------------------

struct EmployerWindow : LookupFixture {
    frmEmployerSearch& window() { return frmEmployerSearch::instance(); }
    FlexGrid& grid() { return *window().grdEmployerList; }
    // The address appears in neither find, and the name is shorter than the one the scripts type,
    // so a returned record shows where each of its fields came from.
    const EmployerInfo given{"", "MABUHAY", "GIVEN ADDRESS"};
    // The record goes in before Load, which fills the boxes from it. Neither step searches.
    void load(const EmployerInfo& e) {
        window().SetEmployerInfo(e);
        window().Load();
    }
};

TEST_F(EmployerWindow, LoadShowsTheGivenEmployerAndSearchesNothing) {
    load({"200000000011", "MABUHAY FOODS", "X"});
    EXPECT_EQ(window().txtEmployerInfo[0]->text(), "200000000011");
    EXPECT_EQ(window().txtEmployerInfo[1]->text(), "MABUHAY FOODS");
    EXPECT_EQ(rowTexts(grid(), 0, 0, 3), (QStringList{"", "PEN", "Employer Name", "Address"}));
    // Header and blank row only: the grid is laid out before the first search.
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_FALSE(asked("SearchEmployer"));
}

TEST_F(EmployerWindow, WithoutAPenTheNameNeedsTenCharacters) {
    gateway->answer("SearchEmployer", twoEmployers());
    load({});
    // A PEN that is not blank lifts the rule on the name's length, which is why the last row
    // searches without a name. Length is counted untrimmed: two blanks, MABUHAY and one blank make
    // ten.
    const struct {
        QString pen, name;
        bool searched;
    } cases[] = {
        {"", "MABUHAY F", false},   // nine characters
        {" ", "MABUHAY F", false},  // a PEN of blanks is no PEN
        {"", "MABUHAY FO", true},   // ten
        {"", "  MABUHAY ", true},   // ten, counted with the blanks
        {"200000000011", "", true},
    };
    for (const auto& c : cases) {
        // Calls and messages are both cleared, so each pass is judged on its own search.
        gateway->calls.clear();
        ui().clear();
        window().txtEmployerInfo[0]->setText(c.pen);
        window().txtEmployerInfo[1]->setText(c.name);
        window().cmdSearchEmployer_Click();
        EXPECT_EQ(asked("SearchEmployer"), c.searched) << (c.pen + "/" + c.name).toStdString();
        // MABUHAY FO goes out as MABUHAY FO%, while an empty name stays empty and gets no
        // wildcard.
        if (c.searched) {
            // The facade sends the PEN and the name with its wildcard.
            EXPECT_EQ(texts(gateway->argsOf("SearchEmployer")).mid(3),
                      (QStringList{c.pen, c.name.isEmpty() ? "" : c.name + "%"}));
            EXPECT_FALSE(ui().anyShown());
        } else {
            ASSERT_EQ(ui().shown().size(), 1);
            EXPECT_EQ(ui().last().text, "At least 10 characters is required for Employer Name!");
            EXPECT_EQ(ui().last().icon, Icon::Information);
        }
    }
    // The last case did search, so the grid holds that answer.
    EXPECT_EQ(rowTexts(grid(), 2, 0, 3),
              (QStringList{"2", "200000000022", "MABUHAY SHIPPING INC.", "PIER 4, CEBU CITY"}));
    EXPECT_EQ(grid().Rows(), 4);
}

TEST_F(EmployerWindow, TheOpenerReadsTheChosenTheTypedOrAnEmptyEmployer) {
    gateway->answer("SearchEmployer", twoEmployers());
    const struct {
        const char* what;
        std::function<void(frmEmployerSearch&)> script;
        // What Open returns, whole: a chosen row replaces all three fields, Cancel empties them,
        // and the close box returns the typed name with the address that was given.
        EmployerInfo back;
        // Whether the script's own action closed the window, which is not so for the blank row.
        bool closes;
    } cases[] = {
        {"Select on the second row",
         [](frmEmployerSearch& w) {
             w.grdEmployerList->setRow(2);
             w.cmdSelect->click();
         },
         {"200000000022", "MABUHAY SHIPPING INC.", "PIER 4, CEBU CITY"},
         true},
        {"Select on the trailing blank row",
         [](frmEmployerSearch& w) {
             // Row 3 is the blank row after the two finds. Select there takes nothing and stays
             // open, and Open then returns the same record as after the close box.
             w.grdEmployerList->setRow(3);
             w.cmdSelect_Click();
         },
         {"", "MABUHAY FOODS", "GIVEN ADDRESS"},
         false},
        {"Cancel", [](frmEmployerSearch& w) { w.cmdExit->click(); }, {"", "", ""}, true},
        {"the close box",
         [](frmEmployerSearch& w) { w.close(); },
         {"", "MABUHAY FOODS", "GIVEN ADDRESS"},
         true},
    };
    for (const auto& c : cases) {
        bool closed = false;
        whenOpened<frmEmployerSearch>(sandbox, [&](frmEmployerSearch& w) {
            // With no PEN given, the name must reach ten characters: the given MABUHAY has seven
            // and would be refused, MABUHAY FOODS has thirteen.
            w.txtEmployerInfo[1]->setText("MABUHAY FOODS");
            w.cmdSearchEmployer_Click();
            // A failed ASSERT leaves just this lambda, so the case's script would not run and
            // closed would stay false.
            ASSERT_EQ(w.grdEmployerList->lookupRowCount(), 2);
            c.script(w);
            // Read before Open returns, since the window is released by then.
            closed = !w.isVisible();
        });
        EXPECT_EQ(frmEmployerSearch::Open(given), c.back) << c.what;
        EXPECT_EQ(closed, c.closes) << c.what;
        EXPECT_FALSE(frmEmployerSearch::exists()) << c.what << ": released";
    }
}

TEST_F(EmployerWindow, OfflineTheGridIsClearedAndNothingIsAsked) {
    gateway->answer("SearchEmployer", twoEmployers());
    // A PEN alone is enough to search, so the name can stay empty.
    load({"200000000011", "", ""});
    window().cmdSearchEmployer_Click();
    ASSERT_EQ(grid().lookupRowCount(), 2);
    onlineCheckOffline();
    // Without this the successful search above would still count as a question asked.
    gateway->calls.clear();
    window().cmdSearchEmployer_Click();
    EXPECT_FALSE(asked("SearchEmployer"));
    EXPECT_EQ(ui().last().text, testsupport::kOfflineMessage);
    EXPECT_EQ(grid().Rows(), 2);
}

TEST_F(EmployerWindow, ThePenTakesDigitsAndPointsTheNameIsUpperCasedEnterMovesOnOrPresses) {
    load({});
    testsupport::showActive(window());
    window().txtEmployerInfo[1]->setFocus();
    // Only the case changes in the name box; the dash and the digit are kept.
    QTest::keyClicks(window().txtEmployerInfo[1], "mabuhay-1");
    EXPECT_EQ(window().txtEmployerInfo[1]->text(), "MABUHAY-1");
    QTest::keyClick(window().txtEmployerInfo[1], Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), window().cmdSearchEmployer);
    EXPECT_FALSE(asked("SearchEmployer")) << "Enter only moves the focus";

    window().txtEmployerInfo[0]->setFocus();
    // The dash and the letter are dropped, which leaves 2000.1.
    QTest::keyClicks(window().txtEmployerInfo[0], "20-0a0.1");
    EXPECT_EQ(window().txtEmployerInfo[0]->text(), "2000.1");
    // The address has no typed input here and stays empty, as it was loaded.
    EXPECT_EQ(window().GetEmployerInfo(), (EmployerInfo{"2000.1", "MABUHAY-1", ""}));

    // On the focused button Enter presses it.
    gateway->answer("SearchEmployer", twoEmployers());
    // The name MABUHAY-1 has nine characters, one too few on its own; the search goes through
    // because a PEN is filled in.
    window().cmdSearchEmployer->setFocus();
    QTest::keyClick(window().cmdSearchEmployer, Qt::Key_Return);
    EXPECT_TRUE(asked("SearchEmployer"));
    EXPECT_EQ(grid().lookupRowCount(), 2);
}

TEST_F(EmployerWindow, Screenshot) {
    gateway->answer("SearchEmployer", twoEmployers());
    // Thirteen characters in the name satisfy the length rule, so the search runs without a PEN
    // and fills the grid for the picture.
    load({"", "MABUHAY FOODS", ""});
    window().cmdSearchEmployer_Click();
    grid().setRow(1);
    EXPECT_FALSE(testsupport::saveScreenshot(&window(), "lookup_employer").isEmpty());
}

}  // namespace
