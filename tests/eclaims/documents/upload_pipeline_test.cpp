// The upload of supporting documents over the sample hospital with a stand-in encryptor and
// storage: the size limit and the split, the series numbers and Dump copies, encryption, the
// code checks, the storage's answers, the patient files, matched folders and the auto-uploads.

#include "eclaims/documents/upload_fixture.h"
#include "eclaims/webservice/claim_document_builder.h"

namespace {

using eclaims::SupportingDocumentUpload;
using eclaims::UploadRoad;
using eclaims::UploadSource;
using platform::ui::Answer;
using platform::ui::Icon;
using testsupport::texts;

using Upload = testsupport::UploadFixture;

TEST_F(Upload, ASplitIntoThreePartsUploadsThreeNumberedEncryptedCopiesWithTheirCounters) {
    const QString source = sized("scan.pdf", 5'000'001);
    splitInto = {"scan_part1of3.pdf", "scan_part2of3.pdf", "scan_part3of3.pdf"};
    ui().queueAnswer(Answer::Yes);
    SupportingDocumentUpload up(UploadRoad::DialogFile, target(), display());
    EXPECT_TRUE(up.Run({{source, "SOA", ""}}));

    // The size is asserted before the first message is read, since indexing an empty list would
    // abort the test program. The exact count follows later and prints the last text, so an
    // unexpected extra message shows up in the failure.
    ASSERT_GE(ui().shown().size(), 1);
    EXPECT_EQ(ui().shown()[0].text,
              "The selected file (SOA) exceeds the storage limitation of 2mb per file.\r\n"
              "Do you want to split it automatically?");
    EXPECT_EQ(ui().shown()[0].title, "Pdf Auto Split");
    EXPECT_EQ(ui().shown()[0].icon, Icon::Information);
    EXPECT_EQ(ui().shown().size(), 1) << ui().last().text;
    // The split is given the source's full path, the folder that holds it, and the limit in
    // megabytes, the same 2 that the question quotes.
    const QVariantList split = storage->argsOf("SplitPdf");
    EXPECT_EQ(split.value(0).toString(), source);
    EXPECT_EQ(split.value(1).toString(), QFileInfo(source).absolutePath());
    EXPECT_EQ(split.value(2).toInt(), 2);

    QStringList expected, expectedRecords;
    // Part n draws series number n, and the copy's name and the storage's link both carry it: for
    // n = 2 the record ends in files/2, the name with series 2, PDF and 0. Building the lists in
    // part order also pins the order of the uploads. The closing 0 goes with target(); the test of
    // refused answers passes target(true) and expects 1.
    for (int n = 1; n <= 3; ++n) {
        expected << dump(base("SOA", n) + ".PDF.enc");
        expectedRecords << QString("SOA|http://127.0.0.1:9/storage/files/%1|%2|PDF|0")
                               .arg(n)
                               .arg(base("SOA", n));
        // Each copy holds its own part.
        EXPECT_EQ(testsupport::readFile(dump(base("SOA", n) + ".PDF")),
                  QString("%PDF part scan_part%1of3.pdf").arg(n).toUtf8());
    }
    EXPECT_EQ(uploadedPaths(), expected);
    EXPECT_EQ(records(), expectedRecords);
    EXPECT_EQ(seriesRows(), 3);
    EXPECT_EQ(logRows(), 3);
    // Only the first logged part is read. Its description ends in a blank, which belongs to the
    // expected text.
    EXPECT_EQ(scalar("SELECT Action || '|' || Description FROM MEDICARE.tbMedEClaimsUserLogs "
                     "ORDER BY rowid LIMIT 1"),
              "UPLOAD-SUPPORTING-DOCUMENT|patIdNum: " + idNum + " DocumentCode SOA RawFileName " +
                  base("SOA", 1) + " ");
    // The first four arguments are skipped, leaving the code, an empty text, the patient's id and
    // the type. The type stays PDF although the file sent ends in .enc.
    EXPECT_EQ(texts(storage->argsOf("UploadEncryptedFile")).mid(4),
              (QStringList{"SOA", "", idNum, "PDF"}));
    // One full cycle of the middle part. Both lists are joined by line breaks so that a plain
    // substring search proves these six events follow one another with nothing in between.
    const QStringList part2 = {"status UPLOADING...", "wait", "counter (2/3)", "stored", "done",
                               "status PROCESSING..."};
    EXPECT_TRUE(events.join('\n').contains(part2.join('\n'))) << events.join('\n');
    // The split announces itself before any part is handled, and the run ends by blanking the
    // counter, so (3/3) does not stay on display.
    EXPECT_EQ(events.first(), "status PDF SPLIT IN-PROGRESS..");
    EXPECT_EQ(events.last(), "counter ");
}

// Every row runs two sources, a big one and a small one. The limit itself, 2,000,000 bytes, still
// passes without a question; one byte more asks on the dialog and patient-file roads.
TEST_F(Upload, OnlyAFileAboveTheLimitAsksAndARefusalEndsTheWholeAction) {
    const struct {
        UploadRoad road;
        qint64 bytes;
        Answer answer;
        // The number of uploads covers both sources, so 0 proves that the small file behind a
        // refused one was not tried either.
        int questions, uploads;
    } cases[] = {
        {UploadRoad::DialogFile, 2'000'000, Answer::Yes, 0, 2},
        {UploadRoad::DialogFile, 2'000'001, Answer::No, 1, 0},
        {UploadRoad::PatientFile, 2'000'001, Answer::No, 1, 0},
        // A matched folder's file is split without a question (into one part here).
        {UploadRoad::MatchedFolder, 2'000'001, Answer::No, 0, 2},
    };
    // A single part keeps the sums simple: the matched folder's big file gives one upload and the
    // small file another, which makes the expected 2.
    splitInto = {"big_part1of1.pdf"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        // Messages and recorded calls are emptied so that each row counts only its own.
        ui().clear();
        storage->calls.clear();
        // The No in the matched-folder row is never queued, because no question is due there; one
        // that did appear would break the expected count of 0.
        if (c.questions) ui().queueAnswer(c.answer);
        const QString file = sized("big.pdf", c.bytes), next = sized("small.pdf", 10);
        SupportingDocumentUpload(c.road, target(), display())
            .Run({{file, "LAB", ""}, {next, "LAB", ""}});
        EXPECT_EQ(ui().shown().size(), c.questions);
        EXPECT_EQ(uploadedPaths().size(), c.uploads);
    }
}

// The failure comes at the encryption of the first part, after its number was drawn and its copy
// made. Two further candidates are waiting, part 2 and b.pdf, and neither may be started.
TEST_F(Upload, AMissingCertificateStopsAfterTheFirstCopyAndTriesNothingLater) {
    pdf->answer("Encrypt", "cannot find the indicated public key file!");
    splitInto = {"a_part1of2.pdf", "a_part2of2.pdf"};
    const QString big = sized("a.pdf", 2'500'000), other = sized("b.pdf", 10);
    EXPECT_FALSE(SupportingDocumentUpload(UploadRoad::MatchedFolder, target(), display())
                     .Run({{big, "LAB", ""}, {other, "SOA", ""}}));
    ASSERT_EQ(ui().shown().size(), 1);
    // The encryptor's answer is shown in capitals, not as it came.
    EXPECT_EQ(ui().last().text, "CANNOT FIND THE INDICATED PUBLIC KEY FILE!");
    EXPECT_EQ(ui().last().icon, Icon::Information);
    EXPECT_EQ(ui().last().title, platform::ui::applicationTitle());
    // One series row and the unencrypted copy remain, since numbering and copying come before
    // encryption. A second row would mean that part 2 or b.pdf had been started.
    EXPECT_EQ(seriesRows(), 1);
    EXPECT_TRUE(QFile::exists(dump(base("LAB", 1) + ".PDF")));
    EXPECT_TRUE(uploadedPaths().isEmpty());
    EXPECT_EQ(pdf->members().count("Encrypt"), 1);
    EXPECT_EQ(events.last(), "status PROCESSING...");  // the frame is hidden again
    EXPECT_TRUE(records().isEmpty());
}

// The transmission and verification checks apply to the XML of CF4 and CF5 when the claim is due
// and has a series; a PDF with a series passes unchecked. A due CF4 without a series goes up
// plain, while one that is not due is encrypted even without a series.
TEST_F(Upload, CodeChecksStopUntransmittedOrUnverifiedXmlAndDecideTheEncryption) {
    // Leaves the patient without any verification, which the row "XML unverified" relies on once
    // its switch is on.
    conn->Execute("DELETE FROM MEDICARE.tbMedEClaimsDataVerification WHERE IdNum = ?", {idNum});
    const struct {
        const char* what;
        const char* code;
        const char* file;
        bool transmitted, verificationSwitch, hasSeries, cf4Due;
        const char* message;  // "" when uploaded
        // Concerns the first source only, and is not read for rows with a message, because the
        // loop moves on before that check.
        bool encrypted;
    } cases[] = {
        {"xml not transmitted", "CF4", "cf4.xml", false, false, true, true,
         "Patient is not yet transmitted!", false},
        {"XML unverified", "CF4", "cf4.XML", true, true, true, true, "CF4 data not verified!",
         false},
        {"CF5 xml not transmitted", "CF5", "cf5.xml", false, false, true, true,
         "Patient is not yet transmitted!", false},
        {"PDF with series", "CF4", "cf4.pdf", false, true, true, true, "", true},
        {"PDF without series", "CF4", "cf4.pdf", true, false, false, true, "", false},
        {"xml without series", "CF4", "cf4.xml", true, false, false, true, "", false},
        {"not due: no check", "CF4", "cf4.xml", false, true, false, false, "", true},
        {"other code", "SOA", "soa.xml", false, true, false, true, "", true},
    };
    // Turned on once for all rows; the loop resets only the CF4 verification switch.
    turnOn(eclaims::Cf5Switch);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Series rows saved for an earlier case would otherwise still be there for the rows that
        // need a patient without one.
        conn->Execute("DELETE FROM MEDICARE.tbMedEClaimsCF4XmlSeries WHERE IdNum = ?", {idNum});
        conn->Execute("DELETE FROM MEDICARE.tbMedEClaimsCF5XmlSeries WHERE IdNum = ?", {idNum});
        if (c.hasSeries) {
            eclaims::modLocalDBData::SaveCf4XmlSeries(idNum);
            eclaims::modLocalDBData::SaveCf5XmlSeries(idNum);
        }
        // An empty QVariant writes NULL, and a patient without a TransDate counts as not
        // transmitted.
        conn->Execute("UPDATE MEDICARE.tbMedPatient SET TransDate = ? WHERE IdNum = ?",
                      {c.transmitted ? QVariant("2026-01-05") : QVariant(), idNum});
        conn->Execute("DELETE FROM MEDICARE.tbMedEClaimsProgramSettings WHERE Id = ?",
                      {QString(eclaims::Cf4VerificationSwitch)});
        if (c.verificationSwitch) turnOn(eclaims::Cf4VerificationSwitch);
        // The settings table was changed directly above, so the switches are read again before the
        // upload looks at them.
        reloadSwitches();
        ui().clear();
        storage->calls.clear();
        pdf->calls.clear();
        eclaims::UploadTarget t = target();
        t.Cf4Due = c.cf4Due;
        const QString file = sized(c.file, 10), next = sized("next.pdf", 10);
        const bool ran = SupportingDocumentUpload(UploadRoad::DialogFile, t, display())
                             .Run({{file, c.code, ""}, {next, "LAB", ""}});
        // Looks at the first character: an empty text means the source has to go up.
        if (*c.message) {
            EXPECT_FALSE(ran);
            ASSERT_EQ(ui().shown().size(), 1);
            EXPECT_EQ(ui().last().text, c.message);
            EXPECT_TRUE(uploadedPaths().isEmpty());  // later sources not tried
            continue;
        }
        EXPECT_TRUE(ran);
        EXPECT_FALSE(ui().anyShown()) << ui().last().text;
        // Asserted, not just expected, because both positions are read next.
        ASSERT_EQ(uploadedPaths().size(), 2);
        EXPECT_EQ(uploadedPaths()[0].endsWith(".enc"), c.encrypted) << uploadedPaths()[0];
        // The second source is encrypted in each of these rows, so the count is 2 when the first
        // one is too and 1 when it went up plain.
        EXPECT_EQ(pdf->members().count("Encrypt"), c.encrypted ? 2 : 1);
        // The next source of another code is encrypted whatever the first one was.
        EXPECT_TRUE(uploadedPaths()[1].endsWith(".PDF.enc"));
    }
}

// Unlike a missing certificate, a refusal by the storage does not end the action: all four sources
// are sent and Run still returns true.
TEST_F(Upload, RefusedAnswersRecordNothingAndTheNextPartIsStillTried) {
    // One kind of answer for each upload. The first is a code that is shown as "Invalid document",
    // the second is shown word for word, the empty third brings no message, and only the fourth, a
    // link, counts as stored.
    uploadAnswer = [](int n) -> QString {
        switch (n) {
            case 1:
                return "G01_1_4_00006";
            case 2:
                return "Proxy says no";
            case 3:
                return "";
            default:
                return "http://127.0.0.1:9/storage/files/ok";
        }
    };
    QList<UploadSource> sources;
    for (const char* f : {"1.pdf", "2.pdf", "3.pdf", "4.pdf"})
        sources.append({sized(f, 10), "LAB", ""});
    EXPECT_TRUE(
        SupportingDocumentUpload(UploadRoad::DialogFile, target(true), display()).Run(sources));
    ASSERT_EQ(ui().shown().size(), 2);
    EXPECT_EQ(ui().shown()[0].text, "Invalid document");
    EXPECT_EQ(ui().shown()[1].text, "Proxy says no");
    EXPECT_TRUE(events.contains("answer Proxy says no"));
    // The error file holds just the second answer, in quotes and closed by a line break; the code
    // from the first upload is not written there.
    EXPECT_EQ(testsupport::readFile(eclaims::StorageErrorFilePath()), "\"Proxy says no\"\r\n");
    EXPECT_EQ(records(),
              QStringList{"LAB|http://127.0.0.1:9/storage/files/ok|" + base("LAB", 4) + "|PDF|1"});
    EXPECT_EQ(logRows(), 1);
    EXPECT_EQ(seriesRows(), 4);  // used up by the refused ones too
}

TEST_F(Upload, StoredCopiesGoIntoThePatientFilesExceptThePickersOwnFile) {
    turnOn(eclaims::DocumentDumpSwitch);
    const QString file = sized("lab.pdf", 10);
    const auto stored = [&] {
        return rows(
            "SELECT FileName || '|' || DocType || '|' || IDNum FROM "
            "Patient_Files.tbPatientEClaimsDocs WHERE HospNum = ? ORDER BY rowid",
            {hospNum});
    };
    // Taken before the upload, so that rows already in the sample hospital do not disturb the
    // comparison.
    const QStringList before = stored();
    SupportingDocumentUpload(UploadRoad::DialogFile, target(), display()).Run({{file, "LAB", ""}});
    EXPECT_EQ(stored(), before + QStringList{base("LAB", 1) + ".PDF|PHIC Docs|" + idNum});
    // The same file by the picker's road: the second record shows that it was uploaded, while the
    // patient files have grown by one row only, the one from the dialog road.
    SupportingDocumentUpload(UploadRoad::PatientFile, target(), display())
        .Run({{file, "LAB", "LABRESULT"}});
    EXPECT_EQ(records().size(), 2);
    EXPECT_EQ(stored().size(), before.size() + 1);
}

TEST_F(Upload, AMatchedFolderTakesEachListedCodesFileUnderThatEntrysOwnCode) {
    const QString folder = scratch("matched");
    for (const char* f : {"CF4.PDF", "soa.pdf", "NONE.pdf", "LABR.pdf", "OTHER.pdf", "XRAY.txt"})
        testsupport::writeFile(QDir(folder).filePath(f), testsupport::pdfBytes());
    // Ids that are not the positions, and a code longer than three characters.
    const QList<eclaims::DocumentType> types = {{0, "NONE", "- SELECT -"},
                                                {7, "SOA", "STATEMENT"},
                                                {3, "LABR", "LABORATORY RESULT"},
                                                {9, "XRAY", "X-RAY"},
                                                {1, "CF4", "CF4"}};
    // The result follows the order of the types, not of the folder. Names match regardless of
    // case, as soa.pdf and CF4.PDF show. NONE.pdf is left out although it exists and is listed,
    // OTHER.pdf has no entry, and XRAY.txt is no PDF.
    EXPECT_EQ(eclaims::MatchedDocumentSources(folder, types),
              (QList<UploadSource>{{QDir(folder).filePath("soa.pdf"), "SOA", ""},
                                   {QDir(folder).filePath("LABR.pdf"), "LABR", ""},
                                   {QDir(folder).filePath("CF4.PDF"), "CF4", ""}}));
    EXPECT_TRUE(eclaims::MatchedDocumentSources(scratch("nothing"), types).isEmpty());

    EXPECT_TRUE(SupportingDocumentUpload(UploadRoad::MatchedFolder, target(), display())
                    .Run(eclaims::MatchedDocumentSources(folder, types)));
    // The code is the first field of a record, so this shows that the run kept the order of its
    // sources.
    QStringList codes;
    for (const QString& r : records()) codes << r.section('|', 0, 0);
    EXPECT_EQ(codes, (QStringList{"SOA", "LABR", "CF4"}));
}

TEST_F(Upload, AClaimSeriesWithoutAdmissionDateNamesItsCopyWithTheZeroDate) {
    eclaims::UploadTarget t = target();
    t.idNum = "CS-2026-000123";  // a returned claim's series number
    EXPECT_TRUE(SupportingDocumentUpload(UploadRoad::DialogFile, t, display())
                    .Run({{sized("rth.pdf", 10), "POR", ""}}));
    // The name is made of hospital, id, date, code and series. Without an admission date the date
    // part becomes 30 December 1899, and the upload goes on regardless.
    EXPECT_EQ(uploadedPaths(), QStringList{dump("H9;CS-2026-000123;18991230;POR;1.PDF.enc")});
}

TEST_F(Upload, AFileThatCannotBeCopiedIsReportedAndEndsTheAction) {
    // A document that is no PDF (a PDF is refused before it is numbered when it is missing).
    const QString vanished = scratch("gone/charges.xlsx");
    // The good file behind the missing one is not tried, which the empty list of uploads below
    // confirms.
    EXPECT_FALSE(SupportingDocumentUpload(UploadRoad::DialogFile, target(), display())
                     .Run({{vanished, "ITX", ""}, {sized("next.pdf", 10), "LAB", ""}}));
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().icon, Icon::Critical);
    EXPECT_TRUE(ui().last().text.contains("charges.xlsx")) << ui().last().text;
    EXPECT_TRUE(uploadedPaths().isEmpty());
    EXPECT_EQ(events.last(), "status PROCESSING...");
}

// Codes are compared with their case, so "cf4" gets the PDF filter, as does a code without a
// filter of its own.
TEST_F(Upload, TheOpenFileDialogFilterFollowsTheCode) {
    for (const char* c : {"CF4", "ESA", "CF5"})
        EXPECT_EQ(eclaims::DocumentFileFilter(c), "Xml Files (*.xml)");
    EXPECT_EQ(eclaims::DocumentFileFilter("ITX"), "Excel Files (*.xls *.xlsx *.csv)");
    for (const char* c : {"SOA", "NONE", "cf4"})
        EXPECT_EQ(eclaims::DocumentFileFilter(c), "Pdf Files (*.pdf)");
}

// ---- auto-upload ------------------------------------------------------------------------------

struct BuilderLog {
    // Kept outside the builder because the factory makes a new builder on each request; calls
    // gathers what all of them were asked, in order.
    QStringList calls;
    // Set to false to make a generation report failure.
    bool succeed = true;
    // Where the builder writes its document and what filePath() returns; a test sets it before
    // generating.
    QString file;
};
// Stands in for the real generator: it notes each request in the shared log, writes a tiny
// document and reports success as the log dictates.
class GeneratingBuilder : public eclaims::IClaimDocumentBuilder {
  public:
    // Keeps a reference, so the log has to outlive every builder made over it.
    explicit GeneratingBuilder(BuilderLog& log) : log_(log) {}
    void setIsXmlForPreview(bool p) override { log_.calls << QString("preview=%1").arg(p); }
    void setCustomFilename(const QString& n) override { log_.calls << "name=" + n; }
    QString GenerateEClaimsXmlByClaim(const QString&) override { return {}; }
    QString GenerateCf4Xml(const QString& id, const QString& type) override {
        return generate("Cf4", id, type);
    }
    QString GenerateESOAXml(const QString& id, const QString& type) override {
        return generate("ESOA", id, type);
    }
    QString GenerateCF5Xml(const QString& id, const QString& type) override {
        return generate("CF5", id, type);
    }
    // Each success query answers only for the kind generated last. A caller that generates a CF5
    // and then asks about the CF4 gets false, as does one that asks before generating.
    bool IsCf4Success() const override { return kind_ == "Cf4" && log_.succeed; }
    bool isESOASuccess() const override { return kind_ == "ESOA" && log_.succeed; }
    bool isCF5Success() const override { return kind_ == "CF5" && log_.succeed; }
    QString filePath() const override { return log_.file; }

  private:
    QString generate(const QString& kind, const QString& id, const QString& type) {
        kind_ = kind;
        log_.calls << kind + " " + id + " " + type;
        // Written even when succeed is false, so a failed run is stopped by the success flag and
        // not by a missing file.
        testsupport::writeFile(log_.file, "<DOC/>");
        return "<DOC/>";
    }
    BuilderLog& log_;
    QString kind_;
};

TEST_F(Upload, AutoUploadGuardsThenGeneratesOnceNumberedAndUploadsEncrypted) {
    BuilderLog log;
    log.file = scratch("docs/300571_AUTO_CF4.xml");
    // Each request for a builder gets a fresh one over the same log, so calls add up across runs
    // until they are cleared.
    eclaims::ScopedClaimDocumentBuilder builder(
        [&log] { return std::make_unique<GeneratingBuilder>(log); });
    conn->Execute("DELETE FROM MEDICARE.tbMedEClaimsDataVerification WHERE IdNum = ?", {idNum});

    // Not transmitted: nothing generated.
    conn->Execute("UPDATE MEDICARE.tbMedPatient SET TransDate = NULL WHERE IdNum = ?", {idNum});
    EXPECT_FALSE(
        SupportingDocumentUpload(UploadRoad::AutoUpload, target(), display()).AutoUpload("CF4"));
    EXPECT_EQ(ui().last().text, "Patient is not yet transmitted!");
    conn->Execute("UPDATE MEDICARE.tbMedPatient SET TransDate = '2026-01-05' WHERE IdNum = ?",
                  {idNum});
    // The patient is transmitted by now, so only the missing verification can stop the ESA.
    turnOn(eclaims::EsoaVerificationSwitch);
    EXPECT_FALSE(
        SupportingDocumentUpload(UploadRoad::AutoUpload, target(), display()).AutoUpload("ESA"));
    EXPECT_EQ(ui().last().text, "ESOA data not verified!");
    // Covers both guards: neither the CF4 nor the ESA run got as far as the builder.
    EXPECT_TRUE(log.calls.isEmpty());

    // A failed generation: the series stays, nothing is uploaded.
    ui().clear();
    log.succeed = false;
    EXPECT_FALSE(
        SupportingDocumentUpload(UploadRoad::AutoUpload, target(), display()).AutoUpload("CF4"));
    // The series is saved before the generation and survives its failure. The next run finds it
    // and adds no second row.
    EXPECT_EQ(count("MEDICARE.tbMedEClaimsCF4XmlSeries", "IdNum = ?", {idNum}), 1);
    EXPECT_TRUE(uploadedPaths().isEmpty());
    // The preview flag and the custom name are set before the generation. A true flag is logged as
    // 1.
    EXPECT_EQ(log.calls, (QStringList{"preview=1", "name=AUTO", "Cf4 " + idNum + " CF4"}));

    log.succeed = true;
    log.calls.clear();
    // Emptied so that the first two events checked below belong to this run.
    events.clear();
    EXPECT_TRUE(
        SupportingDocumentUpload(UploadRoad::AutoUpload, target(), display()).AutoUpload("CF4"));
    EXPECT_EQ(count("MEDICARE.tbMedEClaimsCF4XmlSeries", "IdNum = ?", {idNum}), 1);  // once
    EXPECT_EQ(uploadedPaths(), QStringList{dump(base("CF4", 1) + ".XML.enc")});
    EXPECT_EQ(records(),
              QStringList{"CF4|http://127.0.0.1:9/storage/files/1|" + base("CF4", 1) + "|XML|0"});
    EXPECT_EQ(events.mid(0, 2), (QStringList{"wait", "done"}));  // around the generation
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;

    // The CF5 has no verification; its generation is asked for with its own type.
    log.calls.clear();
    log.file = scratch("docs/CF5_AUTO.xml");
    EXPECT_TRUE(
        SupportingDocumentUpload(UploadRoad::AutoUpload, target(), display()).AutoUpload("CF5"));
    // Only the last call is compared, as the settings made before it are covered by the CF4 run.
    EXPECT_EQ(log.calls.last(), "CF5 " + idNum + " CF5");
    EXPECT_EQ(count("MEDICARE.tbMedEClaimsCF5XmlSeries", "IdNum = ?", {idNum}), 1);
}

}  // namespace
