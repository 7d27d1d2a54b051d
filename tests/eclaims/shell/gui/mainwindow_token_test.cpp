// The main window's token: asked for after the window has painted, under the wait frame, and
// given up within the token's own time-out when the insurer takes the connection and never
// answers; the failure is the facade's critical message, and the window stays open and usable.

#include <QElapsedTimer>
#include <QTest>

#include "components/gateway.h"
#include "eclaims/shell/gui/mainwindow_fixture.h"
#include "insurer/server.h"
#include "support/silent_insurer.h"

namespace {

using components::GatewayObject;

// The real gateway, watched: what the window looked like when the token call began, and how
// long the call took.
class WatchedGateway : public components::Object {
  public:
    explicit WatchedGateway(std::function<void()> onToken) : onToken_(std::move(onToken)) {}
    QString progId() const override { return real_.progId(); }
    QVariant call(const QString& member, const QVariantList& args) override {
        if (member != "GetToken") return real_.call(member, args);
        ++tokenCalls;
        onToken_();
        QElapsedTimer t;
        t.start();
        struct Timed {
            QElapsedTimer& t;
            qint64& ms;
            ~Timed() { ms = t.elapsed(); }
        } timed{t, tokenMs};
        return real_.call(member, args);
    }
    int tokenCalls = 0;
    qint64 tokenMs = -1;

  private:
    GatewayObject real_;
    std::function<void()> onToken_;
};

// Counts the window's paints.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

struct MainWindowToken : testsupport::MainWindowFixture {
    GatewayObject::Limits saved = GatewayObject::defaultLimits();
    void TearDown() override {
        GatewayObject::setDefaultLimits(saved);
        MainWindowFixture::TearDown();
    }
};

TEST_F(MainWindowToken, SilentInsurerHoldsNeitherTheFirstPaintNorTheWindowPastTheTimeOut) {
    testsupport::SilentInsurer insurer;
    ASSERT_TRUE(insurer.listening());
    ASSERT_TRUE(insurer::writeGatewayConfig(sandbox.componentFolder(), insurer.address()));
    GatewayObject::Limits limits = saved;
    limits.readMs = 10000;
    limits.tokenMs = 300;
    GatewayObject::setDefaultLimits(limits);

    window = &eclaims::frmEClaims::instance();
    PaintCounter painted;
    window->installEventFilter(&painted);
    struct AtTokenCall {
        bool visible = false;
        int paints = 0;
        bool waiting = false;
        bool enabled = true;
    } atCall;
    std::shared_ptr<WatchedGateway> watched;
    watched = std::make_shared<WatchedGateway>([&] {
        atCall = {window->isVisible(), painted.paints, window->fraWait->isWaiting(),
                  window->isEnabled()};
    });
    components::ScopedProgId real("QueltaElectronicClaims", [&] { return watched; });
    eclaims::gServiceFacade.reset();

    QElapsedTimer shown;
    shown.start();
    eclaims::frmEClaims::Open();
    // Open returns with the window shown and the token not yet asked for.
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(watched->tokenCalls, 0);
    EXPECT_LT(shown.elapsed(), 2000);
    QTRY_COMPARE_WITH_TIMEOUT(watched->tokenCalls, 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(watched->tokenMs >= 0, 5000);

    // The window stood painted and waiting when the call began, and it ended within its limit.
    EXPECT_TRUE(atCall.visible);
    EXPECT_GE(atCall.paints, 1);
    EXPECT_TRUE(atCall.waiting);
    EXPECT_FALSE(atCall.enabled);
    EXPECT_LT(watched->tokenMs, 2000);

    // The failure is the facade's critical message; after it the window is back, usable.
    ASSERT_EQ(messages().size(), 1) << messages().join(" | ").toStdString();
    const platform::ui::ShownMessage& m = ui().shown().front();
    EXPECT_EQ(m.icon, platform::ui::Icon::Critical);
    EXPECT_TRUE(m.text.contains("Cannot reach the claims service")) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains("no complete reply within 300 ms")) << m.text.toStdString();
    EXPECT_FALSE(window->fraWait->isWaiting());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowTitle().startsWith("Quelta v-Idodev"))
        << window->windowTitle().toStdString();
    ui().clear();
    window->removeEventFilter(&painted);
}

}  // namespace
