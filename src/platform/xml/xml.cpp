#include "platform/xml/xml.h"

#include "platform/xml/attribute_limit.h"
#include "platform/xml/xml_writing.h"

#include <libxml/encoding.h>
#include <libxml/entities.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>
#include <libxml/xpath.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace platform::xml {

namespace {

void ensureInit() {
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
}

const xmlChar* xc(const QByteArray& b) {
    return reinterpret_cast<const xmlChar*>(b.constData());
}

QString fromXml(const xmlChar* s) {
    return s ? QString::fromUtf8(reinterpret_cast<const char*>(s)) : QString();
}

// Takes ownership of a string libxml2 allocated.
QString takeXml(xmlChar* s) {
    QString r = fromXml(s);
    if (s) xmlFree(s);
    return r;
}

QString formatError(const xmlError* e) {
    QString msg = fromXml(reinterpret_cast<const xmlChar*>(e->message)).trimmed();
    if (e->line > 0) return QStringLiteral("line %1: %2").arg(e->line).arg(msg);
    return msg;
}

// Collects libxml2's errors for the length of one call. libxml2 reports some errors (input
// conversion, I/O, DTD loading, validation) only through the thread's structured handler, so
// that handler points here while the call runs and the caller's handlers are put back after;
// nothing reaches stderr and nothing is left behind.
class ErrorCapture {
  public:
    ErrorCapture()
        : oldHandler_(xmlStructuredError),
          oldContext_(xmlStructuredErrorContext),
          oldGeneric_(xmlGenericError),
          oldGenericContext_(xmlGenericErrorContext) {
        xmlSetStructuredErrorFunc(this, &ErrorCapture::onError);
        // A few places (XPath evaluation among them) also print a plain-text note of an error
        // they then report properly; the note goes nowhere.
        xmlSetGenericErrorFunc(this, &ErrorCapture::ignore);
    }
    ~ErrorCapture() {
        xmlSetGenericErrorFunc(oldGenericContext_, oldGeneric_);
        xmlSetStructuredErrorFunc(oldContext_, oldHandler_);
    }
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    static void onError(void* self, xmlErrorPtr e) {
        if (self && e) static_cast<ErrorCapture*>(self)->add(e);
    }
    // The varargs form used by validation contexts; the message arrives already formatted and
    // libxml2 has stored the full error (with its line) as the thread's last error just before.
    static void onValidityError(void* self, const char* fmt, ...) {
        if (!self) return;
        auto* cap = static_cast<ErrorCapture*>(self);
        const xmlError* last = xmlGetLastError();
        if (last && last->message) {
            cap->add(last);
            return;
        }
        va_list ap;
        va_start(ap, fmt);
        char buf[1024];
        vsnprintf(buf, sizeof buf, fmt, ap);
        va_end(ap);
        cap->messages.append(QString::fromUtf8(buf).trimmed());
    }
    static void ignore(void*, const char*, ...) {}

    void add(const xmlError* e) {
        if (e->level < XML_ERR_ERROR) return;  // warnings do not fail anything
        messages.append(formatError(e));
        if (e->level == XML_ERR_FATAL && firstFatal < 0) firstFatal = messages.size() - 1;
    }
    QString best() const {
        if (firstFatal >= 0) return messages.at(firstFatal);
        return messages.isEmpty() ? QString() : messages.first();
    }

    QStringList messages;
    int firstFatal = -1;

  private:
    xmlStructuredErrorFunc oldHandler_;
    void* oldContext_;
    xmlGenericErrorFunc oldGeneric_;
    void* oldGenericContext_;
};

// Outside input never reaches the network, never expands entities and never loads a DTD
// (and so never an external subset or external entity). libxml2's size limits stay on, but
// for a large text a caller names as such (parseLarge).
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// The offset (in code units of the text's encoding) of its first NUL character, or -1. libxml2
// takes a NUL after the document element for the end of its input, so whatever followed went
// unread. A text the parser reads as UTF-16 or UTF-32 (by its first bytes) has zero bytes in
// most characters: there only a whole zero character counts.
qsizetype firstNul(const QByteArray& bytes, bool knownUtf8) {
    int unit = 1;
    if (!knownUtf8 && bytes.size() >= 4) {
        switch (
            xmlDetectCharEncoding(reinterpret_cast<const unsigned char*>(bytes.constData()), 4)) {
            case XML_CHAR_ENCODING_UTF16LE:
            case XML_CHAR_ENCODING_UTF16BE:
                unit = 2;
                break;
            case XML_CHAR_ENCODING_UCS4LE:
            case XML_CHAR_ENCODING_UCS4BE:
            case XML_CHAR_ENCODING_UCS4_2143:
            case XML_CHAR_ENCODING_UCS4_3412:
                unit = 4;
                break;
            default:
                break;
        }
    }
    if (unit == 1) return bytes.indexOf('\0');
    const char* data = bytes.constData();
    for (qsizetype i = 0; i + unit <= bytes.size(); i += unit) {
        bool zero = true;
        for (int k = 0; k < unit && zero; ++k) zero = data[i + k] == 0;
        if (zero) return i / unit;
    }
    return -1;
}

// An entity declared once can be referred to any number of times, and the tree keeps the
// references: every later read of a value expands them again, so a small text can hold up its
// reader for minutes. libxml2 checks that amplification only while it substitutes, which
// outside input never asks for. Outside input may therefore declare no entity at all, general
// or parameter, parsed or unparsed; a document type that only names its DTD stays allowed.
// The first declaration stops the parser, before any reference to it is read.
QString* refusalOf(void* ctx) {
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    return ctxt ? static_cast<QString*>(ctxt->_private) : nullptr;
}

void refuseDeclaration(void* ctx, const xmlChar* name, bool parameter) {
    if (QString* why = refusalOf(ctx); why && why->isEmpty())
        *why = QStringLiteral(
                   "The XML text declares the %1entity \"%2\"; XML from outside may "
                   "not declare entities")
                   .arg(parameter ? QStringLiteral("parameter ") : QString(), fromXml(name));
    xmlStopParser(static_cast<xmlParserCtxtPtr>(ctx));
}

void onEntityDecl(void* ctx, const xmlChar* name, int type, const xmlChar*, const xmlChar*,
                  xmlChar*) {
    refuseDeclaration(
        ctx, name, type == XML_INTERNAL_PARAMETER_ENTITY || type == XML_EXTERNAL_PARAMETER_ENTITY);
}

void onUnparsedEntityDecl(void* ctx, const xmlChar* name, const xmlChar*, const xmlChar*,
                          const xmlChar*) {
    refuseDeclaration(ctx, name, false);
}

xmlDoc* parseBytes(const QByteArray& bytes, const char* url, const char* encoding, int extra) {
    ensureInit();
    if (bytes.size() > INT_MAX) throw XmlError(QStringLiteral("The XML text is too large"));
    if (const qsizetype nul = firstNul(bytes, encoding != nullptr); nul >= 0)
        throw XmlError(
            QStringLiteral("The XML text holds a NUL character (at position %1)").arg(nul));
    if (const QString why = tooManyAttributes(bytes, encoding != nullptr); !why.isEmpty())
        throw XmlRefused(why);
    ErrorCapture cap;
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt) throw XmlError(QStringLiteral("Out of memory while parsing XML"));
    QString refusal;
    ctxt->_private = &refusal;
    ctxt->sax->entityDecl = &onEntityDecl;
    ctxt->sax->unparsedEntityDecl = &onUnparsedEntityDecl;
    xmlDoc* doc = xmlCtxtReadMemory(ctxt, bytes.constData(), static_cast<int>(bytes.size()), url,
                                    encoding, kParseOptions | extra);
    if (!refusal.isEmpty()) {
        if (doc) xmlFreeDoc(doc);
        xmlFreeParserCtxt(ctxt);
        throw XmlRefused(refusal);
    }
    if (doc && !ctxt->wellFormed) {
        xmlFreeDoc(doc);
        doc = nullptr;
    }
    if (!doc) {
        QString why = cap.best();
        if (why.isEmpty()) {
            const xmlError* e = xmlCtxtGetLastError(ctxt);
            why = e && e->message ? formatError(e) : QStringLiteral("the text is not XML");
        }
        xmlFreeParserCtxt(ctxt);
        throw XmlError(QStringLiteral("XML parse error: %1").arg(why));
    }
    xmlFreeParserCtxt(ctxt);
    return doc;
}

// XPath evaluation with its errors turned into XmlError. The caller frees the result.
xmlXPathObjectPtr evaluate(xmlDoc* doc, xmlNode* context, const QString& xpath) {
    ensureInit();
    if (!doc) throw XmlError(QStringLiteral("XPath on an empty document"));
    ErrorCapture cap;
    xmlXPathContextPtr ctx = xmlXPathNewContext(doc);
    if (!ctx) throw XmlError(QStringLiteral("Out of memory while evaluating XPath"));
    ctx->node = context ? context : reinterpret_cast<xmlNode*>(doc);
    // Errors go to the capture above rather than ctx->error: libxml2 hands the context's own
    // handler an error without its message.
    const QByteArray expr = xpath.toUtf8();
    xmlXPathObjectPtr obj = xmlXPathEvalExpression(xc(expr), ctx);
    xmlXPathFreeContext(ctx);
    if (!obj) {
        QString why = cap.best();
        throw XmlError(QStringLiteral("Invalid XPath expression \"%1\"%2")
                           .arg(xpath, why.isEmpty() ? QString() : QStringLiteral(": ") + why));
    }
    return obj;
}

struct XPathResult {
    explicit XPathResult(xmlXPathObjectPtr o) : obj(o) {}
    ~XPathResult() { xmlXPathFreeObject(obj); }
    XPathResult(const XPathResult&) = delete;
    XPathResult& operator=(const XPathResult&) = delete;
    xmlXPathObjectPtr obj;
};

std::vector<xmlNode*> selectElements(xmlDoc* doc, xmlNode* context, const QString& xpath) {
    XPathResult r(evaluate(doc, context, xpath));
    std::vector<xmlNode*> out;
    if (r.obj->type == XPATH_NODESET && r.obj->nodesetval) {
        for (int i = 0; i < r.obj->nodesetval->nodeNr; ++i) {
            xmlNode* n = r.obj->nodesetval->nodeTab[i];
            if (n && n->type == XML_ELEMENT_NODE) out.push_back(n);
        }
    }
    return out;
}

QString qualifiedName(const xmlNode* n) {
    QString local = fromXml(n->name);
    if (n->ns && n->ns->prefix) return fromXml(n->ns->prefix) + QLatin1Char(':') + local;
    return local;
}

// Whether a node's name, with its prefix, is the ASCII name `want`: compared in place, with no
// text made for the node's name.
bool asciiNameIs(const xmlNode* n, QByteArrayView want) {
    if (n->ns && n->ns->prefix) {
        const QByteArrayView prefix(reinterpret_cast<const char*>(n->ns->prefix));
        if (want.size() <= prefix.size() || !want.startsWith(prefix) ||
            want.at(prefix.size()) != ':')
            return false;
        want = want.sliced(prefix.size() + 1);
    }
    return want == QByteArrayView(reinterpret_cast<const char*>(n->name));
}

bool isAscii(const QString& s) {
    for (const QChar c : s)
        if (c.unicode() >= 0x80) return false;
    return true;
}

xmlAttr* findAttribute(xmlNode* n, const QString& name) {
    if (!n || n->type != XML_ELEMENT_NODE) return nullptr;
    if (isAscii(name)) {
        const QByteArray want = name.toLatin1();
        for (xmlAttr* a = n->properties; a; a = a->next)
            if (asciiNameIs(reinterpret_cast<xmlNode*>(a), want)) return a;
        return nullptr;
    }
    for (xmlAttr* a = n->properties; a; a = a->next) {
        if (qualifiedName(reinterpret_cast<xmlNode*>(a)) == name) return a;
    }
    return nullptr;
}

xmlNode* nextElement(xmlNode* n) {
    while (n && n->type != XML_ELEMENT_NODE) n = n->next;
    return n;
}

QByteArray serialise(xmlDoc* doc, bool indent, bool declaration) {
    if (!doc) return {};
    ensureInit();
    ErrorCapture cap;
    if (declaration) {
        xmlChar* mem = nullptr;
        int size = 0;
        xmlDocDumpFormatMemoryEnc(doc, &mem, &size, "UTF-8", indent ? 1 : 0);
        if (!mem) throw XmlError(QStringLiteral("The XML document cannot be serialised"));
        QByteArray out(reinterpret_cast<const char*>(mem), size);
        xmlFree(mem);
        return out;
    }
    xmlBufferPtr buf = xmlBufferCreate();
    if (!buf) throw XmlError(QStringLiteral("Out of memory while serialising XML"));
    int options = XML_SAVE_NO_DECL | (indent ? XML_SAVE_FORMAT : 0);
    xmlSaveCtxtPtr save = xmlSaveToBuffer(buf, "UTF-8", options);
    if (!save) {
        xmlBufferFree(buf);
        throw XmlError(QStringLiteral("The XML document cannot be serialised"));
    }
    xmlSaveDoc(save, doc);
    xmlSaveClose(save);
    QByteArray out(reinterpret_cast<const char*>(xmlBufferContent(buf)), xmlBufferLength(buf));
    xmlBufferFree(buf);
    return out;
}

}  // namespace

// ---- Element ----------------------------------------------------------------------------

static xmlNode* need(xmlNode* n, const char* what) {
    if (!n) throw XmlError(QStringLiteral("%1 on a null XML element").arg(QLatin1String(what)));
    return n;
}

QString Element::name() const {
    return node_ ? qualifiedName(node_) : QString();
}

void Element::setAttribute(const QString& name, const QString& value) {
    xmlNode* n = need(node_, "setAttribute");
    const QByteArray v = writing::carriableUtf8(n, name, value);
    // Replacing through xmlSetNsProp keeps the attribute where it is; a new one is appended.
    if (xmlAttr* a = findAttribute(n, name)) {
        xmlSetNsProp(n, a->ns, a->name, xc(v));
        return;
    }
    const QByteArray k = name.toUtf8();
    if (!xmlSetProp(n, xc(k), xc(v)))
        throw XmlError(QStringLiteral("Cannot set attribute \"%1\"").arg(name));
}

QString Element::attribute(const QString& name) const {
    xmlAttr* a = findAttribute(node_, name);
    if (!a) return QString();
    // The usual value, one piece of text, is read where it is rather than from a copy.
    if (const xmlNode* t = a->children;
        t && !t->next && t->type == XML_TEXT_NODE && t->content && t->content[0] != 0)
        return fromXml(t->content);
    return takeXml(xmlNodeGetContent(reinterpret_cast<xmlNode*>(a)));
}

bool Element::hasAttribute(const QString& name) const {
    return findAttribute(node_, name) != nullptr;
}

QStringList Element::attributeNames() const {
    QStringList names;
    if (node_ && node_->type == XML_ELEMENT_NODE) {
        for (xmlAttr* a = node_->properties; a; a = a->next)
            names.append(qualifiedName(reinterpret_cast<xmlNode*>(a)));
    }
    return names;
}

void Element::removeAttribute(const QString& name) {
    if (xmlAttr* a = findAttribute(node_, name)) xmlRemoveProp(a);
}

QString Element::text() const {
    return node_ ? takeXml(xmlNodeGetContent(node_)) : QString();
}

void Element::setText(const QString& text) {
    xmlNode* n = need(node_, "setText");
    // The text is taken literally: xmlNodeSetContent would read "&...;" as entity references.
    xmlNode* child = n->children;
    while (child) {
        xmlNode* next = child->next;
        xmlUnlinkNode(child);
        xmlFreeNode(child);
        child = next;
    }
    if (text.isEmpty()) return;
    const QByteArray t = writing::carriableUtf8(n, QString(), text);
    if (t.isEmpty()) return;
    xmlAddChild(n, xmlNewDocTextLen(n->doc, xc(t), static_cast<int>(t.size())));
}

Element Element::appendChild(const QString& name) {
    xmlNode* n = need(node_, "appendChild");
    const QByteArray k = name.toUtf8();
    xmlNode* child = xmlNewDocNode(n->doc, nullptr, xc(k), nullptr);
    if (!child) throw XmlError(QStringLiteral("Cannot create element \"%1\"").arg(name));
    return Element(xmlAddChild(n, child));
}

Element Element::appendCopy(const Element& other) {
    xmlNode* n = need(node_, "appendCopy");
    if (!other.node_) return {};
    xmlNode* copy = xmlDocCopyNode(other.node_, n->doc, 1);
    if (!copy) throw XmlError(QStringLiteral("Cannot copy element \"%1\"").arg(other.name()));
    return Element(xmlAddChild(n, copy));
}

void Element::remove() {
    if (!node_) return;
    xmlUnlinkNode(node_);
    xmlFreeNode(node_);
    node_ = nullptr;
}

Element Element::parent() const {
    if (!node_ || !node_->parent || node_->parent->type != XML_ELEMENT_NODE) return {};
    return Element(node_->parent);
}

Element Element::firstChild() const {
    return node_ ? Element(nextElement(node_->children)) : Element();
}

Element Element::nextSibling() const {
    return node_ ? Element(nextElement(node_->next)) : Element();
}

std::vector<Element> Element::children() const {
    std::vector<Element> out;
    for (Element c = firstChild(); c; c = c.nextSibling()) out.push_back(c);
    return out;
}

std::vector<Element> Element::children(const QString& name) const {
    std::vector<Element> out;
    for (Element c = firstChild(); c; c = c.nextSibling())
        if (c.name() == name) out.push_back(c);
    return out;
}

std::vector<Element> Element::select(const QString& xpath) const {
    std::vector<Element> out;
    if (!node_) return out;
    for (xmlNode* n : selectElements(node_->doc, node_, xpath)) out.push_back(Element(n));
    return out;
}

Element Element::selectSingle(const QString& xpath) const {
    auto all = select(xpath);
    return all.empty() ? Element() : all.front();
}

QString Element::toString() const {
    if (!node_) return {};
    ensureInit();
    ErrorCapture cap;
    xmlBufferPtr buf = xmlBufferCreate();
    if (!buf) throw XmlError(QStringLiteral("Out of memory while serialising XML"));
    xmlNodeDump(buf, node_->doc, node_, 0, 0);
    QString out = QString::fromUtf8(reinterpret_cast<const char*>(xmlBufferContent(buf)),
                                    xmlBufferLength(buf));
    xmlBufferFree(buf);
    return out;
}

// ---- Document ---------------------------------------------------------------------------

Document::Document() {
    ensureInit();
    doc_ = xmlNewDoc(BAD_CAST "1.0");
}

Document::~Document() {
    writing::freeRecord(doc_);
    if (doc_) xmlFreeDoc(doc_);
}

Document::Document(Document&& o) noexcept : doc_(o.doc_) {
    o.doc_ = nullptr;
}

Document& Document::operator=(Document&& o) noexcept {
    if (this != &o) {
        writing::freeRecord(doc_);
        if (doc_) xmlFreeDoc(doc_);
        doc_ = o.doc_;
        o.doc_ = nullptr;
    }
    return *this;
}

Document Document::parse(const QString& text) {
    // The text is already Unicode: an encoding named in its declaration no longer applies.
    return Document(parseBytes(text.toUtf8(), nullptr, "UTF-8", XML_PARSE_IGNORE_ENC));
}

Document Document::parseLarge(const QString& text) {
    return Document(
        parseBytes(text.toUtf8(), nullptr, "UTF-8", XML_PARSE_IGNORE_ENC | XML_PARSE_HUGE));
}

Document Document::parse(const QByteArray& utf8) {
    return Document(parseBytes(utf8, nullptr, nullptr, 0));
}

Document Document::load(const QString& path) {
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
        throw XmlError(QStringLiteral("Cannot read the XML file \"%1\"").arg(path));
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw XmlError(
            QStringLiteral("Cannot read the XML file \"%1\": %2").arg(path, f.errorString()));
    const QByteArray url = QFileInfo(path).absoluteFilePath().toUtf8();
    return Document(parseBytes(bytes, url.constData(), nullptr, 0));
}

Element Document::createRoot(const QString& name) {
    if (!doc_) doc_ = xmlNewDoc(BAD_CAST "1.0");
    const QByteArray k = name.toUtf8();
    xmlNode* root = xmlNewDocNode(doc_, nullptr, xc(k), nullptr);
    if (!root) throw XmlError(QStringLiteral("Cannot create element \"%1\"").arg(name));
    if (xmlNode* old = xmlDocSetRootElement(doc_, root)) xmlFreeNode(old);
    return Element(root);
}

Element Document::root() const {
    return doc_ ? Element(xmlDocGetRootElement(doc_)) : Element();
}

void Document::setDoctype(const QString& rootName, const QString& systemId) {
    if (!doc_) doc_ = xmlNewDoc(BAD_CAST "1.0");
    if (xmlDtd* old = xmlGetIntSubset(doc_)) {
        xmlUnlinkNode(reinterpret_cast<xmlNode*>(old));
        xmlFreeDtd(old);
    }
    const QByteArray n = rootName.toUtf8(), s = systemId.toUtf8();
    if (!xmlCreateIntSubset(doc_, xc(n), nullptr, xc(s)))
        throw XmlError(QStringLiteral("Cannot set the document type \"%1\"").arg(rootName));
}

std::vector<Element> Document::select(const QString& xpath) const {
    std::vector<Element> out;
    for (xmlNode* n : selectElements(doc_, nullptr, xpath)) out.push_back(Element(n));
    return out;
}

Element Document::selectSingle(const QString& xpath) const {
    auto all = select(xpath);
    return all.empty() ? Element() : all.front();
}

QString Document::value(const QString& xpath) const {
    XPathResult r(evaluate(doc_, nullptr, xpath));
    if (r.obj->type == XPATH_NODESET) {
        if (!r.obj->nodesetval || r.obj->nodesetval->nodeNr == 0) return {};
        return takeXml(xmlNodeGetContent(r.obj->nodesetval->nodeTab[0]));
    }
    return takeXml(xmlXPathCastToString(r.obj));
}

QString Document::toString(bool indent, bool declaration) const {
    return QString::fromUtf8(toUtf8(indent, declaration));
}

QByteArray Document::toUtf8(bool indent, bool declaration) const {
    return serialise(doc_, indent, declaration);
}

void Document::save(const QString& path, bool indent) const {
    saveBytes(path, toUtf8(indent, true));
}

void saveBytes(const QString& path, const QByteArray& bytes) {
    // Written whole or not at all: a failed save leaves any earlier file as it was.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw XmlError(
            QStringLiteral("Cannot write the XML file \"%1\": %2").arg(path, f.errorString()));
}

// ---- Base64 -----------------------------------------------------------------------------

QString toBase64(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toBase64());
}

QByteArray fromBase64(const QString& text) {
    QByteArray clean = text.toLatin1();
    clean.removeIf([](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    return QByteArray::fromBase64(clean);
}

// ---- DTD validation ---------------------------------------------------------------------

Validation validateAgainstDtd(const Document& doc, const QString& dtdPath) {
    ensureInit();
    Validation result;
    const QFileInfo info(dtdPath);
    const QString cannotRead = QStringLiteral("Cannot read the DTD file \"%1\"").arg(dtdPath);
    if (!info.isFile() || !info.isReadable()) {
        result.messages.append(cannotRead);
        return result;
    }
    if (!doc.raw()) {
        result.messages.append(QStringLiteral("The XML document is empty"));
        return result;
    }

    ErrorCapture cap;
    const QByteArray path = info.absoluteFilePath().toUtf8();
    xmlDtdPtr dtd = xmlParseDTD(nullptr, xc(path));
    if (!dtd) {
        const QString why = cap.best();
        result.messages.append(why.isEmpty() ? cannotRead
                                             : cannotRead + QStringLiteral(": ") + why);
        return result;
    }
    cap.messages.clear();  // the DTD loaded; what it warned about is not the document's fault
    cap.firstFatal = -1;

    xmlValidCtxtPtr vctxt = xmlNewValidCtxt();
    if (!vctxt) {
        xmlFreeDtd(dtd);
        result.messages.append(QStringLiteral("Out of memory while validating XML"));
        return result;
    }
    vctxt->userData = &cap;
    vctxt->error = &ErrorCapture::onValidityError;
    vctxt->warning = &ErrorCapture::ignore;
    const int ok = xmlValidateDtd(vctxt, doc.raw(), dtd);
    xmlFreeValidCtxt(vctxt);
    xmlFreeDtd(dtd);

    result.messages = cap.messages;
    if (!ok && result.messages.isEmpty())
        result.messages.append(
            QStringLiteral("The document is not valid against \"%1\"").arg(dtdPath));
    result.valid = ok && result.messages.isEmpty();
    return result;
}

Validation validateFileAgainstDtd(const QString& xmlPath, const QString& dtdPath) {
    try {
        const Document doc = Document::load(xmlPath);
        return validateAgainstDtd(doc, dtdPath);
    } catch (const XmlError& e) {
        Validation v;
        v.messages.append(e.message());
        return v;
    }
}

}  // namespace platform::xml
