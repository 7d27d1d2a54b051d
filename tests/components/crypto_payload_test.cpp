// The XML payload encryptor: round trips, and the refusal of wrong keys, altered envelopes and
// texts that are not envelopes.

#include <gtest/gtest.h>

#include <QByteArray>
#include <nlohmann/json.hpp>

#include "components/crypto_components.h"
#include "components/progid.h"
#include "components/xmlcrypt.h"

namespace {

using components::AutomationError;
namespace xmlcrypt = components::xmlcrypt;

nlohmann::json parse(const QString& envelope) {
    return nlohmann::json::parse(envelope.toStdString());
}

QString dump(const nlohmann::json& j) {
    return QString::fromStdString(j.dump());
}

// Flips one bit of a Base64 field's decoded bytes.
QString withFlippedBit(const QString& envelope, const char* fieldName, int byteIndex) {
    nlohmann::json j = parse(envelope);
    QByteArray bytes =
        QByteArray::fromBase64(QByteArray::fromStdString(j[fieldName].get<std::string>()));
    bytes[byteIndex] = static_cast<char>(bytes[byteIndex] ^ 0x01);
    j[fieldName] = bytes.toBase64().toStdString();
    return dump(j);
}

// The description of the AutomationError `f` raises; fails the test when it raises none.
template <typename F>
QString errorOf(F f) {
    try {
        f();
    } catch (const AutomationError& e) {
        return e.description();
    }
    ADD_FAILURE() << "no AutomationError raised";
    return {};
}

TEST(PayloadEncryption, RoundTripReturnsTheSameText) {
    const QString large = QStringLiteral("<CLAIM pValue=\"%1\"/>").arg(QString(300000, 'x'));
    const QString cases[] = {
        QStringLiteral("<eCLAIMS pUserName=\"A\"><CLAIM pClaimNumber=\"1\"/></eCLAIMS>"),
        QString(),
        QStringLiteral("<NAME pLast=\"PE\u00d1A\" pNote=\"\u20ac \U0001F600 &amp; \"\"/>"),
        large,
    };
    for (const QString& xml : cases) {
        const QString envelope = xmlcrypt::encrypt(QStringLiteral("s3cret"), xml);
        EXPECT_EQ(xmlcrypt::decrypt(QStringLiteral("s3cret"), envelope), xml);
    }
}

TEST(PayloadEncryption, EnvelopeIsJsonWithFreshSaltAndIvAndNoPlainText) {
    const QString xml = QStringLiteral("<CLAIM pPatientName=\"DELA CRUZ\"/>");
    const QString a = xmlcrypt::encrypt(QStringLiteral("k"), xml);
    const QString b = xmlcrypt::encrypt(QStringLiteral("k"), xml);
    EXPECT_FALSE(a.contains(QLatin1String("DELA CRUZ")));
    const nlohmann::json ja = parse(a);
    const nlohmann::json jb = parse(b);
    for (const char* f : {"version", "salt", "iv", "tag", "ciphertext"})
        EXPECT_TRUE(ja.contains(f)) << f;
    EXPECT_NE(ja["salt"], jb["salt"]);
    EXPECT_NE(ja["iv"], jb["iv"]);
    EXPECT_NE(ja["ciphertext"], jb["ciphertext"]);
}

TEST(PayloadEncryption, EmptyPasswordIsAPasswordLikeAnyOther) {
    const QString envelope = xmlcrypt::encrypt(QString(), QStringLiteral("<A/>"));
    EXPECT_EQ(xmlcrypt::decrypt(QString(), envelope), QStringLiteral("<A/>"));
    EXPECT_THROW(xmlcrypt::decrypt(QStringLiteral(" "), envelope), AutomationError);
}

TEST(PayloadEncryption, WrongKeyIsRefused) {
    const QString envelope = xmlcrypt::encrypt(QStringLiteral("right"), QStringLiteral("<A/>"));
    const QString message = errorOf([&] { xmlcrypt::decrypt(QStringLiteral("Right"), envelope); });
    EXPECT_TRUE(message.contains(QLatin1String("key is wrong"))) << message.toStdString();
}

TEST(PayloadEncryption, AlteredEnvelopeIsRefused) {
    const QString envelope =
        xmlcrypt::encrypt(QStringLiteral("k"), QStringLiteral("<CLAIM pAmount=\"100.00\"/>"));
    nlohmann::json moreRounds = parse(envelope);
    moreRounds["iterations"] = xmlcrypt::kIterations + 1;
    const QString altered[] = {
        withFlippedBit(envelope, "ciphertext", 5),
        withFlippedBit(envelope, "tag", 0),
        withFlippedBit(envelope, "iv", 11),
        withFlippedBit(envelope, "salt", 3),
        dump(moreRounds),
    };
    for (const QString& e : altered) {
        const QString message = errorOf([&] { xmlcrypt::decrypt(QStringLiteral("k"), e); });
        EXPECT_TRUE(message.contains(QLatin1String("altered"))) << message.toStdString();
    }
}

TEST(PayloadEncryption, MalformedEnvelopeIsRefused) {
    const nlohmann::json good =
        parse(xmlcrypt::encrypt(QStringLiteral("k"), QStringLiteral("<A/>")));
    auto without = [&](const char* f) {
        nlohmann::json j = good;
        j.erase(f);
        return dump(j);
    };
    auto with = [&](const char* f, const nlohmann::json& v) {
        nlohmann::json j = good;
        j[f] = v;
        return dump(j);
    };
    const QString cases[] = {
        QString(),
        QStringLiteral("<A/>"),
        QStringLiteral("[1,2]"),
        QStringLiteral("{\"version\":1"),
        without("ciphertext"),
        without("tag"),
        with("ciphertext", "not base64!"),
        with("iv", QByteArray(8, 'a').toBase64().toStdString()),
        with("version", 2),
        with("iterations", 1),
        with("iterations", 2000000000),
        with("salt", 42),
    };
    for (const QString& e : cases)
        EXPECT_THROW(xmlcrypt::decrypt(QStringLiteral("k"), e), AutomationError)
            << e.left(80).toStdString();
}

TEST(PayloadEncryptionComponent, MembersAreCalledByNameWithTheirArguments) {
    components::registerCryptoComponents();
    components::ObjectPtr o = components::createObject(QStringLiteral("QueltaXmlCrypt"));
    const QString envelope =
        o->call(QStringLiteral("EncryptXmlPayLoad"), {QStringLiteral("pw"), QStringLiteral("<A/>")})
            .toString();
    EXPECT_EQ(o->call(QStringLiteral("decryptxmlpayload"), {QStringLiteral("pw"), envelope}),
              QStringLiteral("<A/>"));

    EXPECT_THROW(o->call(QStringLiteral("EncryptXmlPayLoad"), {QStringLiteral("pw")}),
                 AutomationError);
    EXPECT_THROW(o->call(QStringLiteral("EncryptXml"), {QStringLiteral("pw"), QStringLiteral("x")}),
                 AutomationError);
    EXPECT_THROW(o->call(QStringLiteral("EncryptXmlPayLoad"),
                         {QStringLiteral("pw"), QVariant(QVariantList{1, 2})}),
                 AutomationError);
}

}  // namespace
