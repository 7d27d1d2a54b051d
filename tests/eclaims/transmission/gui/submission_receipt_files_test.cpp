// The stored receipt shown for a claim, and Preview XML, Export and Import of the claim
// submission window.

#include "eclaims/claimdoc/claimdoc_windows.h"
#include "eclaims/transmission/gui/submission_fixture.h"

namespace {

using W = eclaims::frmElectronicClaimSubmission;

// Two claims of one batch are stored first. A test then adds what the lists or receipts should
// show, opens the window, calls its click handlers and reads the generations, opened paths and
// messages that were recorded.
struct SubmissionFiles : testsupport::SubmissionFixture {
    void SetUp() override {
        SubmissionFixture::SetUp();
        claim("C1", "B-100", "ALPHA");
        claim("C2", "B-100", "BRAVO");
    }
};

TEST_F(SubmissionFiles, AChosenClaimShowsItsStoredReceiptAndANeverSentOneNone) {
    storedReceipt("C1", "RT-5");
    W& w = open();
    chooseClaim(w, "C1");
    // A stored receipt without remarks has no remarks section; the code is the receipt's.
    EXPECT_EQ(w.ReceiptText(),
              "HOSPITAL CODE : 300571\r\n\r\nTRANSMISSION CONTROL NUMBER : TCN-9\r\n"
              "TRANSMISSION DATE : 03-12-2031\r\nTRANSMISSION TIME : 09:30:00AM\r\n\r\n"
              "RECEIPT TICKET NUMBER : RT-5\r\nCLAIM SERIES LHIO : \r\n");
    // The widget hands its line breaks back as a bare \n, so the CR LF pairs of the receipt string
    // are converted before the two are compared.
    EXPECT_EQ(w.txtReceipt->toPlainText(), QString(w.ReceiptText()).replace("\r\n", "\n"));
    // Going from C1 to a claim without a receipt shows that the old text and ticket are cleared,
    // not left standing.
    chooseClaim(w, "C2");
    EXPECT_EQ(w.ReceiptText(), "");
    EXPECT_EQ(w.txtReceipt->toPlainText(), "");
    EXPECT_TRUE(w.CurrentReceipt().ReceiptTicketNumber.isEmpty());
}

TEST_F(SubmissionFiles, PreviewWritesTheClaimOrTheBatchAndOpensTheFile) {
    W& w = open();
    chooseClaim(w, "C2");
    w.cmdGenerate_Click();
    batchMode(w);
    // In batch mode the chosen claim does not decide the argument: the second generation gets
    // B-100, not C1.
    chooseClaim(w, "C1");
    w.cmdGenerate_Click();
    ASSERT_EQ(builds.generations.size(), 2);
    EXPECT_EQ(builds.generations[0].member, "claim");
    EXPECT_EQ(builds.generations[0].argument, "C2");
    EXPECT_TRUE(builds.generations[0].preview);
    EXPECT_TRUE(builds.generations[0].waiting);
    EXPECT_EQ(builds.generations[1].member, "batch");
    EXPECT_EQ(builds.generations[1].argument, "B-100");
    EXPECT_EQ(builds.generations[1].memberType, 1);
    // Both generations return the same path, so two equal entries mean one opening for each
    // preview.
    EXPECT_EQ(opened, (QStringList{"/tmp/docs/claim.xml", "/tmp/docs/claim.xml"}));
    EXPECT_FALSE(w.fraWait->isWaiting());
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;

    // A failed generation opens nothing; the empty last row generates nothing.
    builds.fail = true;
    // The failed attempt is still recorded, which makes three generations, while the opened paths
    // stay at two.
    w.cmdGenerate_Click();
    EXPECT_EQ(opened.size(), 2);
    // Batch mode is still on, so the blank claim row stops a batch preview and a batch export as
    // well; the count stays at three.
    clickRow(*w.grdClaimList, w.grdClaimList->Rows() - 1);
    w.cmdGenerate_Click();
    w.cmdMigrate_Click();
    EXPECT_EQ(builds.generations.size(), 3);
}

TEST_F(SubmissionFiles, ExportSaysWhereItSavedAndOpensTheFolder) {
    builds.path = "/tmp/eclaims/EXPORT/C2_0001.enc";
    W& w = open();
    chooseClaim(w, "C2");
    w.cmdMigrate_Click();
    ASSERT_EQ(builds.generations.size(), 1);
    EXPECT_EQ(builds.generations[0].member, "export claim");
    EXPECT_TRUE(builds.generations[0].preview);
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().text,
              "Exported successfully!\r\nSaved to: /tmp/eclaims/EXPORT/C2_0001.enc");
    EXPECT_EQ(ui().last().title, "export Complete");
    EXPECT_EQ(ui().last().icon, platform::ui::Icon::Information);
    // Export opens the folder, which is the saved path without C2_0001.enc, where Preview opens
    // the file itself.
    EXPECT_EQ(opened, (QStringList{"/tmp/eclaims/EXPORT"}));

    batchMode(w);
    chooseClaim(w, "C1");
    w.cmdMigrate_Click();
    EXPECT_EQ(builds.generations[1].member, "export batch");
    EXPECT_EQ(builds.generations[1].argument, "B-100");
}

TEST_F(SubmissionFiles, AnExportWithoutClaimFormDataShowsOnlyTheWritersMessage) {
    builds.fail = true;
    W& w = open();
    chooseClaim(w, "C1");
    w.cmdMigrate_Click();
    // One entry in the list proves that no success message follows the writer's own.
    EXPECT_EQ(messages(), (QStringList{"Incomplete Data! "}));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(SubmissionFiles, ImportOpensTheMigrationWindowWhateverIsChosen) {
    testsupport::WindowStandIns windows;
    windows.add(eclaims::MigrateWindow);
    // Nothing has been displayed or chosen yet, so the enabled buttons cannot depend on a row.
    W& w = open(false);
    EXPECT_TRUE(w.cmdImport->isEnabled());
    EXPECT_TRUE(w.cmdMigrate->isEnabled());
    w.cmdImport_Click();
    EXPECT_EQ(windows.opened(), (QStringList{"frmMigrate"}));
    EXPECT_TRUE(windows.inOf("frmMigrate").isEmpty());
}

TEST_F(SubmissionFiles, TheWindowWithABatchItsMarksAndAReceipt) {
    claim("C3", "B-100", "CHARLIE", "1", {"CF1"}, "S-C3");
    storedReceipt("C1", "RT-5");
    // This UPDATE needs the row that claim() stored along with the series S-C3. The remark is
    // split at the bar, and its first part appears as the ERRCODE.
    conn->Execute("UPDATE MEDICARE.tbMedElectronicClaims SET Response = ? WHERE IdNum = 'C3'",
                  {testsupport::receiptXml({"RT-3", {"CLM-002|Claim number sent again"}, {}})});
    W& w = open();
    testsupport::showActive(w);
    chooseClaim(w, "C3");
    EXPECT_TRUE(w.ReceiptText().contains("ERRCODE : CLM-002\r\n"));
    EXPECT_EQ(w.MarkOf(3), W::kProcessed);
    // Only the saving of the picture is checked, not how the window looks.
    const QString path = testsupport::saveScreenshot(&w, "claim_submission");
    EXPECT_FALSE(path.isEmpty());
}

}  // namespace
