#pragma once
// The characters that an XML 1.0 document cannot carry, as a stored text may hold them, for the
// tests that feed them to the document generators: each kind once, inside a value whose other
// characters must all reach the document.

#include <QList>
#include <QString>

namespace testsupport {

struct XmlPoison {
    const char* what;
    QString unit;  // the character(s) left out
    // `before`, the poison and `after` as one stored text.
    QString in(const QString& before, const QString& after) const { return before + unit + after; }
};

// Reachable from a database text: the C0 controls (NUL among them) and U+FFFE, U+FFFF.
inline QList<XmlPoison> storedXmlPoisons() {
    return {
        {"NUL", QString(QChar(0))},
        {"SOH", QString(QChar(0x01))},
        {"vertical tab", QString(QChar(0x0B))},
        {"escape and unit separator", QString(QChar(0x1B)) + QChar(0x1F)},
        {"U+FFFE", QString(QChar(0xFFFE))},
        {"U+FFFF", QString(QChar(0xFFFF))},
    };
}

// Reachable only from a text the module holds itself (a setting): a surrogate half alone.
inline XmlPoison loneSurrogate() {
    return {"lone surrogate", QString(QChar(0xD800))};
}

}  // namespace testsupport
