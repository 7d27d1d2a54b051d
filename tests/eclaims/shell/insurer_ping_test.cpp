// The ping of the insurer's host: which host names reach `ping`, and what is shown when the
// program cannot run.

#include <gtest/gtest.h>

#include <QTest>

#include "eclaims/common/globals.h"
#include "eclaims/shell/insurer_ping.h"
#include "support/support.h"

namespace {

using namespace eclaims::modUtils;

// Checks the steps behind a ping of the insurer: which names count as a host, where the host comes
// from, which arguments ping gets and how a run reports its end. Accepted are host names and IPv4
// or IPv6 addresses; blanks, shell characters, a leading hyphen that ping could read as an option,
// and whole URLs are refused.
TEST(InsurerPing, OnlyHostNamesAndAddressesAreAccepted) {
    for (const char* ok : {"127.0.0.1", "localhost", "eclaims.insurer.example", "a-b.c1.example.",
                           "::1", "fe80::1", "2001:db8::8a2e:370:7334", "::ffff:10.0.0.1"})
        EXPECT_TRUE(IsValidHostName(ok)) << ok;
    for (const char* bad :
         {"", " ", "-f", "-c 100 127.0.0.1", "host name", "host;reboot", "a&&b", "$(id)", "`id`",
          "a|b", "a/b", "-host.example", "host-.example", "a..b", "http://127.0.0.1",
          ":::", "1:2:3:4:5:6:7:8:9", "127.0.0.1\n", "h\u00f6st.example"})
        EXPECT_FALSE(IsValidHostName(QString::fromUtf8(bad))) << bad;
    EXPECT_FALSE(IsValidHostName(QString(254, 'a')));
    EXPECT_FALSE(IsValidHostName(QString(64, 'a') + ".example"));  // a label longer than 63
}

TEST(InsurerPing, TheHostIsTheSettingElseTheEndpointsHost) {
    testsupport::Sandbox sandbox;
    // No setting exists yet, so the host is cut out of this URL without scheme, port and path.
    eclaims::gGatewayEndpoint = "http://10.1.2.3:8080/claims-service";
    EXPECT_EQ(InsurerServiceHost(), "10.1.2.3");
    testsupport::writeFile(sandbox.componentFolder() + "/eClaims.deployment.ini",
                           "[eClaims]\nInsurerServiceHost=ws.insurer.example\n");
    EXPECT_EQ(InsurerServiceHost(), "ws.insurer.example");
    // The endpoint is a global that outlives the sandbox, so it is emptied for the tests that
    // follow.
    eclaims::gGatewayEndpoint.clear();
}

TEST(InsurerPing, ABadHostStartsNothingAndAFailedStartIsToldAsSuch) {
    // The constructor itself throws, so no run object exists that could be started.
    EXPECT_THROW(PingRun("127.0.0.1; reboot"), std::invalid_argument);
    EXPECT_EQ(PingArguments("127.0.0.1"), (QStringList{"-c", "4", "127.0.0.1"}));

    // No `ping` to be found: the run ends at once, saying so.
    testsupport::TempDir empty;
    const QByteArray oldPath = qgetenv("PATH");
    // With PATH on an empty folder the program cannot be found; the old value is put back once the
    // run has ended.
    qputenv("PATH", empty.path().toLocal8Bit());
    PingRun run("h.example");
    QStringList ends;
    QObject::connect(&run, &PingRun::ended, [&](const QString& report) { ends << report; });
    run.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return run.hasEnded(); }, 5000));
    qputenv("PATH", oldPath);
    QTest::qWait(50);  // nothing more comes
    EXPECT_EQ(ends, QStringList{"The ping program could not be started to reach h.example."});
}

}  // namespace
