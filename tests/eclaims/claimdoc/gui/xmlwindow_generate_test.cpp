// "XML for Claims": the preview document of the chosen batch or the clicked claim, each on a
// new builder, with the wait frame over the window meanwhile.

#include "xmlwindow_fixture.h"

namespace {

using eclaims::frmXML;
using testsupport::kXmlDay;
using testsupport::XmlGeneration;

struct XmlWindowGenerate : testsupport::XmlWindowFixture {
    void SetUp() override {
        XmlWindowFixture::SetUp();
        patient("XH1", "DELA CRUZ", "JUAN", "SANTOS");
        patient("XH2", "REYES", "ANA", "BAUTISTA");
        claim("XA1", "XH1", "2", "XT-01", at(kXmlDay, "08:00:00"));
        claim("XB1", "XH2", "2", "XT-02", at(kXmlDay, "09:00:00"));
    }
    frmXML& open() { return load(1, kXmlDay.toString("MM/dd/yyyy")); }
    // The window as it is between generations.
    static void expectIdle(frmXML& w) {
        EXPECT_TRUE(w.isEnabled());
        EXPECT_TRUE(w.cmdGenerateXML->isEnabled());
        EXPECT_TRUE(w.cmdClose->isEnabled());
        EXPECT_FALSE(w.fraWait->isWaiting());
        EXPECT_FALSE(w.fraWait->isVisibleTo(&w));
    }
    // A generation that ran with the wait frame up, Generate per batch and Close disabled,
    // and the other two buttons left as they were.
    static void expectRanWaiting(const XmlGeneration& g) {
        EXPECT_TRUE(g.preview);
        EXPECT_TRUE(g.waiting);
        EXPECT_FALSE(g.windowEnabled);
        EXPECT_FALSE(g.generateEnabled);
        EXPECT_FALSE(g.closeEnabled);
        EXPECT_TRUE(g.perClaimEnabled);
        EXPECT_TRUE(g.displayEnabled);
    }
};

TEST_F(XmlWindowGenerate, APerClaimGenerationWaitsForAClickedClaimAndKeepsItAcrossBatches) {
    auto builder = useStandInBuilder();
    frmXML& w = open();
    w.cmdPerClaim->click();
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().text, "Please select patient!");
    EXPECT_EQ(ui().last().icon, platform::ui::Icon::Information);
    EXPECT_EQ(builds.built, 0);
    EXPECT_EQ(sandbox.ui().waitCalls(), 0);

    // A claim of the first batch, then the other batch's row.
    clickRow(*w.grdBatch, rowOf(*w.grdBatch, 1, "XT-01"));
    clickRow(*w.grdPatient, 1);
    EXPECT_EQ(w.selectedAdmission(), "XA1");
    clickRow(*w.grdBatch, rowOf(*w.grdBatch, 1, "XT-02"));
    EXPECT_EQ(rowSet(*w.grdPatient), (QSet<QString>{"XB1|REYES, ANA B"}));
    w.cmdPerClaim->click();
    // A refresh of the lists keeps it too.
    w.RefreshLists();
    w.cmdPerClaim->click();
    ASSERT_EQ(builds.generations.size(), 2);
    EXPECT_EQ(builds.built, 2);  // a new builder for each
    for (const XmlGeneration& g : builds.generations) {
        EXPECT_EQ(g.member, "claim");
        EXPECT_EQ(g.argument, "XA1");
        expectRanWaiting(g);
    }
    expectIdle(w);

    clickRow(*w.grdBatch, rowOf(*w.grdBatch, 1, "XT-02"));
    clickRow(*w.grdPatient, 1);
    w.cmdPerClaim->click();
    EXPECT_EQ(builds.generations.last().argument, "XB1");
    EXPECT_EQ(ui().shown().size(), 1);  // only the first refusal
    EXPECT_EQ(sandbox.ui().waitDepth(), 0);
}

TEST_F(XmlWindowGenerate, ABatchGenerationTakesTheChosenBatchAndTheMemberTypeCode) {
    auto builder = useStandInBuilder();
    frmXML& w = open();
    const QString first = w.selectedTransmittal();
    ASSERT_FALSE(first.isEmpty());
    w.cmdGenerateXML->click();
    const int other = rowOf(*w.grdBatch, 1, first == "XT-01" ? "XT-02" : "XT-01");
    clickRow(*w.grdBatch, other);
    w.cmdGenerateXML->click();
    ASSERT_EQ(builds.generations.size(), 2);
    EXPECT_EQ(builds.built, 2);
    EXPECT_EQ(builds.generations[0].argument, first);
    EXPECT_EQ(builds.generations[1].argument, w.grdBatch->TextMatrix(other, 1));
    for (const XmlGeneration& g : builds.generations) {
        EXPECT_EQ(g.member, "batch");
        EXPECT_EQ(g.memberType, 2);  // the code the batch list chose the batches by
        expectRanWaiting(g);
    }
    expectIdle(w);
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(XmlWindowGenerate, ABatchGenerationWithAnEmptyBatchGridGeneratesNothing) {
    auto builder = useStandInBuilder();
    frmXML& w = load(1, kXmlDay.addDays(3).toString("MM/dd/yyyy"));
    expectEmpty(*w.grdBatch);
    w.cmdGenerateXML->click();
    EXPECT_EQ(builds.built, 0);
    EXPECT_FALSE(ui().anyShown());
    // The wait frame came and went.
    EXPECT_EQ(sandbox.ui().waitCalls(), 2);
    EXPECT_EQ(sandbox.ui().waitDepth(), 0);
    expectIdle(w);
}

TEST_F(XmlWindowGenerate, AfterAFailedGenerationTheButtonsAreBackAndTheWaitFrameGone) {
    frmXML& w = open();
    clickRow(*w.grdPatient, 1);
    {
        // The writer reports its failure and returns the empty text.
        auto builder = useStandInBuilder();
        builds.fail = true;
        w.cmdGenerateXML->click();
        w.cmdPerClaim->click();
        ASSERT_EQ(builds.generations.size(), 2);
        for (const XmlGeneration& g : builds.generations) expectRanWaiting(g);
        EXPECT_EQ(ui().shown().size(), 2);
        expectIdle(w);
    }
    // No builder can be made: the failure is shown once the window is usable again.
    ui().clear();
    {
        eclaims::ScopedClaimDocumentBuilder none({});
        for (QPushButton* b : {w.cmdGenerateXML, w.cmdPerClaim}) {
            ui().clear();
            b->click();
            ASSERT_EQ(ui().shown().size(), 1) << b->objectName();
            EXPECT_EQ(ui().last().icon, platform::ui::Icon::Critical);
            EXPECT_EQ(ui().last().text, "The claim document builder is not available.");
            expectIdle(w);
        }
    }
    EXPECT_EQ(sandbox.ui().waitDepth(), 0);
}

}  // namespace
