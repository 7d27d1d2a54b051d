// The XML payload encryptor: round trips, and the refusal of wrong keys, altered envelopes and
// texts that are not envelopes.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>
#include <nlohmann/json.hpp>

#include "components/crypto_components.h"
#include "components/progid.h"
#include "components/xmlcrypt.h"

namespace {

using components::AutomationError;
namespace xmlcrypt = components::xmlcrypt;

// Malformed text makes the library throw its own exception, which fails the running test, so this
// suits only envelopes expected to be sound JSON.
nlohmann::json parse(const QString& envelope) {
    return nlohmann::json::parse(envelope.toStdString());
}

// Writes compact JSON. The library's default object type sorts its keys, so a parsed and dumped
// envelope can differ in key order from the text encrypt returned while its values stay the same.
QString dump(const nlohmann::json& j) {
    return QString::fromStdString(j.dump());
}

// Flips one bit of a Base64 field's decoded bytes.
QString withFlippedBit(const QString& envelope, const char* fieldName, int byteIndex) {
    // The altered field goes back as valid Base64 of the same length, so decrypt can't turn it
    // down for its form and has to notice the changed content. A field that is absent or isn't a
    // string throws here.
    nlohmann::json j = parse(envelope);
    QByteArray bytes =
        QByteArray::fromBase64(QByteArray::fromStdString(j[fieldName].get<std::string>()));
    // byteIndex must lie inside the decoded field. XOR with 0x01 changes the byte whatever its
    // value was, for example 0x41 becomes 0x40.
    bytes[byteIndex] = static_cast<char>(bytes[byteIndex] ^ 0x01);
    j[fieldName] = bytes.toBase64().toStdString();
    return dump(j);
}

// The description of the AutomationError `f` raises; fails the test when it raises none.
template <typename F>
QString errorOf(F f) {
    // Only AutomationError is caught. An exception of another type leaves the helper and fails the
    // test, so a JSON library error escaping from decrypt wouldn't pass for a proper refusal.
    try {
        f();
    } catch (const AutomationError& e) {
        return e.description();
    }
    // The failure is recorded without stopping the test. The empty text returned next then fails
    // the caller's check of the message as well.
    ADD_FAILURE() << "no AutomationError raised";
    return {};
}

TEST(PayloadEncryption, RoundTripReturnsTheSameText) {
    const QString large = QStringLiteral("<CLAIM pValue=\"%1\"/>").arg(QString(300000, 'x'));
    // The payload is plain text to the encryptor: the empty string must come back empty, and the
    // third case isn't well-formed XML because of its extra quote. That case also holds characters
    // of two, three and four UTF-8 bytes, and the large one is 300018 characters long.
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

TEST(PayloadEncryption, EnvelopeIsJsonWithTheProcessSaltAFreshIvAndNoPlainText) {
    const QString xml = QStringLiteral("<CLAIM pPatientName=\"DELA CRUZ\"/>");
    const QString a = xmlcrypt::encrypt(QStringLiteral("k"), xml);
    const QString b = xmlcrypt::encrypt(QStringLiteral("k"), xml);
    EXPECT_FALSE(a.contains(QLatin1String("DELA CRUZ")));
    const nlohmann::json ja = parse(a);
    const nlohmann::json jb = parse(b);
    for (const char* f :
         {"version", "kdf", "iterations", "cipher", "salt", "iv", "tag", "ciphertext"})
        EXPECT_TRUE(ja.contains(f)) << f;
    // One password and one salt give one derived key, so both envelopes are sealed under the same
    // key. AES-GCM must never see an IV twice under a key, which is why the IV has to differ even
    // for identical text.
    EXPECT_EQ(ja["salt"], jb["salt"]);
    EXPECT_NE(ja["iv"], jb["iv"]);
    EXPECT_NE(ja["ciphertext"], jb["ciphertext"]);
}

TEST(PayloadEncryption, EnvelopeNamesItsPayloadKindOutsideTheSeal) {
    const QString envelope = xmlcrypt::encrypt(QStringLiteral("k"), QStringLiteral("<A/>"));
    // The exact spelling, without spaces, matters because the rename below is a plain text
    // replacement. A count of one shows that it finds its target and touches nothing else.
    EXPECT_EQ(envelope.count(QLatin1String("\"docMimeType\":\"text/xml\"")), 1);
    // Renamed as the migration export does, the envelope still opens.
    QString renamed = envelope;
    renamed.replace(QLatin1String("\"docMimeType\":\"text/xml\""),
                    QLatin1String("\"docMimeType\":\"application/xml\""));
    EXPECT_EQ(xmlcrypt::decrypt(QStringLiteral("k"), renamed), QStringLiteral("<A/>"));
}

// An envelope written by the earlier writer (a fresh salt each, keys in alphabetical order).
const char kStoredEnvelope[] =
    R"({"cipher":"AES-256-GCM","ciphertext":"SDAiB6xgjsrGEFk69lDk++c1GrZULaO4oh2YO67FLZhntX2b6Z7D)"
    R"(UalFrCbTxUG77g3/gW4kr1H7zGbbXO91njByHHNzFDUsEe218oXtK1Bc1LYRMayWfUOl7g==","iterations":1000)"
    R"(00,"iv":"MJ9r1FnZ0H9Jf1EG","kdf":"PBKDF2-HMAC-SHA256","salt":"+oVjhNdRmsYqBDGah8qR9g==","ta)"
    R"(g":"pSNyTezirBxO+cWJ1OzFpA==","version":1})";
const QString kStoredXml = QStringLiteral(
    "<eCLAIMS pUserName=\"H0001\"><CLAIM pPatientName=\"PE\u00d1A, JOS\u00c9\" pNote=\"&amp; "
    "\u20ac\"/></eCLAIMS>");

TEST(PayloadEncryption, StoredEnvelopesOfEveryShapeStillOpen) {
    const QString stored = QString::fromLatin1(kStoredEnvelope);
    // The same envelope spaced out, reordered and with "/" escaped, as another JSON writer may.
    nlohmann::json j = parse(stored);
    // The indented dump puts white space between the fields, and the loop below then escapes each
    // slash. The ciphertext holds one, so its Base64 reaches decrypt correctly only after JSON
    // unescaping.
    std::string escaped = j.dump(2);
    // Inserting the backslash moves the slash to at + 1, so the search resumes at at + 2. A step
    // of one would find the same slash again and never end.
    for (size_t at = 0; (at = escaped.find('/', at)) != std::string::npos; at += 2)
        escaped.insert(at, 1, '\\');
    const QString shapes[] = {stored, QStringLiteral("  \n") + stored + QStringLiteral("\r\n"),
                              QString::fromStdString(escaped)};
    for (const QString& e : shapes)
        EXPECT_EQ(xmlcrypt::decrypt(QStringLiteral("stored-sample-pw"), e), kStoredXml)
            << e.left(80).toStdString();
    // The password differs from the right one only in the case of its last letter, and it is tried
    // after the right one has opened this same envelope. A key remembered by salt alone would
    // wrongly open it.
    EXPECT_THROW(xmlcrypt::decrypt(QStringLiteral("stored-sample-pW"), stored), AutomationError);
}

TEST(PayloadEncryption, RememberedKeysNeverOpenAnotherPasswordsEnvelope) {
    // More pass phrases and salts than the keys remembered: each envelope still opens with its
    // own pass phrase only.
    QStringList envelopes;
    for (int i = 0; i < 17; ++i)
        envelopes << dump(parse(xmlcrypt::encrypt(QStringLiteral("pw%1").arg(i),
                                                  QStringLiteral("<A n=\"%1\"/>").arg(i))));
    // This envelope carries its own salt, so another key comes into use between writing the 17
    // envelopes and reading them back.
    EXPECT_EQ(
        xmlcrypt::decrypt(QStringLiteral("stored-sample-pw"), QString::fromLatin1(kStoredEnvelope)),
        kStoredXml);
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(xmlcrypt::decrypt(QStringLiteral("pw%1").arg(i), envelopes[i]),
                  QStringLiteral("<A n=\"%1\"/>").arg(i));
        // Runs for i = 0, 8 and 16. The neighbours pw1 and pw9 have been used for encrypting,
        // while pw17 never has, so both a key that may be remembered and a new one are refused.
        if (i % 8 == 0) {
            EXPECT_THROW(xmlcrypt::decrypt(QStringLiteral("pw%1").arg(i + 1), envelopes[i]),
                         AutomationError);
        }
    }
}

TEST(PayloadEncryption, EmptyPasswordIsAPasswordLikeAnyOther) {
    const QString envelope = xmlcrypt::encrypt(QString(), QStringLiteral("<A/>"));
    EXPECT_EQ(xmlcrypt::decrypt(QString(), envelope), QStringLiteral("<A/>"));
    // A single space must not be trimmed down to the empty password.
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
    // PBKDF2 with one more round derives a different key, so the tag no longer fits although the
    // ciphertext is untouched.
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
        // Checking the message, not just the throw, shows that the envelope was refused as
        // altered. A GCM tag check fails alike for a wrong key and for changed data.
        const QString message = errorOf([&] { xmlcrypt::decrypt(QStringLiteral("k"), e); });
        EXPECT_TRUE(message.contains(QLatin1String("altered"))) << message.toStdString();
    }
}

TEST(PayloadEncryption, MalformedEnvelopeIsRefused) {
    const nlohmann::json good =
        parse(xmlcrypt::encrypt(QStringLiteral("k"), QStringLiteral("<A/>")));
    // Both helpers change a copy of the good envelope, so each case built with them has exactly
    // one defect.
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
    // The first four aren't complete JSON objects. The short IV is valid Base64 but has 8 bytes
    // where the stored envelope has 12. Two billion rounds still fit a 32-bit int, so that count
    // must be refused for its size, before any derivation starts. The numeric salt must give an
    // AutomationError, not the JSON library's type error.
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
    // Registration comes first, since createObject looks the component up by name.
    components::registerCryptoComponents();
    components::ObjectPtr o = components::createObject(QStringLiteral("QueltaXmlCrypt"));
    const QString envelope =
        o->call(QStringLiteral("EncryptXmlPayLoad"), {QStringLiteral("pw"), QStringLiteral("<A/>")})
            .toString();
    // The lower-case spelling shows that member names are matched without regard to case.
    EXPECT_EQ(o->call(QStringLiteral("decryptxmlpayload"), {QStringLiteral("pw"), envelope}),
              QStringLiteral("<A/>"));

    EXPECT_THROW(o->call(QStringLiteral("EncryptXmlPayLoad"), {QStringLiteral("pw")}),
                 AutomationError);
    // The name is a true prefix of a real member, so a match on the beginning alone isn't enough.
    EXPECT_THROW(o->call(QStringLiteral("EncryptXml"), {QStringLiteral("pw"), QStringLiteral("x")}),
                 AutomationError);
    // QVariant turns a list into an empty string, so without a type check this call would quietly
    // encrypt an empty payload.
    EXPECT_THROW(o->call(QStringLiteral("EncryptXmlPayLoad"),
                         {QStringLiteral("pw"), QVariant(QVariantList{1, 2})}),
                 AutomationError);
}

}  // namespace
