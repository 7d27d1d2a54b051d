#include "platform/xml/attribute_limit.h"

#include <libxml/encoding.h>

namespace platform::xml {

namespace {

// The text as a sequence of code units: one, two or four bytes each, with the byte that holds
// the unit's low eight bits at `low`. Only units below 0x80 matter to the scan; any other unit
// reads as 0x80.
class Units {
  public:
    Units(const QByteArray& bytes, bool knownUtf8) : data_(bytes.constData()) {
        if (!knownUtf8 && bytes.size() >= 4) {
            switch (xmlDetectCharEncoding(reinterpret_cast<const unsigned char*>(data_), 4)) {
                case XML_CHAR_ENCODING_UTF16LE:
                    width_ = 2, low_ = 0;
                    break;
                case XML_CHAR_ENCODING_UTF16BE:
                    width_ = 2, low_ = 1;
                    break;
                case XML_CHAR_ENCODING_UCS4LE:
                    width_ = 4, low_ = 0;
                    break;
                case XML_CHAR_ENCODING_UCS4BE:
                    width_ = 4, low_ = 3;
                    break;
                case XML_CHAR_ENCODING_UCS4_2143:
                    width_ = 4, low_ = 2;
                    break;
                case XML_CHAR_ENCODING_UCS4_3412:
                    width_ = 4, low_ = 1;
                    break;
                default:
                    break;
            }
        }
        count_ = bytes.size() / width_;
    }
    qsizetype size() const { return count_; }
    unsigned at(qsizetype i) const {
        const auto* u = reinterpret_cast<const unsigned char*>(data_ + i * width_);
        for (int k = 0; k < width_; ++k)
            if (k != low_ && u[k] != 0) return 0x80;
        return u[low_] < 0x80 ? u[low_] : 0x80;
    }
    // Whether the ASCII text `s` starts at unit i.
    bool startsWith(qsizetype i, const char* s) const {
        for (; *s; ++s, ++i)
            if (i >= count_ || at(i) != static_cast<unsigned char>(*s)) return false;
        return true;
    }

  private:
    const char* data_;
    int width_ = 1, low_ = 0;
    qsizetype count_ = 0;
};

bool isSpace(unsigned c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
// The first character of an element name: a letter, '_', ':' or anything beyond ASCII.
bool isNameStart(unsigned c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
}

}  // namespace

QString tooManyAttributes(const QByteArray& bytes, bool knownUtf8) {
    const Units u(bytes, knownUtf8);
    const qsizetype n = u.size();
    qsizetype i = 0;
    // Skips past the first `close` from i; false when the text ends before it.
    auto skipPast = [&](const char* close) {
        while (i < n && !u.startsWith(i, close)) ++i;
        if (i >= n) return false;
        while (*close++) ++i;
        return true;
    };
    while (i < n) {
        if (u.at(i) != '<') {
            ++i;
            continue;
        }
        if (u.startsWith(i, "<!--")) {
            i += 4;
            if (!skipPast("-->")) break;
            continue;
        }
        if (u.startsWith(i, "<![CDATA[")) {
            i += 9;
            if (!skipPast("]]>")) break;
            continue;
        }
        if (u.startsWith(i, "<?")) {
            i += 2;
            if (!skipPast("?>")) break;
            continue;
        }
        ++i;
        if (i >= n || !isNameStart(u.at(i))) continue;  // an end tag or a declaration
        // A start tag: its attributes are the '=' outside quoted values up to its '>'.
        const qsizetype nameStart = i;
        while (i < n && !isSpace(u.at(i)) && u.at(i) != '>' && u.at(i) != '/') ++i;
        const qsizetype nameEnd = i;
        int attributes = 0;
        unsigned quote = 0;
        for (; i < n; ++i) {
            const unsigned c = u.at(i);
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '=') {
                if (++attributes > kMaxAttributesPerElement) {
                    QString name;
                    for (qsizetype k = nameStart; k < nameEnd && name.size() < 64; ++k)
                        name.append(u.at(k) < 0x80 ? QChar(u.at(k)) : QChar(u'?'));
                    return QStringLiteral(
                               "The XML element \"%1\" carries more than %2 attributes; XML "
                               "from outside may carry at most %2 on one element")
                        .arg(name)
                        .arg(kMaxAttributesPerElement);
                }
            } else if (c == '>' || c == '<') {
                break;
            }
        }
    }
    return QString();
}

}  // namespace platform::xml
