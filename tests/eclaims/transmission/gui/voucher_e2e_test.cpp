// The voucher look-up as the main window opens it, against the stand-in insurer on loopback
// through the real gateway and the online check: the sample's paid voucher on both tabs, the
// charges of one of its claims, and a voucher the insurer does not know. Pictures of the three
// views go to build/screenshots/.

#include <gtest/gtest.h>

#include "components/components.h"
#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/globals.h"
#include "eclaims/hospitaldb/settings.h"
#include "eclaims/insurer_startup.h"
#include "eclaims/startup_fixture.h"
#include "eclaims/transmission/gui/frmVoucherCharges.h"
#include "eclaims/transmission/gui/frmVoucherDetails.h"
#include "eclaims/transmission/gui/install.h"
#include "eclaims/transmission/transmission.h"
#include "eclaims/widgets/window_common.h"
#include "host/app/insurer_link.h"
#include "insurer/server.h"
#include "support/gui/window.h"
#include "support/insurer.h"

namespace {

using W = eclaims::frmVoucherDetails;
using Charges = eclaims::frmVoucherCharges;

struct VoucherEndToEnd : testsupport::StartupFixture {
    std::unique_ptr<insurer::Server> server;

    void SetUp() override {
        keepSampleConfiguration = true;
        StartupFixture::SetUp();
        components::registerStandardComponents();
        server = testsupport::startInsurer(sandbox.root() + "/insurer");
        testsupport::pointModuleAtInsurer(*conn, sandbox.componentFolder(), *server);
        eclaims::gProgramSettings.reset();
        eclaims::ProgramSettings().LoadProgramSettings();
        eclaims::InstallTransmissionWindows();
    }
    void TearDown() override {
        eclaims::UninstallTransmissionWindows();
        StartupFixture::TearDown();
        server.reset();
    }
};

QStringList column(const eclaims::FlexGrid& g, int col) {
    QStringList out;
    for (int r = 1; r < g.Rows(); ++r) out << g.TextMatrix(r, col);
    return out;
}

TEST_F(VoucherEndToEnd, TheSampleVoucherOnBothTabsAndTheChargesOfItsFirstClaim) {
    ASSERT_TRUE(eclaims::ProgramSettings().IsProgramSettingExists(eclaims::OnlineCheckSwitch));
    QStringList charges;  // the charges window's boxes, then its payee types
    testsupport::whenOpened<Charges>(sandbox, [&](Charges& c) {
        for (QLineEdit* box : c.txtInfo) charges << box->text();
        charges << column(*c.grdCharges, 1);
        EXPECT_FALSE(testsupport::saveScreenshot(&c, "voucher_charges").isEmpty());
    });
    bool ran = false;
    testsupport::whenOpened<W>(sandbox, [&](W& w) {
        ran = true;
        w.txtSearchKey->setText("2024-07-000123");
        w.cmdAction_Click(W::kSearch);
        ASSERT_FALSE(ui().anyShown()) << ui().last().text.toStdString();
        EXPECT_EQ(w.txtSearchKey->text(), "");
        EXPECT_EQ(w.txtVoucherNumber->text(), "2024-07-000123");
        EXPECT_EQ(w.txtVoucherDate->text(), "07-15-2024");
        EXPECT_EQ(w.txtSummaryInfo[W::kNumberOfClaims]->text(), "2");
        EXPECT_EQ(w.txtSummaryInfo[W::kTotalAmount]->text(), "20649.60");
        EXPECT_EQ(column(*w.grdClaimList, 1), (QStringList{"240610000001", "240612000007", ""}));
        EXPECT_EQ(w.grdClaimList->TextMatrix(1, 2), "DELA CRUZ JR., JUAN SANTOS");
        // The insurer's dates, joined as they came.
        EXPECT_EQ(w.grdClaimList->TextMatrix(1, 3), "06-01-2024 - 06-04-2024");
        EXPECT_EQ(w.grdClaimList->TextMatrix(2, 6), "06-20-2024");
        // One line per payee: the hospital, and each claim's doctor, all paid by cheque.
        EXPECT_EQ(column(*w.grdSummary, 3), (QStringList{"HCI", "PF", "PF", ""}));
        EXPECT_EQ(column(*w.grdSummary, 1),
                  (QStringList{"0001234567", "0001234567", "0001234567", ""}));
        EXPECT_FALSE(testsupport::saveScreenshot(&w, "voucher_details_claims").isEmpty());
        w.voucherDetailTab->setCurrentIndex(W::kSummaryTab);
        EXPECT_FALSE(testsupport::saveScreenshot(&w, "voucher_details_summary").isEmpty());
        w.voucherDetailTab->setCurrentIndex(W::kClaimsTab);

        w.grdClaimList->setRow(1);
        w.grdClaimList_Click();
        w.cmdAction[W::kViewCharges]->click();

        // A voucher the insurer does not know empties the window, without a message.
        w.txtSearchKey->setText("2099-01-999999");
        w.cmdAction_Click(W::kSearch);
        EXPECT_FALSE(ui().anyShown()) << ui().last().text.toStdString();
        EXPECT_EQ(w.txtVoucherNumber->text(), "");
        EXPECT_EQ(w.grdClaimList->Rows(), 2);
        EXPECT_EQ(w.grdSummary->Rows(), 2);
        w.cmdAction[W::kClose]->click();
    });
    eclaims::VoucherDetailsWindow.Open();
    EXPECT_TRUE(ran);
    EXPECT_EQ(sandbox.modal().ran(), (QStringList{"frmVoucherDetails", "frmVoucherCharges"}));
    EXPECT_EQ(charges, (QStringList{"240610000001", "DELA CRUZ JR., JUAN SANTOS",
                                    "06/01/2024 - 06/04/2024", "06-10-2024", "", "HCI", "PF", ""}));
}

}  // namespace
