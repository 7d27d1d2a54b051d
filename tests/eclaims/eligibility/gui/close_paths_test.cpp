// Every way out of the eligibility window asks about an unsaved answer.

#include <QCloseEvent>
#include <QTest>

#include "call_fixture.h"
#include "eclaims/widgets/window_common.h"
#include "platform/ui/ui.h"

namespace {

using eclaims::frmEligibilityCheck;
using testsupport::EligibilityCall;

TEST_F(EligibilityCall, EscapeAndTheTitleBarAskAboutTheUnsavedAnswer) {
    const QString idNum = sampleAdmission();
    // Escape arrives as a key press and the title bar as a close event, so they enter the window
    // by different routes and each needs its own run.
    const std::function<void(frmEligibilityCheck&)> ways[] = {
        [](frmEligibilityCheck& w) { QTest::keyClick(&w, Qt::Key_Escape); },
        [](frmEligibilityCheck& w) {
            QCloseEvent e;
            QApplication::sendEvent(&w, &e);
        },
    };
    for (const auto& leave : ways) {
        conn->Execute("DELETE FROM MEDICARE.tbMedMemberEligibility WHERE IdNum = ?", {idNum});
        frmEligibilityCheck& w = ready(load(idNum));
        // The key press needs a shown, active window to arrive at.
        testsupport::showActive(w);
        w.optCall[1]->setChecked(true);  // a Final call: its tracking number is the answer
        w.cmdCheck_Click();
        ASSERT_FALSE(w.IsSaved);
        ui().clear();
        // Queued before leaving, since the prompt comes up while the event is being handled.
        ui().queueAnswer(platform::ui::Answer::Yes);
        leave(w);
        ASSERT_TRUE(ui().anyShown()) << "the window closed without asking";
        EXPECT_EQ(ui().shown().first().title, "UNSAVED CHANGES");
        EXPECT_EQ(count("MEDICARE.tbMedMemberEligibility", "IdNum = ?", {idNum}), 1)
            << "Yes saved the answer";
        EXPECT_FALSE(w.isVisible());
        // The save must also end its waiting state, or the window would come back disabled.
        EXPECT_FALSE(w.fraWait->isWaiting());
        EXPECT_TRUE(w.isEnabled());
    }
}

}  // namespace
