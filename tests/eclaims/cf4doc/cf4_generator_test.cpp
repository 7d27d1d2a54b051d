// The CF4 generator's frame: the root and its six lists, the file and its name, the two ways
// of writing it, the DTD and field checks, and the error path.

#include <sys/stat.h>

#include "eclaims/cf4doc/cf4_fixture.h"
#include "eclaims/facade_fixture.h"

namespace {

using testsupport::kAdmission;

struct Cf4Generator : testsupport::Cf4Fixture {
    // The name is made of the document type, the admission, the custom name and the clock's day as
    // month, day and year: CF4, 123456, AUTO, 12192026.
    QString expectedPath() const {
        return platform::os::joinPath(documents(), "CF4123456_AUTO_12192026.xml");
    }
    // Gives the permission bits without the file type. A missing file gives -1, which no
    // comparison with a mode can match.
    static int modeOf(const QString& path) {
        struct stat st {};
        if (::stat(path.toLocal8Bit().constData(), &st) != 0) return -1;
        return int(st.st_mode & 0777);
    }
    // Keeps the order in which the messages were shown, which some tests rely on. Messages with
    // another icon are left out.
    QStringList criticalTexts() {
        QStringList out;
        for (const auto& m : ui().shown())
            if (m.icon == platform::ui::Icon::Critical) out << m.text;
        return out;
    }
};

TEST_F(Cf4Generator, AnAdmissionWithHeaderOnlyGivesTheRootAndSixEmptyListsInOrder) {
    header();
    const QString text = build();
    ASSERT_FALSE(text.isEmpty()) << ui().last().text;
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
    EXPECT_TRUE(generator->isSuccess());
    EXPECT_EQ(generator->filePath(), expectedPath());

    const auto doc = platform::xml::Document::parse(text);
    const platform::xml::Element root = doc.root();
    EXPECT_EQ(root.name(), "EPCB");
    // Compares the order of the attributes too, not only their presence.
    EXPECT_EQ(
        root.attributeNames(),
        QStringList({"pUsername", "pPassword", "pHciAccreNo", "pEnlistTotalCnt", "pProfileTotalCnt",
                     "pSoapTotalCnt", "pEmrId", "pCertificationId", "pHciTransmittalNumber"}));
    EXPECT_EQ(root.attribute("pPassword"), "ws secret");
    EXPECT_EQ(root.attribute("pEmrId"), "EMR-7");
    EXPECT_EQ(root.attribute("pEnlistTotalCnt"), "0");
    QStringList lists;
    // With no rows in the section tables, each list must still be there, as an empty element. The
    // order is checked after the loop.
    for (const auto& e : root.children()) {
        lists << e.name();
        EXPECT_TRUE(e.children().empty()) << e.name();
    }
    EXPECT_EQ(lists, QStringList({"ENLISTMENTS", "PROFILING", "SOAPS", "COURSEWARDS", "LABRESULTS",
                                  "MEDICINES"}));
    EXPECT_TRUE(validate(text).valid) << validate(text).joined();
}

TEST_F(Cf4Generator, TheSavedFileIsTheReturnedTextWithoutDeclarationAndOnlyItsOwnerReadsIt) {
    header();
    row("tbMedCf4Medicine", medicine());
    const QString text = build();
    ASSERT_TRUE(QFileInfo::exists(expectedPath()));
    // Compared as bytes, so a byte order mark, a changed line end or another encoding in the file
    // would fail here.
    EXPECT_EQ(testsupport::readFile(expectedPath()), text.toUtf8());
    EXPECT_FALSE(text.startsWith("<?xml"));
    // The root carries the service password in pPassword, so the file's group and other users get
    // no access.
    EXPECT_EQ(modeOf(expectedPath()), 0600);
}

TEST_F(Cf4Generator, ASameDayRebuildOverwritesTheFileAndMakesItOwnerOnly) {
    header();
    // Opening an existing file for writing keeps its permissions. A rebuild that only replaced the
    // content would therefore leave the 0644 set below.
    QFile old(expectedPath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("stale");
    old.close();
    ::chmod(expectedPath().toLocal8Bit().constData(), 0644);

    const QString text = build();
    EXPECT_EQ(testsupport::readFile(expectedPath()), text.toUtf8());
    EXPECT_EQ(modeOf(expectedPath()), 0600);
    // The rebuild must use the same name again and leave no second or temporary file beside it.
    EXPECT_EQ(QDir(documents()).entryList(QDir::Files),
              QStringList({"CF4123456_AUTO_12192026.xml"}));
}

TEST_F(Cf4Generator, WithoutPreviewTheGatewayWritesTheFileOwnerOnly) {
    header();
    row("tbMedCf4CourseWard", courseWard("2026-12-14 08:00:00", "admitted"));
    // Without preview the file is written through the gateway's WriteXmlToFile, yet content and
    // permissions must be the same as on the preview path.
    const QString text = build(false);
    ASSERT_FALSE(text.isEmpty()) << ui().last().text;
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
    EXPECT_TRUE(generator->isSuccess());
    EXPECT_EQ(testsupport::readFile(expectedPath()), text.toUtf8());
    EXPECT_EQ(modeOf(expectedPath()), 0600);
}

TEST_F(Cf4Generator, AGatewayThatCannotWriteLeavesTheBuildUnsuccessful) {
    auto gateway = std::make_shared<testsupport::FakeComponent>("QueltaElectronicClaims");
    gateway->fail("WriteXmlToFile", "disk full");
    // The same object is handed out on every creation, so the test can ask it afterwards what it
    // was called with.
    components::ScopedProgId fake("QueltaElectronicClaims", [gateway] { return gateway; });
    header();
    const QString text = build(false);
    // The text comes back although the file was not written. A caller has to ask isSuccess() and
    // cannot go by a non-empty text.
    EXPECT_FALSE(text.isEmpty());
    EXPECT_FALSE(generator->isSuccess());
    // The second argument of WriteXmlToFile is the document, and it must be the very text the
    // build returns.
    EXPECT_EQ(gateway->argsOf("WriteXmlToFile").value(1).toString(), text);
    EXPECT_TRUE(criticalTexts().join("\n").contains("disk full")) << criticalTexts().join("\n");
    // Nothing half-made stays behind.
    EXPECT_FALSE(QFileInfo::exists(expectedPath()));
}

TEST_F(Cf4Generator, FieldErrorsOfTheRootAreShownAfterTheDtdAnswerAndTheFileStays) {
    auto gateway = std::make_shared<testsupport::FakeComponent>("QueltaElectronicClaims");
    // For this call a returned text is a list of complaints, so the answer alone already makes the
    // build unsuccessful.
    gateway->answer("ValidateCf4XmlToDtd", "Element EPCB: not what the insurer wants");
    components::ScopedProgId fake("QueltaElectronicClaims", [gateway] { return gateway; });
    // Ten characters, one more than the nine allowed. The empty certificate id below gives the
    // second error line.
    eclaims::gEClaimsSettings.AccreditationNumber = "H123456789";
    eclaims::gEClaimsSettings.CertificateId = "";
    header();
    const QString text = build();
    ASSERT_FALSE(text.isEmpty());
    EXPECT_FALSE(generator->isSuccess());
    EXPECT_TRUE(QFileInfo::exists(expectedPath()));
    const QString lines =
        "Incorrect value for Accreditation Number : [[Maximum of 9 Characters Only]]\r\n"
        "Incorrect value for Software Certification Id : [[Cannot be blank]]\r\n";
    EXPECT_EQ(generator->GenerationError(), lines);
    // Two messages in this order: the DTD answer first, then all field errors together in one
    // message.
    EXPECT_EQ(criticalTexts(), QStringList({"Element EPCB: not what the insurer wants", lines}));
}

TEST_F(Cf4Generator, ADocumentThatFailsOurDtdIsNotASuccess) {
    header();
    // A DTD that wants another root: the check answers its messages.
    QFile dtd(platform::os::joinPath(platform::os::componentFolder(), eclaims::kCf4DtdFile));
    ASSERT_TRUE(dtd.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Under this DTD the root may have no content at all, while the build always puts its six
    // lists into it, so the check must complain.
    dtd.write("<!ELEMENT EPCB EMPTY>\n");
    dtd.close();
    EXPECT_FALSE(build().isEmpty());
    EXPECT_FALSE(generator->isSuccess());
    EXPECT_EQ(criticalTexts().size(), 1);
}

TEST_F(Cf4Generator, ADtdCheckThatCouldNotBeMadeIsNotASuccess) {
    auto gateway = std::make_shared<testsupport::FakeComponent>("QueltaElectronicClaims");
    // Here the check itself fails instead of answering with complaints. A check that was not made
    // must not pass for a valid document.
    gateway->fail("ValidateCf4XmlToDtd", "gateway down");
    components::ScopedProgId fake("QueltaElectronicClaims", [gateway] { return gateway; });
    header();
    EXPECT_FALSE(build().isEmpty());
    EXPECT_FALSE(generator->isSuccess());
    EXPECT_TRUE(criticalTexts().join("\n").contains("gateway down"));
}

TEST_F(Cf4Generator, NoHeaderRowFailsWithoutFile) {
    // The section has a row, but without a header there is no root to hold it. The build must give
    // one message, an empty text and no file.
    row("tbMedCf4Medicine", medicine());
    EXPECT_TRUE(build().isEmpty());
    EXPECT_EQ(criticalTexts().size(), 1);
    EXPECT_TRUE(generator->filePath().isEmpty());
    EXPECT_FALSE(generator->isSuccess());
    EXPECT_TRUE(QDir(documents()).entryList(QDir::Files).isEmpty());
}

TEST_F(Cf4Generator, TwoHeaderRowsFailAsASecondRootWithoutFile) {
    // The unique index would refuse the second header() call, so it has to go before the rows are
    // inserted.
    conn->Execute("DROP INDEX MEDICARE.ux_tbMedCf4Header_IdNum");
    header();
    header();
    EXPECT_TRUE(build().isEmpty());
    EXPECT_EQ(criticalTexts(),
              QStringList({"Only one top level element is allowed in an XML document."}));
    EXPECT_TRUE(generator->filePath().isEmpty());
    EXPECT_TRUE(QDir(documents()).entryList(QDir::Files).isEmpty());
}

TEST_F(Cf4Generator, AFailingSectionQueryEndsTheBuildKeepingTheLinesSoFar) {
    header();
    // The empty year gives one field error in the first section, before the injected failure stops
    // the build at the medicines, the last one.
    row("tbMedCf4Enlistment", enlistment({{"EffYear", ""}}));
    conn->InjectFailure("tbMedCf4Medicine", "the medicine table is locked");
    EXPECT_TRUE(build().isEmpty());
    EXPECT_EQ(criticalTexts().size(), 1);
    EXPECT_TRUE(criticalTexts().value(0).contains("the medicine table is locked"));
    // The error line found before the failure is still there, although no text is returned and no
    // file is written.
    EXPECT_EQ(errorLines(), QStringList({"Incorrect value for Enlistment Eff Year : [[Cannot be "
                                         "blank]]"}));
    EXPECT_TRUE(generator->filePath().isEmpty());
    EXPECT_FALSE(generator->isSuccess());
}

TEST_F(Cf4Generator, AFileNameFromDataStaysInTheDocumentsFolder) {
    header();
    // The custom name holds a step to the parent folder and two separators. Used as it is, it
    // would lead out of the documents folder; the exact name that results is not checked, only its
    // folder.
    build(true, kAdmission, "../DELA/CRUZ");
    ASSERT_FALSE(generator->filePath().isEmpty());
    EXPECT_EQ(QFileInfo(generator->filePath()).absolutePath(), QDir(documents()).absolutePath());
}

TEST_F(Cf4Generator, TheProcedureTakesTheSectionAsAKeyAndRefusesAnUnknownOne) {
    header();
    // The key is accepted in small letters here. One header row gives one record.
    EXPECT_EQ(conn->CallProcedure("MedicRep_Cf4Xml", {"epcb", kAdmission}).recordCount(), 1);
    // Unknown, quoted and empty keys must all raise an error rather than give an empty result. The
    // second would change the condition if it were pasted into a query; taken as a key it is
    // simply unknown.
    for (const char* section : {"NOPE", "EPCB' OR '1'='1", ""})
        EXPECT_THROW(conn->CallProcedure("MedicRep_Cf4Xml", {QString(section), kAdmission}),
                     platform::db::DbError)
            << section;
}

}  // namespace
