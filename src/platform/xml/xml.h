#pragma once
// A thin RAII layer over libxml2 for what the module does with an XML DOM: build documents
// (attributes kept in the order they are set), load from text or file, save, select by XPath,
// Base64, and validation against a DTD file.
//
// Outside input (stored answers, imported files, the insurer's replies) is parsed with network
// access and entity expansion off, and refused when it declares entities, holds a NUL or has an
// element with more attributes than any answer carries. A parse
// failure throws XmlError with libxml2's message.
//
// What the setters write is always well-formed: a character XML 1.0 cannot carry is left out
// of the value, and the document keeps a record of the places where that happened.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>
#include <vector>

typedef struct _xmlDoc xmlDoc;
typedef struct _xmlNode xmlNode;

namespace platform::xml {

class XmlError : public std::runtime_error {
  public:
    explicit XmlError(const QString& m) : std::runtime_error(m.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// Outside input that may be well-formed but is not accepted: it declares entities, or one of its
// elements carries more attributes than kMaxAttributesPerElement (attribute_limit.h).
class XmlRefused : public XmlError {
  public:
    using XmlError::XmlError;
};

class Document;

// ---- the writing side: characters a document cannot carry ---------------------------------

// Whether XML 1.0 allows every character of the text: tab, line feed, carriage return, U+0020
// to U+D7FF, U+E000 to U+FFFD, and the characters beyond U+FFFF as whole surrogate pairs.
bool isXmlCarriable(QStringView text);
// The text without the characters XML 1.0 cannot carry: the C0 controls but tab, line feed and
// carriage return (NUL among them), U+FFFE, U+FFFF and a surrogate half without its other
// half. Every other character stays, in its place ("NUL\0inside" gives "NULinside").
QString xmlCarriable(QStringView text);

// A place where a setter left characters out of a value: the element's name and the
// attribute's ("" for the element's text).
struct LeftOut {
    QString element;
    QString attribute;
    bool operator==(const LeftOut&) const = default;
};

// A node inside a document; valid while its document lives. A default-constructed Element
// is null (isNull()), as a failed selectSingleNode gives.
class Element {
  public:
    Element() = default;
    bool isNull() const { return node_ == nullptr; }
    explicit operator bool() const { return node_ != nullptr; }

    QString name() const;
    // Attributes: set keeps the order of first setting; setting again replaces the value.
    // The value is written without the characters XML 1.0 cannot carry (xmlCarriable); the
    // document notes the place when any was left out. The same holds for setText.
    void setAttribute(const QString& name, const QString& value);
    QString attribute(const QString& name) const;  // "" when absent
    bool hasAttribute(const QString& name) const;
    QStringList attributeNames() const;  // in document order
    void removeAttribute(const QString& name);

    QString text() const;  // text content of the node and its descendants
    void setText(const QString& text);

    Element appendChild(const QString& name);
    // Copies `other` (from any document) with its subtree as the last child.
    Element appendCopy(const Element& other);
    void remove();  // unlinks and frees the node; the Element becomes null

    Element parent() const;
    Element firstChild() const;             // first element child
    Element nextSibling() const;            // next element sibling
    std::vector<Element> children() const;  // element children
    std::vector<Element> children(const QString& name) const;

    // XPath relative to this node.
    std::vector<Element> select(const QString& xpath) const;
    Element selectSingle(const QString& xpath) const;

    // Serialised subtree.
    QString toString() const;

    xmlNode* raw() const { return node_; }

  private:
    friend class Document;
    explicit Element(xmlNode* n) : node_(n) {}
    xmlNode* node_ = nullptr;
};

class Document {
  public:
    Document();  // an empty document (no root)
    ~Document();
    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Parse outside input: no network, no entity expansion, no DTD loading. Throws XmlError,
    // XmlRefused for a text that declares an entity (a DOCTYPE that only names its DTD is
    // fine) or holds an element with more than kMaxAttributesPerElement attributes; a text
    // holding a NUL character is not XML.
    static Document parse(const QString& text);
    static Document parse(const QByteArray& utf8);
    static Document parse(const char* utf8) { return parse(QByteArray(utf8)); }
    // The same for a text that may be large beyond libxml2's default limits (a decrypted
    // migration file embedding its scans): the same refusals, with those limits lifted.
    static Document parseLarge(const QString& text);
    static Document load(const QString& path);

    Element createRoot(const QString& name);
    Element root() const;
    bool isEmpty() const { return root().isNull(); }

    // The places, in writing order, where a setter left characters out of a value (one entry
    // per setting); empty when every value was written whole.
    QList<LeftOut> leftOut() const;

    // A <!DOCTYPE root SYSTEM "systemId"> line in the output.
    void setDoctype(const QString& rootName, const QString& systemId);

    // XPath from the document.
    std::vector<Element> select(const QString& xpath) const;
    Element selectSingle(const QString& xpath) const;
    // The value of an attribute or text selected by XPath ("" when nothing matches).
    QString value(const QString& xpath) const;

    // Serialisation: UTF-8 with an XML declaration; indent adds line breaks.
    QString toString(bool indent = false, bool declaration = true) const;
    QByteArray toUtf8(bool indent = false, bool declaration = true) const;
    // Throws XmlError when the file cannot be written.
    void save(const QString& path, bool indent = true) const;

    xmlDoc* raw() const { return doc_; }

  private:
    explicit Document(xmlDoc* d) : doc_(d) {}
    xmlDoc* doc_ = nullptr;
};

// Writes a document's serialised bytes (as toUtf8 gave them) whole or not at all, as
// Document::save does; throws XmlError when the file cannot be written.
void saveBytes(const QString& path, const QByteArray& bytes);

// Base64 both ways (no line breaks in the encoded text; decoding ignores white space).
QString toBase64(const QByteArray& bytes);
QByteArray fromBase64(const QString& text);

// Validates a document against a DTD file. Every error message is returned, in order, each
// with its line number where libxml2 knows it; empty when the document is valid. A DTD that
// cannot be read is itself a message (the document is then not valid).
struct Validation {
    bool valid = false;
    QStringList messages;
    QString joined() const { return messages.join("\n"); }
};
Validation validateAgainstDtd(const Document& doc, const QString& dtdPath);
Validation validateFileAgainstDtd(const QString& xmlPath, const QString& dtdPath);

}  // namespace platform::xml
