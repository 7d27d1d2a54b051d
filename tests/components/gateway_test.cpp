// The web-service gateway against a scripted service on a loopback port: what it sends, how
// replies become answer objects, and how broken, slow, huge or missing services fail.

// The httplib library is built with this; its classes have their layout only with it.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <mutex>
#include <thread>

#include "components/gateway.h"
#include "components/gateway_protocol.h"
#include "components/progid.h"
#include "components/xmlcrypt.h"
#include "platform/xml/xml.h"
#include "support/silent_insurer.h"
#include "support/support.h"

namespace {

using components::AutomationError;
using components::GatewayObject;
using components::ObjectPtr;
using components::toObject;

// The three values come in the order user name, password, hospital code. The first test reads them
// back from the request under exactly those fields.
const QVariantList kCredentials = {"BGH_WS_USER", "Bgh-ws-2026", "300571"};

// The credentials go in front, so {"1"} becomes a list of four with the operation's own argument
// last. Operations that take no credentials are called with a bare list instead.
QVariantList withCredentials(QVariantList args) {
    return kCredentials + args;
}

// A claims service whose answer each test scripts; it records every request body.
class ScriptedService {
  public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    // Returns once the server is running, so a test may call it straight away. Port 0 lets the
    // system choose; a given port brings a service back at an address that clients already know.
    explicit ScriptedService(int port = 0) {
        // A kept connection holds a stopping server no longer than this.
        server_.set_keep_alive_timeout(1);
        // The request is recorded before the scripted answer runs, so a test can inspect it even
        // when the answer is late, broken or an error.
        server_.Post("/svc", [this](const httplib::Request& req, httplib::Response& res) {
            Handler h;
            {
                // The lock covers the recording and the copy of the handler, not its run. A
                // handler that sleeps therefore does not block requestCount() or the recording of
                // another request.
                std::lock_guard<std::mutex> lock(mutex_);
                bodies_.push_back(QByteArray::fromStdString(req.body));
                clientPorts_.push_back(req.remote_port);
                h = handler_;
            }
            // Without a script the request is still recorded and the response is left as the
            // library made it.
            if (h) h(req, res);
        });
        // Binding happens on the constructing thread, before the listening thread exists, so port_
        // is settled by the time address() can be asked.
        if (port == 0)
            port_ = server_.bind_to_any_port("127.0.0.1");
        else if (server_.bind_to_port("127.0.0.1", port))
            port_ = port;
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~ScriptedService() {
        // The order matters: listen_after_bind() returns after stop(), so joining first would wait
        // forever. The join also ends the thread before the members it uses are destroyed.
        server_.stop();
        thread_.join();
    }

    // The script stays in force for later requests until it is replaced. A request already being
    // handled keeps the copy it took.
    void answer(Handler h) {
        std::lock_guard<std::mutex> lock(mutex_);
        handler_ = std::move(h);
    }
    void answerXml(const QByteArray& body, int status = 200) {
        // Body and status are captured by value because the lambda runs later, on a server thread,
        // when the arguments of answerXml() are gone.
        answer([body, status](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            // The conversion goes by length, not by terminator, so a NUL inside the body is sent
            // and the bytes after it too.
            res.set_content(body.toStdString(), "application/xml");
        });
    }
    // Decodes the newest body with the protocol's own reader, so tests compare fields instead of
    // raw text. At least one request must have been recorded, since back() on an empty vector is
    // undefined.
    components::gateway::Request lastRequest() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return components::gateway::readRequest(bodies_.back());
    }
    int requestCount() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return static_cast<int>(bodies_.size());
    }
    // The client's port of each request: one port for requests over one connection.
    std::vector<int> clientPorts() const {
        // The copy is made under the lock, so the caller can walk it while the server goes on
        // recording.
        std::lock_guard<std::mutex> lock(mutex_);
        return clientPorts_;
    }
    int port() const { return port_; }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1/svc").arg(port_); }

  private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    // Guards handler_, bodies_ and clientPorts_, which the server's threads and the test's thread
    // share. It is mutable so that the const readers can lock it. port_ needs no lock: it is
    // written before the thread starts and not afterwards.
    mutable std::mutex mutex_;
    Handler handler_;
    std::vector<QByteArray> bodies_;
    std::vector<int> clientPorts_;
};

// Writes the configuration file with one endpoint; extra is put after the client element, for
// example an appSettings block. Both values are filled in by one arg() call, so a percent sign in
// the address is not taken for a place marker.
void writeConfig(const QString& folder, const QString& address, const QString& extra = {}) {
    testsupport::writeFile(folder + "/Quelta.Tavisk.Gateway.dll.config",
                           QStringLiteral("<?xml version=\"1.0\"?><configuration><client>"
                                          "<endpoint name=\"ClaimsService\" address=\"%1\"/>"
                                          "</client>%2</configuration>")
                               .arg(address, extra)
                               .toUtf8());
}

// A loopback port that nothing listens on: bound once by the system's choice, then closed.
int freeLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed port asks the system to choose one. getsockname() then writes the choice back
    // into the same structure.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    // The port is kept in network byte order. Port 8080 is the bytes 1F 90, which a little-endian
    // machine would read as 36895 without the conversion.
    return ntohs(addr.sin_port);
}

// Runs f and gives the description of the AutomationError it raises. If f raises nothing, the test
// is marked as failed and the empty text is returned, so a caller's contains() check fails too.
// Exceptions of other types pass through.
template <typename F>
QString errorOf(F f) {
    try {
        f();
    } catch (const AutomationError& e) {
        return e.description();
    }
    ADD_FAILURE() << "no AutomationError";
    return {};
}

QVariant member(const ObjectPtr& o, const char* name) {
    return o->get(QString::fromLatin1(name));
}

// Gives each test its own folder, running service and gateway object. The gateway finds the
// service through the configuration file in the folder, so a test redirects it by rewriting that
// file rather than by a setter.
class Gateway : public ::testing::Test {
  protected:
    // gateway_ is constructed before this runs, so the configuration file does not yet exist at
    // that moment and has to be read at a later point. The one-second limits keep a test of a
    // failing service short.
    void SetUp() override {
        components::registerGateway();
        writeConfig(sandbox_.componentFolder(), service_.address());
        limits_.connectMs = 1000;
        limits_.readMs = 1000;
        gateway_.setLimits(limits_);
    }
    QVariant call(const char* memberName, const QVariantList& args) {
        return gateway_.call(QString::fromLatin1(memberName), args);
    }

    // Members are destroyed in reverse order: the gateway goes first, then the service it talks
    // to, then the folder with the configuration. Moving gateway_ up would let it outlive what it
    // uses.
    testsupport::Sandbox sandbox_;
    ScriptedService service_;
    GatewayObject::Limits limits_;
    GatewayObject gateway_;
};

// Follows one call with credentials from the argument list to the decoded request, then one
// without them, then two calls that must be turned down before anything is sent.
TEST_F(Gateway, SendsCredentialsFirstThenTheOperationsArgumentsInOrder) {
    service_.answerXml(R"(<reply status="ok"><EligibilityResponse isOk="YES"/></reply>)");
    QVariantList values;
    // Value n lands at index n - 1, so args[0] must be v1 and args[24] must be v25. A shifted or
    // swapped argument shows up at once.
    for (int i = 1; i <= 25; ++i) values << QStringLiteral("v%1").arg(i);
    // Demo mode is set by a call of its own and then travels with the next request, where the demo
    // field is checked.
    call("RunInDemoMode", {true});
    call("IsClaimEligible", withCredentials(values));

    const components::gateway::Request r = service_.lastRequest();
    EXPECT_EQ(r.operation, "IsClaimEligible");
    EXPECT_TRUE(r.demo);
    EXPECT_EQ(r.userName, "BGH_WS_USER");
    EXPECT_EQ(r.password, "Bgh-ws-2026");
    EXPECT_EQ(r.hospitalCode, "300571");
    // Fatal on purpose: the lines below index up to 24 and would read past the end of a shorter
    // list.
    ASSERT_EQ(r.args.size(), 25u);
    EXPECT_EQ(r.args[0].name, "MemberPin");
    EXPECT_EQ(r.args[0].value, "v1");
    EXPECT_EQ(r.args[23].name, "CallType");
    EXPECT_EQ(r.args[24].value, "v25");

    // Operations without credentials send none; a wrong argument count sends nothing.
    service_.answerXml(R"(<reply status="ok"><text>T0KEN</text></reply>)");
    EXPECT_EQ(call("GetToken", {"ACC", "CERT"}).toString(), "T0KEN");
    EXPECT_FALSE(service_.lastRequest().hasCredentials);
    // The count is taken before the two faulty calls. Finding it unchanged afterwards shows that
    // both were refused on the client's side, not by the service.
    const int sent = service_.requestCount();
    EXPECT_TRUE(errorOf([&] {
                    call("GetClaimStatus", {"only", "two"});
                }).contains("Wrong number of arguments"));
    EXPECT_TRUE(errorOf([&] { call("NoSuchOperation", {}); }).contains("doesn't support"));
    EXPECT_EQ(service_.requestCount(), sent);
}

// The reply nests repeated elements at two levels and leaves out several members, so one answer
// covers lists, single nested objects and the different forms of an absent value.
TEST_F(Gateway, ReplyBecomesAnAnswerObjectWithEveryMemberOfItsClass) {
    service_.answerXml(R"(<reply status="ok"><ClaimStatusResponse AsOf="03-01-2025">
        <Claim ClaimSeriesLhio="1" Status="RETURN">
          <Return>
            <Defects Deficiency="D1"><Requirement pRequirement="R1"/><Requirement pRequirement="R2"/></Defects>
            <Defects Deficiency="D2"/>
          </Return>
        </Claim>
        <Claim ClaimSeriesLhio="2" Status="IN PROCESS"/>
      </ClaimStatusResponse></reply>)");
    const ObjectPtr a = toObject(call("GetClaimStatus", withCredentials({"1"})));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->progId(), "ClaimStatusResponse");
    EXPECT_EQ(member(a, "AsOf").toString(), "03-01-2025");
    EXPECT_EQ(member(a, "AsOfTime").toString(), "");  // not in the reply: empty text

    // Repeated elements come as a list in document order, and each entry is turned into an object
    // with toObject(). Return is a single nested object, so it is read without a list.
    const QVariantList claims = member(a, "Claim").toList();
    ASSERT_EQ(claims.size(), 2);
    const ObjectPtr first = toObject(claims[0]);
    const ObjectPtr ret = toObject(member(first, "Return"));
    ASSERT_TRUE(ret);
    const QVariantList defects = member(ret, "Defects").toList();
    ASSERT_EQ(defects.size(), 2);
    const QVariantList reqs = member(toObject(defects[0]), "Requirement").toList();
    ASSERT_EQ(reqs.size(), 2);
    // R2 is the second Requirement of the first Defects element, which proves that order and
    // nesting survived.
    EXPECT_EQ(member(toObject(reqs[1]), "pRequirement").toString(), "R2");
    // A list without elements and a nested object the reply leaves out are empty values.
    EXPECT_FALSE(member(toObject(defects[1]), "Requirement").isValid());
    // An absent nested object can be tested in two ways: the value is invalid, and toObject() of
    // it gives a null pointer.
    EXPECT_FALSE(member(first, "Trail").isValid());
    EXPECT_FALSE(toObject(member(toObject(claims[1]), "Trail")));
    // Members the class does not have are not invented.
    EXPECT_THROW(member(first, "Charge"), AutomationError);
}

// The child element of the reply decides the type of the result: text gives a string, boolean
// gives a bool. Both truth values are tried, because a fixed result would pass with just one of
// them.
TEST_F(Gateway, TextAndBooleanResults) {
    service_.answerXml(R"(<reply status="ok"><text>12-345678901-2</text></reply>)");
    EXPECT_EQ(call("GetMemberPIN", withCredentials({"DELA CRUZ", "JUAN", "", "", "03-15-1980"})),
              QVariant("12-345678901-2"));
    service_.answerXml(R"(<reply status="ok"><boolean>false</boolean></reply>)");
    EXPECT_EQ(call("AddRequiredDocument", withCredentials({"S1", "<DOCUMENTS/>"})),
              QVariant(false));
    service_.answerXml(R"(<reply status="ok"><boolean>true</boolean></reply>)");
    EXPECT_EQ(call("AddRequiredDocument", withCredentials({"S1", "<DOCUMENTS/>"})), QVariant(true));
}

// The HTTP status is 500, yet the body is a proper reply, so its message wins over the status.
// Compare the server error page in the next test, where the body is no reply and the error names
// HTTP 500.
TEST_F(Gateway, ServiceFaultBecomesAnErrorWithTheServicesMessage) {
    service_.answerXml(R"(<reply status="fault"><fault message="AUTHENTICATION FAILED"/></reply>)",
                       500);
    EXPECT_EQ(errorOf([&] { call("SearchHospital", withCredentials({"X"})); }),
              "AUTHENTICATION FAILED");
}

// Each row scripts a reply and names a fragment its error must contain. One gateway object serves
// the whole table, so a broken reply must not spoil the call that follows it.
TEST_F(Gateway, BrokenRepliesGiveAClearErrorAndNoCrash) {
    struct Case {
        const char* what;
        QByteArray body;
        int status;
        const char* expected;
    };
    // The text breaks off inside an attribute name, with three elements still open.
    const QByteArray truncated =
        R"(<reply status="ok"><HospitalResponse><Hospital AccreCode="H1" Hospital)";
    const Case cases[] = {
        {"not XML", "this is not xml", 200, "not well-formed XML"},
        {"truncated", truncated, 200, "not well-formed XML"},
        {"empty body", "", 200, "not well-formed XML"},
        {"other document", "<html><body>hello</body></html>", 200, "not a reply"},
        {"server error page", "<h1>Internal error</h1>", 500, "HTTP 500"},
        {"no answer in the reply", R"(<reply status="ok"><text>x</text></reply>)", 200,
         "holds no HospitalResponse"},
        {"unknown status", R"(<reply status="maybe"/>)", 200, "status \"maybe\""},
    };
    for (const Case& c : cases) {
        // Adds the row's name to a failure message; without it the seven rows would fail with the
        // same line and no hint which one it was.
        SCOPED_TRACE(c.what);
        service_.answerXml(c.body, c.status);
        const QString error = errorOf([&] { call("SearchHospital", withCredentials({"X"})); });
        EXPECT_TRUE(error.contains(QLatin1String(c.expected))) << error.toStdString();
    }
}

// Two outcomes pass: the reply is refused, or the text comes back without the file's content. The
// search is for "root:", which begins the superuser's entry in that file.
TEST_F(Gateway, ReplyIsParsedWithoutLoadingExternalEntities) {
    service_.answerXml(R"(<!DOCTYPE reply [<!ENTITY x SYSTEM "file:///etc/passwd">]>
        <reply status="ok"><text>[&x;]</text></reply>)");
    QString text;
    try {
        text = call("GetServerVersion", {}).toString();
    } catch (const AutomationError&) {
        return;  // refusing the reply is as good
    }
    EXPECT_FALSE(text.contains("root:")) << text.toStdString();
}

// Expanded, three attributes of 1,000 references to 10,000 characters would come to 30,000,000
// characters, from a reply of about 19,000 bytes. The declaration itself must be the reason for
// the refusal, so the message names the entity.
TEST_F(Gateway, ReplyThatDeclaresEntitiesIsRefusedAtOnce) {
    // 1,000 references to a 10,000-character entity in the answer's members.
    const QByteArray refs = QByteArray("&e;").repeated(1000);
    service_.answerXml("<!DOCTYPE reply [<!ENTITY e \"" + QByteArray(10000, 'x') +
                       "\">]><reply status=\"ok\"><HospitalResponse><Hospital AccreCode=\"" + refs +
                       "\" HospitalName=\"" + refs + "\" PMCCNo=\"" + refs +
                       "\"/></HospitalResponse></reply>");
    QElapsedTimer clock;
    clock.start();
    const QString error = errorOf([&] { call("SearchHospital", withCredentials({"X"})); });
    // The time limit guards against a refusal that comes only after the expansion work has been
    // done.
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_TRUE(error.contains("reply that is refused")) << error.toStdString();
    EXPECT_TRUE(error.contains("declares the entity \"e\"")) << error.toStdString();
}

TEST_F(Gateway, ReplyHoldingANulIsNotWellFormed) {
    // In the first reply the document is complete before the NUL, so a reader that stops there, as
    // with a C string, would accept T0KEN and miss the junk. In the second the NUL sits inside the
    // text and would cut it to T0.
    const QByteArray replies[] = {
        QByteArray(R"(<reply status="ok"><text>T0KEN</text></reply>)") + '\0' + "<junk",
        QByteArray(R"(<reply status="ok"><text>T0)") + '\0' + "KEN</text></reply>",
    };
    for (const QByteArray& body : replies) {
        service_.answerXml(body);
        const QString error = errorOf([&] { call("GetToken", {"ACC", "CERT"}); });
        EXPECT_TRUE(error.contains("not well-formed XML")) << error.toStdString();
        EXPECT_TRUE(error.contains("NUL character")) << error.toStdString();
    }
}

TEST_F(Gateway, ReplyAboveTheSizeLimitIsRefusedUnread) {
    // 256 * 1024 is 262144, the number the message must quote. The scripted body holds 4,194,304
    // characters of text, sixteen times as much.
    limits_.maxReplyBytes = 256 * 1024;
    gateway_.setLimits(limits_);
    const QByteArray huge =
        "<reply status=\"ok\"><text>" + QByteArray(4 * 1024 * 1024, 'x') + "</text></reply>";
    service_.answerXml(huge);
    EXPECT_TRUE(
        errorOf([&] { call("GetServerVersion", {}); }).contains("larger than 262144 bytes"));
}

// The handler sleeps 900 ms against a read limit of 200 ms. Two calls should take about 400 ms
// together, so the bound of 800 ms leaves room and still lies below a single sleep: neither call
// can have waited for the reply.
TEST_F(Gateway, SlowServiceTimesOutInsteadOfHanging) {
    limits_.readMs = 200;
    gateway_.setLimits(limits_);
    service_.answer([](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(900));
        res.set_content(R"(<reply status="ok"><text>late</text></reply>)", "application/xml");
    });
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(errorOf([&] { call("GetServerVersion", {}); }).contains("no complete reply"));
    // On the same timeout this operation gives empty text instead of raising an error.
    EXPECT_EQ(call("GetServerDateTime", {}), QVariant(QString()));
    EXPECT_LT(t.elapsed(), 800);
}

TEST_F(Gateway, TokenCallGivesUpWithinItsOwnShorterLimit) {
    // The token has a shorter wait of its own than the other operations.
    EXPECT_LT(GatewayObject::Limits{}.tokenMs, GatewayObject::Limits{}.readMs);
    testsupport::SilentInsurer insurer;
    ASSERT_TRUE(insurer.listening());
    writeConfig(sandbox_.componentFolder(), insurer.address());
    // The two limits are set far apart so that the bound tells which one applied: 10,000 ms would
    // break the 2,000 ms check, 300 ms fits it. The message quotes the 300 as well.
    limits_.readMs = 10000;
    limits_.tokenMs = 300;
    gateway_.setLimits(limits_);
    QElapsedTimer t;
    t.start();
    const QString error = errorOf([&] { call("GetToken", {"ACC-1", "CERT-1"}); });
    EXPECT_LT(t.elapsed(), 2000);
    EXPECT_TRUE(error.contains("Cannot reach the claims service")) << error.toStdString();
    EXPECT_TRUE(error.contains("no complete reply within 300 ms")) << error.toStdString();
}

TEST_F(Gateway, ClosedPortFailsAtOnce) {
    // A port that was just free: nothing listens there.
    const int closedPort = freeLoopbackPort();
    writeConfig(sandbox_.componentFolder(),
                QStringLiteral("http://127.0.0.1:%1/svc").arg(closedPort));
    QElapsedTimer t;
    t.start();
    // An unreachable service gives empty text here, while SearchHospital below raises an error.
    // Callers of the two must look for failure in different ways.
    EXPECT_EQ(call("GetServerDateTime", {}), QVariant(QString()));
    EXPECT_TRUE(errorOf([&] {
                    call("SearchHospital", withCredentials({"X"}));
                }).contains("Cannot reach the claims service"));
    // Both calls together must stay under the connect limit of one, 1,000 ms, so a refused
    // connection is reported without waiting that limit out.
    EXPECT_LT(t.elapsed(), 1000);
}

// The same gateway object is used for every row, so each change of the file, including its
// removal, has to be noticed between two calls.
TEST_F(Gateway, ConfigurationProblemsAreErrorsThatNameTheFile) {
    const QString path = sandbox_.componentFolder() + "/Quelta.Tavisk.Gateway.dll.config";
    const struct {
        const char* what;
        QByteArray content;  // empty: no file
        const char* expected;
    } cases[] = {
        {"missing", "", "was not found"},
        {"not XML", "<configuration>", "is not valid XML"},
        {"no endpoint", "<configuration/>", "has no endpoint address"},
        {"not http", R"(<configuration><endpoint address="ftp://x/y"/></configuration>)",
         "is not an http address"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The file from SetUp() or from the row before is removed first; otherwise the "missing"
        // row would still find one.
        QFile::remove(path);
        if (!c.content.isEmpty()) testsupport::writeFile(path, c.content);
        const QString error = errorOf([&] { call("SearchHospital", withCredentials({"X"})); });
        EXPECT_TRUE(error.contains(QLatin1String(c.expected))) << error.toStdString();
    }
    // An account in the address never shows in a message.
    testsupport::writeFile(
        path, R"(<configuration><endpoint address="gopher://user:hunter2@h/x"/></configuration>)");
    // errorOf() fails the test if nothing is raised, so this cannot pass merely because there was
    // no message to search.
    EXPECT_FALSE(
        errorOf([&] { call("SearchHospital", withCredentials({"X"})); }).contains("hunter2"));
}

// Runs the setting through off, on and off again, and looks at both places it affects: the
// uploaded argument and the file on disk.
TEST_F(Gateway, EncryptionSettingCoversTheUploadAndTheWrittenFiles) {
    service_.answerXml(
        R"(<reply status="ok"><ElectronicReceiptResponse TotalClaims="1"/></reply>)");
    const QString claim =
        "<eCLAIMS><eTRANSMITTAL><CLAIM pClaimNumber=\"1\"/></eTRANSMITTAL></eCLAIMS>";

    call("EClaimsUpload", withCredentials({claim}));
    EXPECT_FALSE(service_.lastRequest().args[0].encrypted);
    EXPECT_EQ(service_.lastRequest().args[0].value, claim);

    // The arguments are the pass phrase, the encryption password and the switch. This
    // configuration names no pass phrase, so any text serves as the first one.
    call("XmlCryptSetting", {"phrase", "payload-pw", true});
    call("EClaimsUpload", withCredentials({claim}));
    // Copied by value, because lastRequest() returns a temporary and a reference into its argument
    // list would dangle after this line.
    const components::gateway::Argument sent = service_.lastRequest().args[0];
    EXPECT_TRUE(sent.encrypted);
    // Decryption uses the second argument of XmlCryptSetting, which shows that the password and
    // not the pass phrase is the key.
    EXPECT_EQ(components::xmlcrypt::decrypt("payload-pw", sent.value), claim);

    const QString file = sandbox_.root() + "/claim.xml";
    EXPECT_EQ(call("WriteXmlToFile", {file, claim}), QVariant(true));
    const QString written = QString::fromUtf8(testsupport::readFile(file));
    EXPECT_FALSE(written.contains("eCLAIMS"));
    EXPECT_EQ(components::xmlcrypt::decrypt("payload-pw", written), claim);

    call("XmlCryptSetting", {"phrase", "payload-pw", false});
    // Writes over the encrypted file of the step before, so the comparison also shows that nothing
    // of the old content remains.
    EXPECT_EQ(call("WriteXmlToFile", {file, claim}), QVariant(true));
    EXPECT_EQ(QString::fromUtf8(testsupport::readFile(file)), claim);
}

TEST_F(Gateway, ConfiguredPassPhraseMustMatchToChangeTheSetting) {
    writeConfig(
        sandbox_.componentFolder(), service_.address(),
        R"(<appSettings><add key="XmlCryptPassPhrase" value="right phrase"/></appSettings>)");
    // The refused call must change nothing. The plain file written next proves that neither the
    // switch nor the password took effect.
    EXPECT_TRUE(errorOf([&] {
                    call("XmlCryptSetting", {"wrong phrase", "pw", true});
                }).contains("pass phrase"));
    const QString file = sandbox_.root() + "/plain.xml";
    call("WriteXmlToFile", {file, "<A/>"});
    EXPECT_EQ(testsupport::readFile(file), "<A/>");  // the setting stayed off

    call("XmlCryptSetting", {"right phrase", "pw", true});
    call("WriteXmlToFile", {file, "<A/>"});
    EXPECT_EQ(components::xmlcrypt::decrypt("pw", QString::fromUtf8(testsupport::readFile(file))),
              "<A/>");
}

TEST_F(Gateway, FailedWriteIsAnErrorAndLeavesNoFile) {
    // The parent folder does not exist. The write must fail rather than create the folder.
    const QString file = sandbox_.root() + "/no-such-folder/claim.xml";
    EXPECT_TRUE(errorOf([&] { call("WriteXmlToFile", {file, "<A/>"}); }).contains("Cannot write"));
    EXPECT_FALSE(QFile::exists(file));
}

// Adds a small DTD to the gateway fixture: a CF5 root with a required hospital code and one or
// more empty DRGCLAIM elements, each with a required claim number.
class GatewayDtdCheck : public Gateway {
  protected:
    void SetUp() override {
        // Must come first, since it writes the configuration and sets the limits the base tests
        // rely on.
        Gateway::SetUp();
        dtd_ = sandbox_.root() + "/CF5.dtd";
        testsupport::writeFile(dtd_,
                               "<!ELEMENT CF5 (DRGCLAIM+)>\n"
                               "<!ATTLIST CF5 pHospitalCode CDATA #REQUIRED>\n"
                               "<!ELEMENT DRGCLAIM EMPTY>\n"
                               "<!ATTLIST DRGCLAIM ClaimNumber CDATA #REQUIRED>\n");
        doc_ = sandbox_.root() + "/cf5.xml";
    }
    // Writes the document, then validates it and returns the messages as text, empty when there
    // are none. The file stays on disk, so a test can go on to validate it through another
    // operation.
    QString check(const QByteArray& doc, const QString& claim) {
        testsupport::writeFile(doc_, doc);
        return call("ValidateCF5XmlToDtd", {doc_, dtd_, claim}).toString();
    }
    QString dtd_, doc_;
};

TEST_F(GatewayDtdCheck, ValidDocumentGivesNoMessageAndEveryFaultIsListed) {
    const QByteArray valid = R"(<CF5 pHospitalCode="H1"><DRGCLAIM ClaimNumber="C1"/></CF5>)";
    const QString claim =
        R"(<eCLAIMS><eTRANSMITTAL><CLAIM pClaimNumber="C1"/></eTRANSMITTAL></eCLAIMS>)";
    EXPECT_EQ(check(valid, claim), "");
    // Reads the valid file that check() has just written. This operation takes no claim document.
    EXPECT_EQ(call("ValidateCf4XmlToDtd", {doc_, dtd_}).toString(), "");

    // Two DTD faults: no hospital code, an element the DTD does not know.
    const QString invalid = check(R"(<CF5><DRGCLAIM ClaimNumber="C1"/><OTHER/></CF5>)", claim);
    // Messages are separated by line breaks. Empty text splits into one piece, so two pieces or
    // more mean that at least two messages came back.
    EXPECT_GE(invalid.split('\n').size(), 2) << invalid.toStdString();

    // The claim document must be a document, holding the CF5 document's claims.
    EXPECT_TRUE(check(valid, "<eCLAIMS>").contains("claim document is not well-formed"));
    // An empty claim document counts as malformed; it does not switch the comparison off.
    EXPECT_TRUE(check(valid, "").contains("claim document is not well-formed"));
    // The upload names C2 while the CF5 document names C1. The message quotes C1, the number that
    // has no partner in the claim document.
    EXPECT_TRUE(
        check(valid,
              R"(<eCLAIMS><eTRANSMITTAL><CLAIM pClaimNumber="C2"/></eTRANSMITTAL></eCLAIMS>)")
            .contains("\"C1\""));

    // A document that is not XML, or cannot be read, is a message, never a pass.
    EXPECT_NE(check("<CF5 pHospitalCode=\"H1\">", claim), "");
    QFile::remove(doc_);
    // Here an unreadable file comes back as message text, not as an AutomationError, so a caller
    // must check the result for emptiness.
    EXPECT_NE(call("ValidateESOAXmlToDtd", {doc_, dtd_}).toString(), "");
}

TEST_F(GatewayDtdCheck, EncryptedDocumentIsCheckedAsItsPlainText) {
    call("XmlCryptSetting", {"p", "pw", true});
    call("WriteXmlToFile", {doc_, R"(<CF5 pHospitalCode="H1"><DRGCLAIM ClaimNumber="C1"/></CF5>)"});
    EXPECT_EQ(call("ValidateCf4XmlToDtd", {doc_, dtd_}).toString(), "");
    // The file stays encrypted under the first password while the setting now holds another, so
    // the check has to report the decryption and not a DTD fault.
    call("XmlCryptSetting", {"p", "another-pw", true});
    EXPECT_TRUE(call("ValidateCf4XmlToDtd", {doc_, dtd_}).toString().contains("Cannot decrypt"));
}

// Needs no service or folder, so it is a plain test and registers the classes itself. Registration
// also runs in each fixture's SetUp(), so it has to bear being repeated in one process.
TEST(GatewayAnswerClasses, AreCreatableAndStartEmpty) {
    components::registerGateway();
    for (const char* progId :
         {"EligibilityResponse", "DoctorAccreditedResponse", "EmployersResponse",
          "ElectronicReceiptResponse", "ElectronicConfirmationResponse", "HospitalResponse",
          "VoucherResponse", "CaseRateResponse", "ClaimStatusResponse"}) {
        SCOPED_TRACE(progId);
        EXPECT_TRUE(components::createObject(progId));
    }
    const ObjectPtr v = components::createObject("VoucherResponse");
    // A fresh object shows the same empty forms as a reply with gaps: empty text for a text
    // member, a null object for a nested one, an invalid value for a list.
    EXPECT_EQ(member(v, "voucherNo").toString(), "");
    EXPECT_FALSE(toObject(member(v, "Summary")));
    EXPECT_FALSE(member(v, "Claim").isValid());
    EXPECT_EQ(member(components::createObject("EligibilityResponse"), "xml").toString(), "");
    EXPECT_TRUE(components::createObject("QueltaElectronicClaims"));
}

}  // namespace

// Uses a gateway object of its own in an inner scope, so that its connection is gone before the
// configuration is pointed back at the fixture's service.
TEST_F(Gateway, KeepsItsConnectionAndFollowsAChangedConfigurationOrAServerThatCameBack) {
    const QByteArray version = R"(<reply status="ok"><text>1.0</text></reply>)";
    auto ask = [](GatewayObject& g) {
        return g.call(QStringLiteral("GetServerVersion"), {}).toString();
    };
    auto other = std::make_unique<ScriptedService>();
    other->answerXml(version);
    service_.answerXml(version);
    {
        GatewayObject g;
        g.setLimits(limits_);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(ask(g), "1.0");
        const std::vector<int> ports = service_.clientPorts();
        ASSERT_EQ(ports.size(), 3u);
        // The same client port for three requests means one connection was reused; connecting anew
        // would normally bring a new port each time.
        EXPECT_EQ(ports[1], ports[0]);
        EXPECT_EQ(ports[2], ports[0]);

        // Another address in the file is followed at the next call.
        writeConfig(sandbox_.componentFolder(), other->address());
        EXPECT_EQ(ask(g), "1.0");
        // Both services answer 1.0, so the text cannot tell them apart. The request count shows
        // which one was asked.
        EXPECT_EQ(other->requestCount(), 1);

        // The service went away and came back on its port: the next call connects anew.
        const int port = other->port();
        other.reset();
        EXPECT_TRUE(errorOf([&] { ask(g); }).contains("Cannot reach the claims service"));
        other = std::make_unique<ScriptedService>(port);
        other->answerXml(version);
        EXPECT_EQ(ask(g), "1.0");
        // The restarted service is a new object whose count began at zero, so 1 means that this
        // very call reached it.
        EXPECT_EQ(other->requestCount(), 1);
    }
    writeConfig(sandbox_.componentFolder(), service_.address());
}

TEST_F(Gateway, AChangeItsFolderDoesNotReportIsFollowedWithinASecond) {
    // The folder is watched for changes; the file is still looked at once a second for those
    // no report names, here a write through a second name of the file in another folder.
    auto other = std::make_unique<ScriptedService>();
    // The two services give different versions, so the answer itself shows which address the
    // gateway used.
    other->answerXml(R"(<reply status="ok"><text>2.0</text></reply>)");
    service_.answerXml(R"(<reply status="ok"><text>1.0</text></reply>)");
    const QString file = sandbox_.componentFolder() + "/Quelta.Tavisk.Gateway.dll.config";
    const testsupport::TempDir elsewhere;
    const QString link = elsewhere.file("gateway.config");
    // A hard link gives the same file a second name. It needs both folders on one file system,
    // hence the fatal check.
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(link).constData()), 0);
    GatewayObject g;
    g.setLimits(limits_);
    const auto ask = [&g] { return g.call(QStringLiteral("GetServerVersion"), {}).toString(); };
    // Makes the gateway read the first address before the file changes; without this call the
    // later one would prove nothing about following a change.
    EXPECT_EQ(ask(), "1.0");
    {
        // In place, through the other name: the file keeps its inode.
        QFile f(link);
        // Truncating keeps the inode, so the content changes under both names. Replacing the file
        // by a rename would cut the link and leave the configured name with the old text.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite | QIODevice::Truncate));
        f.write(QStringLiteral("<configuration><client><endpoint address=\"%1\"/></client>"
                               "</configuration>")
                    .arg(other->address())
                    .toUtf8());
    }
    // Longer than the one-second interval between looks at the file, with 200 ms to spare.
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    EXPECT_EQ(ask(), "2.0");
    EXPECT_EQ(other->requestCount(), 1);
}
