#pragma once
// The gateway's answer classes: which members each class has and how a reply of the claims
// service becomes an answer object.
//
// Every answer object holds all members of its class. Texts are "" when the reply does not carry
// them; a nested object the reply leaves out is an empty value (no object); a list with no
// element in the reply is an empty value too (not set), as a deserialised array would be.
//
// On the wire an object is an element: its text members are attributes of the same name, a
// nested object is the first child element named after the member, and a list is every child
// element named after the member, in document order.

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "components/progid.h"
#include "platform/xml/xml.h"

namespace components::gateway {

struct ClassSpec;

struct MemberSpec {
    const char* name;
    const ClassSpec* nested;  // nullptr for a text
};

struct ClassSpec {
    const char* name;
    std::vector<const char*> texts;
    std::vector<MemberSpec> objects;
    std::vector<MemberSpec> lists;
};

// The nine creatable answer classes, by ProgID ("EligibilityResponse" ...).
QStringList answerProgIds();
// The class of an answer ProgID (compared without regard to case); nullptr when unknown.
const ClassSpec* answerClass(const QString& progId);

// A new answer object with every member empty.
std::shared_ptr<PropertyBag> emptyAnswer(const ClassSpec& cls);

// The answer object read from its element (the element's own name is not examined).
std::shared_ptr<PropertyBag> readAnswer(const ClassSpec& cls, const platform::xml::Element& e);

// The answer object of a reply of status "ok" read straight from its bytes, the same object
// readAnswer makes of the reply's first child named `element`; nullptr when the reply is not in the
// plain form the service writes (plain_xml.h) or is not such a reply: it is then read through the
// XML parser, which says what is wrong with it.
std::shared_ptr<PropertyBag> readPlainAnswer(const QByteArray& reply, const ClassSpec& cls,
                                             const char* element);

}  // namespace components::gateway
