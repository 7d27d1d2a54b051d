/*
 * Seals a text into a JSON envelope with AES-256-GCM under a key derived from a pass phrase, and
 * opens such envelopes again. encrypt derives the key, encrypts the UTF-8 text in place and writes
 * header, nonce, tag and Base64 data around it. decrypt first tries a narrow, fast reader and
 * falls back to a general JSON reader that describes faults; both yield the same checked Sealed,
 * from which the key is derived again and the tag verified. Derived keys sit in a process-wide
 * cache behind a mutex, and the salt for writing is drawn once per process. Failures surface as
 * AutomationError.
 */
#include "components/xmlcrypt.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QByteArray>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "components/crypto_components.h"

namespace components::xmlcrypt {

namespace {

// Version, derivation and cipher names go into the associated data as well as the header. Changing
// one of them makes envelopes already written unreadable, unless the reading side keeps the old
// values too.
constexpr int kVersion = 1;
constexpr int kSaltBytes = 16;
constexpr int kIvBytes = 12;
constexpr int kTagBytes = 16;
constexpr int kKeyBytes = 32;
constexpr const char* kKdf = "PBKDF2-HMAC-SHA256";
constexpr const char* kCipher = "AES-256-GCM";
// EVP updates take an int length; large payloads go through in pieces.
constexpr qsizetype kChunk = 1 << 24;

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Clears the thread's OpenSSL error queue before throwing, so that a later call does not pick up a
// stale error.
[[noreturn]] void fail(const QString& what) {
    ERR_clear_error();
    throw AutomationError(what);
}

// The header fields are bound to the ciphertext as associated data, so that an envelope whose
// declared parameters were changed fails authentication like one whose data was changed.
QByteArray associatedData(int iterations) {
    // For 200000 rounds this gives v1;PBKDF2-HMAC-SHA256;200000;AES-256-GCM. Both sides must build
    // it byte for byte alike. The salt need not be in it: a changed salt yields another key, and
    // authentication fails through that.
    return QStringLiteral("v%1;%2;%3;%4")
        .arg(kVersion)
        .arg(kKdf)
        .arg(iterations)
        .arg(kCipher)
        .toLatin1();
}

// A derived key; wiped when it goes out of scope.
struct Key {
    // Holds no meaningful value until deriveKey has filled it. Copying is deleted so that no
    // second copy escapes the wipe in the destructor.
    unsigned char bytes[kKeyBytes];
    Key() = default;
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    ~Key() { OPENSSL_cleanse(bytes, sizeof bytes); }
};

// Keys already derived, by pass phrase, salt and rounds. Deriving costs tens of milliseconds, and
// a process seals every envelope under one salt, so each pass phrase is derived once; a reader
// meets the salts of many writers, hence the bound (least recently used entry goes). Entries are
// wiped when evicted and when the module is unloaded.
class KeyCache {
  public:
    KeyCache() = default;
    KeyCache(const KeyCache&) = delete;
    KeyCache& operator=(const KeyCache&) = delete;
    ~KeyCache() {
        for (Entry& e : entries_) wipe(e);
    }

    // Copies the key out while the lock is held, because a put on another thread may reuse the
    // slot as soon as it is released. A hit also renews the entry's place in the eviction order.
    bool find(const QByteArray& password, const QByteArray& salt, int iterations, Key& out) {
        std::lock_guard lock(mutex_);
        for (Entry& e : entries_) {
            // CRYPTO_memcmp needs equal lengths, so the sizes are compared first; its running time
            // does not depend on where the bytes differ.
            if (e.iterations == iterations && e.salt == salt &&
                e.password.size() == static_cast<size_t>(password.size()) &&
                CRYPTO_memcmp(e.password.data(), password.constData(), e.password.size()) == 0) {
                e.lastUse = ++clock_;
                std::memcpy(out.bytes, e.key, kKeyBytes);
                return true;
            }
        }
        return false;
    }

    // Does not look for an existing entry. Two threads that miss on the same inputs may both store
    // the key; the copies are equal, and find returns the first it meets.
    void put(const QByteArray& password, const QByteArray& salt, int iterations, const Key& key) {
        std::lock_guard lock(mutex_);
        Entry* slot = nullptr;
        if (entries_.size() < kEntries) {
            slot = &entries_.emplace_back();
        } else {
            // The smallest lastUse marks the entry unused for longest. With 16 entries in place,
            // the seventeenth distinct key takes that slot, which is wiped before it is refilled.
            slot = &*std::min_element(
                entries_.begin(), entries_.end(),
                [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
            wipe(*slot);
        }
        slot->password.assign(password.constData(), static_cast<size_t>(password.size()));
        slot->salt = salt;
        slot->iterations = iterations;
        std::memcpy(slot->key, key.bytes, kKeyBytes);
        slot->lastUse = ++clock_;
    }

  private:
    static constexpr size_t kEntries = 16;
    struct Entry {
        std::string password;  // UTF-8
        QByteArray salt;
        int iterations = 0;
        unsigned char key[kKeyBytes] = {};
        quint64 lastUse = 0;
    };
    static void wipe(Entry& e) {
        // The bytes are overwritten before clear, which merely resets the length and would leave
        // the pass phrase in the buffer. Salt and lastUse are not secret and stay as they are; put
        // replaces them.
        OPENSSL_cleanse(e.password.data(), e.password.size());
        e.password.clear();
        OPENSSL_cleanse(e.key, sizeof e.key);
        e.iterations = 0;
    }

    std::mutex mutex_;
    std::vector<Entry> entries_;
    // A counter raised on each hit and each put, not a time of day, so two uses never tie and
    // clock changes do not disturb the order.
    quint64 clock_ = 0;
};

KeyCache& keyCache() {
    static KeyCache cache;
    return cache;
}

// Fills `key` from the cache, or derives and stores it. The cache lock is not held during the
// derivation, so a slow derivation does not block threads whose keys are already cached.
void deriveKey(const QString& password, const QByteArray& salt, int iterations, Key& key) {
    QByteArray pw = password.toUtf8();
    bool ok = true;
    if (!keyCache().find(pw, salt, iterations, key)) {
        ok = PKCS5_PBKDF2_HMAC(pw.constData(), static_cast<int>(pw.size()),
                               reinterpret_cast<const unsigned char*>(salt.constData()),
                               static_cast<int>(salt.size()), iterations, EVP_sha256(), kKeyBytes,
                               key.bytes) == 1;
        if (ok) keyCache().put(pw, salt, iterations, key);
    }
    // A failed derivation is reported after this wipe; throwing earlier would leave the UTF-8 copy
    // of the pass phrase in freed memory.
    OPENSSL_cleanse(pw.data(), static_cast<size_t>(pw.size()));
    if (!ok) fail(QStringLiteral("Payload encryption failed: the key could not be derived."));
}

void randomBytes(unsigned char* out, int n) {
    if (RAND_bytes(out, n) != 1)
        fail(QStringLiteral("Payload encryption failed: no random data available."));
}

// The salt of every envelope this process writes (a fresh nonce per envelope keeps them apart).
const QByteArray& processSalt() {
    // Initialisation of a local static is thread-safe and runs once. If randomBytes throws, the
    // static stays uninitialised and the next call tries again.
    static const QByteArray salt = [] {
        QByteArray b(kSaltBytes, Qt::Uninitialized);
        randomBytes(reinterpret_cast<unsigned char*>(b.data()), kSaltBytes);
        return b;
    }();
    return salt;
}

// Runs the cipher over `data` in place (GCM is a stream mode).
bool update(EVP_CIPHER_CTX* ctx, QByteArray& data) {
    // data() detaches a shared QByteArray, so encrypting in place cannot alter another holder's
    // bytes.
    auto* p = reinterpret_cast<unsigned char*>(data.data());
    qsizetype done = 0;
    while (done < data.size()) {
        // 20000000 bytes go through as one piece of 16777216 and one of 3222784. Empty data skips
        // the loop and counts as success.
        int piece = static_cast<int>(std::min(kChunk, data.size() - done));
        int written = 0;
        // GCM gives out as many bytes as it takes in, so any other count means the output no
        // longer lines up with the offsets.
        if (EVP_CipherUpdate(ctx, p + done, &written, p + done, piece) != 1 || written != piece)
            return false;
        done += piece;
    }
    return true;
}

// Base64 (standard alphabet, padded).
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

qsizetype base64Length(qsizetype n) {
    // Rounds up to whole groups of three: 0 bytes give 0 characters, 1 to 3 give 4, and 4 give 8.
    // encrypt sizes its text by this, so it must agree exactly with what toBase64 writes.
    return (n + 2) / 3 * 4;
}

// Writes the Base64 form of `in` to `out` (base64Length(n) characters), two characters a lookup.
void toBase64(const unsigned char* in, qsizetype n, char16_t* out) {
    // Indexed by 12 bits, each entry holds the two characters for them as UTF-16, which is why the
    // copies below are 4 bytes long.
    static const auto pairs = [] {
        std::array<std::array<char16_t, 2>, 4096> t{};
        for (int i = 0; i < 4096; ++i)
            t[i] = {char16_t(kAlphabet[i >> 6]), char16_t(kAlphabet[i & 63])};
        return t;
    }();
    qsizetype i = 0;
    for (; i + 3 <= n; i += 3) {
        // The bytes 01 02 03 make v = 0x010203. The upper 12 bits, 0x010, give AQ and the lower,
        // 0x203, give ID, so the group is written as AQID.
        const unsigned v = unsigned(in[i]) << 16 | unsigned(in[i + 1]) << 8 | in[i + 2];
        std::memcpy(out, pairs[v >> 12].data(), 4);
        std::memcpy(out + 2, pairs[v & 0xfff].data(), 4);
        out += 4;
    }
    // One or two bytes are left over. A single byte 0xFF makes v = 0xFF0000, whose first two
    // groups are 63 and 48, giving /w and then two padding signs.
    if (i < n) {
        const unsigned v = unsigned(in[i]) << 16 | (i + 1 < n ? unsigned(in[i + 1]) << 8 : 0u);
        out[0] = char16_t(kAlphabet[v >> 18]);
        out[1] = char16_t(kAlphabet[(v >> 12) & 63]);
        out[2] = i + 1 < n ? char16_t(kAlphabet[(v >> 6) & 63]) : u'=';
        out[3] = u'=';
    }
}

// Decodes padded Base64 strictly (length a multiple of four, padding only at the end); nullopt
// for anything else, which the general reader then judges.
std::optional<QByteArray> fromBase64Strict(std::string_view s) {
    static const auto values = [] {
        // Valid characters map to 0 to 63 and all others, the padding sign included, to 0xff. Bit
        // 0x80 is therefore set just for invalid ones, and the loop can gather errors with OR
        // instead of branching on each character.
        std::array<unsigned char, 256> t;
        t.fill(0xff);
        for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = i;
        return t;
    }();
    if (s.size() % 4 != 0) return std::nullopt;
    size_t pad = 0;
    // The length is a multiple of four here, so a text that is not empty has at least four
    // characters and the look at the one before the last stays in range.
    if (!s.empty() && s.back() == '=') pad = s[s.size() - 2] == '=' ? 2 : 1;
    // A padded last group is left out of the main loop and decoded on its own. Eight characters
    // with one padding sign give full = 1 and 8 / 4 * 3 - 1 = 5 bytes.
    const size_t full = s.empty() ? 0 : (pad ? s.size() / 4 - 1 : s.size() / 4);
    QByteArray out(static_cast<qsizetype>(s.size() / 4 * 3 - pad), Qt::Uninitialized);
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    unsigned bad = 0;
    for (size_t q = 0; q < full; ++q, p += 4, o += 3) {
        const unsigned a = values[p[0]], b = values[p[1]], c = values[p[2]], d = values[p[3]];
        bad |= a | b | c | d;
        const unsigned v = a << 18 | b << 12 | c << 6 | d;
        o[0] = static_cast<unsigned char>(v >> 16);
        o[1] = static_cast<unsigned char>(v >> 8);
        o[2] = static_cast<unsigned char>(v);
    }
    if (pad) {
        const unsigned a = values[p[0]], b = values[p[1]];
        const unsigned c = pad == 2 ? 0 : values[p[2]];
        bad |= a | b | c;
        const unsigned v = a << 18 | b << 12 | c << 6;
        o[0] = static_cast<unsigned char>(v >> 16);
        if (pad == 1) o[1] = static_cast<unsigned char>(v >> 8);
    }
    // Checked once at the end: bytes built from invalid characters have been written to `out` by
    // then, but are dropped with it. Padding signs in the middle are caught here too, as they map
    // to 0xff.
    if (bad & 0x80) return std::nullopt;
    return out;
}

// The fields of an envelope in the shape this module writes: one flat object of strings without
// escapes and of plain integers, in any order and spacing, the known fields once each.
struct Fields {
    // The views point into the text given to locateFields and are valid just as long as that text.
    // Bit i of `seen` stands for entry i of kNames.
    long long version = -1, iterations = -1;
    std::string_view kdf, cipher, salt, iv, tag, cipherText;
    unsigned seen = 0;
};

bool isJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isPlainAscii(std::string_view s) {
    // Where char is signed, bytes from 0x80 up are negative and fail the first test; where it is
    // unsigned they fail the second. Refusing the backslash keeps out escapes, which could spell a
    // known key in another way.
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return c >= 0x20 && c < 0x7f && c != '\\'; });
}

// Locates the fields without a general parse; nullopt for any other shape.
std::optional<Fields> locateFields(std::string_view text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    auto skip = [&] {
        while (p != end && isJsonSpace(*p)) ++p;
    };
    // Ends at the next quote without regard to backslashes. Keys and unknown values are therefore
    // checked with isPlainAscii; known values need no such check, because readQuickly compares
    // them with fixed names or decodes them as strict Base64, and a backslash fails both.
    auto string = [&](std::string_view& out) {
        if (p == end || *p != '"') return false;
        const char* close = static_cast<const char*>(std::memchr(p + 1, '"', end - p - 1));
        if (!close) return false;
        out = std::string_view(p + 1, static_cast<size_t>(close - p - 1));
        p = close + 1;
        return true;
    };
    auto integer = [&](long long& out) {
        const char* start = p;
        bool negative = p != end && *p == '-';
        if (negative) ++p;
        const char* digits = p;
        while (p != end && *p >= '0' && *p <= '9') ++p;
        const auto n = p - digits;
        // Eighteen digits reach at most 999999999999999999, which fits in a long long, so the sum
        // below cannot overflow. Leading zeros are refused as in JSON: 0 passes, 07 does not.
        if (n == 0 || n > 18 || (n > 1 && *digits == '0')) return false;
        // A fraction or exponent would make this a different number from the digits read so far,
        // so the general reader gets it.
        if (p != end && (*p == '.' || *p == 'e' || *p == 'E')) return false;
        long long v = 0;
        for (const char* d = digits; d != p; ++d) v = v * 10 + (*d - '0');
        out = negative ? -v : v;
        return p != start;
    };

    Fields f;
    skip();
    if (p == end || *p++ != '{') return std::nullopt;
    for (;;) {
        skip();
        std::string_view key;
        if (!string(key) || !isPlainAscii(key)) return std::nullopt;
        skip();
        if (p == end || *p++ != ':') return std::nullopt;
        skip();
        // The position in this list is both the bit in `seen` and the case number in the switch
        // below, so the three must be changed together. A name not found gives 8 and lands in the
        // default case.
        static constexpr std::string_view kNames[] = {"version", "kdf", "iterations", "cipher",
                                                      "salt",    "iv",  "tag",        "ciphertext"};
        const auto known =
            std::find(std::begin(kNames), std::end(kNames), key) - std::begin(kNames);
        if (known < std::ssize(kNames)) {
            // A repeated known field is refused here, so that this reader never has to choose
            // between two values.
            if (f.seen & (1u << known)) return std::nullopt;
            f.seen |= 1u << known;
        }
        bool ok = false;
        switch (known) {
            case 0:
                ok = integer(f.version);
                break;
            case 2:
                ok = integer(f.iterations);
                break;
            case 1:
                ok = string(f.kdf);
                break;
            case 3:
                ok = string(f.cipher);
                break;
            case 4:
                ok = string(f.salt);
                break;
            case 5:
                ok = string(f.iv);
                break;
            case 6:
                ok = string(f.tag);
                break;
            case 7:
                ok = string(f.cipherText);
                break;
            default: {
                // An unknown field such as docMimeType is stepped over and its value dropped. It
                // must still be a plain string or integer; a nested object, an array, true or null
                // sends the envelope to the general reader.
                std::string_view s;
                long long n;
                ok = (p != end && *p == '"') ? string(s) && isPlainAscii(s) : integer(n);
            }
        }
        if (!ok) return std::nullopt;
        skip();
        if (p == end) return std::nullopt;
        const char c = *p++;
        if (c == '}') break;
        // After a comma the loop expects another key, so a trailing comma before the closing brace
        // is refused, as is an empty object.
        if (c != ',') return std::nullopt;
    }
    skip();
    // 0xff means that all eight known fields were seen; text after the closing brace also rules
    // out this reading.
    if (p != end || f.seen != 0xffu) return std::nullopt;
    return f;
}

// What decryption needs from an envelope, checked.
struct Sealed {
    int rounds = 0;
    QByteArray salt, iv, tag, cipherText;
};

// The quick reading of an envelope of the usual shape whose fields all hold; nullopt otherwise,
// leaving the judgement (and its description) to the general reading.
std::optional<Sealed> readQuickly(const QByteArray& raw) {
    const auto f = locateFields(std::string_view(raw.constData(), static_cast<size_t>(raw.size())));
    // The range is checked on the long long, before the cast to int in `rounds`. The upper limit
    // also bounds how much derivation work one envelope can ask for.
    if (!f || f->version != kVersion || f->kdf != kKdf || f->cipher != kCipher ||
        f->iterations < kMinIterations || f->iterations > kMaxIterations)
        return std::nullopt;
    Sealed s;
    s.rounds = static_cast<int>(f->iterations);
    // The three short fields are decoded and measured before the ciphertext, so an envelope that
    // fails on them does not cost the decoding of a large payload. The results own their bytes and
    // no longer depend on `raw`.
    auto salt = fromBase64Strict(f->salt);
    auto iv = fromBase64Strict(f->iv);
    auto tag = fromBase64Strict(f->tag);
    if (!salt || !iv || !tag || salt->size() != kSaltBytes || iv->size() != kIvBytes ||
        tag->size() != kTagBytes)
        return std::nullopt;
    auto cipherText = fromBase64Strict(f->cipherText);
    if (!cipherText) return std::nullopt;
    s.salt = std::move(*salt);
    s.iv = std::move(*iv);
    s.tag = std::move(*tag);
    s.cipherText = std::move(*cipherText);
    return s;
}

QByteArray fromBase64Field(const nlohmann::json& doc, const char* name) {
    auto it = doc.find(name);
    if (it == doc.end() || !it->is_string())
        fail(QStringLiteral("The payload envelope is malformed: field \"%1\" is missing.")
                 .arg(QLatin1String(name)));
    const std::string& s = it->get_ref<const std::string&>();
    // fromRawData wraps the string inside `doc` without copying, which holds because decoding
    // finishes before this function returns. The abort option matters: by default Qt skips invalid
    // characters and would return shortened data.
    auto decoded = QByteArray::fromBase64Encoding(
        QByteArray::fromRawData(s.data(), static_cast<qsizetype>(s.size())),
        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        fail(QStringLiteral("The payload envelope is malformed: field \"%1\" is not Base64.")
                 .arg(QLatin1String(name)));
    return *decoded;
}

// The general reading: any JSON text, each fault described.
Sealed readGenerally(const QByteArray& raw) {
    // With exceptions off, a syntax error yields a discarded value, which the next check turns
    // into the module's own error type.
    nlohmann::json doc = nlohmann::json::parse(raw.constData(), raw.constData() + raw.size(),
                                               nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object())
        fail(QStringLiteral("The payload envelope is malformed: it is not an envelope text."));

    // The version is judged before the other fields, so that an envelope of another version is
    // reported as such and not as malformed for fields it may lay out differently.
    auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer())
        fail(QStringLiteral("The payload envelope is malformed: field \"version\" is missing."));
    if (version->get<long long>() != kVersion)
        fail(QStringLiteral("The payload envelope has version %1, which is not supported.")
                 .arg(version->get<long long>()));
    auto kdf = doc.find("kdf");
    auto cipher = doc.find("cipher");
    // A value that is not a string compares unequal to the expected name, so no separate type
    // check is needed.
    if (kdf == doc.end() || *kdf != kKdf || cipher == doc.end() || *cipher != kCipher)
        fail(
            QStringLiteral("The payload envelope is malformed: unsupported key derivation or "
                           "cipher."));
    auto iterations = doc.find("iterations");
    if (iterations == doc.end() || !iterations->is_number_integer() ||
        iterations->get<long long>() < kMinIterations ||
        iterations->get<long long>() > kMaxIterations)
        fail(
            QStringLiteral("The payload envelope is malformed: field \"iterations\" is missing "
                           "or out of range."));
    Sealed s;
    s.rounds = static_cast<int>(iterations->get<long long>());
    s.salt = fromBase64Field(doc, "salt");
    s.iv = fromBase64Field(doc, "iv");
    s.tag = fromBase64Field(doc, "tag");
    s.cipherText = fromBase64Field(doc, "ciphertext");
    // decrypt hands OpenSSL fixed lengths for the nonce and tag, and these checks are what
    // guarantees that the buffers hold that many bytes.
    if (s.salt.size() != kSaltBytes || s.iv.size() != kIvBytes || s.tag.size() != kTagBytes)
        fail(
            QStringLiteral("The payload envelope is malformed: salt, iv or tag has the wrong "
                           "length."));
    return s;
}

}  // namespace

QString encrypt(const QString& key, const QString& xml) {
    const QByteArray& salt = processSalt();
    unsigned char iv[kIvBytes];
    // A new nonce for each call is essential: envelopes of one process under one pass phrase share
    // their key, and GCM loses both secrecy and authentication when a nonce repeats under a key.
    randomBytes(iv, kIvBytes);
    Key aesKey;
    deriveKey(key, salt, kIterations, aesKey);
    QByteArray data = xml.toUtf8();  // sealed in place
    const QByteArray aad = associatedData(kIterations);

    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    unsigned char tag[kTagBytes];
    int n = 0;
    // The order is fixed by the cipher interface: choose the cipher, set the nonce length, then
    // give key and nonce. The update with a null output takes associated data and must precede the
    // payload, and the tag exists after the final call. An empty text still gets a tag, which then
    // covers the header alone.
    bool ok = ctx &&
              EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kIvBytes, nullptr) == 1 &&
              EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, aesKey.bytes, iv) == 1 &&
              EVP_EncryptUpdate(ctx.get(), nullptr, &n,
                                reinterpret_cast<const unsigned char*>(aad.constData()),
                                static_cast<int>(aad.size())) == 1 &&
              update(ctx.get(), data) && EVP_EncryptFinal_ex(ctx.get(), nullptr, &n) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, tag) == 1;
    if (!ok) fail(QStringLiteral("Payload encryption failed in the cipher."));

    // The fixed fields are written around the Base64 text, which holds nothing JSON escapes.
    // The payload's kind (docMimeType) is written without blanks and is no part of the
    // associated data: the migration export may rename it without breaking the seal.
    const QByteArray head =
        QStringLiteral(
            "{\"version\":%1,\"kdf\":\"%2\",\"iterations\":%3,\"cipher\":\"%4\","
            "\"docMimeType\":\"text/xml\",\"salt\":\"%5\","
            "\"iv\":\"%6\",\"tag\":\"%7\",\"ciphertext\":\"")
            .arg(kVersion)
            .arg(QLatin1String(kKdf))
            .arg(kIterations)
            .arg(QLatin1String(kCipher))
            .arg(QLatin1String(salt.toBase64()))
            .arg(QLatin1String(
                QByteArray::fromRawData(reinterpret_cast<const char*>(iv), kIvBytes).toBase64()))
            .arg(QLatin1String(
                QByteArray::fromRawData(reinterpret_cast<const char*>(tag), kTagBytes).toBase64()))
            .toLatin1();
    // The text is allocated once at its final size: the head, the Base64 body, and 2 characters
    // for the closing quote and brace. Writing UTF-16 straight into it spares an intermediate
    // Base64 copy of a large payload.
    const qsizetype bodyLength = base64Length(data.size());
    QString text(head.size() + bodyLength + 2, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (char c : head) *out++ = char16_t(static_cast<unsigned char>(c));
    toBase64(reinterpret_cast<const unsigned char*>(data.constData()), data.size(), out);
    out += bodyLength;
    out[0] = u'"';
    out[1] = u'}';
    return text;
}

QString decrypt(const QString& key, const QString& envelope) {
    // `raw` must outlive the quick reading, whose field views point into it.
    const QByteArray raw = envelope.trimmed().toUtf8();
    std::optional<Sealed> quick = readQuickly(raw);
    Sealed s = quick ? std::move(*quick) : readGenerally(raw);

    Key aesKey;
    // The rounds come from the envelope and not from kIterations, so envelopes written with
    // another permitted count still open. The same number goes into the associated data, as it did
    // on writing.
    deriveKey(key, s.salt, s.rounds, aesKey);
    const QByteArray aad = associatedData(s.rounds);
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // A reference, not a copy: update overwrites the ciphertext with the decrypted bytes, which
    // count as unverified until the final call below succeeds.
    QByteArray& plain = s.cipherText;  // opened in place
    int n = 0;
    bool ready =
        ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kIvBytes, nullptr) == 1 &&
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, aesKey.bytes,
                           reinterpret_cast<const unsigned char*>(s.iv.constData())) == 1 &&
        EVP_DecryptUpdate(ctx.get(), nullptr, &n,
                          reinterpret_cast<const unsigned char*>(aad.constData()),
                          static_cast<int>(aad.size())) == 1 &&
        update(ctx.get(), plain) &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, s.tag.data()) == 1;
    if (!ready) fail(QStringLiteral("Payload decryption failed in the cipher."));
    // GCM compares the tag here, so the expected tag has to be set beforehand. A wrong pass phrase
    // and altered data both end in this branch and cannot be told apart.
    if (EVP_DecryptFinal_ex(ctx.get(), nullptr, &n) != 1) {
        // Nothing of the unauthenticated text leaves this function.
        OPENSSL_cleanse(plain.data(), static_cast<size_t>(plain.size()));
        fail(
            QStringLiteral("The payload cannot be decrypted: the key is wrong or the envelope "
                           "was altered (authentication failed)."));
    }
    return QString::fromUtf8(plain);
}

}  // namespace components::xmlcrypt

namespace components {

// Dispatches late-bound calls by name without regard to case. Both methods take the pass phrase
// first and the text second, and the count is checked before either argument is read by index. Any
// other name raises the error of a missing member.
QVariant XmlCryptObject::call(const QString& member, const QVariantList& callArgs) {
    const QString id = progId();
    if (member.compare(QLatin1String("EncryptXmlPayLoad"), Qt::CaseInsensitive) == 0) {
        args::expectCount(id, member, callArgs, 2);
        return xmlcrypt::encrypt(args::text(id, member, callArgs, 0),
                                 args::text(id, member, callArgs, 1));
    }
    if (member.compare(QLatin1String("DecryptXmlPayLoad"), Qt::CaseInsensitive) == 0) {
        args::expectCount(id, member, callArgs, 2);
        return xmlcrypt::decrypt(args::text(id, member, callArgs, 0),
                                 args::text(id, member, callArgs, 1));
    }
    noSuchMember(member);
}

}  // namespace components
