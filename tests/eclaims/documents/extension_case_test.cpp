// A document's local copy is found whatever the letter case of its extension: the picker's
// copies keep the stored name's ".pdf" while its records say "PDF", old rows have no file
// type, and the encryptor adds ".enc".

#include <QDir>
#include <QFile>

#include "eclaims/documents/documents.h"
#include "eclaims/hospital_fixture.h"
#include "eclaims/hospitaldb/patientfiles.h"

namespace {

using eclaims::ListedDocument;
using testsupport::writeFile;

struct ExtensionCase : testsupport::HospitalFixture {
    void SetUp() override {
        testsupport::HospitalFixture::SetUp();
        conn->Execute("DELETE FROM MEDICARE.tbMedSupportingDocuments WHERE IdNum = 'A1'");
        conn->Execute("DELETE FROM Patient_Files.tbPatientEClaimsDocs");
        QDir().mkpath(eclaims::modLocalDBData::DumpFolder());
    }
    QString dump(const QString& file) { return eclaims::modLocalDBData::DumpFolder() + "/" + file; }
    ListedDocument record(const QString& raw, const QString& fileType, const QString& url) {
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, DocumentCode, DocumentUrl, "
            "IsRequired, RawFileName, FileType) VALUES ('A1', 'LAB', ?, 0, ?, ?)",
            {url, raw, fileType.isEmpty() ? QVariant() : QVariant(fileType)});
        return {"LAB", url, raw, fileType, "Patient_Files", "tbPatientEClaimsDocs"};
    }
};

TEST_F(ExtensionCase, ViewAndRemoveFindTheCopyWhateverTheCaseOfItsExtension) {
    turnOn(eclaims::DocumentDumpSwitch);
    const struct {
        const char* what;
        const char* raw;
        const char* fileType;
        const char* url;
        const char* copy;  // as it lies in the Dump folder
    } cases[] = {
        {"the picker's import", "labresult", "PDF", "http://s/labresult.pdf.enc", "labresult.pdf"},
        {"an old row without type", "OLD1", "", "http://s/OLD1.pdf.enc", "OLD1.PDF"},
        {"an old row of a lower-case address", "OLD2", "", "http://s/old2.pdf.enc", "OLD2.pdf"},
        {"the window's own copy", "H9;A1;20260301;SOA;1", "PDF", "http://s/1",
         "H9;A1;20260301;SOA;1.PDF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ListedDocument row = record(c.raw, c.fileType, c.url);
        writeFile(dump(c.copy), "copy");
        writeFile(dump(QString(c.copy) + ".enc"), "sealed");
        EXPECT_EQ(eclaims::DocumentCopyToView("H100", row), dump(c.copy));
        EXPECT_TRUE(eclaims::RemoveSupportingDocument("A1", "H100", row));
        EXPECT_FALSE(QFile::exists(dump(c.copy)));
        EXPECT_FALSE(QFile::exists(dump(QString(c.copy) + ".enc")));
    }
    // Another document's copy whose name only differs in the raw name's case stays.
    writeFile(dump("LABRESULT.pdf"), "someone else's");
    const ListedDocument row = record("labresult", "PDF", "u");
    EXPECT_EQ(eclaims::DocumentCopyToView("H100", row), "");
    EXPECT_TRUE(eclaims::RemoveSupportingDocument("A1", "H100", row));
    EXPECT_TRUE(QFile::exists(dump("LABRESULT.pdf")));
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
}

}  // namespace
