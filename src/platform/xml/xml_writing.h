#pragma once
// The writing side's record of the values its setters had to shorten, shared by the DOM's
// setters and the document that owns the record. Not part of the public interface.

#include <QByteArray>
#include <QString>

typedef struct _xmlDoc xmlDoc;
typedef struct _xmlNode xmlNode;

namespace platform::xml::writing {

// The value's UTF-8 text as a setter of `node` writes it: without the characters XML 1.0
// cannot carry. When any was left out, the place (the node's name and `attribute`, "" for its
// text) is noted in the record of the node's document.
QByteArray carriableUtf8(xmlNode* node, const QString& attribute, const QString& value);

// Frees the record a document holds, if any (before the document itself is freed).
void freeRecord(xmlDoc* doc);

}  // namespace platform::xml::writing
