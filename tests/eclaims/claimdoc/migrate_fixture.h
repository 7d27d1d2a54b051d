#pragma once
// The export writer's test world: the claim document writer's world, the real payload
// encryptor, the site's pass phrase, main rows of the test's own registered as the two export
// procedures, and stored files of the patient files for an admission.

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "components/crypto_components.h"
#include "components/xmlcrypt.h"
#include "eclaims/claimdoc/eClaimsXMLMigrate.h"
#include "eclaims/claimdoc/writer_fixture.h"

namespace testsupport {

struct MigrateFixture : WriterFixture {
    void SetUp() override {
        WriterFixture::SetUp();
        components::registerCryptoComponents();
        eclaims::gEClaimsSettings.XmlEncryptDecryptPw = "site pass";
        conn->Execute("DELETE FROM Patient_Files.tbPatientEClaimsDocs");
        conn->Execute("DELETE FROM MEDICARE.tbMedSupportingDocuments");
    }

    QString exportFolder() const {
        return QDir(platform::os::componentFolder()).filePath("EXPORT");
    }

    // Registers the rows as both export procedures, each recording its calls in mainCalls.
    void useExportRows(const QList<ClaimRow>& rows) {
        const auto statement = statementOf(rows);
        for (const char* name :
             {"MedicRep_Patient_Migrate_XML", "MedicRep_Individual_Migrate_XML"}) {
            const QString key = QString(name).toLower();
            conn->RegisterProcedure(name, [this, key, statement](platform::db::Connection& c,
                                                                 const platform::db::Params& p) {
                mainCalls[key].append(p);
                if (statement.first.isEmpty()) return platform::db::Recordset();
                return c.OpenClient(statement.first, statement.second);
            });
        }
    }
    // claimRow with a series number.
    static ClaimRow exportRow(const QString& pxId, const QVariant& series) {
        return claimRow(pxId).set("ClaimSeriesLhio", series);
    }

    // A stored file of the admission, named by its supporting document.
    void storeFile(const QString& idNum, const QString& name, const QByteArray& bytes,
                   const QString& fileType = ".PDF") {
        conn->Execute(
            "INSERT INTO Patient_Files.tbPatientEClaimsDocs (HospNum, IDNum, DocType, LabExam, "
            "FileName, FileType, FileData) VALUES ('H' || ?, ?, 'PHIC Docs', '', ?, ?, ?)",
            {idNum, idNum, name, fileType, bytes});
        if (conn->OpenClient("SELECT 1 FROM MEDICARE.tbMedSupportingDocuments WHERE IdNum = ?",
                             {idNum})
                .eof())
            conn->Execute(
                "INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, DocumentCode, "
                "DocumentUrl, DatabaseName, TableName) VALUES (?, 'CSF', 'u', 'PATIENT_FILES', "
                "'tbPatientEClaimsDocs')",
                {idNum});
    }

    QString exportClaim(const QString& idNum, bool preview = true) {
        eclaims::eClaimsXMLMigrate writer;
        const QString text = writer.BuildExportXml("", idNum, preview);
        lastPath = writer.filePath();
        return text;
    }
    QString exportBatch(const QString& transmittalNo, qint16 memberType = 0) {
        eclaims::eClaimsXMLMigrate writer;
        writer.setMemberType(memberType);
        const QString text = writer.BuildExportXml(transmittalNo, "", true);
        lastPath = writer.filePath();
        return text;
    }

    static QString readText(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return "<unreadable>";
        return QString::fromUtf8(f.readAll());
    }
    // Every file under a folder that holds the plain document's root.
    static QStringList plainCopiesUnder(const QString& folder) {
        QStringList out;
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            if (readText(f).contains("<eCLAIMS")) out << f;
        }
        return out;
    }
};

}  // namespace testsupport
