#pragma once
// How a document generator names a value from which the XML writer left out characters that
// an XML document cannot carry (a control character, U+FFFE, a NUL in a stored text): the
// field as the document names it, and the message that a document without a field check list
// shows once.

#include <QString>
#include <QStringList>

#include "platform/xml/xml.h"

namespace eclaims {

// "pMailingAddress of CF1"; "the text of NOTE" for an element's text.
QString LeftOutField(const platform::xml::LeftOut& place);

// The places of `doc`'s record from position `from` on, each as "<owner>: <field>" (owner the
// admission, for instance "Admission 0001"), appended to `fields` unless already there.
void CollectLeftOutFields(const platform::xml::Document& doc, qsizetype from, const QString& owner,
                          QStringList& fields);

// The message shown once for a document whose values lost characters: what happened, then one
// line per field. "" when `fields` is empty.
QString LeftOutMessage(const QStringList& fields);

}  // namespace eclaims
