// Outside XML with an element past the attribute bound is refused before libxml2 parses it, in
// every form the parser takes; texts within the bound, and look-alikes that are not start tags,
// still parse.
#include <gtest/gtest.h>

#include <QStringEncoder>

#include "platform/xml/attribute_limit.h"
#include "platform/xml/xml.h"
#include "support/support.h"

using namespace platform::xml;

namespace {

QByteArray attributes(int count, char quote = '"') {
    QByteArray out;
    for (int i = 0; i < count; ++i) out += " a" + QByteArray::number(i) + "=" + quote + "v" + quote;
    return out;
}

QString refusalOf(const std::function<void()>& parse) {
    try {
        parse();
    } catch (const XmlRefused& e) {
        return e.message();
    } catch (const XmlError& e) {
        ADD_FAILURE() << "an XmlError that is not a refusal: " << e.what();
        return {};
    }
    ADD_FAILURE() << "not refused";
    return {};
}

TEST(XmlAttributeLimit, AnElementPastTheBoundIsRefusedInEveryFormOfInput) {
    const QByteArray big = "<reply><answer" + attributes(40000) + "/></reply>";
    testsupport::TempDir dir;
    const QString file = dir.path() + "/answer.xml";
    testsupport::writeFile(file, big);
    const QByteArray utf16 = QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom)
                                 .encode(QString::fromUtf8(big));
    const struct {
        const char* what;
        std::function<void()> parse;
    } cases[] = {
        {"bytes", [&] { Document::parse(big); }},
        {"text", [&] { Document::parse(QString::fromUtf8(big)); }},
        {"file", [&] { Document::load(file); }},
        {"UTF-16 bytes", [&] { Document::parse(utf16); }},
        {"single quotes, one past the bound",
         [&] { Document::parse("<r" + attributes(kMaxAttributesPerElement + 1, '\'') + "/>"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString why = refusalOf(c.parse);
        EXPECT_TRUE(why.contains(
            QStringLiteral("carries more than %1 attributes").arg(kMaxAttributesPerElement)))
            << why.toStdString();
        EXPECT_TRUE(why.contains("\"answer\"") || why.contains("\"r\"")) << why.toStdString();
    }
}

TEST(XmlAttributeLimit, TextsWithinTheBoundAndLookAlikesStillParse) {
    const QByteArray many = attributes(kMaxAttributesPerElement);
    const QByteArray lots = QByteArray("x=1 ").repeated(5000);
    const QByteArray texts[] = {
        // At the bound, on every one of several elements.
        "<r><e" + many + "/><e" + many + "/></r>",
        // '=' in values, comments, CDATA, processing instructions and text is no attribute.
        "<r a=\"" + lots + "\"><!-- <e " + lots + " --><![CDATA[<e " + lots + "]]><?pi <e " + lots +
            "?>" + lots + "</r>",
    };
    for (const QByteArray& text : texts) {
        EXPECT_EQ(tooManyAttributes(text, true), QString());
        EXPECT_NO_THROW(Document::parse(text));
    }
}

}  // namespace
