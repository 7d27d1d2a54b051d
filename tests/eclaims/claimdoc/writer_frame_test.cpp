// The claim document writer's frame: which main procedure it calls with what, the header, one
// CLAIM per main row, the preview file and the file the gateway writes, and its failures.

#include <QFile>
#include <QFileInfo>

#include "eclaims/claimdoc/writer_fixture.h"
#include "eclaims/common/clsProgramSettings.h"

namespace {

using platform::ui::Icon;
using platform::xml::Document;
using testsupport::ClaimRow;

// Adds nothing to WriterFixture beyond a suite name of its own. The fixture stops the clock at 9
// March 2026, 10:30, and that day gives the 03092026 in the file names expected below.
struct WriterFrame : testsupport::WriterFixture {};

TEST_F(WriterFrame, ThreeRowsGiveThreeClaimsInOrderUnderTheHeaderOfTheFirstRow) {
    // The second row carries another XMLNum and TotalClaims, so a header read from any row but the
    // first would show up. The third row mixes blanks, lower case, NULL and empty text to exercise
    // the cleaning of the CLAIM attributes.
    useMainRows({claimRow("1001").set("XMLNum", "260007").set("TotalClaims", "5"),
                 claimRow("1002").set("XMLNum", "999999").set("TotalClaims", "9"),
                 claimRow("1003")
                     .set("ClaimNumber", "  clm-1003 ")
                     .set("trackingNumber", QVariant())
                     .set("PhilhealthClaimType", "")
                     .set("PatientType", " o")
                     .set("IsEmergency", "y")});
    const QString text = generate("260007", "", false);
    ASSERT_FALSE(text.isEmpty()) << ui().last().text;
    EXPECT_FALSE(text.startsWith("<?xml"));
    // The text is trimmed first, so a line break at its very end would be accepted; one between
    // elements would not.
    EXPECT_FALSE(text.trimmed().contains('\n'));  // one line

    const Document doc = Document::parse(text);
    const auto root = doc.root();
    EXPECT_EQ(root.name(), "eCLAIMS");
    EXPECT_EQ(root.attributeNames(),
              (QStringList{"pUserName", "pUserPassword", "pHospitalCode", "pHospitalEmail"}));
    EXPECT_EQ(root.attribute("pUserName"), "WS_USER");
    EXPECT_EQ(root.attribute("pUserPassword"), "ws secret");
    EXPECT_EQ(root.attribute("pHospitalCode"), "300571");
    EXPECT_EQ(root.attribute("pHospitalEmail"), "Claims@Hospital.Test ");  // as held

    const auto transmittals = root.children();
    // The size is asserted, not just expected, because the lines after it index into the list; the
    // same holds for the claims further down.
    ASSERT_EQ(transmittals.size(), 1u);
    EXPECT_EQ(transmittals[0].name(), "eTRANSMITTAL");
    EXPECT_EQ(transmittals[0].attributeNames(),
              (QStringList{"pHospitalTransmittalNo", "pTotalClaims"}));
    // The hospital code from the credentials, 300571, is put directly in front of the number
    // 260007, with no separator.
    EXPECT_EQ(transmittals[0].attribute("pHospitalTransmittalNo"), "300571260007");
    EXPECT_EQ(transmittals[0].attribute("pTotalClaims"), "5");  // the column, not a count

    const auto claims = transmittals[0].children();
    ASSERT_EQ(claims.size(), 3u);
    QStringList numbers;
    for (const auto& c : claims) {
        EXPECT_EQ(c.name(), "CLAIM");
        EXPECT_EQ(c.attributeNames(),
                  (QStringList{"pClaimNumber", "pTrackingNumber", "pPhilhealthClaimType",
                               "pPatientType", "pIsEmergency"}));
        numbers << c.attribute("pClaimNumber");
    }
    EXPECT_EQ(numbers, (QStringList{"CLM-1001", "CLM-1002", "CLM-1003"}));
    // NULL and empty columns still give their attributes; values trimmed and upper-cased.
    EXPECT_EQ(claims[2].attribute("pTrackingNumber"), "");
    EXPECT_EQ(claims[2].attribute("pPhilhealthClaimType"), "");
    EXPECT_EQ(claims[2].attribute("pPatientType"), "O");
    EXPECT_EQ(claims[2].attribute("pIsEmergency"), "Y");
    EXPECT_FALSE(ui().anyShown());
    // Empty attributes must still satisfy the DTD, which is why the row with NULL and empty
    // columns is part of the validated document.
    const auto valid = platform::xml::validateAgainstDtd(
        doc, testsupport::sourcePath("resources/dtd/eClaims.dtd"));
    EXPECT_TRUE(valid.valid) << valid.joined().toStdString();
}

TEST_F(WriterFrame, ATransmittalNumberMeansABatchWhateverTheAdmissionNumberSays) {
    // The transmittal number alone picks the procedure: if it is filled, the batch procedure gets
    // it and the member type as text, and the admission number is not passed. Otherwise the claim
    // procedure gets just the admission number, so the member type 7 of the third case appears
    // nowhere in its parameters.
    useMainRows({claimRow("1001")});
    struct Case {
        const char* what;
        QString transmittal, idNum;
        qint16 memberType;
        bool standAlone;
        const char* procedure;
        platform::db::Params params;
    } cases[] = {
        {"batch", "260001", "", 5, false, "medicrep_patientxml", {"260001", "5"}},
        {"both keys", "260001", "1001", 0, false, "medicrep_patientxml", {"260001", "0"}},
        {"claim", "", "1001", 7, false, "medicrep_individualxml", {"1001"}},
        {"batch, stand-alone",
         "260002",
         "",
         2,
         true,
         "medicrep_patientxml_standalone",
         {"260002", "2"}},
        {"claim, stand-alone", "", "1001", 0, true, "medicrep_individualxml_standalone", {"1001"}},
    };
    for (const Case& c : cases) {
        // Nothing in the loop turns the switch off again, so the stand-alone cases have to stay at
        // the end of the table.
        if (c.standAlone) turnOn(eclaims::StandAloneSwitch);
        // The map is keyed by procedure name and would keep the calls of earlier cases. Once it is
        // cleared, one key shows that a single procedure was used, and a list of one parameter set
        // shows that it was called once.
        mainCalls.clear();
        EXPECT_FALSE(generate(c.transmittal, c.idNum, true, c.memberType).isEmpty()) << c.what;
        ASSERT_EQ(mainCalls.size(), 1) << c.what;
        EXPECT_EQ(mainCalls.firstKey(), c.procedure) << c.what;
        EXPECT_EQ(mainCalls.first(), (QList<platform::db::Params>{c.params})) << c.what;
    }
}

TEST_F(WriterFrame, APreviewIsSavedInTheDocumentsFolderUnderTheKeyAndTheDayWithoutThePassword) {
    // The Ñ lies outside ASCII, so the byte check below can tell UTF-8, where it takes the two
    // bytes C3 91, from a single-byte encoding.
    useMainRows({claimRow("1001").set("ClaimNumber", "NIÑO-1001")});
    const QString text = generate("", "1001", true);
    ASSERT_FALSE(text.isEmpty());
    // The name is the key followed by the day as month, day and year: 1001 and 03092026 give
    // 100103092026.xml.
    const QString path = QDir(documents()).filePath("100103092026.xml");
    EXPECT_EQ(lastPath, path);
    ASSERT_TRUE(QFileInfo::exists(path));
    // A preview is saved by the writer itself; the gateway is asked for a file only when the text
    // is meant for upload.
    EXPECT_TRUE(gatewayFiles().isEmpty());

    // The file is the document, in UTF-8, with the password left empty as in the text.
    const Document saved = Document::parse(testsupport::readFile(path));
    EXPECT_EQ(saved.value("/eCLAIMS/@pUserPassword"), "");
    // The attribute must stay in place with an empty value, so its presence is checked apart from
    // its value.
    EXPECT_TRUE(saved.root().hasAttribute("pUserPassword"));
    EXPECT_EQ(saved.value("//CLAIM/@pClaimNumber"), "NIÑO-1001");
    EXPECT_TRUE(testsupport::readFile(path).contains("NI\xC3\x91O-1001"));
    EXPECT_EQ(Document::parse(text).value("/eCLAIMS/@pUserPassword"), "");

    // A second generation of the same key on the same day replaces the file.
    useMainRows({claimRow("1001").set("ClaimNumber", "SECOND")});
    ASSERT_FALSE(generate("", "1001", true).isEmpty());
    EXPECT_EQ(lastPath, path);
    EXPECT_EQ(Document::parse(testsupport::readFile(path)).value("//CLAIM/@pClaimNumber"),
              "SECOND");

    // A key that is no file name stays in the documents folder.
    ASSERT_FALSE(generate("", "../1001/x", true).isEmpty());
    EXPECT_EQ(QFileInfo(lastPath).absolutePath(), QFileInfo(documents()).absoluteFilePath());
    EXPECT_TRUE(QFileInfo::exists(lastPath));

    // A batch is named by its transmittal number.
    ASSERT_FALSE(generate("260001", "1001", true).isEmpty());
    EXPECT_EQ(lastPath, QDir(documents()).filePath("26000103092026.xml"));
}

TEST_F(WriterFrame, TheUploadedTextKeepsThePasswordButTheFileTheGatewayWritesDoesNot) {
    useMainRows({claimRow("1001")});
    const QString text = generate("", "1001", false);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(Document::parse(text).value("/eCLAIMS/@pUserPassword"), "ws secret");

    const auto files = gatewayFiles();
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].first, QDir(documents()).filePath("100103092026.xml"));
    EXPECT_EQ(lastPath, files[0].first);
    EXPECT_FALSE(files[0].second.contains("ws secret"));
    const Document written = Document::parse(files[0].second);
    EXPECT_TRUE(written.root().hasAttribute("pUserPassword"));
    EXPECT_EQ(written.value("/eCLAIMS/@pUserPassword"), "");
    // Apart from the password the file is the text.
    QString withPassword = files[0].second;
    // This depends on the empty attribute being written with double quotes. Putting the password
    // back and comparing whole strings proves that nothing else differs, not even spacing.
    withPassword.replace("pUserPassword=\"\"", "pUserPassword=\"ws secret\"");
    EXPECT_EQ(withPassword, text);
    // The writer saves nothing itself.
    EXPECT_FALSE(QFileInfo::exists(files[0].first));
}

TEST_F(WriterFrame, AFailingGatewayFileWriterIsShownAndTheTextStillReturned) {
    useMainRows({claimRow("1001")});
    // The document is already built when the gateway is asked to write it, so a failure there
    // costs the file but not the returned text. A preview that cannot be saved returns empty text
    // instead.
    gateway->fail("WriteXmlToFile", "Access denied");
    const QString text = generate("", "1001", false);
    EXPECT_FALSE(text.isEmpty());
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().text, "Access denied");
    EXPECT_EQ(ui().last().icon, Icon::Critical);
}

TEST_F(WriterFrame, NoMainRowSaysIncompleteDataAndWritesNothing) {
    // An empty list gives an empty statement, for which the registered procedures return a default
    // Recordset without running a query.
    useMainRows({});
    for (bool preview : {true, false}) {
        ui().clear();
        EXPECT_EQ(generate("", "1001", preview), "");
        EXPECT_EQ(lastPath, "");
        ASSERT_EQ(ui().shown().size(), 1);
        EXPECT_EQ(ui().last().text,
                  "Incomplete Data! \r\nPlease Save or Update PhilHealth Form 1.");
        // Missing data is reported as information, whereas the failures in the tests around this
        // one use the critical icon.
        EXPECT_EQ(ui().last().icon, Icon::Information);
    }
    // Listing the whole folder catches a stray file under any name, not just the expected one.
    EXPECT_TRUE(QDir(documents()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(gatewayFiles().isEmpty());
}

TEST_F(WriterFrame, AFailureIsShownAndEndsTheGenerationWithoutAFile) {
    // Each arrange step is a function so that it takes effect when the loop reaches its case, not
    // while the table is being built.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* shown;
    } cases[] = {
        {"the main query fails",
         [this] { conn->InjectFailure("MedicRep_IndividualXML", "Connection lost"); },
         "Connection lost"},
        {"a column the row lacks",
         [this] {
             // The failure injected by the first case must be lifted here, or the query would fail
             // again before the missing column is ever read.
             conn->InjectFailure("");
             useMainRows({claimRow("1001").drop("ClaimNumber")});
         },
         "ClaimNumber"},
    };
    for (const Case& c : cases) {
        ui().clear();
        c.arrange();
        for (bool preview : {true, false}) {
            ui().clear();
            EXPECT_EQ(generate("", "1001", preview), "") << c.what;
            ASSERT_EQ(ui().shown().size(), 1) << c.what;
            // The message only has to contain the expected text, since the wording around a
            // missing column's name is not fixed here.
            EXPECT_TRUE(ui().last().text.contains(c.shown)) << ui().last().text;
            EXPECT_EQ(ui().last().icon, Icon::Critical);
        }
    }
    EXPECT_TRUE(QDir(documents()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(gatewayFiles().isEmpty());
}

TEST_F(WriterFrame, APreviewThatCannotBeSavedIsShownAndKeepsItsPath) {
    useMainRows({claimRow("1001")});
    const QString path = QDir(documents()).filePath("100103092026.xml");
    ASSERT_TRUE(QDir().mkpath(path));  // a folder where the file should go
    EXPECT_EQ(generate("", "1001", true), "");
    // The path is set before the save is attempted, so the caller can still learn it after the
    // failure, although the returned text is empty.
    EXPECT_EQ(lastPath, path);
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().icon, Icon::Critical);
    EXPECT_TRUE(ui().last().text.contains(path)) << ui().last().text;
}

TEST_F(WriterFrame, AnUnreadableSigningDateSkipsTheSignatureRecordSilently) {
    // NULL is not the same as the 1900-01-01 default of claimRow(), which is a readable date
    // meaning no signature. The unreadable rows stand on both sides of a dated one, so a failure
    // in the first claim must not stop those behind it.
    useMainRows({claimRow("1001").set("AprDateSigned", QVariant()),
                 claimRow("1002").set("AprDateSigned", "2026-02-20 00:00:00"),
                 claimRow("1003").set("AprDateSigned", QVariant())});
    QString text = generate("260001", "", true);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
    Document doc = Document::parse(text);
    EXPECT_EQ(doc.select("//CLAIM").size(), 3u);
    // XPath positions start at 1, so CLAIM[1] and CLAIM[3] are the two rows with the NULL date.
    EXPECT_TRUE(doc.select("//CLAIM[1]//APR").empty());
    EXPECT_TRUE(doc.select("//CLAIM[3]//APR").empty());
    // The claims go on past the signature step.
    EXPECT_EQ(doc.select("//CLAIM[1]/CF2").size(), 1u);

    // A row without the column at all goes the same way.
    useMainRows({claimRow("1001").drop("AprDateSigned")});
    text = generate("", "1001", true);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
    EXPECT_EQ(Document::parse(text).select("//CLAIM").size(), 1u);
}

}  // namespace
