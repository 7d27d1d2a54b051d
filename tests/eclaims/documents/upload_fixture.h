#pragma once
// An upload over the sample hospital: one transmitted admission with its documents and series
// numbers cleared, a stand-in encryptor (writes the copy + ".enc") and a stand-in storage
// (answers a new address per upload, splits into the parts a test sets), and the wait frame's
// display recorded as events.

#include <QDir>
#include <QFile>

#include "eclaims/common/globals.h"
#include "eclaims/documents/documents.h"
#include "eclaims/facade_fixture.h"
#include "eclaims/hospital_fixture.h"
#include "eclaims/hospitaldb/patientfiles.h"
#include "eclaims/hospitaldb/seriesnumbers.h"
#include "platform/os/os.h"
#include "support/pdf_bytes.h"

namespace testsupport {

struct UploadFixture : HospitalFixture {
    QString idNum, hospNum, admittedOn;  // admittedOn "yyyyMMdd"
    std::shared_ptr<FakeComponent> pdf = std::make_shared<FakeComponent>("QueltaeClaimsPDF");
    std::shared_ptr<FakeComponent> storage = std::make_shared<FakeComponent>("QueltaPdfStorage");
    std::shared_ptr<FakeComponent> gateway =
        std::make_shared<FakeComponent>("QueltaElectronicClaims");
    std::unique_ptr<components::ScopedProgId> pdfId, storageId, gatewayId;
    // The answer of each upload by its order (from 1); an address when not set.
    std::function<QString(int)> uploadAnswer;
    // The parts SplitPdf writes beside the source, by name.
    QStringList splitInto;
    QStringList
        events;  // "wait", "done", "status <text>", "counter <text>", "answer ...", "stored"
    int uploadsMade = 0;

    void SetUp() override {
        HospitalFixture::SetUp();
        eclaims::gEClaimsSettings.AccreditationNumber = "H9";
        eclaims::gPatientFilesDb = "Patient_Files";
        eclaims::gPatientDocsTable = "tbPatientEClaimsDocs";
        const QStringList found = rows(
            "SELECT p.IdNum, p.HospNum, strftime('%Y%m%d', p.AdmDate) FROM "
            "PATIENT_DATA.tbpatient p JOIN MEDICARE.tbMedPatient m ON m.IdNum = p.IdNum "
            "WHERE p.AdmDate IS NOT NULL AND COALESCE(p.HospNum, '') <> '' ORDER BY p.IdNum "
            "LIMIT 1");
        ASSERT_EQ(found.size(), 1);
        const QStringList f = found[0].split('|');
        idNum = f[0];
        hospNum = f[1];
        admittedOn = f[2];
        conn->Execute("UPDATE MEDICARE.tbMedPatient SET TransDate = '2026-01-05' WHERE IdNum = ?",
                      {idNum});
        for (const char* t :
             {"MEDICARE.tbMedSupportingDocuments", "MEDICARE.tbMedSupportingDocumentSeries",
              "MEDICARE.tbMedEClaimsCF4XmlSeries", "MEDICARE.tbMedEClaimsCF4Xml",
              "MEDICARE.tbMedEClaimsESOAXmlSeries", "MEDICARE.tbMedEClaimsESOAXml",
              "MEDICARE.tbMedEClaimsCF5XmlSeries", "MEDICARE.tbMedEClaimsCF5Xml"})
            conn->Execute(QString("DELETE FROM %1 WHERE IdNum = ?").arg(t), {idNum});
        conn->Execute("DELETE FROM MEDICARE.tbMedEClaimsUserLogs");

        pdf->answers["Encrypt"] = [](const QVariantList& a) -> QVariant {
            const QString source = a.value(1).toString();
            writeFile(source + ".enc", "sealed:" + readFile(source));
            return "Encrypted " + source + ".enc";
        };
        storage->answers["UploadEncryptedFile"] = [this](const QVariantList&) -> QVariant {
            ++uploadsMade;
            if (uploadAnswer) return uploadAnswer(uploadsMade);
            return QString("http://127.0.0.1:9/storage/files/%1").arg(uploadsMade);
        };
        storage->answers["SplitPdf"] = [this](const QVariantList& a) -> QVariant {
            QString answer;
            for (const QString& name : splitInto) {
                const QString part = QDir(a.value(1).toString()).filePath(name);
                writeFile(part, "%PDF part " + name.toUtf8());
                answer += part + ";";
            }
            return answer;
        };
        components::registerGateway();  // the answer classes
        gatewayId = std::make_unique<components::ScopedProgId>("QueltaElectronicClaims",
                                                               [this] { return gateway; });
        pdfId =
            std::make_unique<components::ScopedProgId>("QueltaeClaimsPDF", [this] { return pdf; });
        storageId = std::make_unique<components::ScopedProgId>("QueltaPdfStorage",
                                                               [this] { return storage; });
    }
    void TearDown() override {
        pdfId.reset();
        storageId.reset();
        gatewayId.reset();
        HospitalFixture::TearDown();
    }

    eclaims::UploadTarget target(bool required = false) const {
        return {idNum, hospNum, "", required, true, true};
    }
    eclaims::UploadCallbacks display() {
        eclaims::UploadCallbacks c;
        c.wait = [this](bool shown) { events << (shown ? "wait" : "done"); };
        c.setStatus = [this](const QString& t) { events << "status " + t; };
        c.setCounter = [this](const QString& t) { events << "counter " + t; };
        c.showAnswer = [this](const QString& t) { events << "answer " + t; };
        c.stored = [this] { events << "stored"; };
        return c;
    }
    QString scratch(const QString& name) const { return QDir(sandbox.root()).filePath(name); }
    // A file of exactly `bytes` bytes (a PDF the PDF library opens when the name ends ".pdf";
    // at least its least size).
    QString sized(const QString& name, qint64 bytes) {
        QByteArray b(bytes, 'x');
        b.replace(0, 5, "%PDF-");
        if (name.endsWith(".pdf", Qt::CaseInsensitive)) b = pdfBytes(bytes);
        writeFile(scratch(name), b);
        return scratch(name);
    }
    QString dump(const QString& name) const {
        return QDir(eclaims::modLocalDBData::DumpFolder()).filePath(name);
    }
    // The copy's base name for a code and series number.
    QString base(const QString& code, int series) const {
        return QStringList{"H9", idNum, admittedOn, code, QString::number(series)}.join(';');
    }
    // The uploaded paths, in order.
    QStringList uploadedPaths() const {
        QStringList out;
        for (const GatewayCall& c : storage->calls)
            if (c.member == "UploadEncryptedFile") out << c.args.value(3).toString();
        return out;
    }
    // The recorded documents: code|url|raw file name|file type|required.
    QStringList records() {
        return rows(
            "SELECT DocumentCode, DocumentUrl, RawFileName, FileType, IsRequired FROM "
            "MEDICARE.tbMedSupportingDocuments WHERE IdNum = ? ORDER BY rowid",
            {idNum});
    }
    int seriesRows() {
        return count("MEDICARE.tbMedSupportingDocumentSeries", "IdNum = ?", {idNum});
    }
    int logRows() { return count("MEDICARE.tbMedEClaimsUserLogs"); }
};

}  // namespace testsupport
