// Our DTD of the claim document: a document with every element in each of its places is
// valid; one that breaks a content model or leaves out an attribute is not.

#include <gtest/gtest.h>

#include <functional>

#include "platform/xml/xml.h"
#include "support/support.h"

namespace {

using platform::xml::Document;
using platform::xml::Element;

// Checks the DTD from both sides: one sample document must validate as it stands, and each entry
// of a table then makes a single break in a newly loaded copy that must be found invalid. Both
// tests load the same sample, so if it stopped being valid the refusal cases would pass for the
// wrong reason; read their result together with that of the first test.
QString dtd() {
    return testsupport::sourcePath("resources/dtd/eClaims.dtd");
}

Document everyElement() {
    return Document::load(testsupport::sourcePath("tests/eclaims/claimdoc/dtd/every_element.xml"));
}

TEST(ClaimDocumentDtd, ADocumentWithEveryElementIsValid) {
    const auto v = platform::xml::validateAgainstDtd(everyElement(), dtd());
    EXPECT_TRUE(v.valid) << v.joined().toStdString();
}

TEST(ClaimDocumentDtd, BrokenContentModelsAndMissingAttributesAreRefused) {
    const struct {
        const char* what;
        std::function<void(Document&)> breakIt;
    } cases[] = {
        {"a CF1 attribute left out",
         [](Document& d) { d.selectSingle("//CF1").removeAttribute("pMemberPIN"); }},
        {"an attribute of no element",
         [](Document& d) { d.selectSingle("//CF2").setAttribute("pUnknown", "X"); }},
        {"CF1 after the documents",
         [](Document& d) {
             // Appending a copy and then removing the original moves CF1 behind its siblings with
             // its content unchanged, so the order is the one thing broken.
             Element cf1 = d.selectSingle("//CLAIM/CF1");
             cf1.parent().appendCopy(cf1);
             cf1.remove();
         }},
        {"the benefits and the breakdown together",
         [](Document& d) { d.selectSingle("//CONSUMPTION[BENEFITS]").appendChild("HCIFEES"); }},
        {"a third case rate",
         [](Document& d) {
             // This makes a third rate only while the sample's first ALLCASERATE holds two; with
             // one there, the copy would be just the second.
             Element rate = d.selectSingle("//ALLCASERATE/CASERATE");
             rate.parent().appendCopy(rate);
         }},
        {"a claim without its documents",
         [](Document& d) { d.selectSingle("//CLAIM/DOCUMENTS").remove(); }},
        {"a claim with both benefit sections",
         [](Document& d) {
             Element claim = d.selectSingle("//CLAIM[ALLCASERATE]");
             claim.appendCopy(d.selectSingle("//ZBENEFIT"));
         }},
    };
    for (const auto& c : cases) {
        Document d = everyElement();
        c.breakIt(d);
        EXPECT_FALSE(platform::xml::validateAgainstDtd(d, dtd()).valid) << c.what;
    }
}

}  // namespace
