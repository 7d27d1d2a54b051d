// The required-documents window over the sample hospital: the list of a returned claim's
// unsubmitted required documents, the missing-documents question, the sending through the
// facade with its log row, and what a success or a refusal leaves in the database.

#include <QDir>
#include <QFile>

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/documents/documents.h"
#include "eclaims/documents/gui/documents_window_fixture.h"
#include "eclaims/documents/gui/frmRequiredDocuments.h"
#include "eclaims/hospitaldb/patientfiles.h"
#include "support/gui/window.h"

namespace {

using eclaims::frmRequiredDocuments;
using platform::ui::Answer;
using W = frmRequiredDocuments;
using testsupport::texts;

// Runs the required-documents window against a sample database and a gateway that records its
// calls. SetUp picks one claim that still has an unsubmitted required document, and load() fills
// the window's fields for it and calls Load(). A test then presses buttons and checks the result
// in three places: the messages shown, the calls the gateway received and the rows left in the
// database. The window is a single shared instance, so TearDown releases it before the base
// fixture goes. The last test needs no window and checks the two plain functions for missing codes
// and for the documents a fragment names.
struct RequiredDocumentsWindow : testsupport::DocumentsWindowFixture {
    QString idNum, series;
    void SetUp() override {
        DocumentsWindowFixture::SetUp();
        // A NULL IsSubmitted counts as not submitted. The join leaves out documents without a
        // claim, and ORDER BY with LIMIT 1 makes every run pick the same admission.
        const QStringList found = rows(
            "SELECT d.IdNum, e.ClaimSeriesLhio FROM MEDICARE.tbMedSupportingDocuments d "
            "JOIN MEDICARE.tbMedElectronicClaims e ON e.IdNum = d.IdNum WHERE d.IsRequired = 1 "
            "AND COALESCE(d.IsSubmitted, 0) = 0 ORDER BY d.IdNum LIMIT 1");
        // Stops SetUp before found[0] is read from an empty list.
        ASSERT_EQ(found.size(), 1);
        // A row comes back as one text with its columns joined by '|': the first part is the
        // admission, the rest the claim series.
        idNum = found[0].section('|', 0, 0);
        series = found[0].section('|', 1);
        // Starts the log empty, so that logRows() and the unfiltered log queries below see only
        // what the test's own submits write.
        conn->Execute("DELETE FROM MEDICARE.tbMedEClaimsUserLogs");
    }
    void TearDown() override {
        W::release();
        DocumentsWindowFixture::TearDown();
    }
    W& load(const QString& admission, const QString& claimSeries) {
        W& w = W::instance();
        // The fields must be set before Load(), which works from them and may change them: an
        // empty idNum is replaced by the claim series.
        w.idNum = admission;
        w.ClaimSeriesLhio = claimSeries;
        w.PatientName = "DELA CRUZ, JUAN SANTOS";
        w.ConfinementPeriod = "03/01/2026 - 03/04/2026";
        w.Load();
        return w;
    }
    W& load() { return load(idNum, series); }
    int unsubmitted(const QString& id) {
        // The same condition as in SetUp, so a row whose IsSubmitted is NULL is counted too.
        return count("MEDICARE.tbMedSupportingDocuments",
                     "IdNum = ? AND IsRequired = 1 AND COALESCE(IsSubmitted, 0) = 0", {id});
    }
    // Gives the refile date as text; a claim not refiled yet gives "<null>", which the tests
    // compare with.
    QString refiled(const QString& whereSeries) {
        return scalar(
            "SELECT DateRefiled FROM MEDICARE.tbMedElectronicClaims WHERE "
            "ClaimSeriesLhio = ?",
            {whereSeries});
    }
    int logRows() { return count("MEDICARE.tbMedEClaimsUserLogs"); }
    // Counts the recorded calls by name, so 0 means that a submit stopped before it reached the
    // gateway.
    int sends() { return int(gateway->members().count("AddRequiredDocument")); }
};

TEST_F(RequiredDocumentsWindow, ListsTheUnsubmittedRequiredDocumentsOfTheClaim) {
    // Adds a required document that is already submitted. The list must leave it out, and
    // unsubmitted() does not count it either.
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, DocumentCode, DocumentUrl, "
        "IsRequired, IsSubmitted) VALUES (?, 'MBC', 'http://s/sent', 1, 1)",
        {idNum});
    W& w = load();
    EXPECT_EQ(w.windowTitle(), "Submission of Additional Required Documents");
    EXPECT_EQ(w.txtPatInfo[0]->text(), series);
    EXPECT_EQ(w.txtPatInfo[1]->text(), "DELA CRUZ, JUAN SANTOS");
    EXPECT_EQ(w.txtPatInfo[2]->text(), "03/01/2026 - 03/04/2026");
    // The claim has an admission here, so the button for adding documents stays hidden; a claim
    // without one shows it.
    EXPECT_FALSE(w.cmdAction[W::kAddDocuments]->isVisibleTo(&w));
    const int n = unsubmitted(idNum);
    // Without a row the loop over the URLs below would pass without checking anything.
    ASSERT_GT(n, 0);
    eclaims::FlexGrid* g = w.grdRequirements;
    EXPECT_EQ(g->Rows(), n + 2);  // titles, the rows, one empty row
    EXPECT_EQ(g->TextMatrix(0, 1), "Code");
    EXPECT_EQ(g->TextMatrix(0, 3), "Submitted?");
    EXPECT_EQ(g->TextMatrix(1, 1), "POR");
    EXPECT_EQ(g->TextMatrix(1, 3), "NO");
    for (int row = 1; row <= n; ++row) EXPECT_NE(g->TextMatrix(row, 2), "http://s/sent");
    EXPECT_EQ(g->TextMatrix(n + 1, 1), "");
    w.show();
    EXPECT_FALSE(testsupport::saveScreenshot(&w, "frmRequiredDocuments").isEmpty());
}

TEST_F(RequiredDocumentsWindow, AnEmptyListDisablesSubmitOnlyUnderTheCheckSwitch) {
    // Leaves the admission with required documents but none to send, so the list is empty.
    conn->Execute("UPDATE MEDICARE.tbMedSupportingDocuments SET IsSubmitted = 1 WHERE IdNum = ?",
                  {idNum});
    {
        W& w = load();
        // With the switch off the button stays enabled, and the click itself answers with the
        // message, before any sending or logging.
        EXPECT_TRUE(w.cmdAction[W::kSubmit]->isEnabled());
        w.cmdAction[W::kSubmit]->click();
        EXPECT_EQ(messages(), QStringList{"There's no available document to submit!"});
        EXPECT_EQ(sends(), 0);
        EXPECT_EQ(logRows(), 0);
        EXPECT_FALSE(w.fraWait->isWaiting());
        // Drops the instance so that the next load() starts with a new window under the changed
        // switch. The reference w is dead after this, which is why it lives in its own block.
        W::release();
    }
    turnOn(eclaims::RequiredDocumentsCheckSwitch);
    W& w = load();
    EXPECT_FALSE(w.cmdAction[W::kSubmit]->isEnabled());
}

TEST_F(RequiredDocumentsWindow, ARefileCodeOnlySubmittedBeforeCountsAsMissing) {
    // POR is listed; MBC only as a document sent before; CAE not at all.
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, DocumentCode, DocumentUrl, "
        "IsRequired, IsSubmitted) VALUES (?, 'MBC', 'http://s/sent', 1, 1)",
        {idNum});
    turnOn(eclaims::RequiredDocumentsCheckSwitch);
    W& w = load();
    // The numbers count the missing codes, not their places in the list of codes: POR is present
    // and skipped, so MBC becomes [1] and CAE [2]. The submitted MBC row does not help, because
    // only listed documents count as present.
    EXPECT_EQ(w.GetMissingDocuments(), "[1] MBC\r\n[2] CAE\r\n");

    // No: nothing is sent and nothing logged.
    ui().queueAnswer(Answer::No);
    // The answer has to be queued before the click, since the question is asked and answered while
    // the click is being handled.
    w.cmdAction[W::kSubmit]->click();
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().text,
              "Some documents are missing. Would you like to proceed?\r\n[1] MBC\r\n[2] CAE\r\n");
    EXPECT_EQ(ui().last().icon, platform::ui::Icon::Exclamation);
    EXPECT_EQ(ui().last().buttons, platform::ui::Buttons::YesNo);
    EXPECT_EQ(sends(), 0);
    EXPECT_EQ(logRows(), 0);
    // The way out through No must also end the waiting state, or the window would stay in it after
    // the click.
    EXPECT_FALSE(w.fraWait->isWaiting());

    // Yes goes on and sends.
    ui().clear();
    ui().queueAnswer(Answer::Yes);
    w.cmdAction[W::kSubmit]->click();
    // This is the total for the test, so it also confirms that the click answered with No added no
    // call.
    EXPECT_EQ(sends(), 1);
}

TEST_F(RequiredDocumentsWindow, ASuccessMarksTheClaimRefiledAndASecondSubmitHasNothingToSend) {
    // Built before the click, while the documents are still unsubmitted, to be compared with both
    // the text sent and the text logged.
    const QString fragment =
        eclaims::NewClaimDocumentBuilder()->GenerateRequiredDocumentsXml(idNum);
    ASSERT_FALSE(fragment.isEmpty());
    // Confirms the starting state; without it, the later check for a date could pass on a claim
    // refiled before.
    ASSERT_EQ(refiled(series), "<null>");
    W& w = load();
    w.cmdAction[W::kSubmit]->click();
    EXPECT_EQ(messages(),
              QStringList{"Submission of the required document has been completed successfully!"});
    // Skips the first three arguments. Comparing the whole rest also shows that nothing follows
    // the claim series and the fragment.
    EXPECT_EQ(texts(gateway->argsOf("AddRequiredDocument")).mid(3),
              (QStringList{series, fragment}));
    // The query has no filter, so the comparison also proves that one submit writes exactly one
    // log row.
    EXPECT_EQ(rows("SELECT Action, Description FROM MEDICARE.tbMedEClaimsUserLogs"),
              QStringList{"ADD-REQUIRED-DOCUMENTS|patIdNum: " + idNum + " " + fragment});
    EXPECT_NE(refiled(series), "<null>");
    EXPECT_EQ(unsubmitted(idNum), 0);
    EXPECT_EQ(w.grdRequirements->Rows(), 2);  // reloaded: no document left
    EXPECT_FALSE(w.fraWait->isWaiting());

    ui().clear();
    w.cmdAction[W::kSubmit]->click();
    EXPECT_EQ(messages(), QStringList{"There's no available document to submit!"});
    // Still the one call from the first click: the second submit ended at the message.
    EXPECT_EQ(sends(), 1);
}

TEST_F(RequiredDocumentsWindow, ARefusalLeavesTheListAsItWasButKeepsTheLogRow) {
    // Makes the insurer's side of the fixture refuse the documents, so the call is made but does
    // not succeed.
    insurerAccepts = false;
    W& w = load();
    const int listed = w.grdRequirements->Rows();
    const int before = unsubmitted(idNum);
    w.cmdAction[W::kSubmit]->click();
    EXPECT_EQ(messages(), QStringList{"Submission of the required document has been failed!"});
    // The log row records the attempt whatever the answer, while the refile date and the submitted
    // marks depend on a success.
    EXPECT_EQ(logRows(), 1);
    EXPECT_EQ(refiled(series), "<null>");
    EXPECT_EQ(unsubmitted(idNum), before);
    EXPECT_EQ(w.grdRequirements->Rows(), listed);
    // The user can submit again.
    insurerAccepts = true;
    ui().clear();
    // Uses the same window without a new Load(), which shows that the refusal left both its list
    // and its button usable.
    w.cmdAction[W::kSubmit]->click();
    EXPECT_EQ(unsubmitted(idNum), 0);
}

TEST_F(RequiredDocumentsWindow, OnlyTheDocumentsTheFragmentSentAreMarkedSubmitted) {
    // Under a patient problem the list and the fragment hold the documents of no problem; the
    // admission's document of problem PP1 was not sent and must stay unsubmitted.
    turnOn(eclaims::PatientProblemSwitch);
    // Puts the admission's existing documents under no problem, so that they are the ones listed
    // and sent.
    conn->Execute("UPDATE MEDICARE.tbMedSupportingDocuments SET PPCode = '' WHERE IdNum = ?",
                  {idNum});
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, DocumentCode, DocumentUrl, "
        "IsRequired, PPCode) VALUES (?, 'MBC', 'http://s/problem', 1, 'PP1')",
        {idNum});
    W& w = load();
    w.cmdAction[W::kSubmit]->click();
    ASSERT_EQ(sends(), 1);
    EXPECT_FALSE(texts(gateway->argsOf("AddRequiredDocument")).last().contains("http://s/problem"));
    // Only the PP1 row may be left. Marking every document of the admission after a success would
    // wrongly take this one too, so the marking has to follow the fragment.
    EXPECT_EQ(rows("SELECT DocumentUrl, COALESCE(IsSubmitted, 0) FROM "
                   "MEDICARE.tbMedSupportingDocuments WHERE IdNum = ? AND IsRequired = 1 "
                   "AND COALESCE(IsSubmitted, 0) = 0",
                   {idNum}),
              QStringList{"http://s/problem|0"});
}

TEST_F(RequiredDocumentsWindow, OfflineUnderTheOnlineCheckNothingElseHappens) {
    turnOn(eclaims::OnlineCheckSwitch);
    // Points to a local port where no service is expected to answer, so the online check fails
    // without a real server.
    eclaims::gGatewayEndpoint = "http://127.0.0.1:1/claims-service";
    W& w = load();
    w.cmdAction[W::kSubmit]->click();
    EXPECT_EQ(messages(), QStringList{"PECWS is offline at the moment, please try again later"});
    // The online check comes first: neither the gateway call nor the log row may happen once it
    // fails.
    EXPECT_EQ(sends(), 0);
    EXPECT_EQ(logRows(), 0);
    EXPECT_FALSE(w.fraWait->isWaiting());
}

TEST_F(RequiredDocumentsWindow, AClaimOfAnotherProviderIsKeptUnderItsClaimSeries) {
    turnOn(eclaims::DocumentDumpSwitch);
    // A claim with a NULL IdNum has no admission in this hospital; the claim series takes the
    // admission's place throughout this test.
    const QString other = scalar(
        "SELECT ClaimSeriesLhio FROM MEDICARE.tbMedElectronicClaims WHERE IdNum IS NULL "
        "ORDER BY ClaimSeriesLhio LIMIT 1");
    ASSERT_NE(other, "<none>");
    testsupport::WindowStandIns windows;
    QList<eclaims::SupportingDocumentsInput> opened;
    // Replaces the supporting-documents window: the function runs when the button opens it, keeps
    // the input it was given and plays the user's upload.
    windows.add(eclaims::SupportingDocumentsWindow,
                [&](const eclaims::SupportingDocumentsInput& in) {
                    opened << in;
                    // The user uploads one document there.
                    conn->Execute(
                        "INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, DocumentCode, "
                        "DocumentUrl, IsRequired, RawFileName, FileType) VALUES (?, 'POR', "
                        "'http://s/other', 1, 'RAW-OTHER', 'PDF')",
                        {in.idNum});
                    return QVariantMap{};
                });
    W& w = load("", other);
    // load() passed an empty admission, so this value was filled in by Load() from the claim
    // series.
    EXPECT_EQ(w.idNum, other);
    ASSERT_TRUE(w.cmdAction[W::kAddDocuments]->isVisibleTo(&w));
    EXPECT_EQ(w.grdRequirements->Rows(), 2);
    w.cmdAction[W::kAddDocuments]->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].idNum, other);
    EXPECT_EQ(opened[0].HospNum, other);
    EXPECT_TRUE(opened[0].FromOtherProvider);
    // The test does not call Load() again, so the window itself must refresh the list after the
    // other window returns.
    EXPECT_EQ(w.grdRequirements->TextMatrix(1, 2), "http://s/other");

    QDir().mkpath(eclaims::modLocalDBData::DumpFolder());
    // The copy's name is the raw file name plus the type in lower case: RAW-OTHER and PDF give
    // RAW-OTHER.pdf.
    const QString copy = eclaims::modLocalDBData::DumpFolder() + "/RAW-OTHER.pdf";
    testsupport::writeFile(copy, "pdf");
    w.cmdAction[W::kSubmit]->click();
    // Argument 3 is the claim series. value() gives an empty text when it is absent, so a submit
    // that sent nothing fails here instead of reading out of range.
    EXPECT_EQ(texts(gateway->argsOf("AddRequiredDocument")).value(3), other);
    EXPECT_EQ(
        scalar("SELECT Description FROM MEDICARE.tbMedEClaimsUserLogs"),
        "patIdNum: " + other + " " +
            R"(<DOCUMENTS><DOCUMENT pDocumentType="POR" pDocumentURL="http://s/other"/></DOCUMENTS>)");
    EXPECT_EQ(unsubmitted(other), 0);
    // After a success the local copy of a sent document is removed from the Dump folder.
    EXPECT_FALSE(QFile::exists(copy));
}

TEST(RequiredDocumentRules, MissingCodesAndTheDocumentsAFragmentNames) {
    auto row = [](const char* code) {
        eclaims::SupportingDocumentRecord r;
        r.DocumentCode = code;
        return r;
    };
    // Two rows for one code, in different case, neither add an entry nor disturb the numbering:
    // POR is found, MBC becomes [1] and CAE [2].
    EXPECT_EQ(eclaims::MissingRefileDocuments({row("POR"), row("por")}, {"POR", "MBC", "CAE"}),
              "[1] MBC\r\n[2] CAE\r\n");
    // Nothing missing gives an empty text, without any numbering.
    EXPECT_EQ(eclaims::MissingRefileDocuments({}, {}), "");
    EXPECT_EQ(eclaims::MissingRefileDocuments({row("POR")}, {"POR"}), "");

    // The documents come back in the order of the fragment, so index 1 is the second element, with
    // its code and URL read from the attributes.
    const auto sent = eclaims::DocumentsOfFragment(
        R"(<DOCUMENTS><DOCUMENT pDocumentType="POR" pDocumentURL="http://a"/>)"
        R"(<DOCUMENT pDocumentType="MBC" pDocumentURL="http://b"/></DOCUMENTS>)");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1].DocumentCode, "MBC");
    EXPECT_EQ(sent[1].DocumentUrl, "http://b");
    // An empty fragment names no documents and gives an empty list.
    EXPECT_TRUE(eclaims::DocumentsOfFragment("").isEmpty());
}

}  // namespace
