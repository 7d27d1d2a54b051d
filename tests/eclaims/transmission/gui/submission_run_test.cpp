// "&Submit": what each way out of the run leaves stored and shown, the questions about
// missing documents, the receipts of an upload, the claim map not ready yet, partial and
// repeated maps, and the dumped copies removed after a claim is stored.

#include <QDir>
#include <QFile>
#include <functional>

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/hospitaldb/patientfiles.h"
#include "eclaims/transmission/gui/submission_fixture.h"

namespace {

using platform::ui::Answer;
using W = eclaims::frmElectronicClaimSubmission;

// Three claims of one batch, each with an entry in the insurer's map: the text from the fifth
// character on is the admission, so 0001C1 gives C1. A successful run generates the document,
// uploads it, stores a receipt row for each claim sent, then asks for the map with the ticket and
// stores a transmitted row for each listed claim that matches. Tests change the map, the switches
// or the tables and compare what was stored, logged and shown.
struct SubmissionRun : testsupport::SubmissionFixture {
    void SetUp() override {
        SubmissionFixture::SetUp();
        claim("C1", "B-100", "ALPHA");
        claim("C2", "B-100", "BRAVO");
        claim("C3", "B-100", "CHARLIE");
        insurer.mapping = {{"0001C1", "S-C1"}, {"0001C2", "S-C2"}, {"0001C3", "S-C3"}};
    }
    // A receipt row shows that the upload went through, a transmitted row that the map was applied
    // too. Comparing both counts tells how far a run came.
    int receipts() { return count("MEDICARE.tbMedeClaimsReceipt"); }
    // In SQL a NULL operand makes the whole || result NULL, so a line is readable only when all
    // six columns are filled. Tests that insert partial rows themselves count the lines or use a
    // narrower query.
    QStringList transmitted() {
        return rows(
            "SELECT IdNum || '|' || ClaimSeriesLhio || '|' || TransmittalNo || '|' || "
            "TransmissionControlNumber || '|' || ReceiptTicketNumber || '|' || TransmittedBy "
            "FROM MEDICARE.tbMedElectronicClaims ORDER BY IdNum");
    }
    // The flag reads "1" once a run or a mapping has stored the claim as transmitted, and "<null>"
    // while it has not been set.
    QString submitted(const QString& idNum) {
        return scalar("SELECT IsSubmitted FROM MEDICARE.tbMedSupportingDocuments WHERE IdNum = ?",
                      {idNum});
    }
};

// Each case puts one obstacle in the way after C1 was chosen and Submit is on, then states the
// messages, the rows left in both tables and whether Submit stays enabled.
TEST_F(SubmissionRun, EachWayOutLeavesWhatWasStoredBeforeIt) {
    const struct {
        const char* name;
        std::function<void(SubmissionRun&)> arrange;
        int messages;
        int receipts;
        int transmitted;
        bool submitStaysOn;
    } cases[] = {
        {"no claim chosen",
         [](SubmissionRun& t) {
             // This is the same window that the loop opened. Moving to the blank last row takes
             // the choice of C1 away again, which also turns Submit off.
             auto& w = W::instance();
             clickRow(*w.grdClaimList, w.grdClaimList->Rows() - 1);
             (void)t;
         },
         0, 0, 0, false},
        {"transmittal cleared",
         [](SubmissionRun& t) {
             // The number is cleared after the list was read, so the run can only notice it by
             // looking at the database again.
             t.conn->Execute(
                 "UPDATE MEDICARE.tbMedPatient SET TransmittalNum = '' WHERE IdNum = 'C1'");
         },
         1, 0, 0, true},
        {"documents missing, No",
         [](SubmissionRun& t) {
             t.turnOn(eclaims::RequiredDocumentsCheckSwitch);
             // C1 has only CF1, so SOA is missing and exactly one question is asked.
             t.documentTypes({"CF1", "SOA"});
             t.ui().queueAnswer(Answer::No);
         },
         1, 0, 0, true},
        {"identity not verified",
         [](SubmissionRun& t) {
             t.turnOn(eclaims::SubmitVerificationSwitch);
             // A refused verification ends the run without a message from the window.
             t.verifyAnswer = false;
         },
         0, 0, 0, true},
        {"insurer offline",
         [](SubmissionRun& t) {
             t.turnOn(eclaims::OnlineCheckSwitch);
             // No gateway answers at this local address, so the online check fails without leaving
             // the machine.
             eclaims::gGatewayEndpoint = "http://127.0.0.1:9/";
         },
         1, 0, 0, true},
        {"generation failed, no ticket",
         [](SubmissionRun& t) {
             t.builds.fail = true;
             t.insurer.ticket = "";
         },
         1, 0, 0, true},
        {"no map", [](SubmissionRun& t) { t.insurer.mapping.clear(); }, 0, 1, 0, true},
        {"map not ready",
         [](SubmissionRun& t) {
             t.insurer.mapping = {{"", ""}};
         },
         0, 1, 0, true},
        {"claim mapped", [](SubmissionRun&) {}, 0, 1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so rows, settings and the cleared transmittal number are
        // put back before each one. The switches are reloaded after their rows are deleted, or one
        // turned on earlier could carry over.
        conn->Execute("DELETE FROM MEDICARE.tbMedeClaimsReceipt");
        conn->Execute("DELETE FROM MEDICARE.tbMedElectronicClaims");
        conn->Execute("DELETE FROM MEDICARE.tbMedEClaimsProgramSettings");
        conn->Execute("UPDATE MEDICARE.tbMedPatient SET TransmittalNum = 'B-100'");
        reloadSwitches();
        insurer = {};
        // Only C1 is mapped. With the fixture's three entries the last case would store three
        // claims, because the map is compared with every listed row.
        insurer.mapping = {{"0001C1", "S-C1"}};
        builds = {};
        verifyAnswer = true;
        W& w = open();
        chooseClaim(w, "C1");
        ASSERT_TRUE(w.cmdSubmit->isEnabled());
        c.arrange(*this);
        ui().clear();
        // The handler is called directly, so it also runs where the button is off and has to stop
        // by itself when no claim is chosen.
        w.cmdSubmit_Click();
        EXPECT_EQ(ui().shown().size(), c.messages) << messages().join(" / ");
        EXPECT_EQ(receipts(), c.receipts);
        EXPECT_EQ(int(transmitted().size()), c.transmitted);
        EXPECT_EQ(w.cmdSubmit->isEnabled(), c.submitStaysOn);
        EXPECT_FALSE(w.fraWait->isWaiting());
        // Releasing the shared window makes the next open() start from the tables as they were
        // reset.
        W::release();
    }
}

TEST_F(SubmissionRun, AnIndividualSubmissionStoresTheClaimAndShowsItsReceipt) {
    turnOn(eclaims::SubmitVerificationSwitch);
    W& w = open();
    chooseClaim(w, "C2");
    w.cmdSubmit_Click();
    EXPECT_EQ(verified, (QStringList{"C2"}));
    ASSERT_EQ(builds.generations.size(), 1);
    EXPECT_EQ(builds.generations[0].member, "claim");
    EXPECT_EQ(builds.generations[0].argument, "C2");
    // A document meant for sending is generated with the preview flag off; Preview and Export set
    // it.
    EXPECT_FALSE(builds.generations[0].preview);
    EXPECT_TRUE(builds.generations[0].waiting);
    // The upload sends the document; every mapping is compared with every row, but only the
    // claim sent has a receipt row and the one stored here.
    EXPECT_EQ(gateway->argsOf("EClaimsUpload").last().toString(), "<eCLAIMS/>");
    EXPECT_EQ(gateway->argsOf("GetUploadedClaimsMap").last().toString(), "RT-1");
    EXPECT_EQ(rows("SELECT IdNum FROM MEDICARE.tbMedeClaimsReceipt"), (QStringList{"C2"}));
    const QString user = hospital.user->EmployeeCode();
    // C1 and C3 were not sent, yet their map entries match listed rows, so they are stored with
    // the ticket and control number of C2's upload.
    EXPECT_EQ(transmitted(),
              (QStringList{"C1|S-C1|T-77|TCN-9|RT-1|" + user, "C2|S-C2|T-77|TCN-9|RT-1|" + user,
                           "C3|S-C3|T-77|TCN-9|RT-1|" + user}));
    EXPECT_EQ(submitted("C2"), "1");
    EXPECT_EQ(logLines(),
              (QStringList{"SUBMISSION C2 : ERECEIPT", "SUBMISSION C1 : TRANSMISSION",
                           "SUBMISSION C2 : TRANSMISSION", "SUBMISSION C3 : TRANSMISSION"}));
    // The last claim stored is current, with its series, mark and receipt.
    EXPECT_EQ(w.grdClaimList->Row(), 3);
    EXPECT_EQ(w.grdClaimList->TextMatrix(2, W::kClaimSeries), "S-C2");
    EXPECT_EQ(w.MarkOf(2), W::kProcessed);
    EXPECT_EQ(w.lblClaim[W::kProcessedCount]->text(), "3");
    EXPECT_TRUE(w.ReceiptText().contains("CLAIM SERIES LHIO : S-C3\r\n"));
    EXPECT_EQ(buttons(w), "---");
    EXPECT_FALSE(w.fraWait->isWaiting());
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
}

TEST_F(SubmissionRun, ABatchSubmissionSendsTheTransmittalAndStoresEachMappedClaim) {
    turnOn(eclaims::SubmitVerificationSwitch);
    // The map lists C3 before C1 on purpose: receipts are logged in row order, transmissions in
    // map order, and the two orders can be told apart below.
    insurer.mapping = {{"0001C3", "S-C3"}, {"0001C1", "S-C1"}};  // C2 not mapped
    W& w = open();
    batchMode(w);
    ASSERT_TRUE(w.cmdSubmit->isEnabled());
    w.cmdSubmit_Click();
    EXPECT_EQ(verified, (QStringList{"B-100"}));
    ASSERT_EQ(builds.generations.size(), 1);
    EXPECT_EQ(builds.generations[0].member, "batch");
    EXPECT_EQ(builds.generations[0].argument, "B-100");
    EXPECT_EQ(builds.generations[0].memberType, 1);
    EXPECT_EQ(rows("SELECT IdNum FROM MEDICARE.tbMedeClaimsReceipt ORDER BY IdNum"),
              (QStringList{"C1", "C2", "C3"}));
    EXPECT_EQ(transmitted().size(), 2);
    // C2 was uploaded and has its receipt row, but without a map entry it is not marked as
    // submitted and stays the one pending claim.
    EXPECT_EQ(submitted("C2"), "<null>");
    EXPECT_EQ(logLines(), (QStringList{"SUBMISSION C1 : ERECEIPT", "SUBMISSION C2 : ERECEIPT",
                                       "SUBMISSION C3 : ERECEIPT", "SUBMISSION C3 : TRANSMISSION",
                                       "SUBMISSION C1 : TRANSMISSION"}));
    EXPECT_EQ(w.grdClaimList->Row(), 1);  // C1 was stored last
    EXPECT_EQ(w.MarkOf(2), W::kPending);
    EXPECT_EQ(w.lblClaim[W::kPendingCount]->text(), "1");
}

TEST_F(SubmissionRun, TwoBatchQuestionsInRowOrderAndNoToTheSecondSendsNothing) {
    turnOn(eclaims::RequiredDocumentsCheckSwitch);
    documentTypes({"CF1", "SOA", "OR"});
    // With these two rows C2 has all three codes and raises no question. C1 and C3 have only CF1,
    // so the queued Yes answers for C1 and the No for C3.
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, DocumentCode, DocumentUrl, "
        "IsRequired) VALUES ('C2', 'SOA', 'u', 0), ('C2', 'OR', 'u', 0)");
    W& w = open();
    batchMode(w);
    ui().queueAnswer(Answer::Yes);
    ui().queueAnswer(Answer::No);
    w.cmdSubmit_Click();
    ASSERT_EQ(ui().shown().size(), 2);
    // The numbers count the missing documents, not the flagged codes: CF1 is flagged first but
    // present, so SOA is [1].
    EXPECT_EQ(ui().shown()[0].text,
              "Patient ALPHA, ANA CRUZ\r\nSome documents are missing. Would you like to "
              "proceed?\r\n[1] SOA\r\n[2] OR\r\n");
    EXPECT_EQ(ui().shown()[0].icon, platform::ui::Icon::Exclamation);
    EXPECT_EQ(ui().shown()[0].buttons, platform::ui::Buttons::YesNo);
    EXPECT_TRUE(ui().shown()[1].text.startsWith("Patient CHARLIE, ANA CRUZ\r\n"));
    // All questions come before the first generation, so the Yes given for C1 has sent nothing
    // when C3 is refused.
    EXPECT_TRUE(builds.generations.isEmpty());
    EXPECT_TRUE(gateway->calls.isEmpty());
    EXPECT_EQ(receipts(), 0);
}

TEST_F(SubmissionRun, WithoutAFlaggedDocumentCodeNoQuestionIsAsked) {
    // The switch alone asks nothing: no document type is flagged here, so the list of missing
    // documents is empty.
    turnOn(eclaims::RequiredDocumentsCheckSwitch);
    W& w = open();
    chooseClaim(w, "C1");
    EXPECT_EQ(W::GetMissingDocuments("C1"), "");
    w.cmdSubmit_Click();
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
    EXPECT_EQ(transmitted().size(), 3);
}

TEST_F(SubmissionRun, MissingDocumentsAreListedInTheOrderOfTheFlaggedCodes) {
    documentTypes({"SOA", "CF1", "OR"});
    claim("N1", "B-900", "NODOCS", "1", {});
    EXPECT_EQ(W::GetMissingDocuments("C1"), "[1] SOA\r\n[2] OR\r\n");
    EXPECT_EQ(W::GetMissingDocuments("N1"), "[1] SOA\r\n[2] CF1\r\n[3] OR\r\n");
    // A code matches exactly (the column ignores case, the comparison does not).
    conn->Execute(
        "UPDATE MEDICARE.tbMedSupportingDocuments SET DocumentCode = 'soa' WHERE IdNum = 'C2'");
    // C2's only document was renamed to soa, so CF1 is missing now as well and all three codes are
    // listed.
    EXPECT_EQ(W::GetMissingDocuments("C2"), "[1] SOA\r\n[2] CF1\r\n[3] OR\r\n");
}

TEST_F(SubmissionRun, AMapNotReadyIsFinishedLaterFromTheStoredReceipt) {
    // The first entry marks the map as not ready, so the entry behind it, which would match C1, is
    // not used either.
    insurer.mapping = {{"", ""}, {"0001C1", "S-C1"}};
    W& w = open();
    chooseClaim(w, "C1");
    w.cmdSubmit_Click();
    EXPECT_EQ(receipts(), 1);
    EXPECT_TRUE(transmitted().isEmpty());
    EXPECT_EQ(logLines(), (QStringList{"SUBMISSION C1 : ERECEIPT"}));
    EXPECT_FALSE(w.fraWait->isWaiting());

    // Choosing the claim again: its stored ticket enables the mapping button.
    chooseClaim(w, "C2");
    chooseClaim(w, "C1");
    ASSERT_EQ(buttons(w), "P-M");
    // Still not ready: nothing changes and the button stays.
    w.cmdClaimMapping_Click();
    // The ticket comes from the stored receipt; the mapping button does not upload the claim
    // again.
    EXPECT_EQ(gateway->argsOf("GetUploadedClaimsMap").last().toString(), "RT-1");
    EXPECT_EQ(buttons(w), "P-M");
    EXPECT_TRUE(transmitted().isEmpty());

    insurer.mapping = {{"0001C1", "S-C1"}};
    clickRow(*w.grdClaimList, 2);
    chooseClaim(w, "C1");
    w.cmdClaimMapping_Click();
    const QString user = hospital.user->EmployeeCode();
    // The row is as complete as one stored by Submit, although the mapping had only the stored
    // receipt to take the ticket and control number from.
    EXPECT_EQ(transmitted(), (QStringList{"C1|S-C1|T-77|TCN-9|RT-1|" + user}));
    EXPECT_EQ(submitted("C1"), "1");
    EXPECT_EQ(w.grdClaimList->Row(), 1);
    EXPECT_EQ(w.grdClaimList->TextMatrix(1, W::kClaimSeries), "S-C1");
    EXPECT_EQ(w.MarkOf(1), W::kProcessed);
    EXPECT_FALSE(w.cmdClaimMapping->isEnabled());
    EXPECT_TRUE(w.ReceiptText().contains("CLAIM SERIES LHIO : S-C1\r\n"));
    // The mapping writes no log line and leaves Submit as it was.
    EXPECT_EQ(logLines(), (QStringList{"SUBMISSION C1 : ERECEIPT"}));
    EXPECT_FALSE(w.fraWait->isWaiting());
}

TEST_F(SubmissionRun, MappingAClaimWithATransmittedRowOnlyUpdatesItsSeries) {
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedElectronicClaims (IdNum, ClaimSeriesLhio, Response) "
        "VALUES ('C1', '', ?)",
        {testsupport::receiptXml({})});
    storedReceipt("C1", "RT-7");
    insurer.mapping = {{"0001C1", "S-NEW"}};
    W& w = open();
    chooseClaim(w, "C1");
    ASSERT_EQ(buttons(w), "P-M");
    w.cmdClaimMapping_Click();
    // A single line proves that the existing row was updated; a second insert for C1 would show as
    // another line. The submitted flag is left alone on this path.
    EXPECT_EQ(rows("SELECT IdNum || '|' || ClaimSeriesLhio FROM MEDICARE.tbMedElectronicClaims"),
              (QStringList{"C1|S-NEW"}));
    EXPECT_EQ(submitted("C1"), "<null>");
}

TEST_F(SubmissionRun, ARefusedInsertOfAMappedClaimKeepsItPending) {
    storedReceipt("C1", "RT-7");
    insurer.mapping = {{"0001C1", "S-C1"}};
    W& w = open();
    chooseClaim(w, "C1");
    ASSERT_EQ(buttons(w), "P-M");
    // The trigger makes SQLite refuse inserts into this table, while reading it still works. It is
    // created after the claim was chosen, so only the storing step fails.
    conn->Execute(
        "CREATE TRIGGER MEDICARE.refuse_claims BEFORE INSERT ON tbMedElectronicClaims "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    w.cmdClaimMapping_Click();
    EXPECT_EQ(ui().shown().size(), 1);  // the database layer's message
    EXPECT_TRUE(transmitted().isEmpty());
    // Series, mark and button change only after the row is stored. A refused insert therefore
    // leaves the claim pending and the mapping button on.
    EXPECT_EQ(w.grdClaimList->TextMatrix(1, W::kClaimSeries), "");
    EXPECT_EQ(w.MarkOf(1), W::kPending);
    EXPECT_TRUE(w.cmdClaimMapping->isEnabled());
    EXPECT_FALSE(w.fraWait->isWaiting());
}

TEST_F(SubmissionRun, MapClaimNumbersMatchFromTheirFifthCharacterExactly) {
    claim("1234", "B-100", "ZULU");
    // The first four characters are ignored. 123 and 1234 have nothing after them, so even the
    // admission 1234 finds no match; c1 differs from C1 in case, and "C2 " from C2 by its blank.
    // Both C3 entries match, but the first one stores the claim.
    insurer.mapping = {{"123", "S-SHORT"},     {"1234", "S-FOUR"}, {"XXXXc1", "S-CASE"},
                       {"XXXXC2 ", "S-BLANK"}, {"XXXXC3", "S-C3"}, {"ZZZZC3", "S-AGAIN"}};
    W& w = open();
    batchMode(w);
    w.cmdSubmit_Click();
    // Only C3 matches, once: a claim already stored is skipped when the map lists it again.
    const QString user = hospital.user->EmployeeCode();
    EXPECT_EQ(transmitted(), (QStringList{"C3|S-C3|T-77|TCN-9|RT-1|" + user}));
    EXPECT_EQ(logLines().filter("TRANSMISSION"), (QStringList{"SUBMISSION C3 : TRANSMISSION"}));
}

TEST_F(SubmissionRun, AClaimAlreadyMappedIsSkipped) {
    W& w = open();
    batchMode(w);
    ASSERT_TRUE(w.cmdSubmit->isEnabled());
    // Mapped at another workstation after the list was read.
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedElectronicClaims (IdNum, ClaimSeriesLhio) VALUES ('C2', "
        "'S-OLD')");
    // The whole batch is still sent. When the map is applied, C2 already has a row with a series,
    // so it gets no second row and no TRANSMISSION line, and the list keeps its blank series.
    w.cmdSubmit_Click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MEDICARE.tbMedElectronicClaims WHERE IdNum = 'C2'"),
              "1");
    EXPECT_EQ(w.grdClaimList->TextMatrix(2, W::kClaimSeries), "");
    // C1 and C3 from this run plus the row inserted above.
    EXPECT_EQ(transmitted().size(), 3);
    EXPECT_EQ(logLines().filter("C2 : TRANSMISSION"), QStringList{});
}

TEST_F(SubmissionRun, DumpedCopiesAreRemovedOnlyUnderTheDumpSwitch) {
    QDir().mkpath(eclaims::modLocalDBData::DumpFolder());
    const QString c1 = QDir(eclaims::modLocalDBData::DumpFolder()).filePath("C1CF1.PDF");
    const QString c2 = QDir(eclaims::modLocalDBData::DumpFolder()).filePath("C2CF1.PDF");
    for (const QString& f : {c1, c2}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF");
    }
    W& w = open();
    chooseClaim(w, "C1");
    // Narrowed to C1, so that C2 stays pending and can still be submitted in the second half.
    insurer.mapping = {{"0001C1", "S-C1"}};
    w.cmdSubmit_Click();
    EXPECT_TRUE(QFile::exists(c1));

    // The switch takes effect in the window that is already open.
    turnOn(eclaims::DocumentDumpSwitch);
    insurer.mapping = {{"0001C2", "S-C2"}};
    chooseClaim(w, "C2");
    w.cmdSubmit_Click();
    EXPECT_FALSE(QFile::exists(c2));
    // C1's copy survives although it lies in the same folder: files are removed for the claim just
    // stored, not for the whole folder.
    EXPECT_TRUE(QFile::exists(c1));
}

}  // namespace
