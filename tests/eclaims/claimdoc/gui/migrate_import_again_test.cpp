// The migration import of a file with a large scan, of a file whose series begins with a
// point, the parse failure's message, and a file imported a second time.

#include <QFileInfo>

#include "eclaims/claimdoc/gui/migrate_window_fixture.h"

namespace {

using eclaims::frmMigrate;
using platform::ui::Answer;
using platform::ui::Icon;

struct MigrateImport : testsupport::MigrateWindowFixture {};

TEST_F(MigrateImport, AFileEmbeddingANineMegabyteScanIsImported) {
    QByteArray scan(9'000'000, '\0');
    // The bytes repeat every 251 places, an odd length that does not fit blocks of a power of two,
    // so a block lost or moved on the way changes the result. The product grows to about 71
    // thousand million, beyond 32 bits, which is why the index is a qsizetype.
    for (qsizetype i = 0; i < scan.size(); ++i) scan[i] = char((i * 7919) % 251);
    useStandInDecryptor(document(claim("C1", "S1", offline("CSF", "application/pdf", scan))));
    frmMigrate& w = load();
    importFile(w, fileWith("big.enc", "{}"), "k");
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().title, "Import Complete") << ui().last().text;
    EXPECT_EQ(testsupport::readFile(QDir(importFolder("big")).filePath("S1_CSF.pdf")), scan);
    EXPECT_EQ(count("MEDICARE.tbMedImportedClaims", "ClaimSeriesLhio = 'S1'"), 1);
}

TEST_F(MigrateImport, AParseFailureGivesItsReasonThenTheAdviceAndEntitiesStayRefused) {
    frmMigrate& w = load();
    // The first and third texts are not well formed. The second is, and must be refused for
    // declaring and using an entity.
    for (const char* plain :
         {"<a>", "<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>", "<eCLAIMS><CLAIM></eCLAIMS>"}) {
        SCOPED_TRACE(plain);
        ui().clear();
        useStandInDecryptor(plain);
        importFile(w, fileWith("bad.enc", "{}"), "k");
        ASSERT_EQ(ui().shown().size(), 1);
        const QString text = ui().last().text;
        EXPECT_TRUE(text.startsWith("Error parsing XML: ")) << text;
        EXPECT_TRUE(text.endsWith(". Please Double Check your cipher key")) << text;
        // A reason that ends in its own full stop would give ".. Please" once the advice is joined
        // to it.
        EXPECT_FALSE(text.contains(".. ")) << text;
        EXPECT_EQ(ui().last().icon, Icon::Critical);
        // A refused file must leave no folder behind.
        EXPECT_FALSE(QFileInfo::exists(importFolder("bad")));
    }
}

TEST_F(MigrateImport, ASeriesBeginningWithAPointMakesNoHiddenFile) {
    useStandInDecryptor(document(claim("C1", ".S1", offline(".CSF", "application/pdf", "a"))));
    frmMigrate& w = load();
    importFile(w, fileWith("dot.enc", "{}"), "k");
    EXPECT_EQ(ui().last().title, "Import Complete") << ui().last().text;
    // The leading point of ".S1" becomes "_", while the one before CSF stays, being inside the
    // name: "_S1_.CSF.pdf". The Hidden filter is needed for the check to mean something, since a
    // file left with its leading point would otherwise not be listed on systems that hide such
    // names.
    EXPECT_EQ(QDir(importFolder("dot")).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"Data_Migration_dot.xml", "_S1_.CSF.pdf"}));
}

TEST_F(MigrateImport, ASecondImportSaysTheFileWasImportedBeforeAndStoresNothingUnlessAsked) {
    useStandInDecryptor(document(claim("C1", "S1", offline("CSF", "application/pdf", "a"))));
    frmMigrate& w = load();
    const QString file = fileWith("again.enc", "{}");
    importFile(w, file, "k");
    ASSERT_EQ(ui().shown().size(), 1);
    const QStringList first = filesIn(importFolder("again"));
    // Forgets what the first import opened, so that the later check sees only the declined one.
    opened.clear();
    // Marks the kept claim: a claim import that runs again replaces the row.
    const auto marked = [&] {
        return count("MEDICARE.tbMedImportedClaims",
                     "ClaimSeriesLhio = 'S1' AND MemberLastName = 'MARKED'");
    };
    conn->Execute("UPDATE MEDICARE.tbMedImportedClaims SET MemberLastName = 'MARKED'");

    // Told and declined: nothing is written or imported again.
    ui().clear();
    // The answer has to be queued before the import, because the question is asked while the click
    // is still running.
    ui().queueAnswer(Answer::No);
    importFile(w, file, "k");
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_TRUE(ui().last().text.contains("imported before")) << ui().last().text;
    EXPECT_TRUE(ui().last().text.contains("S1")) << ui().last().text;
    EXPECT_EQ(ui().last().icon, Icon::Question);
    EXPECT_EQ(filesIn(importFolder("again")), first);
    // The marked name is still there, so the row was not replaced; the row count alone could not
    // tell, being 1 either way.
    EXPECT_EQ(marked(), 1);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(count("MEDICARE.tbMedImportedClaims", "ClaimSeriesLhio = 'S1'"), 1);

    // Asked for: imported again, the claim still kept once.
    ui().clear();
    ui().queueAnswer(Answer::Yes);
    importFile(w, file, "k");
    // The question comes first, then the message of completion.
    ASSERT_EQ(ui().shown().size(), 2);
    EXPECT_EQ(ui().last().title, "Import Complete");
    // No marked row and still one row of the series: the second import replaced the claim instead
    // of adding to it.
    EXPECT_EQ(marked(), 0);
    EXPECT_EQ(count("MEDICARE.tbMedImportedClaims", "ClaimSeriesLhio = 'S1'"), 1);
}

}  // namespace
