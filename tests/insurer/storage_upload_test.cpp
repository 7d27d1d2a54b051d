// The storage client against the stand-in storage service on a loopback port: stored
// documents' addresses, the result codes for refused uploads, and an unreachable service.

// The httplib library is built with these; its classes have their layout only with them.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <gtest/gtest.h>
#include <httplib.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <thread>

#include "components/crypto_components.h"
#include "components/pdfstorage.h"
#include "components/progid.h"
#include "insurer/storage.h"
#include "raw_connection.h"

namespace {

namespace pdfstorage = components::pdfstorage;

// Runs the storage service on an httplib server in a thread of its own, so uploads go over a real
// loopback connection. One temporary folder holds the files to send and, under "store", what the
// service keeps.
class StorageUpload : public ::testing::Test {
  protected:
    void SetUp() override {
        // H0001 with cloud-pw is the one account the service is given; the refusal cases vary one
        // of the two or leave both blank.
        service_ = std::make_unique<insurer::StorageService>(
            dir_.filePath("store"), std::map<QString, QString>{{"H0001", "cloud-pw"}});
        service_->mount(server_);
        // The system picks a free port. Binding comes before the thread starts, so port_ is known
        // when the tests build addresses from it.
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        // The call blocks until stop(), hence the thread. The loop after it holds the test back
        // until the server runs.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    // Can run twice: the unreachable-service test calls it itself and GoogleTest calls it again.
    // After the first join the thread is no longer joinable, so the second call skips the join.
    // The same check covers a SetUp that failed before the thread began.
    void TearDown() override {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    QString address() const {
        return QStringLiteral("http://127.0.0.1:%1/storage/upload").arg(port_);
    }
    // The file is closed when f goes out of scope on return, so the bytes are on disk before the
    // caller uses the path.
    QString writeFile(const QString& name, const QByteArray& bytes) const {
        const QString path = dir_.filePath(name);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
        return path;
    }
    // A request the service accepts as long as the file itself is acceptable. The order is fixed:
    // address, user, password, file path, then the document's details.
    pdfstorage::UploadRequest request(const QString& path) const {
        return {address(), "H0001", "cloud-pw", path, "SOA", "H0001", "12345", "PDF"};
    }
    // Hidden files count too, so a leftover whose name starts with a dot would also show. A
    // missing folder gives an empty list.
    QStringList stored() const {
        return QDir(dir_.filePath("store")).entryList(QDir::Files | QDir::Hidden);
    }

    // Declared first and so destroyed last: the folder outlives the server and the service that
    // use it.
    QTemporaryDir dir_;
    httplib::Server server_;
    std::unique_ptr<insurer::StorageService> service_;
    std::thread thread_;
    int port_ = 0;
};

TEST_F(StorageUpload, StoredDocumentIsServedBackAtTheAnsweredAddress) {
    // Two literals, because in one the "e" of "encrypted" would be read as a further hex digit of
    // \x00.
    static const char raw[] =
        "\x30\x82\x01\x00"
        "encrypted\0bytes";
    // The length is given because the data holds zero bytes: 19 bytes in all, where a length found
    // by searching for the terminator would be 3.
    const QByteArray bytes(raw, sizeof raw - 1);
    const QString path = writeFile("A;12345;20240302;SOA;3.PDF.ENC", bytes);

    const QString url = pdfstorage::upload(request(path));

    const QString prefix = QStringLiteral("http://127.0.0.1:%1/storage/files/").arg(port_);
    ASSERT_TRUE(url.startsWith(prefix)) << url.toStdString();
    EXPECT_EQ(stored().size(), 1);
    httplib::Client client("127.0.0.1", port_);
    // The client already has host and port, so the address is cut down to its path, from
    // "/storage/" on.
    auto res = client.Get(url.mid(url.indexOf("/storage/")).toStdString());
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(QByteArray::fromStdString(res->body), bytes);

    // Two uploads of the same file are two documents.
    EXPECT_NE(pdfstorage::upload(request(path)), url);
}

TEST_F(StorageUpload, ComponentPassesItsArgumentsInOrder) {
    components::registerCryptoComponents();
    components::ObjectPtr o = components::createObject(QStringLiteral("QueltaPdfStorage"));
    const QString path = writeFile("doc.pdf.enc", "data");
    const QString answer =
        o->call(QStringLiteral("UploadEncryptedFile"),
                {address(), "H0001", "cloud-pw", path, "SOA", "H0001", "12345", "PDF"})
            .toString();
    EXPECT_TRUE(answer.startsWith(QLatin1String("http"))) << answer.toStdString();
    // User and password are swapped here. The refusal for a bad account shows that the two
    // positions are not interchangeable.
    EXPECT_EQ(o->call(QStringLiteral("UploadEncryptedFile"),
                      {address(), "cloud-pw", "H0001", path, "SOA", "H0001", "12345", "PDF"}),
              QStringLiteral("G01_1_4_00000"));
    // Two arguments instead of eight raise an error rather than return a result code.
    EXPECT_THROW(o->call(QStringLiteral("UploadEncryptedFile"), {address(), path}),
                 components::AutomationError);
}

TEST_F(StorageUpload, RefusedUploadsAnswerTheirResultCodeAndStoreNothing) {
    // 5000 bytes lie between the two limits set in the loop: over 4000, under 10000.
    const QString good = writeFile("doc.enc", QByteArray(5000, 'z'));
    const QString empty = writeFile("empty.enc", QByteArray());

    struct Case {
        const char* what;
        pdfstorage::UploadRequest req;
        const char* code;
    } cases[] = {
        {"wrong password",
         {address(), "H0001", "wrong", good, "SOA", "H0001", "1", "PDF"},
         "G01_1_4_00000"},
        {"unknown user",
         {address(), "H9999", "cloud-pw", good, "SOA", "H0001", "1", "PDF"},
         "G01_1_4_00000"},
        {"no account", {address(), "", "", good, "SOA", "H0001", "1", "PDF"}, "G01_1_4_00000"},
        {"missing file", request(dir_.filePath("none.enc")), "G01_1_4_00006"},
        {"folder as file", request(dir_.path()), "G01_1_4_00006"},
        {"empty file", request(empty), "G01_1_4_00006"},
        {"too large", request(good), "G01_1_4_00008"},
        {"no address",
         {"", "H0001", "cloud-pw", good, "SOA", "H0001", "1", "PDF"},
         "G01_1_4_20001"},
        {"not http",
         {"ftp://127.0.0.1/x", "H0001", "cloud-pw", good, "SOA", "H0001", "1", "PDF"},
         "G01_1_4_20001"},
    };
    for (const Case& c : cases) {
        // Only the size case exceeds the limit; the others fit it.
        service_->setMaxUploadBytes(QString(c.what) == "too large" ? 4000 : 10000);
        EXPECT_EQ(pdfstorage::upload(c.req), QString::fromLatin1(c.code)) << c.what;
    }
    // Checked once after the loop, so a file left by any of the cases fails the test.
    EXPECT_TRUE(stored().isEmpty()) << stored().join(' ').toStdString();
}

// A body sent in chunks declares no length; many fields each within their own limit still
// add up, and the upload is refused once the whole passes the size limit.
TEST_F(StorageUpload, ManySmallFieldsSentInChunksAreRefusedAsTooLarge) {
    // The body carries 40 fields of 4000 bytes, 160000 without their headers, far over this limit.
    service_->setMaxUploadBytes(1000);
    const std::string boundary = "----chunked-upload";
    std::string body;
    for (int i = 0; i < 40; ++i)
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"f" +
                std::to_string(i) + "\"\r\n\r\n" + std::string(4000, 'x') + "\r\n";
    body += "--" + boundary + "--\r\n";
    testsupport::RawConnection c(port_);
    ASSERT_GE(c.fd, 0);
    ASSERT_TRUE(c.send("POST " + std::string(insurer::StorageService::kUploadPath) +
                       " HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n"
                       "Content-Type: multipart/form-data; boundary=" +
                       boundary + "\r\nConnection: close\r\n\r\n"));
    // The server may stop reading and close early.
    for (size_t offset = 0; offset < body.size(); offset += 8192) {
        const std::string piece = body.substr(offset, 8192);
        char size[16];
        // A chunk starts with its size in hexadecimal: a full piece of 8192 bytes is announced as
        // "2000".
        std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
        if (!c.send(size + piece + "\r\n")) break;
    }
    // A chunk of size zero ends the body. The result is ignored because the server may already
    // have closed; the shutdown that follows ends the sending side alone, so the reply can still
    // be read.
    c.send("0\r\n\r\n");
    ::shutdown(c.fd, SHUT_WR);
    const std::string reply = c.receive(5000);
    EXPECT_EQ(reply.substr(0, 12), "HTTP/1.1 413") << reply.substr(0, 200);
    EXPECT_TRUE(reply.ends_with(pdfstorage::kCannotUploadDocument)) << reply.substr(0, 200);
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(StorageUpload, UnreachableServiceAnswersCannotUpload) {
    const QString path = writeFile("doc.enc", "data");
    pdfstorage::UploadRequest req = request(path);
    // The file exists and the account is right, so the result code comes from the failed
    // connection and nothing else.
    TearDown();  // nothing listens on the port any more
    EXPECT_EQ(pdfstorage::upload(req, {1, 1, 1}), QStringLiteral("G01_1_4_00008"));
}

TEST_F(StorageUpload, OnlyGeneratedNamesAreServed) {
    httplib::Client client("127.0.0.1", port_);
    // A name that is too short, an encoded path that would climb out of the folder, and 32
    // hexadecimal digits under which nothing is stored.
    for (const char* path : {"/storage/files/0123", "/storage/files/..%2F..%2Fetc%2Fpasswd",
                             "/storage/files/0123456789abcdef0123456789abcdef"}) {
        auto res = client.Get(path);
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 404) << path;
    }
}

}  // namespace
