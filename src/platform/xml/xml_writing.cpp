// What the setters write: only characters an XML 1.0 document can carry, and a record of every
// place where characters had to be left out, so that a generator can name the field.

#include "platform/xml/xml_writing.h"

#include <libxml/tree.h>

#include "platform/xml/xml.h"

namespace platform::xml {

namespace {

// A UTF-16 unit that may stand in an XML 1.0 document on its own; surrogates are judged with
// their neighbour.
bool carriableUnit(char16_t u) {
    if (u < 0x20) return u == '\t' || u == '\n' || u == '\r';
    return u != 0xFFFE && u != 0xFFFF;
}

// The length of the character starting at i (1, or 2 for a whole surrogate pair), or 0 when
// XML 1.0 cannot carry it.
qsizetype carriableAt(QStringView text, qsizetype i) {
    const char16_t u = text[i].unicode();
    if (QChar::isHighSurrogate(u))
        return i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode()) ? 2 : 0;
    if (QChar::isLowSurrogate(u)) return 0;
    return carriableUnit(u) ? 1 : 0;
}

struct Record {
    QList<LeftOut> places;
};

Record* recordOf(xmlDoc* doc, bool create) {
    if (!doc) return nullptr;
    auto* record = static_cast<Record*>(doc->_private);
    if (!record && create) {
        record = new Record;
        doc->_private = record;
    }
    return record;
}

}  // namespace

bool isXmlCarriable(QStringView text) {
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = carriableAt(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

QString xmlCarriable(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = carriableAt(text, i);
        if (n == 0) {
            ++i;
            continue;
        }
        out.append(text.mid(i, n));
        i += n;
    }
    return out;
}

QList<LeftOut> Document::leftOut() const {
    const Record* record = recordOf(doc_, false);
    return record ? record->places : QList<LeftOut>();
}

namespace writing {

QByteArray carriableUtf8(xmlNode* node, const QString& attribute, const QString& value) {
    if (isXmlCarriable(value)) return value.toUtf8();
    if (Record* record = recordOf(node ? node->doc : nullptr, true)) {
        const QString element =
            node->name ? QString::fromUtf8(reinterpret_cast<const char*>(node->name)) : QString();
        record->places.append(LeftOut{element, attribute});
    }
    return xmlCarriable(value).toUtf8();
}

void freeRecord(xmlDoc* doc) {
    if (!doc) return;
    delete static_cast<Record*>(doc->_private);
    doc->_private = nullptr;
}

}  // namespace writing

}  // namespace platform::xml
