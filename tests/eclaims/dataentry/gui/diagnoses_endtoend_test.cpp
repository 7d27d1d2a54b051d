// The diagnosis code look-up through the real gateway against the stand-in insurer on
// loopback: Enter on an ICD 10 code fills the code and the description from its case rate.

#include <gtest/gtest.h>

#include <QTableWidget>
#include <QTest>

#include "components/components.h"
#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/globals.h"
#include "eclaims/dataentry/gui/frmDataEntry.h"
#include "eclaims/hospitaldb/settings.h"
#include "eclaims/insurer_startup.h"
#include "eclaims/startup_fixture.h"
#include "eclaims/webservice/gui/frmCaseRateSearch.h"
#include "eclaims/webservice/gui/install.h"
#include "eclaims/webservice/gui/lookup_fixture.h"
#include "eclaims/widgets/CellEditSheet.h"
#include "host/app/host_objects.h"
#include "host/app/insurer_link.h"
#include "host/db/procedures.h"
#include "insurer/server.h"
#include "support/gui/window.h"
#include "support/insurer.h"

namespace {

using eclaims::frmCaseRateSearch;

// Owns the loopback insurer for one test. The settings are written and read again once the server
// runs, and the server is stopped last, so that it outlives the windows and the base fixture.
struct DiagnosisLookupEndToEnd : testsupport::StartupFixture {
    std::unique_ptr<insurer::Server> server;

    void SetUp() override {
        // Set ahead of the base SetUp so that the flag is already there when that runs.
        keepSampleConfiguration = true;
        StartupFixture::SetUp();
        host::registerProcedures(*conn);
        components::registerStandardComponents();
        server = testsupport::startInsurer(sandbox.root() + "/insurer");
        testsupport::pointModuleAtInsurer(*conn, sandbox.componentFolder(), *server);
        eclaims::gProgramSettings.reset();
        eclaims::ProgramSettings().LoadProgramSettings();
        // The header asks the host's claim-data object first.
        eclaims::gMedicare = std::make_shared<host::Medicare>(conn);
        eclaims::InstallWebServiceWindows();
    }
    void TearDown() override {
        eclaims::UninstallWebServiceWindows();
        testsupport::releaseLookupWindows();
        StartupFixture::TearDown();
        server.reset();
    }
};

TEST_F(DiagnosisLookupEndToEnd, EnterOnAnIcdCodeFillsTheCodeAndTheDescriptionFromItsCaseRate) {
    eclaims::frmDataEntry window;
    window.setIdNum("900001");
    // -1 tells a search window that never opened apart from one that listed nothing, which would
    // give 0.
    int lines = -1;
    // Registered before the Enter that opens the search, because the window runs modally and only
    // this script can end it.
    testsupport::whenOpened<frmCaseRateSearch>(sandbox, [&](frmCaseRateSearch& w) {
        lines = w.grdCaseRateList->lookupRowCount();
        w.grdCaseRateList->setRow(1);
        w.cmdAction[frmCaseRateSearch::kSelect]->click();
    });
    testsupport::showActive(window);
    window.tabEntry->setCurrentIndex(1);
    QTableWidget* t = window.grdDiagnosis->findChild<QTableWidget*>();
    // The inner table counts its rows without the heading: item (0, 2) here is CellText(1, 2) of
    // the sheet.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->item(0, 2)).center());
    for (QChar ch : QString("J18.9")) QTest::keyClicks(QApplication::focusWidget(), QString(ch));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    // A failed look-up would show a message; its text is printed if one turns up.
    EXPECT_FALSE(ui().anyShown()) << ui().last().text.toStdString();
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(window.grdDiagnosis->CellText(1, 2), "J18.9");
    // This wording is longer than the "PNEUMONIA, UNSPECIFIED" of the canned gateway answer in the
    // window fixture, so it has to come from the insurer.
    EXPECT_EQ(window.grdDiagnosis->CellText(1, 1), "PNEUMONIA, UNSPECIFIED ORGANISM");
}

}  // namespace
