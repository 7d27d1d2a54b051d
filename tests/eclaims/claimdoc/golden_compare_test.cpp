// Documents compared by meaning, as the golden folders compare the generated documents.

#include <gtest/gtest.h>

#include "platform/xml/xml.h"
#include "support/golden.h"

namespace {

using platform::xml::Document;

TEST(DocumentsByMeaning, IndentingIsNoDifferenceButOrderNamesAndValuesAre) {
    // Two B elements of the same name stand side by side, so a difference must give the position
    // as well: the changed value is reported at /A/B[2]/@x.
    const char* expected = "<A p=\"1\" q=\"\"><B x=\"y\"/><B x=\"z\"/><C>t</C></A>";
    const struct {
        const char* actual;
        const char* difference;  // nullptr: the same meaning
    } cases[] = {
        {"<A p=\"1\" q=\"\">\n  <B x=\"y\"/>\n  <B x=\"z\"/>\n  <C> t </C>\n</A>\n", nullptr},
        {"<A q=\"\" p=\"1\"><B x=\"y\"/><B x=\"z\"/><C>t</C></A>", "/A: attributes (q, p)"},
        {"<A p=\"1\"><B x=\"y\"/><B x=\"z\"/><C>t</C></A>", "/A: attributes (p)"},
        {"<A p=\"1\" q=\"\"><B x=\"y\"/><B x=\"Z\"/><C>t</C></A>",
         "/A/B[2]/@x: \"Z\" where \"z\" was expected"},
        {"<A p=\"1\" q=\"\"><B x=\"y\"/><C>t</C></A>", "/A/B[2]: element C where B"},
        {"<A p=\"1\" q=\"\"><B x=\"y\"/><B x=\"z\"/></A>", "/A/C[1]: element missing"},
        {"<A p=\"1\" q=\"\"><B x=\"y\"/><B x=\"z\"/><C>t</C><D/></A>",
         "/A/D[1]: element not expected"},
        {"<A p=\"1\" q=\"\"><B x=\"y\"/><B x=\"z\"/><C>u</C></A>", "/A/C[1]: text \"u\""},
    };
    const Document e = Document::parse(expected);
    // Blanks around a text do not count, so " t " equals "t", but the order of attributes does: q
    // before p is a difference.
    for (const auto& c : cases) {
        const QStringList d = testsupport::differencesByMeaning(e, Document::parse(c.actual));
        if (!c.difference) {
            EXPECT_TRUE(d.isEmpty()) << c.actual << ": " << d.join("; ").toStdString();
        } else {
            ASSERT_FALSE(d.isEmpty()) << c.actual;
            // Only the first difference is checked, and only its beginning, so later ones and the
            // rest of the wording are free. A missing element is named as expected (/A/C[1]), an
            // extra one as found (/A/D[1]).
            EXPECT_TRUE(d.first().startsWith(c.difference)) << d.first().toStdString();
        }
    }
    // An empty document must differ from a filled one, or a generation that gave nothing would
    // pass as equal.
    EXPECT_FALSE(testsupport::differencesByMeaning(e, Document()).isEmpty());
}

}  // namespace
