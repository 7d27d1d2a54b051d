// The gateway's direct reading of plain replies and writing of plain requests must give exactly
// what libxml2 gives, and leave every other text to libxml2.
#include <gtest/gtest.h>

#include "components/gateway_answers.h"
#include "components/gateway_protocol.h"
#include "components/progid.h"
#include "platform/xml/xml.h"
#include "support/support.h"

namespace {

using components::ObjectPtr;
using components::gateway::ClassSpec;
using platform::xml::Document;
using platform::xml::Element;

// The request as the XML writer writes it.
QByteArray writtenByLibxml(const components::gateway::Request& request) {
    // The reference for the comparison. Attributes and elements are added in the order
    // writeRequest must follow, since a different order would already change the bytes.
    Document doc;
    Element root = doc.createRoot("request");
    root.setAttribute("operation", request.operation);
    root.setAttribute("demo", request.demo ? "true" : "false");
    // The flag decides, not the texts: a request with credentials and an empty user name still
    // gets the element, with an empty userName attribute.
    if (request.hasCredentials) {
        Element c = root.appendChild("credentials");
        c.setAttribute("userName", request.userName);
        c.setAttribute("password", request.password);
        c.setAttribute("hospitalCode", request.hospitalCode);
    }
    for (const auto& a : request.args) {
        Element e = root.appendChild("arg");
        e.setAttribute("name", a.name);
        // The attribute is left out altogether for a plain argument, not written with an empty
        // value.
        if (a.encrypted) e.setAttribute("encoding", components::gateway::kEncodingXmlCrypt);
        e.setText(a.value);
    }
    return doc.toUtf8();
}

TEST(PlainRequest, IsByteForByteWhatTheXmlWriterWrites) {
    using components::gateway::Request;
    // The password holds all five characters that XML has named entities for, so every request
    // with credentials also tests the escaping in attributes. The credential texts are filled in
    // even when `credentials` is false, and must then not be written.
    const auto withArgs = [](std::vector<components::gateway::Argument> args, bool credentials,
                             QString user = "BGH_WS_USER") {
        Request r;
        r.operation = "GetClaimStatus";
        r.hasCredentials = credentials;
        r.userName = user;
        r.password = "p&ss<w>rd\"'";
        r.hospitalCode = "300571";
        r.args = std::move(args);
        return r;
    };
    // The first five requests cover escaping in element text, "]]>", an empty value, outer spaces,
    // no arguments, an encrypted argument and an empty user name. In the rest, one unusual
    // character in a value must still lead to the same bytes as the XML writer's.
    std::vector<Request> requests = {
        withArgs({{"ClaimSeriesLhio", "250320000001"}}, true),
        withArgs({{"A", "x < y & \"z\" > 'w' ]]>"}, {"Empty", ""}, {"B", "  spaced  "}}, true),
        withArgs({}, false),
        withArgs({{"Document", "{\"envelope\":1}", true}}, true),
        withArgs({}, true, ""),
        // Written by the XML writer: a line break, a tab, a control character, non-ASCII.
        withArgs({{"Documents", "<a>\n<b/>\n</a>"}}, true),
        withArgs({{"X", "a\tb"}}, true),
        withArgs({{"X", QString("a") + QChar(1)}}, true),
        withArgs({{"X", "DELA PE\u00d1A"}}, true, "\u00d1"),
        withArgs({{"X", "\U0001F600"}}, true),
    };
    // The only request here that turns demo on. Its empty operation must still be written as an
    // attribute.
    Request demo = withArgs({}, false);
    demo.demo = true;
    demo.operation = "";
    requests.push_back(demo);
    for (const Request& r : requests) {
        const QByteArray expected = writtenByLibxml(r);
        EXPECT_EQ(components::gateway::writeRequest(r), expected) << expected.toStdString();
    }
}

// Everything an answer object holds, nested objects and lists included, and whether each text
// is null, as a text to compare.
QString dump(const ObjectPtr& o, const ClassSpec& cls) {
    // A missing object gets a text of its own, so it cannot be mistaken for an object whose
    // properties are all empty.
    if (!o) return "<none>";
    QString out = o->progId() + "{";
    for (const char* t : cls.texts) {
        const QVariant v = o->get(QString::fromLatin1(t));
        // The type name and the null mark keep apart values that would print alike: a null text
        // gives (null), an empty one gives ''. All three texts go into one arg() call, so a "%1"
        // inside a value is not replaced.
        out += QString("%1=%2%3;")
                   .arg(t, v.metaType().name(),
                        v.toString().isNull() ? "(null)" : "'" + v.toString() + "'");
    }
    // Nested objects are dumped by the same function with the class given by their own entry, so a
    // difference at any depth reaches the final text.
    for (const auto& m : cls.objects)
        out += QString("%1=%2;").arg(
            m.name, dump(components::toObject(o->get(QString::fromLatin1(m.name))), *m.nested));
    // A list that was never set prints "empty[" and a list without items prints "list[", so the
    // two readers must agree on that as well.
    for (const auto& m : cls.lists) {
        const QVariant v = o->get(QString::fromLatin1(m.name));
        out += QString("%1=%2[").arg(m.name).arg(v.isValid() ? "list" : "empty");
        for (const QVariant& item : v.toList())
            out += dump(components::toObject(item), *m.nested) + ",";
        out += "];";
    }
    return out + "}";
}

// Both readers and dump() work from this one description, so a difference between two dumps comes
// from the reading and not from the list of properties.
const ClassSpec& statusClass() {
    return *components::gateway::answerClass("ClaimStatusResponse");
}

// The answer the XML parser gives for the reply, as readResult finds it.
QString parsedByLibxml(const QByteArray& reply) {
    const Document doc = Document::parse(reply);
    // Takes the first ClaimStatusResponse directly under the root and passes over elements before
    // it and a second one after it.
    for (Element e = doc.root().firstChild(); e; e = e.nextSibling())
        if (e.name() == "ClaimStatusResponse")
            return dump(components::gateway::readAnswer(statusClass(), e), statusClass());
    return "<no answer>";
}

QString readPlain(const QByteArray& reply) {
    return dump(components::gateway::readPlainAnswer(reply, statusClass(), "ClaimStatusResponse"),
                statusClass());
}

TEST(PlainReply, GivesTheAnswerTheXmlParserGives) {
    // One claim with the variations that still count as plain: attribute names in another letter
    // case, single quotes around double quotes, spaces around "=", the five named entities,
    // letters of two and four bytes, an unknown attribute, an unknown element between two payees,
    // and a second Payment that is to be ignored.
    const QByteArray claim =
        R"(<Claim ClaimSeriesLhio="250320000001" Pin="1905" patientlastname="DELA PEÑA" )"
        R"(patientfirstname='JOSÉ "JR"' PatientMiddleName = "A &amp; B &lt;&gt; &quot;&apos;" )"
        R"(patientSuffix="" Status="WITH CHEQUE" Extra="ignored">)"
        R"(<Payment TotalClaimAmountPaid="14913.60"><Payee voucherNo="V1" CheckNo="1"/>)"
        R"(<Other/><Payee voucherNo="V2" ClaimPayeeName="𝒜 b"/></Payment>)"
        R"(<Payment TotalClaimAmountPaid="second, not read"/></Claim>)";
    // Between them the replies have a declaration with and without encoding, blanks and line
    // breaks between elements, a space before the ">" of an end tag, two claims, a second answer
    // element, an empty answer, and the deeper branches Trail, Return and Denied.
    const QByteArray replies[] = {
        R"(<?xml version="1.0" encoding="UTF-8"?>)"
        "\n<reply status=\"ok\"><ClaimStatusResponse AsOf=\"03-20-2025\" AsOfTime=\"10:30:00\">" +
            claim + "</ClaimStatusResponse></reply>\n",
        R"(<?xml version="1.0"?><reply status='ok'>)"
        "\n  <Before/>\n  <ClaimStatusResponse AsOf=\"x\">\r\n" +
            claim + claim +
            "</ClaimStatusResponse >\n<ClaimStatusResponse AsOf=\"second\"/></reply >",
        R"(  <reply status="ok"><ClaimStatusResponse/></reply>)",
        R"(<reply status="ok" other="1"><ClaimStatusResponse AsOf="">)"
        R"(<Claim Status="IN PROCESS"><Trail><Process ProcessStage="A" ProcessDate="B"/>)"
        R"(<Process/></Trail><Return><Defects Deficiency="D"><Requirement pRequirement="R"/>)"
        R"(</Defects></Return><Denied><Reason pReason="why"/></Denied></Claim>)"
        R"(</ClaimStatusResponse></reply>)",
    };
    for (const QByteArray& reply : replies) {
        SCOPED_TRACE(reply.toStdString());
        // Makes sure that the plain reader took the reply itself. A null here would mean it had
        // passed the reply on, and there would be no answer to compare.
        ASSERT_NE(components::gateway::readPlainAnswer(reply, statusClass(), "ClaimStatusResponse"),
                  nullptr);
        EXPECT_EQ(readPlain(reply), parsedByLibxml(reply));
    }
}

// Null means "not plain", not "not XML". Several of these texts are well-formed, such as those
// with a comment, CDATA or a numeric reference, while others are broken, such as those with a
// doubled attribute or a missing quote.
TEST(PlainReply, AnythingOutsideThePlainFormIsLeftToTheXmlParser) {
    const QByteArray answer = R"(<ClaimStatusResponse AsOf="1"/>)";
    const auto reply = [&](const QByteArray& inside) {
        return "<reply status=\"ok\">" + inside + "</reply>";
    };
    // Some cases lie close to accepted ones: a blank before the root is fine, but not before the
    // declaration, and "ok " is not "ok". Tabs and line breaks in an attribute are refused because
    // an XML parser turns them into spaces, so copying the bytes would give another value. The
    // zero byte is added as a single character because a C string literal would end there.
    const QByteArray texts[] = {
        "",
        "<!DOCTYPE reply [<!ENTITY e \"x\">]>" + reply(answer),
        "<!DOCTYPE reply SYSTEM \"reply.dtd\">" + reply(answer),
        "\xEF\xBB\xBF" + reply(answer),
        R"(<?xml version="1.0" encoding="ISO-8859-1"?>)" + reply(answer),
        R"(<?xml version="1.0" standalone="yes"?>)" + reply(answer),
        R"( <?xml version="1.0"?>)" + reply(answer),
        reply("<!-- note -->" + answer),
        reply("<?pi x?>" + answer),
        reply("<![CDATA[x]]>" + answer),
        reply("text" + answer),
        reply(R"(<ClaimStatusResponse AsOf="&#65;"/>)"),
        reply(R"(<ClaimStatusResponse AsOf="&e;"/>)"),
        reply(R"(<ClaimStatusResponse AsOf="&amp"/>)"),
        reply("<ClaimStatusResponse AsOf=\"a\tb\"/>"),
        reply("<ClaimStatusResponse AsOf=\"a\nb\"/>"),
        reply(QByteArray("<ClaimStatusResponse AsOf=\"a") + '\0' + "b\"/>"),
        reply(R"(<ClaimStatusResponse AsOf="a<b"/>)"),
        reply(R"(<ClaimStatusResponse AsOf="1" AsOf="2"/>)"),
        reply(R"(<ClaimStatusResponse AsOf="1"AsOfTime="2"/>)"),
        reply(R"(<ClaimStatusResponse AsOf=1/>)"),
        reply(R"(<ClaimStatusResponse AsOf="1/>)"),
        reply(R"(<ClaimStatusResponse xmlns="urn:x" AsOf="1"/>)"),
        reply(R"(<x:ClaimStatusResponse xmlns:x="urn:x" AsOf="1"/>)"),
        reply(R"(<ClaimStatusResponse x:AsOf="1"/>)"),
        reply("<ClaimStatusResponse AsOf=\"\xC0\x80\"/>"),      // overlong
        reply("<ClaimStatusResponse AsOf=\"\xED\xA0\x80\"/>"),  // a surrogate
        reply("<ClaimStatusResponse AsOf=\"\xEF\xBF\xBE\"/>"),  // U+FFFE
        reply("<ClaimStatusResponse AsOf=\"\x80\"/>"),
        reply("<ClaimStatusResponse AsOf=\"\xF4\x90\x80\x80\"/>"),  // past U+10FFFF
        reply("<ClaimStatusResponse AsOf=\"\xE2\x82\"/>"),          // cut short
        reply("<ClaimStatusResponse><Claim></ClaimStatusResponse>"),
        reply("<ClaimStatusResponse>"),
        reply(answer) + "<reply/>",
        reply(answer) + "x",
        R"(<reply status="fault"><fault message="no"/></reply>)",
        R"(<reply status="ok "><ClaimStatusResponse/></reply>)",
        R"(<answer status="ok"><ClaimStatusResponse/></answer>)",
        reply("<EmployersResponse/>"),
        reply("<claimstatusresponse/>"),
        reply("<ClaimStatusResponse/ >"),
        reply("<ClaimStatusResponse></ ClaimStatusResponse>"),
        reply("<1ClaimStatusResponse/>"),
    };
    for (const QByteArray& text : texts) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(components::gateway::readPlainAnswer(text, statusClass(), "ClaimStatusResponse"),
                  nullptr);
    }
}

TEST(PropertyBag, NamesAreComparedWithoutRegardToCase) {
    // The three names test folding of ASCII letters, folding of an accented letter, and a letter
    // that must stay as it is.
    components::PropertyBag bag("Answer");
    bag.set("AsOf", "1");
    bag.set("ASOF", "2");  // the same property
    bag.set("\u00c9tat", "3");
    bag.set("Stra\u00dfe", "4");
    EXPECT_EQ(bag.get("asof").toString(), "2");
    EXPECT_EQ(bag.get("\u00e9TAT").toString(), "3");
    EXPECT_EQ(bag.get("STRA\u00dfE").toString(), "4");
    EXPECT_TRUE(bag.has("aSoF"));
    // One name is a letter shorter and the next a letter longer than AsOf: the whole name has to
    // match, not just its beginning.
    EXPECT_FALSE(bag.has("AsO"));
    EXPECT_FALSE(bag.has("AsOfX"));
    // "ß" is not spread out to "ss", so this is an unknown name. get() throws for such a name,
    // where has() only answers false.
    EXPECT_THROW(bag.get("Strasse"), components::AutomationError);
}

}  // namespace
