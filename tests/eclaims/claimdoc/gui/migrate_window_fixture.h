#pragma once
// The migration import window's test world: the sample hospital, the real payload encryptor
// (or a stand-in decryptor that hands back a text of the test's choosing), migration files of
// the tests' own, and the desktop opener recording what was opened.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <memory>

#include "components/crypto_components.h"
#include "components/progid.h"
#include "components/xmlcrypt.h"
#include "eclaims/claimdoc/gui/frmMigrate.h"
#include "eclaims/hospital_fixture.h"
#include "eclaims/widgets/window_common.h"
#include "platform/os/os.h"
#include "platform/xml/xml.h"
#include "support/gui/window.h"

namespace testsupport {

// A decryptor that gives back the same text whatever the key.
class StandInDecryptor : public components::Object {
  public:
    explicit StandInDecryptor(QString plain) : plain_(std::move(plain)) {}
    QString progId() const override { return "QueltaXmlCrypt"; }
    QVariant call(const QString&, const QVariantList&) override { return plain_; }

  private:
    QString plain_;
};

struct MigrateWindowFixture : HospitalFixture {
    QStringList opened;  // by the desktop opener
    std::unique_ptr<components::ScopedProgId> standIn;

    void SetUp() override {
        HospitalFixture::SetUp();
        components::registerCryptoComponents();
        platform::os::setDesktopOpener([this](const QString& p) {
            opened << p;
            return true;
        });
    }
    void TearDown() override {
        eclaims::frmMigrate::release();
        standIn.reset();
        HospitalFixture::TearDown();
    }

    eclaims::frmMigrate& load() {
        eclaims::frmMigrate& w = eclaims::frmMigrate::instance();
        w.Load();
        return w;
    }
    void useStandInDecryptor(const QString& plain) {
        standIn.reset();  // the one before gives the real component back first
        standIn = std::make_unique<components::ScopedProgId>(
            "QueltaXmlCrypt", [plain] { return std::make_shared<StandInDecryptor>(plain); });
    }

    // One embedded document; a null attribute is left out.
    static QString offline(const QString& type, const QString& mime, const QByteArray& bytes) {
        QString e = "<OFFLINEDOCUMENT";
        if (!type.isNull()) e += QString(" pDocumentType=\"%1\"").arg(type.toHtmlEscaped());
        if (!mime.isNull()) e += QString(" pMimeType=\"%1\"").arg(mime);
        return e + " pEncryptionUsed=\"N\">" + platform::xml::toBase64(bytes) +
               "</OFFLINEDOCUMENT>";
    }
    // A claim of the series with its documents (none: the default DOCUMENT).
    static QString claim(const QString& number, const QString& series, const QString& documents) {
        return QString(
                   "<CLAIM pClaimNumber=\"%1\" pClaimSeriesLhio=\"%2\"><CF1 pMemberPIN=\"M%1\" "
                   "pMemberLastName=\"CRUZ\" pMemberFirstName=\"JUAN\" pPatientPIN=\"P%1\" "
                   "pPatientLastName=\"CRUZ\" pPatientFirstName=\"ANA\"/><OFFLINEDOCUMENTS>%3"
                   "</OFFLINEDOCUMENTS></CLAIM>")
            .arg(number, series,
                 documents.isEmpty()
                     ? QString("<DOCUMENT pDocumentType=\"CSF\" pDocumentURL=\"N/A\"/>")
                     : documents);
    }
    static QString document(const QString& claims) {
        return "<eCLAIMS pUserName=\"WS\" pUserPassword=\"the secret\" pHospitalCode=\"H9\" "
               "pHospitalEmail=\"\"><eTRANSMITTAL pHospitalTransmittalNo=\"H9B1\" "
               "pTotalClaims=\"1\">" +
               claims + "</eTRANSMITTAL></eCLAIMS>";
    }

    // A file of the test's own under the documents folder.
    QString fileWith(const QString& name, const QString& content) {
        const QString path =
            QDir(platform::os::specialFolder(platform::os::SpecialFolder::Documents))
                .filePath(name);
        writeFile(path, content.toUtf8());
        return path;
    }
    QString importFolder(const QString& base) const {
        return QDir(platform::os::componentFolder()).filePath("IMPORT/" + base);
    }
    QStringList filesIn(const QString& folder) const {
        QStringList f = QDir(folder).entryList(QDir::Files, QDir::Name);
        return f;
    }

    // Chooses the file and types the key, then presses Import.
    void importFile(eclaims::frmMigrate& w, const QString& path, const QString& key) {
        w.txtImportFile->setText(path);
        w.txtCipherKey->setText(key);
        w.cmdImport->click();
    }
};

}  // namespace testsupport
