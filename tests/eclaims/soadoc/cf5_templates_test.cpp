// The CF5 document's frame (its claims, the lists under the last one, the DTD check with the
// claim document, the error path) and the member-assignment templates.

#include <QDir>
#include <QFileInfo>

#include "eclaims/facade_fixture.h"
#include "eclaims/soadoc/soa_fixture.h"

namespace {

struct Cf5Generator : testsupport::SoaFixture {
    QString expectedPath() const {
        return platform::os::joinPath(documents(), "CF5123456_AUTO_12192026.xml");
    }
    // The number decides the outcome of the DTD check: CN1 is in the fixture's claim document and
    // passes, any number missing there fails.
    void claim(const QString& number, const QVariant& remarks = "none") {
        row("tbMedCf5DrgClaim",
            {{"ClaimNumber", number}, {"PrimaryCode", "J18.9"}, {"Remarks", remarks}});
    }
};

TEST_F(Cf5Generator, NoDrgClaimGivesAMessageNoTextAndNoFile) {
    // A diagnosis row alone is not enough, because the lists hang under a claim and there is none.
    row("tbMedCf5SecondaryDiag", {{"SecondaryCode", "E86"}});
    EXPECT_TRUE(buildCf5().isEmpty());
    EXPECT_EQ(criticalTexts().size(), 1);
    EXPECT_TRUE(cf5->filePath().isEmpty());
    EXPECT_FALSE(cf5->isCF5Success());
    EXPECT_TRUE(QDir(documents()).entryList(QDir::Files).isEmpty());
    // The build ends before the DTD check, so the claim document is never asked for.
    EXPECT_TRUE(claimLog->idNums.isEmpty());
}

TEST_F(Cf5Generator, TheDtdCheckAsksANewBuilderForTheClaimDocumentWithoutPreview) {
    claim("CN1", "lower case remarks");
    // Called without an argument this builds in preview mode, yet the check below must ask for the
    // claim document with preview off.
    const QString text = buildCf5();
    ASSERT_FALSE(text.isEmpty()) << ui().last().text;
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
    EXPECT_TRUE(cf5->isCF5Success());
    EXPECT_EQ(cf5->filePath(), expectedPath());
    EXPECT_EQ(testsupport::readFile(expectedPath()), text.toUtf8());
    EXPECT_EQ(claimLog->idNums, QStringList({"123456"}));
    EXPECT_EQ(claimLog->previews, QList<bool>({false}));
    const auto doc = platform::xml::Document::parse(text);
    EXPECT_EQ(doc.root().attribute("pHospitalCode"), "300571");
    // Values are put in upper case on their way into the document, hence the lower case remarks in
    // the row.
    EXPECT_EQ(doc.selectSingle("/CF5/DRGCLAIM").attribute("Remarks"), "LOWER CASE REMARKS");
}

// The gateway's check compares the claims: a CF5 claim the claim document lacks fails it.
TEST_F(Cf5Generator, AClaimNotInTheClaimDocumentFailsTheCheckButKeepsTheFile) {
    claim("CN9");
    EXPECT_FALSE(buildCf5().isEmpty());
    EXPECT_FALSE(cf5->isCF5Success());
    ASSERT_EQ(criticalTexts().size(), 1);
    // The message names the claim that was not found, so the user can tell which one to mend.
    EXPECT_TRUE(criticalTexts()[0].contains("CN9"));
    EXPECT_TRUE(QFileInfo::exists(expectedPath()));
}

TEST_F(Cf5Generator, AFailedGatewayWriteOrAnUnmadeDtdCheckLeavesTheBuildUnsuccessful) {
    claim("CN1");
    for (const char* member : {"WriteXmlToFile", "ValidateCF5XmlToDtd"}) {
        // A new gateway for each round, so that just one of the two members fails at a time.
        SCOPED_TRACE(member);
        auto gateway = std::make_shared<testsupport::FakeComponent>("QueltaElectronicClaims");
        gateway->fail(member, "gateway down");
        components::ScopedProgId fake("QueltaElectronicClaims", [gateway] { return gateway; });
        // Both rounds fail with the same words, so the messages of the first must go or the second
        // would pass on them.
        ui().clear();
        // False turns preview off, so the file is written through the gateway and the
        // WriteXmlToFile round has something to fail. The text is returned in both rounds.
        EXPECT_FALSE(buildCf5(false).isEmpty());
        EXPECT_FALSE(cf5->isCF5Success());
        EXPECT_TRUE(criticalTexts().join("\n").contains("gateway down"));
    }
}

TEST_F(Cf5Generator, ALongValueIsWrittenWholeAndReportedUnderItsLabel) {
    claim("CN1");
    // One character over the limit of 2000. The value is neither cut nor dropped, only put in
    // upper case and reported, and the report uses the label Ext1 Category rather than the
    // attribute's name.
    row("tbMedCf5Procedure", {{"RvsCode", "71010"}, {"Ext1", QString(2001, 'x')}});
    const QString text = buildCf5();
    EXPECT_FALSE(cf5->isCF5Success());
    EXPECT_EQ(platform::xml::Document::parse(text).selectSingle("//PROCEDURE").attribute("Ext1"),
              QString(2001, 'X'));
    EXPECT_EQ(lines(cf5->GenerationError()),
              QStringList({"Incorrect value for Ext1 Category : [[Maximum of 2000 Characters "
                           "Only]]"}));
}

// ---- the member-assignment templates ------------------------------------------------------

using MemberAssignment = testsupport::SoaFixture;

TEST_F(MemberAssignment, EachTemplateHasEveryAttributeEmptyAndOneAssign) {
    // The file names hold this day with the month first: 15 March 2021 becomes 03152021.
    platform::os::setClock(QDateTime(QDate(2021, 3, 15), QTime(10, 0)));
    eclaims::MemAssignmentXml epcb;
    eclaims::MemAssignmentEsoaXml esoaTemplate;
    // The path is filled in by the build, so a new template object has none.
    EXPECT_TRUE(epcb.filePath().isEmpty());
    EXPECT_TRUE(esoaTemplate.filePath().isEmpty());
    const QString first = eclaims::BuildMemberAssignmentXml(epcb, true);
    const QString other = eclaims::BuildMemberAssignmentXml(esoaTemplate, true);
    EXPECT_EQ(epcb.filePath(), platform::os::joinPath(documents(), "ePcb03152021.xml"));
    EXPECT_EQ(esoaTemplate.filePath(), platform::os::joinPath(documents(), "eSoa03152021.xml"));
    EXPECT_FALSE(ui().anyShown());
    for (const QString& text : {first, other}) {
        const auto doc = platform::xml::Document::parse(text);
        EXPECT_EQ(doc.root().attributeNames(),
                  QStringList({"pUsername", "pAssignmentTotalCnt", "pHciAccreNo", "pPassword",
                               "pPmccNo", "pReportTransmittalNumber"}));
        // The path takes any root name, so the same checks fit both the ePCB and the eSOA
        // template.
        const auto assigns = doc.select("/*/ASSIGNMENT/ASSIGN");
        // An ASSERT, because the lines below index the first element.
        ASSERT_EQ(assigns.size(), 1u);
        EXPECT_EQ(assigns[0].attributeNames().size(), 14);
        EXPECT_EQ(assigns[0].attributeNames().first(), "pAssignBy");
        EXPECT_EQ(assigns[0].attributeNames().last(), "pPackageType");
        for (const auto& e : doc.select("//*"))
            for (const QString& a : e.attributeNames()) EXPECT_EQ(e.attribute(a), "") << a;
    }
    EXPECT_EQ(platform::xml::Document::parse(first).root().name(), "ePCB");
    EXPECT_EQ(platform::xml::Document::parse(other).root().name(), "eSOA");

    // The same day's second template replaces the first at the same path.
    QFile f(epcb.filePath());
    // The file already holds the right text, so it is spoilt first. Otherwise the comparison at
    // the end would pass even if the second build wrote nothing.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("old");
    f.close();
    // The name has only the day in it and no number or time, so another object built on the same
    // day lands on the same path.
    eclaims::MemAssignmentXml again;
    EXPECT_EQ(eclaims::BuildMemberAssignmentXml(again, true), first);
    EXPECT_EQ(again.filePath(), epcb.filePath());
    EXPECT_EQ(testsupport::readFile(epcb.filePath()), first.toUtf8());
}

}  // namespace
