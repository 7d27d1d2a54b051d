#include "components/gateway.h"

#include <httplib.h>
#include <openssl/crypto.h>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>

#include "components/call_deadline.h"
#include "components/crypto_components.h"
#include "components/gateway_answers.h"
#include "components/gateway_protocol.h"
#include "components/xmlcrypt.h"
#include "platform/os/os.h"
#include "platform/xml/xml.h"

namespace components {

namespace {

namespace argv = components::args;
using gateway::Operation;
using gateway::ResultKind;
using platform::xml::Document;
using platform::xml::Element;
using platform::xml::XmlError;

// The service could not be reached or did not answer in time.
class TransportError : public AutomationError {
  public:
    using AutomationError::AutomationError;
};

std::mutex& limitsMutex() {
    static std::mutex m;
    return m;
}
GatewayObject::Limits& sharedLimits() {
    static GatewayObject::Limits limits;
    return limits;
}

const Operation* operationNamed(const QString& member) {
    for (const Operation& op : gateway::operations())
        if (member.compare(QLatin1String(op.name), Qt::CaseInsensitive) == 0) return &op;
    return nullptr;
}

bool boolean(const QString& member, const QVariantList& args, int index) {
    const QVariant& v = args.at(index);
    switch (v.metaType().id()) {
        case QMetaType::Bool:
            return v.toBool();
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Double:
            return v.toDouble() != 0;
        case QMetaType::QString: {
            const QString s = v.toString().trimmed();
            if (s.compare("true", Qt::CaseInsensitive) == 0 || s == "1") return true;
            if (s.compare("false", Qt::CaseInsensitive) == 0 || s == "0" || s.isEmpty())
                return false;
            break;
        }
        default:
            if (!v.isValid()) return false;
            break;
    }
    throw AutomationError(QStringLiteral("Type mismatch: argument %1 of %2.%3")
                              .arg(index + 1)
                              .arg(QString::fromLatin1(GatewayObject::kProgId), member));
}

QString configPath() {
    return platform::os::joinPath(platform::os::componentFolder(),
                                  QString::fromLatin1(GatewayObject::kConfigFileName));
}

// What the gateway takes from its configuration file.
struct Config {
    QString address;                    // the endpoint address, trimmed; empty when there is none
    std::optional<QString> passPhrase;  // the pass phrase of the XML encryption setting
};

// Tells, without a look at the file, whether the configuration file may have changed since it
// was last looked at: the kernel reports every change made in the file's folder. A change it does
// not report (a folder shared from another machine, a folder above renamed) is still seen by the
// look taken at least once a second; where no watch can be set, the file is looked at every time.
class ConfigWatch {
  public:
    ConfigWatch() : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~ConfigWatch() {
        if (fd_ >= 0) ::close(fd_);
    }
    ConfigWatch(const ConfigWatch&) = delete;
    ConfigWatch& operator=(const ConfigWatch&) = delete;

    // Watches another folder from now on.
    void watch(const QByteArray& folder, const QByteArray& fileName) {
        if (fd_ < 0) return;
        if (wd_ >= 0) ::inotify_rm_watch(fd_, wd_);
        folder_ = folder;
        fileName_ = fileName;
        wd_ = -1;
        quiet_ = false;
        drain();
    }
    // Called before the file is looked at: what the kernel reported until now is in that look.
    void beforeLook() {
        quiet_ = false;
        if (fd_ < 0) return;
        if (wd_ < 0)
            wd_ = ::inotify_add_watch(fd_, folder_.constData(),
                                      IN_CREATE | IN_DELETE | IN_MODIFY | IN_ATTRIB |
                                          IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO |
                                          IN_DELETE_SELF | IN_MOVE_SELF);
        drain();
        lookedAt_ = std::chrono::steady_clock::now();
    }
    // Called once a look found the file and took what it holds.
    void lookedAt() { quiet_ = wd_ >= 0; }
    // Whether the file has not changed since the last look: false at any report about the file
    // or its folder, a second after the look, and whenever nothing is watched.
    bool unchanged() {
        if (!quiet_) return false;
        if (std::chrono::steady_clock::now() - lookedAt_ > std::chrono::seconds(1) || drain())
            quiet_ = false;
        return quiet_;
    }

  private:
    // Reads what the kernel reported; true when any of it may concern the file.
    bool drain() {
        bool concerns = false;
        alignas(inotify_event) char buffer[4096];
        while (true) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0) break;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                if (e->mask &
                    (IN_Q_OVERFLOW | IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT)) {
                    concerns = true;
                    // A folder moved away keeps its watch: it is the path that is watched.
                    if ((e->mask & IN_MOVE_SELF) && wd_ >= 0) ::inotify_rm_watch(fd_, wd_);
                    if (e->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) wd_ = -1;
                } else if (e->len == 0 ||
                           QByteArrayView(static_cast<const char*>(e->name)) == fileName_) {
                    concerns = true;
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
        return concerns;
    }

    int fd_ = -1;
    int wd_ = -1;
    QByteArray folder_, fileName_;
    bool quiet_ = false;
    std::chrono::steady_clock::time_point lookedAt_;
};

// The configuration read from the file; nullopt when the file is missing. Raises for a file that
// is there but is not XML. The file is looked at when its folder reported a change since the last
// look (else once a second), and read again only when it changed since it was last read (another
// file in its place, another size or another modification time).
std::optional<Config> readConfig() {
    struct Cached {
        QString path;
        struct stat st {};
        Config config;
    };
    static std::mutex mutex;
    static std::optional<Cached> cached;
    static ConfigWatch watch;
    // The file's path, made again only when the component folder changes.
    static QString knownFolder, knownPath;
    static QByteArray knownEncoded;

    const QString folder = platform::os::componentFolder();
    std::lock_guard<std::mutex> lock(mutex);
    if (knownPath.isEmpty() || folder != knownFolder) {
        knownFolder = folder;
        knownPath =
            platform::os::joinPath(folder, QString::fromLatin1(GatewayObject::kConfigFileName));
        knownEncoded = QFile::encodeName(knownPath);
        watch.watch(QFile::encodeName(QFileInfo(knownPath).absolutePath()),
                    QByteArray(GatewayObject::kConfigFileName));
    }
    if (cached && cached->path == knownPath && watch.unchanged()) return cached->config;

    const QString path = knownPath;
    watch.beforeLook();
    struct stat st {};
    if (::stat(knownEncoded.constData(), &st) != 0) {
        cached.reset();
        return std::nullopt;
    }
    if (cached && cached->path == path && cached->st.st_dev == st.st_dev &&
        cached->st.st_ino == st.st_ino && cached->st.st_size == st.st_size &&
        cached->st.st_mtim.tv_sec == st.st_mtim.tv_sec &&
        cached->st.st_mtim.tv_nsec == st.st_mtim.tv_nsec) {
        watch.lookedAt();
        return cached->config;
    }
    QFile f(path);
    if (!f.exists()) return std::nullopt;
    if (!f.open(QIODevice::ReadOnly))
        throw AutomationError(
            QStringLiteral("Cannot read the gateway configuration file %1.").arg(path));
    // Taken before the read: a change made while the file is read is seen at the next call.
    struct stat read {};
    if (::fstat(f.handle(), &read) != 0) read = st;
    Config config;
    try {
        const Document doc = Document::parse(f.readAll());
        config.address = doc.selectSingle("//endpoint").attribute("address").trimmed();
        const Element expected = doc.selectSingle("//appSettings/add[@key='XmlCryptPassPhrase']");
        if (expected) config.passPhrase = expected.attribute("value");
    } catch (const XmlError& e) {
        throw AutomationError(
            QStringLiteral("The gateway configuration file %1 is not valid XML: %2")
                .arg(path, e.message()));
    }
    cached = Cached{path, read, config};
    watch.lookedAt();
    return config;
}

bool sameSecret(const QString& a, const QString& b) {
    const QByteArray x = a.toUtf8();
    const QByteArray y = b.toUtf8();
    return x.size() == y.size() && CRYPTO_memcmp(x.constData(), y.constData(), x.size()) == 0;
}

bool isEnvelope(const QString& text) {
    for (const QChar c : text) {
        if (c.isSpace()) continue;
        return c == QLatin1Char('{');
    }
    return false;
}

QString describe(httplib::Error e, const GatewayObject::Limits& limits) {
    switch (e) {
        case httplib::Error::Connection:
            return QStringLiteral("the connection was refused or the host is unreachable");
        case httplib::Error::ConnectionTimeout:
            return QStringLiteral("no connection within %1 ms").arg(limits.connectMs);
        case httplib::Error::Read:
            return QStringLiteral("no complete reply within %1 ms").arg(limits.readMs);
        case httplib::Error::Write:
            return QStringLiteral("the request could not be sent");
        case httplib::Error::SSLConnection:
        case httplib::Error::SSLLoadingCerts:
        case httplib::Error::SSLServerVerification:
            return QStringLiteral("the secure connection could not be established");
        default:
            return QString::fromStdString(httplib::to_string(e));
    }
}

struct HttpReply {
    int status = 0;
    QByteArray body;
};

}  // namespace

struct GatewayObject::Connection {
    std::mutex mutex;  // one request at a time on the connection
    QString address;   // the endpoint address the fields below were made from
    QString shown;     // the address as messages show it
    std::string origin;
    std::string path;
    std::unique_ptr<httplib::Client> client;
    CallDeadline deadline;  // declared last: its watch ends before the client goes
};

namespace {

HttpReply post(GatewayObject::Connection& connection, const QString& address,
               const QByteArray& body, const GatewayObject::Limits& limits) {
    std::lock_guard<std::mutex> lock(connection.mutex);
    if (address != connection.address || !connection.client) {
        const QUrl url(address, QUrl::StrictMode);
        // The address may carry an account in its user part; it never goes into a message.
        const QString shown = url.toString(QUrl::RemoveUserInfo);
        if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https") ||
            url.host().isEmpty())
            throw AutomationError(
                QStringLiteral("The endpoint address \"%1\" of the gateway configuration is not an "
                               "http address.")
                    .arg(shown));
        std::string path = url.path(QUrl::FullyEncoded).toStdString();
        if (path.empty()) path = "/";
        if (url.hasQuery()) path += "?" + url.query(QUrl::FullyEncoded).toStdString();
        connection.client.reset();
        connection.address = address;
        connection.shown = shown;
        connection.origin =
            url.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toStdString();
        connection.path = std::move(path);
        connection.client = std::make_unique<httplib::Client>(connection.origin);
        connection.client->set_keep_alive(true);
        connection.client->set_tcp_nodelay(true);
    }
    const QString& shown = connection.shown;
    httplib::Client& client = *connection.client;
    client.set_connection_timeout(limits.connectMs / 1000, (limits.connectMs % 1000) * 1000);
    client.set_read_timeout(limits.readMs / 1000, (limits.readMs % 1000) * 1000);
    client.set_write_timeout(limits.writeMs / 1000, (limits.writeMs % 1000) * 1000);

    httplib::Request req;
    req.method = "POST";
    req.path = connection.path;
    req.body = body.toStdString();
    req.set_header("Content-Type", "application/xml; charset=utf-8");
    std::string received;
    bool tooLarge = false;
    req.content_receiver = [&](const char* data, size_t n, uint64_t, uint64_t) {
        if (received.size() + n > static_cast<size_t>(limits.maxReplyBytes)) {
            tooLarge = true;
            return false;
        }
        received.append(data, n);
        return true;
    };
    httplib::Response res;
    httplib::Error error = httplib::Error::Success;
    // Each limit bounds one wait; the whole call gets no more than all of them together, so a
    // service that trickles its reply cannot hold the caller past that.
    const int totalMs = limits.connectMs + limits.writeMs + limits.readMs;
    bool sent = false;
    const bool late = connection.deadline.run(
        CallDeadline::Clock::now() + std::chrono::milliseconds(totalMs),
        [&] { sent = client.send(req, res, error); }, [&] { client.stop(); });
    // After a failure the next call starts on a new connection.
    if (tooLarge || !sent || late) connection.client.reset();
    if (tooLarge)
        throw AutomationError(
            QStringLiteral("The reply of the claims service at %1 is larger than %2 bytes; it was "
                           "not read.")
                .arg(shown)
                .arg(limits.maxReplyBytes));
    if (late && !sent)
        throw TransportError(
            QStringLiteral("Cannot reach the claims service at %1: no complete reply within %2 ms.")
                .arg(shown)
                .arg(totalMs));
    if (!sent)
        throw TransportError(QStringLiteral("Cannot reach the claims service at %1: %2.")
                                 .arg(shown, describe(error, limits)));
    return {res.status, QByteArray::fromStdString(received)};
}

QVariant readResult(const Operation& op, const HttpReply& reply) {
    // The usual answer, in the plain form the service writes, is read without building a tree.
    if (op.result == ResultKind::Answer && reply.status == 200) {
        const gateway::ClassSpec* cls = gateway::answerClass(QLatin1String(op.answerClass));
        if (auto answer = gateway::readPlainAnswer(reply.body, *cls, op.answerClass))
            return toVariant(answer);
    }
    Document doc;
    QString parseError;
    bool isReply = false;
    try {
        doc = Document::parse(reply.body);
        isReply = !doc.isEmpty() && doc.root().name() == "reply";
    } catch (const platform::xml::XmlRefused& e) {
        throw AutomationError(
            QStringLiteral("The claims service sent a reply that is refused: %1").arg(e.message()));
    } catch (const XmlError& e) {
        parseError = e.message();
    }
    const Element root = isReply ? doc.root() : Element();
    if (isReply && root.attribute("status") == "fault") {
        const QString message = root.selectSingle("fault").attribute("message");
        throw AutomationError(message.isEmpty()
                                  ? QStringLiteral("The claims service refused the request.")
                                  : message);
    }
    if (reply.status != 200)
        throw AutomationError(
            QStringLiteral("The claims service answered HTTP %1.").arg(reply.status));
    if (!isReply)
        throw AutomationError(
            parseError.isEmpty()
                ? QStringLiteral("The claims service sent something that is not a reply.")
                : QStringLiteral("The claims service sent a reply that is not well-formed XML: %1")
                      .arg(parseError));
    if (root.attribute("status") != "ok")
        throw AutomationError(QStringLiteral("The claims service sent a reply of status \"%1\".")
                                  .arg(root.attribute("status")));

    switch (op.result) {
        case ResultKind::Answer: {
            const gateway::ClassSpec* cls = gateway::answerClass(QLatin1String(op.answerClass));
            const QString name = QString::fromLatin1(op.answerClass);
            for (Element e = root.firstChild(); e; e = e.nextSibling())
                if (e.name() == name) return toVariant(gateway::readAnswer(*cls, e));
            throw AutomationError(QStringLiteral("The claims service's reply to %1 holds no %2.")
                                      .arg(QString::fromLatin1(op.name), name));
        }
        case ResultKind::Text: {
            const Element t = root.selectSingle("text");
            if (t.isNull())
                throw AutomationError(
                    QStringLiteral("The claims service's reply to %1 holds no text.")
                        .arg(QString::fromLatin1(op.name)));
            return t.text();
        }
        case ResultKind::Boolean: {
            const QString b = root.selectSingle("boolean").text();
            if (b == "true") return true;
            if (b == "false") return false;
            throw AutomationError(
                QStringLiteral("The claims service's reply to %1 holds no Boolean.")
                    .arg(QString::fromLatin1(op.name)));
        }
    }
    return {};
}

}  // namespace

GatewayObject::Limits GatewayObject::defaultLimits() {
    std::lock_guard<std::mutex> lock(limitsMutex());
    return sharedLimits();
}

void GatewayObject::setDefaultLimits(const Limits& limits) {
    std::lock_guard<std::mutex> lock(limitsMutex());
    sharedLimits() = limits;
}

GatewayObject::GatewayObject()
    : limits_(defaultLimits()), connection_(std::make_shared<Connection>()) {}

QString GatewayObject::endpointAddress() {
    const std::optional<Config> config = readConfig();
    if (!config)
        throw AutomationError(
            QStringLiteral("The gateway configuration file %1 was not found.").arg(configPath()));
    if (config->address.isEmpty())
        throw AutomationError(
            QStringLiteral("The gateway configuration file %1 has no endpoint address.")
                .arg(configPath()));
    return config->address;
}

QVariant GatewayObject::call(const QString& member, const QVariantList& args) {
    const QString m = member.toLower();
    if (m == "runindemomode") {
        argv::expectCount(progId(), member, args, 1);
        demo_ = boolean(member, args, 0);
        return {};
    }
    if (m == "xmlcryptsetting") {
        xmlCryptSetting(args);
        return {};
    }
    if (m == "writexmltofile") return writeXmlToFile(args);
    if (m == "validatecf4xmltodtd" || m == "validateesoaxmltodtd" || m == "validatecf5xmltodtd")
        return validate(member, args);
    if (m == "getserverdatetime") return serverDateTime();
    if (operationNamed(member)) return webServiceCall(member, args);
    noSuchMember(member);
}

QVariant GatewayObject::webServiceCall(const QString& member, const QVariantList& args) {
    const Operation& op = *operationNamed(member);
    const QString name = QString::fromLatin1(op.name);
    const int first = op.credentials ? 3 : 0;
    argv::expectCount(progId(), name, args, first + static_cast<int>(op.args.size()));

    gateway::Request request;
    request.operation = name;
    request.demo = demo_;
    if (op.credentials) {
        request.hasCredentials = true;
        request.userName = argv::text(progId(), name, args, 0);
        request.password = argv::text(progId(), name, args, 1);
        request.hospitalCode = argv::text(progId(), name, args, 2);
    }
    for (size_t i = 0; i < op.args.size(); ++i) {
        gateway::Argument a{QString::fromLatin1(op.args[i]),
                            argv::text(progId(), name, args, first + static_cast<int>(i))};
        // The claim document is the payload the encryption setting covers on the way out.
        if (name == "EClaimsUpload" && encryptPayloads_) {
            a.value = outgoingPayload(a.value);
            a.encrypted = true;
        }
        request.args.push_back(std::move(a));
    }
    Limits limits = limits_;
    if (name == "GetToken") {
        limits.connectMs = std::min(limits.connectMs, limits.tokenMs);
        limits.readMs = std::min(limits.readMs, limits.tokenMs);
        limits.writeMs = std::min(limits.writeMs, limits.tokenMs);
    }
    const HttpReply reply =
        post(*connection_, endpointAddress(), gateway::writeRequest(request), limits);
    return readResult(op, reply);
}

QVariant GatewayObject::serverDateTime() {
    try {
        return webServiceCall(QStringLiteral("GetServerDateTime"), {});
    } catch (const TransportError&) {
        return QString();
    }
}

void GatewayObject::xmlCryptSetting(const QVariantList& args) {
    const QString member = QStringLiteral("XmlCryptSetting");
    argv::expectCount(progId(), member, args, 3);
    const QString passPhrase = argv::text(progId(), member, args, 0);
    const QString password = argv::text(progId(), member, args, 1);
    const bool encrypt = boolean(member, args, 2);
    // A deployment can name the pass phrase that unlocks the setting in the configuration file;
    // a different one leaves the setting as it was.
    if (const std::optional<Config> config = readConfig()) {
        if (config->passPhrase && !sameSecret(passPhrase, *config->passPhrase))
            throw AutomationError(
                QStringLiteral("The pass phrase of the XML encryption setting is not valid."));
    }
    payloadPassword_ = password;
    encryptPayloads_ = encrypt;
}

QString GatewayObject::outgoingPayload(const QString& xml) const {
    return encryptPayloads_ ? xmlcrypt::encrypt(payloadPassword_, xml) : xml;
}

QString GatewayObject::readablePayload(const QString& text) const {
    return isEnvelope(text) ? xmlcrypt::decrypt(payloadPassword_, text) : text;
}

QVariant GatewayObject::writeXmlToFile(const QVariantList& args) {
    const QString member = QStringLiteral("WriteXmlToFile");
    argv::expectCount(progId(), member, args, 2);
    const QString path = argv::text(progId(), member, args, 0);
    const QString xml = argv::text(progId(), member, args, 1);
    if (path.isEmpty()) throw AutomationError(QStringLiteral("WriteXmlToFile: no file path."));
    const QByteArray bytes = outgoingPayload(xml).toUtf8();
    // Written whole or not at all: a failed write leaves any earlier file as it was.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw AutomationError(
            QStringLiteral("Cannot write the file %1: %2").arg(path, f.errorString()));
    return true;
}

QVariant GatewayObject::validate(const QString& member, const QVariantList& args) {
    const bool cf5 = member.compare("ValidateCF5XmlToDtd", Qt::CaseInsensitive) == 0;
    argv::expectCount(progId(), member, args, cf5 ? 3 : 2);
    const QString path = argv::text(progId(), member, args, 0);
    const QString dtdPath = argv::text(progId(), member, args, 1);

    // Problems with the document itself are messages, so that a check that could not be made
    // never reads as a valid document.
    QStringList messages;
    std::optional<Document> doc;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        messages << QStringLiteral("Cannot read the document %1.").arg(path);
    } else {
        const QString text = QString::fromUtf8(f.readAll());
        try {
            if (isEnvelope(text)) {
                // Written encrypted: checked as its plain text.
                doc = Document::parse(readablePayload(text));
                messages << platform::xml::validateAgainstDtd(*doc, dtdPath).messages;
            } else {
                messages << platform::xml::validateFileAgainstDtd(path, dtdPath).messages;
                if (cf5) doc = Document::parse(text);
            }
        } catch (const AutomationError& e) {
            messages
                << QStringLiteral("Cannot decrypt the document %1: %2").arg(path, e.description());
        } catch (const XmlError& e) {
            // The file check has already said why the document is not XML.
            if (isEnvelope(text))
                messages << QStringLiteral("The document %1 is not well-formed XML: %2")
                                .arg(path, e.message());
        }
    }

    if (cf5) {
        // The CF5 document belongs to a claim of the claim document: that text must be a
        // document, and each of the CF5 document's claim numbers must be one of its claims.
        const QString claimText = argv::text(progId(), member, args, 2);
        try {
            const Document claim = Document::parse(readablePayload(claimText));
            if (doc) {
                QSet<QString> claimNumbers;
                for (const Element& c : claim.select("//CLAIM"))
                    claimNumbers.insert(c.attribute("pClaimNumber"));
                for (const Element& d : doc->select("//DRGCLAIM")) {
                    const QString number = d.attribute("ClaimNumber");
                    if (!claimNumbers.contains(number))
                        messages << QStringLiteral(
                                        "The claim number \"%1\" of the CF5 document is not a "
                                        "claim of the claim document.")
                                        .arg(number);
                }
            }
        } catch (const AutomationError& e) {
            messages
                << QStringLiteral("Cannot decrypt the claim document: %1").arg(e.description());
        } catch (const XmlError& e) {
            messages
                << QStringLiteral("The claim document is not well-formed XML: %1").arg(e.message());
        }
    }
    return messages.join(QLatin1Char('\n'));
}

void registerGateway() {
    registerProgId(QString::fromLatin1(GatewayObject::kProgId),
                   [] { return std::make_shared<GatewayObject>(); });
    for (const QString& progId : gateway::answerProgIds()) {
        const gateway::ClassSpec* cls = gateway::answerClass(progId);
        registerProgId(progId, [cls] { return gateway::emptyAnswer(*cls); });
    }
}

}  // namespace components
