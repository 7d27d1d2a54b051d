/*
 * Fixes the behaviour of the XML layer over libxml2: building and writing documents, navigation,
 * XPath, parsing of outside input, files, Base64 and DTD validation. Many tests compare the exact
 * text written, so attribute order, escaping and line ends are part of the contract. Outside input
 * goes through tables of cases, several of which are read as bytes, as text and from a file,
 * because these are separate ways into the parser. The error handlers and the external entity
 * loader are libxml2 state shared beyond one test, so LeakWatch and the loader test must reset
 * what they install. The DTD tests share a fixture that writes a small DTD before each of them.
 */
#include "platform/xml/xml.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <functional>

#include "support/support.h"

using namespace platform::xml;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

// The declaration and line end that toString() puts first by default; expected texts are built on
// it.
const char* const kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

TEST(Xml, AttributesKeepTheOrderOfFirstSettingAndReplaceInPlace) {
    Document doc;
    Element root = doc.createRoot("claim");
    Element item = root.appendChild("item");
    item.setAttribute("pClaimNumber", "1");
    item.setAttribute("pAmount", "2");
    item.setAttribute("pDate", "3");
    item.setAttribute("pClaimNumber", "9");  // replaced where it stands
    item.removeAttribute("pAmount");
    item.setAttribute("pAmount", "5");  // a removed attribute comes back at the end

    EXPECT_EQ(item.attributeNames(), QStringList({"pClaimNumber", "pDate", "pAmount"}));
    EXPECT_EQ(item.attribute("pClaimNumber"), "9");
    EXPECT_TRUE(item.hasAttribute("pDate"));
    EXPECT_FALSE(item.hasAttribute("pNone"));
    // A missing attribute reads as an empty string, just as one set to "" would, so hasAttribute()
    // is the way to tell the two apart.
    EXPECT_EQ(item.attribute("pNone"), "");
    EXPECT_EQ(
        doc.toString(),
        QString(kDecl) + "<claim><item pClaimNumber=\"9\" pDate=\"3\" pAmount=\"5\"/></claim>\n");
    // An element writes itself alone, without the declaration and the closing line end that the
    // document adds.
    EXPECT_EQ(item.toString(), "<item pClaimNumber=\"9\" pDate=\"3\" pAmount=\"5\"/>");
}

TEST(Xml, ValuesAndTextAreTakenLiterallyAndSurviveARoundTrip) {
    // The value already holds "&amp;", which must be taken as five plain characters. If setting
    // parsed it as a reference, it would come back as "&"; taken literally, it is written as
    // "&amp;amp;".
    const QString tricky = "A & B <c> \"q\" 'a' &amp; Ñoño ₱";
    Document doc;
    Element root = doc.createRoot("claim");
    root.setAttribute("pName", tricky);
    Element note = root.appendChild("note");
    note.setText(tricky);
    EXPECT_EQ(note.text(), tricky);
    EXPECT_TRUE(doc.toUtf8().contains("Ñoño ₱"));  // UTF-8 as is, not character references

    // Indenting may add white space between elements but must not touch values or text, so both
    // forms have to read back the same.
    for (bool indent : {false, true}) {
        Document back = Document::parse(doc.toString(indent));
        EXPECT_EQ(back.root().attribute("pName"), tricky);
        EXPECT_EQ(back.root().firstChild().text(), tricky);
        EXPECT_EQ(back.toString(indent), doc.toString(indent));
    }
    EXPECT_EQ(note.toString(), "<note>A &amp; B &lt;c&gt; \"q\" 'a' &amp;amp; Ñoño ₱</note>");
    // Empty text leaves nothing inside the element, so it is written in the short form.
    note.setText("");
    EXPECT_EQ(note.toString(), "<note/>");
}

// The CDATA section, the comment and the empty element must keep their own forms; turning CDATA
// into escaped text would keep the meaning but change the document.
TEST(Xml, ParseThenSerialiseGivesTheSameDocument) {
    const QString text = QString(kDecl) +
                         "<eCLAIMS pUserName=\"u\" pHospitalCode=\"H1\">"
                         "<CLAIM pClaimNumber=\"7\"><![CDATA[x<y]]></CLAIM><!--c--><CLAIM/>"
                         "</eCLAIMS>\n";
    Document doc = Document::parse(text);
    EXPECT_EQ(doc.toString(), text);
    EXPECT_EQ(Document::parse(text.toUtf8()).toString(), text);
    EXPECT_EQ(doc.root().attributeNames(), QStringList({"pUserName", "pHospitalCode"}));

    // The second argument leaves out the declaration, for text that is to be placed inside
    // something else.
    const QString noDecl = doc.toString(false, false);
    EXPECT_FALSE(noDecl.contains("<?xml"));
    EXPECT_TRUE(noDecl.startsWith("<eCLAIMS "));

    const QString indented = doc.toString(true);
    EXPECT_TRUE(indented.startsWith(QString(kDecl) + "<eCLAIMS"));
    EXPECT_TRUE(indented.contains("\n  <CLAIM pClaimNumber=\"7\">"));

    // A declaration naming another encoding does not garble text that is already Unicode.
    Document latin =
        Document::parse(QString("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>Ñ</a>"));
    EXPECT_EQ(latin.root().text(), "Ñ");
}

TEST(Xml, DoctypeIsWrittenBeforeTheRoot) {
    Document doc;
    doc.setDoctype("eCLAIMS", "eclaims.dtd");
    doc.createRoot("eCLAIMS");
    // The root already exists at this second call, yet the document type must still come before
    // it, where XML requires it.
    doc.setDoctype("eCLAIMS", "other.dtd");  // replaces, never two
    EXPECT_EQ(doc.toString(),
              QString(kDecl) + "<!DOCTYPE eCLAIMS SYSTEM \"other.dtd\">\n<eCLAIMS/>\n");
}

TEST(Xml, TreeNavigationCopyAndRemove) {
    Document doc = Document::parse(QString("<r> <a n=\"1\"><b/></a> text <a n=\"2\"/><c/></r>"));
    Element r = doc.root();
    // The white space and the word "text" are nodes as well, but children() counts elements, hence
    // three.
    ASSERT_EQ(r.children().size(), 3u);
    ASSERT_EQ(r.children("a").size(), 2u);
    EXPECT_EQ(r.firstChild().attribute("n"), "1");
    EXPECT_EQ(r.firstChild().nextSibling().attribute("n"), "2");  // skips the text between
    EXPECT_EQ(r.firstChild().firstChild().parent().attribute("n"), "1");
    // Above the root stands the document, which is no element, so the parent comes back null.
    EXPECT_TRUE(r.parent().isNull());

    Document other;
    Element o = other.createRoot("o");
    // The copy takes the whole subtree, here with its <b/>, and belongs to the target document.
    // That is why removing the source on the next line leaves it intact.
    Element copy = o.appendCopy(r.firstChild());
    r.firstChild().remove();  // the copy lives on in its own document
    EXPECT_EQ(copy.toString(), "<a n=\"1\"><b/></a>");
    EXPECT_EQ(other.toString(false, false), "<o><a n=\"1\"><b/></a></o>\n");
    EXPECT_EQ(r.children("a").size(), 1u);

    // The first <a> is gone by now, so this is the one with n="2".
    Element gone = r.firstChild();
    gone.remove();
    // Removing an element also empties the handle used for it. A later write through that handle
    // then throws instead of reaching a node that is no longer there.
    EXPECT_TRUE(gone.isNull());
    EXPECT_THROW(gone.setAttribute("x", "y"), XmlError);
}

// Stands in for the caller's own libxml2 handlers: counts what leaks to them (which would
// otherwise end up on stderr) and checks they are back in place afterwards.
int leaked = 0;
void leakCounter(void*, xmlErrorPtr) {
    ++leaked;
}
void genericLeakCounter(void*, const char*, ...) {
    ++leaked;
}
// Installs the counting handlers for its lifetime and resets the count. The destructor goes back
// to libxml2's defaults, not to the handlers found at the start, so two of these must not overlap:
// the inner one would take the outer one's handlers away.
struct LeakWatch {
    LeakWatch() {
        leaked = 0;
        xmlSetStructuredErrorFunc(nullptr, &leakCounter);
        xmlSetGenericErrorFunc(nullptr, &genericLeakCounter);
    }
    ~LeakWatch() {
        xmlSetStructuredErrorFunc(nullptr, nullptr);
        xmlSetGenericErrorFunc(nullptr, nullptr);
    }
    // True if nothing reached the handlers and they are still the installed ones. Code that swaps
    // in its own handlers and forgets to put these back fails here even with a count of 0. Ask
    // while the object is alive, since the destructor removes them.
    bool clean() const {
        return leaked == 0 && xmlStructuredError == &leakCounter &&
               xmlGenericError == &genericLeakCounter;
    }
};

TEST(Xml, XPathSelectsElementsAndValues) {
    Document doc = Document::parse(
        QString("<r><c id=\"1\" s=\"A\"><d>one</d></c><c id=\"2\" s=\"B\"><d>two</d></c><e/></r>"));
    auto cs = doc.select("/r/c");
    ASSERT_EQ(cs.size(), 2u);
    EXPECT_EQ(cs[1].attribute("id"), "2");
    EXPECT_EQ(cs[1].selectSingle("d").text(), "two");  // relative to the node
    // The step up to the parent finds the node itself again along with its sibling.
    EXPECT_EQ(cs[1].select("../c").size(), 2u);
    EXPECT_TRUE(doc.selectSingle("//missing").isNull());
    EXPECT_TRUE(doc.select("//c/@id").empty());  // attributes are values, not elements

    EXPECT_EQ(doc.value("//c[@id='2']/@s"), "B");
    EXPECT_EQ(doc.value("/r/c[1]/d/text()"), "one");
    EXPECT_EQ(doc.value("//c/@nothing"), "");
    // A result that is a number comes back as text, without decimals for a whole one.
    EXPECT_EQ(doc.value("count(//c)"), "2");

    LeakWatch watch;
    // The expressions fail at different stages: a broken path cannot be compiled, while the
    // unknown function is well formed and fails on evaluation. Both must end in the same kind of
    // error.
    for (const char* bad : {"//[", "/r/c[", "nosuchfunction()", ""}) {
        SCOPED_TRACE(bad);
        try {
            doc.select(bad);
            ADD_FAILURE() << "no error";
        } catch (const XmlError& e) {
            EXPECT_TRUE(e.message().contains("Invalid XPath")) << e.what();
            // Asks for a word after a colon, so a bare "Invalid XPath" without the parser's reason
            // is not enough.
            EXPECT_TRUE(e.message().contains(QRegularExpression(": \\w"))) << e.what();  // why
        }
        EXPECT_THROW(doc.value(bad), XmlError);
    }
    EXPECT_TRUE(watch.clean());
}

TEST(Xml, ParseErrorsThrowWithLibxmlMessageAndLine) {
    struct Case {
        const char* name;
        QByteArray text;
        const char* expect;
    };
    const Case cases[] = {
        {"mismatched tags", "<a>\n<b></a>", "line 2"},
        {"truncated", "<?xml version=\"1.0\"?>\n<a><b>text", "line 2"},
        {"empty", "", "empty"},
        {"white space only", "  \n ", "line 2"},
        {"not xml", "hello", "line 1"},
        {"two roots", "<a/><b/>", "Extra content"},
        {"bad bytes for its encoding", "<a>\xff\xfe</a>", "line 1"},
    };
    // The details of a failure belong in the exception; nothing may also reach the handlers the
    // caller has installed.
    LeakWatch watch;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Document::parse(c.text);
            ADD_FAILURE() << "parsed";
        } catch (const XmlError& e) {
            EXPECT_TRUE(e.message().contains(c.expect, Qt::CaseInsensitive)) << e.what();
        }
        // The case with bad bytes is left out here. fromUtf8() would turn them into replacement
        // characters, which are legal in XML, and the text would then parse.
        if (c.text.isValidUtf8()) {
            EXPECT_THROW(Document::parse(QString::fromUtf8(c.text)), XmlError);
        }
    }
    EXPECT_TRUE(watch.clean());
}

// Records every attempt of the parser to open an outside resource.
QStringList opened;
// The loader in force before the test. It must be saved before recordingLoader is installed, which
// passes its calls on to it.
xmlExternalEntityLoader realLoader = nullptr;
// Passes the request on after recording it, so an attempted load would really happen and its
// content could show up in the document.
xmlParserInputPtr recordingLoader(const char* url, const char* id, xmlParserCtxtPtr ctxt) {
    opened.append(QString::fromUtf8(url ? url : "?"));
    return realLoader(url, id, ctxt);
}

TEST(Xml, OutsideInputNeverExpandsOrLoadsExternalEntities) {
    TempDir tmp;
    const QString secret = tmp.file("secret.txt");
    writeFile(secret, "TOPSECRET");
    const QString dtd = tmp.file("evil.dtd");
    // This DTD leaves two traces if it is loaded: the entity leading to the secret file, and a
    // default attribute "injected" on r. The attribute gives the load away even where the entity
    // is not expanded.
    writeFile(dtd, "<!ENTITY leak SYSTEM \"" + secret.toUtf8() +
                       "\">\n"
                       "<!ATTLIST r injected CDATA \"TOPSECRET\">\n");
    const QByteArray s = secret.toUtf8(), d = dtd.toUtf8();
    const QByteArray docs[] = {
        "<!DOCTYPE r [<!ENTITY leak SYSTEM \"" + s + "\">]><r>&leak;</r>",
        "<!DOCTYPE r [<!ENTITY leak SYSTEM \"file://" + s + "\">]><r a=\"x\">&leak;</r>",
        "<!DOCTYPE r [<!ENTITY % pe SYSTEM \"" + d + "\"> %pe;]><r>&leak;</r>",
        "<!DOCTYPE r SYSTEM \"" + d + "\"><r>&leak;</r>",
        "<!DOCTYPE r [<!ENTITY leak SYSTEM \"http://127.0.0.1:9/x\">]><r>&leak;</r>",
    };
    // The loader is set for libxml2 as a whole, so it is put back after the loop; otherwise later
    // tests would go on recording.
    realLoader = xmlGetExternalEntityLoader();
    xmlSetExternalEntityLoader(&recordingLoader);
    for (const QByteArray& text : docs) {
        SCOPED_TRACE(text.toStdString());
        opened.clear();
        try {
            // A document that does parse must come out with the reference unexpanded: no secret in
            // the written form or the text, no default attribute, and an empty string value for
            // the root.
            Document doc = Document::parse(text);
            EXPECT_FALSE(doc.toString().contains("TOPSECRET"));
            EXPECT_FALSE(doc.root().text().contains("TOPSECRET"));
            EXPECT_FALSE(doc.root().hasAttribute("injected"));
            EXPECT_EQ(doc.value("string(/r)"), "");
        } catch (const XmlError&) {
            // refusing the document is as good as not expanding it
        }
        // Checked after both outcomes, since a refusal that came only after opening the resource
        // would be too late.
        EXPECT_TRUE(opened.isEmpty()) << opened.join(", ").toStdString();
    }
    xmlSetExternalEntityLoader(realLoader);
}

// A 10,000-character entity referred to 1,000 times, in the internal subset `subset` (where
// "%1" stands for the entity's value) and the document `body` (where "%1" stands for the
// references).
QByteArray entityFlood(const QByteArray& subset, const QByteArray& body) {
    // The references take 3,000 bytes and the value 10,000, so a text of about 13 KB would grow to
    // 10,000,000 characters if expanded.
    QByteArray refs;
    for (int i = 0; i < 1000; ++i) refs += "&e;";
    return "<!DOCTYPE r [" + QByteArray(subset).replace("%1", QByteArray(10000, 'x')) + "]>" +
           QByteArray(body).replace("%1", refs);
}

TEST(Xml, OutsideInputThatDeclaresEntitiesIsRefusedAtOnce) {
    struct Case {
        const char* name;
        QByteArray text;
    };
    // The first three would grow large; the others are harmless in size. They are refused too, so
    // the rule rests on the declaration itself and not on how often the entity is used.
    const Case cases[] = {
        {"references in text", entityFlood("<!ENTITY e \"%1\">", "<r>%1</r>")},
        {"references in an attribute", entityFlood("<!ENTITY e \"%1\">", "<r a=\"%1\"/>")},
        {"declared through a parameter entity",
         entityFlood("<!ENTITY % p \"<!ENTITY e '%1'>\"> %p;", "<r>%1</r>")},
        {"parameter entity alone", "<!DOCTYPE r [<!ENTITY % p \"x\">]><r/>"},
        {"external entity", "<!DOCTYPE r [<!ENTITY e SYSTEM \"e.txt\">]><r/>"},
        {"unparsed entity",
         "<!DOCTYPE r [<!NOTATION n SYSTEM \"n\"><!ENTITY e SYSTEM \"e.gif\" NDATA n>]><r/>"},
    };
    TempDir tmp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(tmp.file("in.xml"), c.text);
        const std::function<void()> readers[] = {
            [&] { Document::parse(c.text); },
            [&] { Document::parse(QString::fromUtf8(c.text)); },
            [&] { Document::load(tmp.file("in.xml")); },
        };
        for (const auto& read : readers) {
            // Times each reader on its own. The refusal has to come before expansion, so the limit
            // of two seconds is generous.
            QElapsedTimer clock;
            clock.start();
            // Catching XmlRefused makes the kind of error part of the check: another exception
            // type would leave the test body uncaught and fail it.
            try {
                read();
                ADD_FAILURE() << "accepted";
            } catch (const XmlRefused& e) {
                EXPECT_TRUE(e.message().contains("declares the")) << e.what();
                EXPECT_TRUE(e.message().contains("entity \"")) << e.what();
            }
            EXPECT_LT(clock.elapsed(), 2000);
        }
    }
}

TEST(Xml, DocumentTypesWithoutEntityDeclarationsStayAllowed) {
    // A document type is fine as long as it declares no entity. The last text holds "<!ENTITY"
    // inside a comment and escaped as content, so a plain search for that word would refuse it
    // wrongly.
    const QByteArray texts[] = {
        "<!DOCTYPE r SYSTEM \"r.dtd\"><r a=\"1\"/>",
        "<!DOCTYPE r PUBLIC \"-//Hospital//Claim//EN\" \"r.dtd\"><r a=\"1\"/>",
        "<!DOCTYPE r [<!ELEMENT r ANY><!ATTLIST r a CDATA #IMPLIED>]><r a=\"1\"/>",
        "<!DOCTYPE r [<!-- <!ENTITY e \"x\"> -->]><r a=\"1\">&lt;!ENTITY e \"x\"&gt;</r>",
    };
    for (const QByteArray& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const Document doc = Document::parse(text);
        EXPECT_EQ(doc.root().attribute("a"), "1");
    }
    // The entities built into XML and character references need no declaration and still work: 65
    // is "A" and hexadecimal 42, that is 66, is "B".
    EXPECT_EQ(Document::parse("<r>&amp;&lt;&#65;&#x42;</r>").root().text(), "&<AB");
}

TEST(Xml, ANulCharacterIsRefusedWhereverItStands) {
    // The lengths are given because a QByteArray made from a bare literal ends at the first zero
    // byte, which would cut off the very part under test. They must be counted again if a text
    // changes: 4 + 1 + 5 = 10 for the first.
    const QByteArray texts[] = {
        QByteArray("<r/>\0<junk", 10),
        QByteArray("<r a=\"ab\0cd\"/>", 14),
        QByteArray("<r>ab\0cd</r>", 12),
        QByteArray("<?xml version=\"1.0\"?>\0<r/>", 26),
    };
    TempDir tmp;
    for (const QByteArray& text : texts) {
        SCOPED_TRACE(text.toStdString());
        writeFile(tmp.file("in.xml"), text);
        const std::function<void()> readers[] = {
            [&] { Document::parse(text); },
            [&] { Document::parse(QString::fromUtf8(text)); },
            [&] { Document::load(tmp.file("in.xml")); },
        };
        for (const auto& read : readers) {
            try {
                read();
                ADD_FAILURE() << "accepted";
            } catch (const XmlError& e) {
                EXPECT_TRUE(e.message().contains("NUL character")) << e.what();
            }
        }
    }

    // UTF-16 has zero bytes in most characters; only a whole zero character is a NUL.
    const QString text = "<r a=\"Ñ\"/>";
    // The bytes FF FE mark little-endian UTF-16. The characters are then copied as they lie in
    // memory, so this assumes a little-endian machine.
    QByteArray utf16("\xff\xfe");
    utf16 += QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    EXPECT_EQ(Document::parse(utf16).root().attribute("a"), "Ñ");
    // The last three characters, a quote, a slash and a bracket, take 6 bytes, so the two zero
    // bytes land right behind the Ñ, inside the value. The even offset keeps them one whole
    // character.
    utf16.insert(utf16.size() - 6, QByteArray(2, '\0'));
    EXPECT_THROW(Document::parse(utf16), XmlError);
}

TEST(Xml, SaveAndLoadFiles) {
    TempDir tmp;
    Document doc;
    doc.createRoot("r").appendChild("c").setAttribute("v", "Ñ");
    const QString path = tmp.file("out.xml");
    doc.save(path);
    EXPECT_EQ(Document::load(path).toString(true), doc.toString(true));
    EXPECT_TRUE(QFile::exists(path));

    // An ordinary file stands where the path needs a folder, so saving below it must fail. A
    // missing folder fails as well and is not created on the way.
    writeFile(tmp.file("plainfile"), "x");
    EXPECT_THROW(doc.save(tmp.file("plainfile/out.xml")), XmlError);
    EXPECT_THROW(doc.save(tmp.file("nofolder/out.xml")), XmlError);
    EXPECT_THROW(Document::load(tmp.file("missing.xml")), XmlError);
    // A folder exists but cannot be read as a document; it gives the same error type as a missing
    // file or a broken one.
    EXPECT_THROW(Document::load(tmp.path()), XmlError);
    writeFile(tmp.file("broken.xml"), "<r>");
    EXPECT_THROW(Document::load(tmp.file("broken.xml")), XmlError);
}

TEST(Xml, Base64BothWays) {
    EXPECT_EQ(toBase64("hello world"), "aGVsbG8gd29ybGQ=");
    // Line ends and blanks inside the encoded text are skipped, as it may arrive wrapped.
    EXPECT_EQ(fromBase64("aGVsbG8g\r\nd29y bGQ=\n"), "hello world");
    EXPECT_EQ(toBase64({}), "");
    EXPECT_EQ(fromBase64(""), QByteArray());

    QByteArray binary;
    // As 7 shares no factor with 256, any 256 bytes in a row hold each byte value once, zero and
    // those above 127 included. The 3,000 bytes encode to 4,000 characters.
    for (int i = 0; i < 3000; ++i) binary.append(char(i * 7));
    const QString encoded = toBase64(binary);
    EXPECT_FALSE(encoded.contains('\n'));
    QString wrapped;
    // Wraps the text at 76 characters, the line length used in mail, giving 53 lines, the last one
    // short.
    for (int i = 0; i < encoded.size(); i += 76) wrapped += encoded.mid(i, 76) + "\r\n";
    EXPECT_EQ(fromBase64(wrapped), binary);
}

// Gives each test its own folder with a fresh DTD. The rules are chosen to be broken one at a
// time: a required attribute on both elements, and a pType limited to A or B with A as default.
class XmlDtd : public ::testing::Test {
  protected:
    void SetUp() override {
        dtd = tmp.file("claim.dtd");
        writeFile(dtd,
                  "<!ELEMENT eCLAIMS ANY>\n"
                  "<!ATTLIST eCLAIMS pHospitalCode CDATA #REQUIRED>\n"
                  "<!ELEMENT CLAIM (#PCDATA)>\n"
                  "<!ATTLIST CLAIM pClaimNumber CDATA #REQUIRED pType (A|B) \"A\">\n");
    }
    TempDir tmp;
    QString dtd;
};

TEST_F(XmlDtd, ValidDocumentGivesNoMessages) {
    Document doc;
    Element root = doc.createRoot("eCLAIMS");
    root.setAttribute("pHospitalCode", "H1");
    root.appendChild("CLAIM").setAttribute("pClaimNumber", "1");
    Validation v = validateAgainstDtd(doc, dtd);
    EXPECT_TRUE(v.valid);
    EXPECT_TRUE(v.messages.isEmpty()) << v.joined().toStdString();
    // Validation must leave the document as it was: the default pType="A" from the DTD is not
    // written into it.
    EXPECT_EQ(doc.toString(false, false),
              "<eCLAIMS pHospitalCode=\"H1\"><CLAIM pClaimNumber=\"1\"/></eCLAIMS>\n");
}

TEST_F(XmlDtd, EveryErrorIsReportedInOrderWithItsLine) {
    const QString xml = tmp.file("claim.xml");
    writeFile(xml,
              "<eCLAIMS pHospitalCode=\"H1\">\n"
              "<CLAIM/>\n"
              "<UNKNOWN/>\n"
              "<CLAIM pClaimNumber=\"2\" pType=\"C\"/>\n"
              "</eCLAIMS>\n");
    Validation v;
    {
        LeakWatch watch;
        v = validateFileAgainstDtd(xml, dtd);
        EXPECT_TRUE(watch.clean());
    }

    EXPECT_FALSE(v.valid);
    // Stops the test on a wrong count, because the checks below index the list.
    ASSERT_EQ(v.messages.size(), 3) << v.joined().toStdString();
    EXPECT_TRUE(v.messages[0].startsWith("line 2:")) << v.joined().toStdString();
    EXPECT_TRUE(v.messages[0].contains("pClaimNumber"));
    EXPECT_TRUE(v.messages[1].startsWith("line 3:"));
    EXPECT_TRUE(v.messages[1].contains("UNKNOWN"));
    EXPECT_TRUE(v.messages[2].startsWith("line 4:"));
    EXPECT_TRUE(v.messages[2].contains("pType"));
    EXPECT_EQ(v.joined(), v.messages.join("\n"));

    // The same again in one go: nothing of the first call is left over.
    Validation again = validateFileAgainstDtd(xml, dtd);
    // Equal messages show that errors are gathered per call; a list kept between calls would now
    // hold six.
    EXPECT_EQ(again.messages, v.messages);
}

TEST_F(XmlDtd, UnreadableDtdOrDocumentIsAFailure) {
    LeakWatch watch;
    Document doc;
    doc.createRoot("eCLAIMS").setAttribute("pHospitalCode", "H1");

    // A DTD that cannot be read makes the result invalid with a message, rather than throwing, so
    // callers have one place to look.
    Validation missing = validateAgainstDtd(doc, tmp.file("missing.dtd"));
    EXPECT_FALSE(missing.valid);
    ASSERT_EQ(missing.messages.size(), 1);
    EXPECT_TRUE(missing.messages[0].contains("Cannot read the DTD"))
        << missing.joined().toStdString();

    // The declaration breaks off inside its bracket. It is reported as one message about the DTD
    // and not as faults of the document.
    writeFile(tmp.file("broken.dtd"), "<!ELEMENT eCLAIMS (\n");
    Validation broken = validateAgainstDtd(doc, tmp.file("broken.dtd"));
    EXPECT_FALSE(broken.valid);
    EXPECT_EQ(broken.messages.size(), 1) << broken.joined().toStdString();

    // A document without a root has nothing to check, but must count as invalid and say so.
    Validation emptyDoc = validateAgainstDtd(Document(), dtd);
    EXPECT_FALSE(emptyDoc.valid);
    EXPECT_FALSE(emptyDoc.messages.isEmpty());

    writeFile(tmp.file("bad.xml"), "<eCLAIMS>");
    // Here the parse failure comes back as a message with its line, where Document::load() throws
    // for such a file.
    Validation badXml = validateFileAgainstDtd(tmp.file("bad.xml"), dtd);
    EXPECT_FALSE(badXml.valid);
    ASSERT_EQ(badXml.messages.size(), 1);
    EXPECT_TRUE(badXml.messages[0].contains("line 1")) << badXml.joined().toStdString();

    Validation noXml = validateFileAgainstDtd(tmp.file("none.xml"), dtd);
    EXPECT_FALSE(noXml.valid);
    EXPECT_EQ(noXml.messages.size(), 1);
    EXPECT_TRUE(watch.clean());
}

}  // namespace
