// The writer's setters: whatever a value holds, the document parses, and the places where a
// character had to be left out are known.

#include <gtest/gtest.h>

#include "platform/xml/xml.h"
#include "support/support.h"

using namespace platform::xml;

namespace {

// The unit goes in as a raw UTF-16 code unit because fromUtf8 would turn an encoded lone surrogate
// into U+FFFD, which XML can carry.
QString withUnit(const char* before, char16_t unit, const char* after) {
    return QString::fromUtf8(before) + QChar(unit) + QString::fromUtf8(after);
}

// One case: `what` labels it in failure traces, and `written` is what must remain of `value` once
// the forbidden characters are gone.
struct Poison {
    const char* what;
    QString value;
    QString written;
};

// Every kind of character XML 1.0 has no room for, and neighbours it does have room for.
std::vector<Poison> poisons() {
    const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");  // U+1F600, a surrogate pair
    // The explicit length 10 (3 + 1 + 6) keeps the text after the NUL, where fromUtf8 would
    // otherwise stop. In the reversed pair each half counts as lone, so both vanish and only "a"
    // remains.
    return {
        {"NUL", QString::fromUtf8("NUL\0inside", 10), "NULinside"},
        {"SOH", withUnit("A", 0x01, "B"), "AB"},
        {"vertical tab", withUnit("Street", 0x0B, "1"), "Street1"},
        {"form feed and escape",
         withUnit("x", 0x0C, "") + QChar(0x1B) + QChar(0x1F) + QStringLiteral("y"), "xy"},
        {"U+FFFE", withUnit("a", 0xFFFE, "b"), "ab"},
        {"U+FFFF", withUnit("a", 0xFFFF, "b"), "ab"},
        {"lone high surrogate", withUnit("a", 0xD83D, "b"), "ab"},
        {"lone low surrogate", withUnit("a", 0xDE00, "b"), "ab"},
        {"reversed pair", withUnit("a", 0xDE00, "") + QChar(0xD83D), "a"},
        {"only controls", withUnit("", 0x02, "") + QChar(0x03), ""},
        {"pair kept beside a control", pair + QChar(0x07), pair},
    };
}

TEST(XmlWriting, AttributesAndTextLeaveOutWhatXmlCannotCarryAndTheDocumentParses) {
    for (const Poison& p : poisons()) {
        SCOPED_TRACE(p.what);
        EXPECT_FALSE(isXmlCarriable(p.value));
        EXPECT_EQ(xmlCarriable(p.value), p.written);

        Document doc;
        Element root = doc.createRoot("CLAIM");
        root.setAttribute("pName", p.value);
        Element note = root.appendChild("NOTE");
        note.setText(p.value);
        // Read back before any serialising, so the setters themselves must drop the characters,
        // not toUtf8.
        EXPECT_EQ(root.attribute("pName"), p.written);
        EXPECT_EQ(note.text(), p.written);

        for (bool indent : {false, true}) {
            const Document back = Document::parse(doc.toUtf8(indent));
            EXPECT_EQ(back.root().attribute("pName"), p.written);
            EXPECT_EQ(back.root().firstChild().text(), p.written);
        }
        // One entry per setting, not per character: the form feed case loses three characters, yet
        // is noted once for the attribute and once for the text, whose entry has an empty
        // attribute name.
        EXPECT_EQ(doc.leftOut(), (QList<LeftOut>{{"CLAIM", "pName"}, {"NOTE", ""}}));
    }
}

TEST(XmlWriting, WhatXmlCarriesIsWrittenWholeAndNothingIsNoted) {
    // U+D7FF and U+E000 border the surrogate range, and U+FFFD sits just below the forbidden
    // U+FFFE. A parser turns a raw tab or line break in an attribute into a space and a raw CR in
    // text into LF, so these survive only if written as character references.
    const QString carried = QStringLiteral("Tab\tLF\nCR\r Ñ ₱ ") +
                            QString::fromUtf8("\xF0\x9F\x98\x80") + QChar(0xD7FF) + QChar(0xE000) +
                            QChar(0xFFFD);
    EXPECT_TRUE(isXmlCarriable(carried));
    EXPECT_TRUE(isXmlCarriable(QString()));
    Document doc;
    Element root = doc.createRoot("r");
    root.setAttribute("v", carried);
    root.setText(carried);
    EXPECT_EQ(Document::parse(doc.toUtf8()).root().attribute("v"), carried);
    EXPECT_EQ(Document::parse(doc.toUtf8()).root().text(), carried);
    EXPECT_TRUE(doc.leftOut().isEmpty());
}

TEST(XmlWriting, EachSettingIsNotedAndTheRecordGoesWithItsDocument) {
    Document doc;
    Element root = doc.createRoot("eCLAIMS");
    const QString bad = withUnit("a", 0x01, "");
    root.setAttribute("pUserName", bad);
    root.setAttribute("pUserName", bad);  // replaced in place, noted again
    root.appendChild("CF1").setAttribute("pMailingAddress", bad);
    const QList<LeftOut> expected{
        {"eCLAIMS", "pUserName"}, {"eCLAIMS", "pUserName"}, {"CF1", "pMailingAddress"}};
    EXPECT_EQ(doc.leftOut(), expected);

    Document moved = std::move(doc);
    EXPECT_EQ(moved.leftOut(), expected);
    moved = Document();  // the old record is freed with its document
    EXPECT_TRUE(moved.leftOut().isEmpty());

    // A parsed document can be written to as well.
    Document parsed = Document::parse("<r/>");
    // The record starts empty after parsing, so this setting is its sole entry.
    parsed.root().setAttribute("a", bad);
    EXPECT_EQ(parsed.leftOut(), (QList<LeftOut>{{"r", "a"}}));
}

}  // namespace
