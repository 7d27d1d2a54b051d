// The service-status window, offscreen with the scripted ui service.

#include <gtest/gtest.h>

#include "eclaims/facade_fixture.h"
#include "eclaims/shell/gui/frmPecwsStatus.h"
#include "eclaims/widgets/window_common.h"
#include "support/gui/window.h"

namespace {

using eclaims::frmPecwsStatus;
using testsupport::FacadeFixture;

// Runs the status window twice against the scripted gateway, once with a server time as the answer
// and once with an empty text. It checks the label before loading, the wait state during the call,
// and both again afterwards. Each case has a window of its own, but the gateway is shared.
TEST_F(FacadeFixture, ServiceStatusShowsOnlineWhenTheServerTellsItsTimeOfflineOtherwise) {
    const struct {
        QVariant time;
        const char* status;
    } cases[] = {{"03/20/2025 10:00:00", "ONLINE"}, {"", "OFFLINE"}};
    for (const auto& c : cases) {
        gateway->answer("GetServerDateTime", c.time);
        frmPecwsStatus w;
        EXPECT_EQ(w.windowTitle(), "PECWS Status");
        EXPECT_EQ(w.lblStatus->text(), "STATUS");
        // The wait frame is up, and the window disabled, while the gateway is asked.
        bool waitingDuringCall = false;
        // The wait state is over by the time show() returns, so it has to be read from inside the
        // call.
        gateway->answers["GetServerDateTime"] = [&, t = c.time](const QVariantList&) {
            waitingDuringCall = w.fraWait->isWaiting() && !w.isEnabled();
            return t;
        };
        w.show();  // loading asks once
        EXPECT_TRUE(waitingDuringCall);
        EXPECT_EQ(w.lblStatus->text(), c.status);
        EXPECT_FALSE(w.fraWait->isWaiting());
        EXPECT_TRUE(w.isEnabled());
        EXPECT_EQ(ui().waitDepth(), 0);
        EXPECT_EQ(gateway->members().count("GetServerDateTime"), 1);
        if (QString(c.status) == "ONLINE") {
            EXPECT_FALSE(testsupport::saveScreenshot(&w, "frmPecwsStatus").isEmpty());
        }
        // Empties the shared record, so that the count of one holds for the second window too.
        gateway->calls.clear();
    }
}

}  // namespace
