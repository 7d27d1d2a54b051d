// The online check before a web-service action: the HTTP probe, the server time through the
// gateway, the offline message, and that nothing hangs when the service is not there.

#include <gtest/gtest.h>
#include <httplib.h>

#include <QElapsedTimer>
#include <chrono>
#include <thread>

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/facade_fixture.h"
#include "eclaims/webservice/online_check.h"
#include "insurer/server.h"
#include "support/insurer.h"

namespace {

using eclaims::modUtils::GetHttpStatus;
using eclaims::modUtils::PassesOnlineCheck;
using platform::ui::Icon;
using testsupport::FacadeFixture;

// Compared for exact equality with the message box text, so a change of wording in the online
// check fails these tests.
const char* const kOffline = "PECWS is offline at the moment, please try again later";

// A loopback HTTP server answering fixed statuses by path; "/slow" answers only after the probe has
// given up.
class ProbeServer {
  public:
    // The routes are registered before the server listens, and the constructor returns only once
    // it is running. A test can therefore probe at once, and the destructor cannot call stop() on
    // a server that has not started yet.
    ProbeServer() {
        for (int status : {200, 404, 500})
            server_.Get("/" + std::to_string(status),
                        [status](const httplib::Request&, httplib::Response& res) {
                            res.status = status;
                            res.set_content("status page", "text/plain");
                        });
        // A redirect to "/200". The probe must report the status of the page it ends on, "200",
        // and not the redirect's own status.
        server_.Get("/moved", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/200");
        });
        server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Three times the 500 ms time-out that the fixture sets, so the probe has given up
            // well before this answer is written.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.status = 200;
        });
        // The system picks a free port here, on the calling thread, so port_ is set before url()
        // can be used and parallel test runs do not collide.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    // stop() makes listen_after_bind() return, which lets the join finish. Without the join,
    // destroying a thread that is still joinable would end the program.
    ~ProbeServer() {
        server_.stop();
        thread_.join();
    }
    // The path must begin with a slash, since nothing is put between the port and the path.
    QString url(const char* path) const {
        return QString("http://127.0.0.1:%1%2").arg(port_).arg(path);
    }

  private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

// A loopback address where nothing listens.
QString closedAddress(const QString& root) {
    return testsupport::closedInsurerAddress(root + "/closed");
}

// The probe time-outs are read and set through free functions and outlive a single test, so SetUp
// keeps the old ones and TearDown puts them back.
struct OnlineCheck : FacadeFixture {
    void SetUp() override {
        FacadeFixture::SetUp();
        saved = eclaims::modUtils::GetHttpProbeTimeouts();
        eclaims::modUtils::SetHttpProbeTimeouts({500, 500});
    }
    void TearDown() override {
        eclaims::modUtils::SetHttpProbeTimeouts(saved);
        FacadeFixture::TearDown();
    }
    // The check with a wait frame that records when it is shown and hidden.
    bool check() {
        // The two callbacks append to waits, which is not emptied here. A test that checks twice
        // sees both runs unless it clears the list in between.
        return PassesOnlineCheck({[this] { waits << "show"; }, [this] { waits << "hide"; }});
    }
    eclaims::modUtils::HttpProbeTimeouts saved;
    ProbeServer probe;
    QStringList waits;
};

TEST_F(OnlineCheck, ProbeGivesTheStatusAsTextAndEmptyForAnyFailure) {
    const struct {
        QString url;
        const char* status;
    } cases[] = {
        {probe.url("/200"), "200"},
        {probe.url("/404"), "404"},
        {probe.url("/500"), "500"},
        {probe.url("/moved"), "200"},
        {probe.url("/slow"), ""},  // no answer within the read time-out
        {closedAddress(sandbox.root()), ""},
        {"", ""},
        {"not an address", ""},
        {"ftp://127.0.0.1/file", ""},
        {"http://no-such-host.invalid/", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(GetHttpStatus(c.url), c.status) << c.url.toStdString();
}

TEST_F(OnlineCheck, WithoutItsSwitchNothingIsAskedAndTheActionGoesOn) {
    // This endpoint would fail the check if it were probed, so a true result below shows that no
    // probe took place.
    eclaims::gGatewayEndpoint = probe.url("/500");
    facade();
    // Drops the calls recorded up to here, so that only those made by the check itself can count.
    gateway->calls.clear();
    EXPECT_TRUE(check());
    EXPECT_TRUE(waits.isEmpty());
    EXPECT_FALSE(gateway->members().contains("GetServerDateTime"));
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(OnlineCheck, AProbeOtherThanOkIsOfflineAndTheServerTimeIsNotAsked) {
    switchOn(eclaims::OnlineCheckSwitch);
    gateway->answer("GetServerDateTime", "03/20/2025 10:00:00");
    // The null string stands for an endpoint that was not configured; its probe gives "", which is
    // not "200" either.
    for (const QString& endpoint : {probe.url("/404"), probe.url("/500"), QString()}) {
        eclaims::gGatewayEndpoint = endpoint;
        waits.clear();
        ui().clear();
        EXPECT_FALSE(check()) << endpoint.toStdString();
        // One show and hide pair: the wait frame goes up for the probe and comes down although the
        // probe failed.
        EXPECT_EQ(waits, (QStringList{"show", "hide"}));
        ASSERT_EQ(ui().shown().size(), 1);
        EXPECT_EQ(ui().last().text, kOffline);
        EXPECT_EQ(ui().last().icon, Icon::Information);
    }
    EXPECT_FALSE(gateway->members().contains("GetServerDateTime"));
}

TEST_F(OnlineCheck, AnEmptyServerTimeIsOfflineAGivenOneLetsTheActionRun) {
    switchOn(eclaims::OnlineCheckSwitch);
    eclaims::gGatewayEndpoint = probe.url("/200");

    gateway->answer("GetServerDateTime", "");
    EXPECT_FALSE(check());
    // Two pairs this time, one around the probe and one around the request for the server time.
    EXPECT_EQ(waits, (QStringList{"show", "hide", "show", "hide"}));
    EXPECT_EQ(ui().last().text, kOffline);

    // A failing time request is reported by the facade and then counts as no time.
    gateway->fail("GetServerDateTime", "gateway broke");
    ui().clear();
    EXPECT_FALSE(check());
    // The order matters: the gateway's own error comes first, then the offline message.
    ASSERT_EQ(ui().shown().size(), 2);
    EXPECT_EQ(ui().shown()[0].text, "gateway broke");
    EXPECT_EQ(ui().shown()[1].text, kOffline);

    gateway->answer("GetServerDateTime", "03/20/2025 10:00:00");
    ui().clear();
    waits.clear();
    EXPECT_TRUE(check());
    EXPECT_EQ(waits, (QStringList{"show", "hide", "show", "hide"}));
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(OnlineCheck, AClosedEndpointGivesTheOfflineMessageWithinTheTimeOut) {
    gatewayProgId.reset();  // the real gateway
    const QString endpoint = closedAddress(sandbox.root());
    ASSERT_TRUE(insurer::writeGatewayConfig(sandbox.componentFolder(), endpoint));
    // The limits are defaults shared by later gateway objects. They are changed only after the
    // ASSERT above, and the checks that follow are EXPECTs, which do not leave the test, so the
    // restoring call at the end is reached.
    const components::GatewayObject::Limits limits = components::GatewayObject::defaultLimits();
    components::GatewayObject::setDefaultLimits({500, 500, 500, 1 << 20});
    switchOn(eclaims::OnlineCheckSwitch);
    eclaims::gGatewayEndpoint = endpoint;

    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(PassesOnlineCheck());
    // Far above the 500 ms limits, to allow for a slow machine, yet low enough to catch a call
    // that hangs.
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_EQ(ui().last().text, kOffline);
    // The server time through the real gateway is empty, and says nothing, for a closed port.
    ui().clear();
    EXPECT_EQ(facade().GetServerDateTime(), "");
    EXPECT_FALSE(ui().anyShown());
    components::GatewayObject::setDefaultLimits(limits);
}

}  // namespace
