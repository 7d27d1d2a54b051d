// The patient search list over the sample hospital: who is listed, prefix matching, the
// apostrophe typed, Select on the blank row, and Cancel.

#include "eclaims/eligibility/gui/frmPatientList.h"
#include "eclaims/eligibility/gui/install.h"
#include "eclaims/hospitaldb/patients.h"
#include "eclaims/widgets/window_common.h"
#include "eligibility_fixture.h"

namespace {

using eclaims::frmPatientList;

// Runs the search window on a copy of the hospital data and compares its grid with direct queries
// on the same tables. SetUp installs the eligibility windows after the base fixture is ready, and
// TearDown releases the window before uninstalling them and closing the base. The list tests work
// on a window loaded without an opener, while the selection test goes through the opener and reads
// the patient it returns.
struct PatientList : testsupport::EligibilityWindowFixture {
    void SetUp() override {
        EligibilityWindowFixture::SetUp();
        eclaims::InstallEligibilityWindows();
    }
    void TearDown() override {
        frmPatientList::release();
        eclaims::UninstallEligibilityWindows();
        EligibilityWindowFixture::TearDown();
    }
    // Releasing first means that instance() gives a newly built window, so no search text or grid
    // rows carry over from an earlier use.
    frmPatientList& loaded() {
        frmPatientList::release();
        frmPatientList& w = frmPatientList::instance();
        w.Load();
        return w;
    }
    // Reads column 1 from row 1, because row 0 holds the headings, and stops at lookupRowCount()
    // to leave out the blank last row. Sorting here and in hospNumsWhere makes the comparison one
    // of content, not of order.
    QStringList hospNums(frmPatientList& w) {
        QStringList n;
        for (int r = 1; r <= w.grdPatientList->lookupRowCount(); ++r)
            n << w.grdPatientList->TextMatrix(r, 1);
        n.sort();
        return n;
    }
    QStringList hospNumsWhere(const QString& where) {
        QStringList n = rows("SELECT HospNum FROM PATIENT_DATA.tbmaster WHERE " + where);
        n.sort();
        return n;
    }
};

TEST_F(PatientList, OpeningListsEveryPatientWithABirthDateAndNoneWithout) {
    frmPatientList& w = loaded();
    EXPECT_EQ(w.windowTitle(), "Patient List");
    // Without a patient lacking a birth date in the data, the comparison below could not show that
    // such patients are left out.
    ASSERT_GT(count("PATIENT_DATA.tbmaster", "BirthDate IS NULL"), 0);
    EXPECT_EQ(hospNums(w), hospNumsWhere("BirthDate IS NOT NULL"));
    eclaims::FlexGrid& g = *w.grdPatientList;
    // The two extra rows are the heading row and the blank last row: three patients would give
    // five rows, with row 4 blank.
    EXPECT_EQ(g.Rows(), g.lookupRowCount() + 2);
    for (int c = 0; c < 5; ++c) EXPECT_EQ(g.TextMatrix(g.Rows() - 1, c), "");
    EXPECT_EQ(g.TextMatrix(1, 0), "1");
    EXPECT_EQ(g.TextMatrix(0, 3), "Date of Birth");
    EXPECT_FALSE(ui().anyShown());
    testsupport::showActive(w);
    EXPECT_FALSE(testsupport::saveScreenshot(&w, "patient_list").isEmpty());
}

TEST_F(PatientList, ThreeLettersMatchTheBeginningOfALastNameOnly) {
    frmPatientList& w = loaded();
    // A last name with CRU in its middle must exist, since a search matching anywhere in the name
    // would list it and break the equality below.
    ASSERT_GT(count("PATIENT_DATA.tbmaster", "LastName LIKE 'DELA CRUZ%'"), 0);
    QTest::keyClicks(w.txtPatInfo[0], "cru");  // typed in upper case
    EXPECT_EQ(w.txtPatInfo[0]->text(), "CRU");
    w.cmdAction[frmPatientList::kSearch]->click();
    EXPECT_EQ(hospNums(w), hospNumsWhere("LastName LIKE 'CRU%' AND BirthDate IS NOT NULL"));
    EXPECT_GT(w.grdPatientList->lookupRowCount(), 0);
    for (int r = 1; r <= w.grdPatientList->lookupRowCount(); ++r)
        EXPECT_TRUE(w.grdPatientList->TextMatrix(r, 2).startsWith("CRUZ"))
            << w.grdPatientList->TextMatrix(r, 2).toStdString();

    // The apostrophe reaches the stored grave accent; nothing found leaves the blank row.
    w.txtPatInfo[0]->setText("O'NEIL");
    w.cmdAction[frmPatientList::kSearch]->click();
    EXPECT_EQ(hospNums(w), hospNumsWhere("LastName LIKE 'O`NEIL%' AND BirthDate IS NOT NULL"));
    // Row 1 is the blank row when nothing is found, so a match is required before its text is
    // read.
    ASSERT_GT(w.grdPatientList->lookupRowCount(), 0);
    EXPECT_TRUE(w.grdPatientList->TextMatrix(1, 2).startsWith("O`NEIL"));
    w.txtPatInfo[0]->setText("ZZZ");
    w.cmdAction[frmPatientList::kSearch]->click();
    // Only the heading row and the blank row remain.
    EXPECT_EQ(w.grdPatientList->Rows(), 2);
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(PatientList, SelectTakesThePatientOfTheRowAndNothingOnTheBlankRow) {
    // The action is registered before Open, because Open hands back the chosen patient and so the
    // window has to be worked while that call is still running.
    const auto pick = [&](std::function<void(frmPatientList&)> act) {
        testsupport::whenOpened<frmPatientList>(sandbox, act);
        return eclaims::PatientSearchWindow.Open();
    };
    bool stayedOpen = false;
    const eclaims::PatientInfo picked = pick([&](frmPatientList& w) {
        w.txtPatInfo[0]->setText("O'NEIL");
        w.cmdAction[frmPatientList::kSearch]->click();
        // Rows() counts the heading row, so the blank row has index Rows() - 1.
        w.grdPatientList->setRow(w.grdPatientList->Rows() - 1);
        w.cmdAction[frmPatientList::kSelect]->click();
        // Recorded between the two presses: Select on the blank row must leave the window open for
        // the second choice.
        stayedOpen = w.isVisible();
        w.grdPatientList->setRow(1);
        w.cmdAction[frmPatientList::kSelect]->click();
    });
    EXPECT_TRUE(stayedOpen);
    // Finds the full record of the picked patient by hospital number among the matches. With no
    // match it yields an empty record, and the birth date comparison then fails for a patient who
    // has one.
    const eclaims::PatientInfo stored = [&] {
        for (const auto& p : eclaims::modLocalDBData::SearchPatientMaster("O'NEIL", "", ""))
            if (p.HospNum == picked.HospNum) return p;
        return eclaims::PatientInfo{};
    }();
    ASSERT_FALSE(picked.HospNum.isEmpty());
    // The grid shows the stored grave accent, but the patient handed back carries the apostrophe
    // again.
    EXPECT_EQ(picked.Patient.LastName, "O'NEIL");
    EXPECT_EQ(picked.Patient.BirthDate, stored.Patient.BirthDate);
    EXPECT_EQ(picked.Patient.Address.ZipCode, stored.Patient.Address.ZipCode);
    // Only the listed fields travel.
    EXPECT_EQ(picked.Patient.Pin, "");
    EXPECT_EQ(picked.Patient.Address.Town, "");

    // Cancel and the close box must both give a default PatientInfo, compared as a whole so that
    // no field of a listed row slips through.
    for (bool closeBox : {false, true}) {
        const eclaims::PatientInfo none = pick([&](frmPatientList& w) {
            if (closeBox)
                w.close();
            else
                w.cmdAction[frmPatientList::kCancel]->click();
        });
        EXPECT_EQ(none, eclaims::PatientInfo{});
    }
}

}  // namespace
