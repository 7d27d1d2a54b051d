// The claim data entry window as its opener reaches it, and the keys of its boxes and pickers.

#include <QLineEdit>

#include "eclaims/dataentry/dataentry.h"
#include "eclaims/dataentry/gui/dataentry_fixture.h"
#include "eclaims/shell/gui/install.h"

namespace {

using eclaims::frmDataEntry;
using testsupport::DataEntryFixture;
using testsupport::kAdmission;
using testsupport::whenOpened;

// Opens the claim data entry window through its installed opener, then tries Enter on widgets of
// one tab. The first test lets a handler act on the opened window and judges by the database and
// the recorded host calls that cancelling stored nothing. The second works on the fixture's own
// window, which must be loaded, shown and active before the keyboard focus can be read.
struct DataEntryWindow : DataEntryFixture {};

TEST_F(
    DataEntryWindow,
    TheModuleInstallsTheTypedOpenerWhichLoadsTheAdmissionAndCancelWritesNothingNotEvenToTheHost) {
    eclaims::InstallModuleWindows();
    ASSERT_TRUE(eclaims::DataEntryWindow.IsInstalled());
    QString opened;
    // Registered before Open, which runs it; what the window showed is copied to opened because
    // the comparison comes after Open has returned.
    whenOpened<frmDataEntry>(sandbox, [&](frmDataEntry& w) {
        opened = w.HospNum() + "/" + w.idNum() + "/" + w.windowTitle();
        EXPECT_EQ(w.grdDiagnosis->RowCount(), 30) << "loaded before it is shown";
        w.optDisposition[0]->click();
        w.cmdAction[frmDataEntry::kCancel]->click();
    });
    eclaims::DataEntryWindow.Open({"H1", kAdmission});
    EXPECT_EQ(opened, "H1/900001/Claim Data Entry");
    EXPECT_EQ(count("MEDICARE.tbMedConfinementInfo", "IdNum = ?", {kAdmission}), 0);
    // The host's object was only asked for the admission: no member set, nothing stored.
    ASSERT_EQ(medicare().recorded().size(), 1u);
    EXPECT_EQ(medicare().recorded()[0].member, "Search");
    EXPECT_EQ(count("MEDICARE.tbHostClaimRecord"), 0);
    eclaims::UninstallModuleWindows();
    EXPECT_FALSE(eclaims::DataEntryWindow.IsInstalled());
}

TEST_F(DataEntryWindow, EnterMovesOnFromBoxesAndPickersButNotFromTheZBenefitCode) {
    window->Load();
    testsupport::showActive(*window);
    // Widgets on a hidden tab page cannot take the focus, so their page must be current first.
    window->tabEntry->setCurrentIndex(2);
    const struct {
        QWidget* from;
        bool movesOn;
        const char* typed;
        const char* kept;  // what the box holds afterwards
    } cases[] = {
        {window->txtNTPCardNo, true, "ntp-1", "NTP-1"},
        {window->txtZBenefitCode, false, "z001", "z001"},
        {window->dtpMCPPackage[0], true, "", ""},
    };
    for (const auto& c : cases) {
        c.from->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), c.from) << c.from->objectName().toStdString();
        if (*c.typed) QTest::keyClicks(c.from, c.typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        // Leaving the widget must match movesOn: "ntp-1" ends as "NTP-1" and the focus goes on,
        // while "z001" keeps both its case and the focus.
        EXPECT_EQ(QApplication::focusWidget() != c.from, c.movesOn)
            << c.from->objectName().toStdString();
        if (auto* box = qobject_cast<QLineEdit*>(c.from)) {
            EXPECT_EQ(box->text(), c.kept);
        }
    }
}

}  // namespace
