#pragma once
// A reader and a writer for the plain XML the gateway and the claims service exchange, beside
// libxml2 and not in its place: they take only a narrow, unambiguous form and say when a text
// is outside it, so that the caller hands that text to libxml2, which reads or writes it (and
// explains what is wrong with it) as before.
//
// PlainXml reads a UTF-8 text made of an optional XML declaration of version 1.0 in UTF-8,
// then elements with attributes and nothing but white space between the tags. Anything else
// (a DOCTYPE, a comment, a processing instruction, CDATA, character data, a character or entity
// reference other than the five predefined ones, a namespace, a tab or line break inside an
// attribute value, a byte that is not UTF-8 or not an XML character, a duplicate attribute,
// an element with more than platform::xml::kMaxAttributesPerElement attributes, any error) makes
// it refuse the whole text. A text it takes, libxml2 reads as the same elements
// and attribute values.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

namespace components::plainxml {

class PlainXml {
  public:
    // False when the text is not in the plain form; the reader is then empty.
    bool read(const QByteArray& text);

    struct Node {
        QByteArrayView name;
        int firstAttr = 0, attrCount = 0;
        int firstChild = -1, nextSibling = -1;
    };
    // Node 0 is the root once a text was read.
    const std::vector<Node>& nodes() const { return nodes_; }
    // The node's first child element named `name` after `after` (-1: from the first), or -1.
    int child(int node, QByteArrayView name, int after = -1) const;
    // The value of the node's attribute `name`; a null text when the node has none.
    QString attribute(int node, QByteArrayView name) const;

  private:
    struct Attr {
        QByteArrayView name, value;  // the value as written, references not yet replaced
        bool references = false;
    };
    std::vector<Node> nodes_;
    std::vector<Attr> attrs_;
};

// The text of an element as libxml2 writes it, with the text in place: a name and attributes
// written in the order given, a text written inside. Only for names and values made of
// printable ASCII (no tab, line break or other control character, nothing above U+007E), which
// both writers escape the same way; `plainValue` tells whether a value is one.
bool plainValue(const QString& value);
void appendEscaped(QByteArray& out, const QString& plainValue, bool inAttribute);

}  // namespace components::plainxml
