/*
 * Reads a small, strict subset of XML straight from a byte buffer into two flat arrays and writes
 * text back with its special characters escaped. One forward pass fills the node and attribute
 * arrays, and elements refer to each other by index. Lookups by child and attribute name then walk
 * those arrays, so they need a read that returned true. Reference decoding is put off until an
 * attribute is asked for. On the writing side, the check for plain values has to come before the
 * escaping, which handles one byte per character.
 */
#include "components/plain_xml.h"

#include "platform/xml/attribute_limit.h"

#include <cstring>

namespace components::plainxml {

namespace {

// libxml2 refuses deeper documents unless told otherwise; far below that here.
constexpr int kMaxDepth = 128;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
// Narrower than XML allows: a name has ASCII characters and no colon, so an element or attribute
// with a namespace prefix makes the read fail.
bool isNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool isNameChar(char c) {
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Length of the UTF-8 sequence of one XML character at p (first byte 0x80 or above), 0 when it
// is not one: overlong forms, surrogates, U+FFFE and U+FFFF, and anything past U+10FFFF are not.
int utf8Length(const unsigned char* p, const unsigned char* end) {
    const auto cont = [&](int i) { return p + i < end && (p[i] & 0xC0) == 0x80; };
    const unsigned char c = p[0];
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII characters.
    if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (!cont(1) || !cont(2)) return 0;
        // Overlong: E0 9F BF would spell U+07FF, which fits in two bytes.
        if (c == 0xE0 && p[1] < 0xA0) return 0;
        // ED A0 80 would be U+D800, the first surrogate.
        if (c == 0xED && p[1] >= 0xA0) return 0;
        if (c == 0xEF && p[1] == 0xBF && (p[2] == 0xBE || p[2] == 0xBF)) return 0;
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (!cont(1) || !cont(2) || !cont(3)) return 0;
        if (c == 0xF0 && p[1] < 0x90) return 0;
        // F4 90 80 80 would be U+110000, one past the last code point.
        if (c == 0xF4 && p[1] >= 0x90) return 0;
        return 4;
    }
    return 0;
}

// The character a predefined entity reference at p ("&name;") stands for, with its length;
// 0 for any other reference.
char predefined(const char* p, const char* end, int* length) {
    static const struct {
        const char* text;
        char c;
    } refs[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
    for (const auto& r : refs) {
        const int n = static_cast<int>(std::strlen(r.text));
        if (end - p >= n && std::memcmp(p, r.text, n) == 0) {
            *length = n;
            return r.c;
        }
    }
    return 0;
}

}  // namespace

// False means the text is outside the subset, not that it is malformed: comments, CDATA and
// element text are refused too. The names stored are views into the buffer of the text, so that
// buffer must stay alive and unchanged while the tree is used.
bool PlainXml::read(const QByteArray& text) {
    nodes_.clear();
    attrs_.clear();
    nodes_.reserve(16);
    attrs_.reserve(64);
    const char* p = text.constData();
    const char* const end = p + text.size();
    // Clears what was read so far, so a refused text leaves no partial tree behind.
    auto fail = [this] {
        nodes_.clear();
        attrs_.clear();
        return false;
    };
    // The declaration may be absent, but if present it must match one of these byte for byte at
    // the very start. Any other spelling fails below, where '?' cannot begin a name.
    for (const char* decl :
         {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<?xml version=\"1.0\"?>"}) {
        const qsizetype n = static_cast<qsizetype>(std::strlen(decl));
        if (end - p >= n && std::memcmp(p, decl, n) == 0) {
            p += n;
            break;
        }
    }
    auto readName = [&](QByteArrayView* name) {
        const char* start = p;
        if (p == end || !isNameStart(*p)) return false;
        while (p < end && isNameChar(*p)) ++p;
        *name = QByteArrayView(start, p - start);
        return true;
    };

    int open[kMaxDepth];       // the elements not yet closed, innermost last
    int lastChild[kMaxDepth];  // their last child so far, -1 for none
    int depth = 0;
    bool rootDone = false;
    while (true) {
        while (p < end && isSpace(*p)) ++p;
        if (p == end) break;
        // White space between tags has been skipped by now, so an element holding nothing but
        // blanks reads the same as an empty one.
        if (*p != '<' || rootDone) return fail();  // character data, or a second root
        ++p;
        if (p < end && *p == '/') {
            ++p;
            QByteArrayView name;
            // The depth test must come first, since a closing tag with nothing open would index
            // before the start of the stack.
            if (depth == 0 || !readName(&name) || name != nodes_[open[depth - 1]].name)
                return fail();
            while (p < end && isSpace(*p)) ++p;
            if (p == end || *p != '>') return fail();
            ++p;
            if (--depth == 0) rootDone = true;
            continue;
        }
        Node node;
        if (!readName(&node.name)) return fail();  // a comment, a declaration, a PI ...
        // An element's attributes lie side by side in the array, because its start tag is finished
        // before any child is read. A first index and a count therefore describe them.
        node.firstAttr = static_cast<int>(attrs_.size());
        bool selfClosed = false;
        while (true) {
            const char* before = p;
            while (p < end && isSpace(*p)) ++p;
            if (p == end) return fail();
            if (*p == '>') {
                ++p;
                break;
            }
            if (*p == '/') {
                if (end - p < 2 || p[1] != '>') return fail();
                p += 2;
                selfClosed = true;
                break;
            }
            // Catches a="1"b="2", and also a character such as ':' directly after the element
            // name.
            if (p == before) return fail();  // attributes are separated by white space
            // The duplicate check below is quadratic in an element's attributes: past the
            // bound, the text goes to libxml2's path, which refuses it before parsing.
            if (static_cast<int>(attrs_.size()) - node.firstAttr >=
                platform::xml::kMaxAttributesPerElement)
                return fail();
            Attr a;
            if (!readName(&a.name) || a.name == "xmlns") return fail();
            while (p < end && isSpace(*p)) ++p;
            if (p == end || *p != '=') return fail();
            ++p;
            while (p < end && isSpace(*p)) ++p;
            if (p == end || (*p != '"' && *p != '\'')) return fail();
            const char quote = *p++;
            const char* start = p;
            while (true) {
                if (p == end) return fail();
                // Unsigned, so that bytes from 0x80 up do not compare as negative and fail the
                // control character test.
                const unsigned char c = static_cast<unsigned char>(*p);
                if (c == static_cast<unsigned char>(quote)) break;
                if (c < 0x20 || c == '<') return fail();  // no normalising of white space here
                if (c == '&') {
                    int n = 0;
                    // Numeric references such as &#10; end the read here as well.
                    if (!predefined(p, end, &n)) return fail();
                    a.references = true;
                    p += n;
                } else if (c >= 0x80) {
                    const int n = utf8Length(reinterpret_cast<const unsigned char*>(p),
                                             reinterpret_cast<const unsigned char*>(end));
                    if (n == 0) return fail();
                    p += n;
                } else {
                    ++p;
                }
            }
            a.value = QByteArrayView(start, p - start);
            ++p;
            for (int i = node.firstAttr; i < static_cast<int>(attrs_.size()); ++i)
                if (attrs_[i].name == a.name) return fail();
            attrs_.push_back(a);
        }
        node.attrCount = static_cast<int>(attrs_.size()) - node.firstAttr;
        const int index = static_cast<int>(nodes_.size());
        nodes_.push_back(node);
        // Links the new node to its parent or previous sibling. For <a><b/><c/></a> the nodes are
        // 0, 1 and 2: node 0 gets firstChild 1, then node 1 gets nextSibling 2.
        if (depth > 0) {
            int& last = lastChild[depth - 1];
            if (last < 0)
                nodes_[open[depth - 1]].firstChild = index;
            else
                nodes_[last].nextSibling = index;
            last = index;
        }
        if (selfClosed) {
            if (depth == 0) rootDone = true;
        } else {
            // Slots 0 to 127 hold 128 open elements; one more would write past the arrays. A
            // self-closed element takes no slot.
            if (depth >= kMaxDepth) return fail();
            open[depth] = index;
            lastChild[depth] = -1;
            ++depth;
        }
    }
    // Reached at the end of the text: true for an empty text or one that stops with elements still
    // open.
    if (!rootDone) return fail();
    return true;
}

// A negative `after` starts at the first child; otherwise the search goes on behind that sibling.
// To visit all matches, pass each result back and stop at -1, which would start over. The root is
// node 0.
int PlainXml::child(int node, QByteArrayView name, int after) const {
    for (int c = after < 0 ? nodes_[node].firstChild : nodes_[after].nextSibling; c >= 0;
         c = nodes_[c].nextSibling)
        if (nodes_[c].name == name) return c;
    return -1;
}

// Returns a null string when the attribute is absent, which lets callers tell it from an empty
// value.
QString PlainXml::attribute(int node, QByteArrayView name) const {
    const Node& n = nodes_[node];
    for (int i = n.firstAttr; i < n.firstAttr + n.attrCount; ++i) {
        const Attr& a = attrs_[i];
        if (a.name != name) continue;
        // A present value is never a null text, even when it is empty.
        if (!a.references)
            return QString::fromUtf8(a.value.data() ? a.value.data() : "", a.value.size());
        QByteArray value;
        value.reserve(a.value.size());
        const char* p = a.value.data();
        const char* const end = p + a.value.size();
        while (p < end) {
            int length = 0;
            if (*p == '&') {
                // The read has already matched every '&' to a predefined reference, so length is
                // above zero and the loop moves on.
                value.append(predefined(p, end, &length));
                p += length;
            } else {
                value.append(*p++);
            }
        }
        return QString::fromUtf8(value.constData(), value.size());
    }
    return QString();
}

// Accepts printable ASCII, space to '~'; tabs and line breaks fail, and an empty value passes.
bool plainValue(const QString& value) {
    for (const QChar c : value)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) return false;
    return true;
}

// The value must satisfy plainValue: each character is cut to one byte, so U+0141 would come out
// as 'A'. Apostrophes are not escaped, so an attribute has to be written in double quotes.
void appendEscaped(QByteArray& out, const QString& value, bool inAttribute) {
    const qsizetype start = out.size();
    // Grows the output once and copies while counting, so a value without special characters is
    // done in a single pass.
    out.resize(start + value.size());
    char* to = out.data() + start;
    const QChar* from = value.constData();
    qsizetype escapes = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char c = static_cast<char>(from[i].unicode());
        to[i] = c;
        escapes += c == '<' || c == '>' || c == '&' || (inAttribute && c == '"');
    }
    if (escapes == 0) return;
    // Rare: written again with its references.
    out.truncate(start);
    for (const QChar ch : value) {
        const char c = static_cast<char>(ch.unicode());
        switch (c) {
            case '<':
                out.append("&lt;");
                break;
            case '>':
                out.append("&gt;");
                break;
            case '&':
                out.append("&amp;");
                break;
            case '"':
                if (inAttribute) {
                    out.append("&quot;");
                    break;
                }
                // Outside an attribute a double quote needs no reference and is written as it is.
                [[fallthrough]];
            default:
                out.append(c);
        }
    }
}

}  // namespace components::plainxml
