// The main window's token: asked for after the window has painted, on a worker thread, so the
// window takes input while the insurer is silent; the call is given up within the token's own
// time-out, and its failure is the facade's critical message, shown on the window's thread.

#include <QElapsedTimer>
#include <QTest>
#include <atomic>
#include <thread>

#include "components/gateway.h"
#include "eclaims/shell/gui/mainwindow_fixture.h"
#include "insurer/server.h"
#include "support/silent_insurer.h"

namespace {

using components::GatewayObject;

// The real gateway, watched: on which thread the token call ran, and how long it took. Only
// atomics are touched on the worker thread.
class WatchedGateway : public components::Object {
  public:
    QString progId() const override { return real_.progId(); }
    QVariant call(const QString& member, const QVariantList& args) override {
        if (member != "GetToken") return real_.call(member, args);
        tokenThread = std::this_thread::get_id();
        ++tokenCalls;
        QElapsedTimer t;
        t.start();
        struct Timed {
            QElapsedTimer& t;
            std::atomic<qint64>& ms;
            ~Timed() { ms = t.elapsed(); }
        } timed{t, tokenMs};
        return real_.call(member, args);
    }
    std::atomic<int> tokenCalls{0};
    std::atomic<qint64> tokenMs{-1};
    std::atomic<std::thread::id> tokenThread{};

  private:
    GatewayObject real_;
};

struct MainWindowToken : testsupport::MainWindowFixture {
    GatewayObject::Limits saved = GatewayObject::defaultLimits();
    void TearDown() override {
        if (eclaims::gServiceFacade) eclaims::gServiceFacade->FinishBackgroundToken();
        GatewayObject::setDefaultLimits(saved);
        MainWindowFixture::TearDown();
    }
};

TEST_F(MainWindowToken, ASilentInsurerNeverHoldsTheWindowAndItsFailureComesBackAfterTheTimeOut) {
    testsupport::SilentInsurer insurer;
    ASSERT_TRUE(insurer.listening());
    ASSERT_TRUE(insurer::writeGatewayConfig(sandbox.componentFolder(), insurer.address()));
    GatewayObject::Limits limits = saved;
    limits.readMs = 10000;
    limits.tokenMs = 1500;
    GatewayObject::setDefaultLimits(limits);

    window = &eclaims::frmEClaims::instance();
    auto watched = std::make_shared<WatchedGateway>();
    components::ScopedProgId real("QueltaElectronicClaims", [&] { return watched; });
    eclaims::gServiceFacade.reset();

    QElapsedTimer shown;
    shown.start();
    eclaims::frmEClaims::Open();
    EXPECT_TRUE(window->isVisible());
    EXPECT_LT(shown.elapsed(), 2000);
    QTRY_COMPARE_WITH_TIMEOUT(watched->tokenCalls.load(), 1, 5000);

    // The call runs elsewhere; meanwhile the window is enabled, free of the wait frame, and
    // handles what reaches it.
    EXPECT_NE(watched->tokenThread.load(), std::this_thread::get_id());
    EXPECT_LT(watched->tokenMs.load(), 0);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(window->fraWait->isWaiting());
    bool handled = false;
    QMetaObject::invokeMethod(
        window.data(), [&] { handled = true; }, Qt::QueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(handled, 500);
    EXPECT_LT(watched->tokenMs.load(), 0) << "the call ended before the window was seen free";
    EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();

    // The call ends within its limit; its failure is the facade's critical message, shown on
    // the window's thread, after which the window is as before.
    QTRY_VERIFY_WITH_TIMEOUT(watched->tokenMs.load() >= 0, 5000);
    EXPECT_LT(watched->tokenMs.load(), 4000);
    QTRY_COMPARE_WITH_TIMEOUT(messages().size(), 1, 2000);
    const platform::ui::ShownMessage& m = ui().shown().front();
    EXPECT_EQ(m.icon, platform::ui::Icon::Critical);
    EXPECT_TRUE(m.text.contains("Cannot reach the claims service")) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains("no complete reply within 1500 ms")) << m.text.toStdString();
    EXPECT_FALSE(window->fraWait->isWaiting());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowTitle().startsWith("Quelta v-Idodev"))
        << window->windowTitle().toStdString();
    ui().clear();
}

TEST_F(MainWindowToken, AnAnswerForAWindowClosedMeanwhileIsDropped) {
    testsupport::SilentInsurer insurer;
    ASSERT_TRUE(insurer.listening());
    ASSERT_TRUE(insurer::writeGatewayConfig(sandbox.componentFolder(), insurer.address()));
    GatewayObject::Limits limits = saved;
    limits.tokenMs = 300;
    GatewayObject::setDefaultLimits(limits);
    auto watched = std::make_shared<WatchedGateway>();
    components::ScopedProgId real("QueltaElectronicClaims", [&] { return watched; });
    eclaims::gServiceFacade.reset();

    window = &eclaims::frmEClaims::instance();
    eclaims::frmEClaims::Open();
    QTRY_COMPARE_WITH_TIMEOUT(watched->tokenCalls.load(), 1, 5000);
    closeWindow();
    ASSERT_TRUE(window.isNull());
    eclaims::gServiceFacade->FinishBackgroundToken();
    QCoreApplication::processEvents();
    EXPECT_GE(watched->tokenMs.load(), 0);
    EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
}

TEST_F(MainWindowToken, ASecondRequestWhileOneIsUnderWayIsNotMade) {
    testsupport::SilentInsurer insurer;
    ASSERT_TRUE(insurer.listening());
    ASSERT_TRUE(insurer::writeGatewayConfig(sandbox.componentFolder(), insurer.address()));
    GatewayObject::Limits limits = saved;
    limits.tokenMs = 600;
    GatewayObject::setDefaultLimits(limits);
    auto watched = std::make_shared<WatchedGateway>();
    components::ScopedProgId real("QueltaElectronicClaims", [&] { return watched; });
    eclaims::gServiceFacade.reset();

    QObject receiver;
    int answers = 0;
    auto count = [&](const QString& answer) {
        EXPECT_EQ(answer, "");
        ++answers;
    };
    eclaims::clsServiceFacade& facade = eclaims::ServiceFacade();
    EXPECT_TRUE(facade.GetTokenInBackground("A", "C", &receiver, count));
    EXPECT_FALSE(facade.GetTokenInBackground("A", "C", &receiver, count));
    facade.FinishBackgroundToken();
    QTRY_COMPARE_WITH_TIMEOUT(answers, 1, 2000);
    EXPECT_EQ(watched->tokenCalls.load(), 1);
    EXPECT_EQ(messages().size(), 1);
    ui().clear();
    // Once answered, the next request is made.
    EXPECT_TRUE(facade.GetTokenInBackground("A", "C", &receiver, count));
    facade.FinishBackgroundToken();
    QTRY_COMPARE_WITH_TIMEOUT(answers, 2, 2000);
    EXPECT_EQ(watched->tokenCalls.load(), 2);
    ui().clear();
}

}  // namespace
