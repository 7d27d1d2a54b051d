// The export writer's own steps: main query, series number, embedded files, the envelope and
// its file.

#include "eclaims/claimdoc/eClaimsXMLMigrate.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "components/progid.h"
#include "eclaims/common/globals.h"
#include "eclaims/hospitaldb/patientfiles.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "platform/os/os.h"

namespace eclaims {

namespace {

constexpr const char* kMimeTextXml = "\"docMimeType\":\"text/xml\"";
constexpr const char* kMimeApplicationXml = "\"docMimeType\":\"application/xml\"";

}  // namespace

QString eClaimsXMLMigrate::BuildExportXml(const QString& transmittalNo, const QString& idNum,
                                          bool preview) {
    return BuildEClaimsXml(transmittalNo, idNum, preview);
}

QString eClaimsXMLMigrate::OutputFolder() {
    const QString folder = platform::os::joinPath(platform::os::componentFolder(), "EXPORT");
    if (!QFileInfo(folder).isDir() && !QDir(platform::os::componentFolder()).mkdir("EXPORT"))
        throw ClaimWriterError(QString("Path not found: %1").arg(folder));
    return folder;
}

eClaimsXml::MainQuery eClaimsXMLMigrate::ChooseMainQuery(const QString& transmittalNo,
                                                         const QString& idNum) {
    const QString today = platform::os::today().toString("MMddyyyy");
    if (!transmittalNo.isEmpty())
        return {"MEDICARE..MedicRep_Patient_Migrate_XML",
                {transmittalNo, QString::number(memberType_)},
                "Export_Data_" + transmittalNo + today + ".enc"};
    return {"MEDICARE..MedicRep_Individual_Migrate_XML",
            {idNum},
            "Export_Data_" + idNum + today + ".enc"};
}

QString eClaimsXMLMigrate::HeaderPassword(bool) const {
    // The plain export document is only ever encrypted: it keeps the password.
    return gServiceCredentials.Password;
}

void eClaimsXMLMigrate::WriteClaimAttributes(platform::xml::Element claim) {
    SetAttribute(claim, "pClaimSeriesLhio", Col("ClaimSeriesLhio"));
}

void eClaimsXMLMigrate::SaveDocument(platform::xml::Element, const QString& path,
                                     const QString& text, bool preview) {
    const components::ObjectPtr crypt = components::createObject("QueltaXmlCrypt");
    // The importing site refuses an empty cipher key: a file sealed with none could never be
    // opened there. No path is chosen for it.
    const QString passPhrase = gEClaimsSettings.XmlEncryptDecryptPw;
    if (passPhrase.isEmpty())
        throw ClaimWriterError(
            "The payload pass phrase is not set: the migration file cannot be encrypted. Set "
            "it in the eClaims settings and export again.");
    filePath_ = GetUniqueFilePath(path);
    const QString envelope =
        ReplaceDocMimeType(crypt->call("EncryptXmlPayLoad", {passPhrase, text}).toString());
    if (preview)
        SaveEncryptedXmlToFile(filePath_, envelope);
    else
        ServiceFacade().WriteXmlToFile(filePath_, envelope);
}

void eClaimsXMLMigrate::SaveEncryptedXmlToFile(const QString& filePath,
                                               const QString& encryptedXml) {
    QSaveFile out(filePath);
    const QByteArray bytes = encryptedXml.toUtf8();
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw ClaimWriterError(
            QString("The file %1 cannot be written: %2").arg(filePath, out.errorString()));
}

QString eClaimsXMLMigrate::GetUniqueFilePath(const QString& path) {
    if (!QFileInfo::exists(path)) return path;
    const qsizetype u = path.lastIndexOf('_');
    for (int n = 1;; ++n) {
        if (n >= 32767) throw ClaimWriterError("Overflow");
        const QString counter = "_" + QString::number(n);
        const QString candidate = u < 0 ? path + counter : path.left(u) + counter + path.mid(u);
        if (!QFileInfo::exists(candidate)) return candidate;
    }
}

QString eClaimsXMLMigrate::ReplaceDocMimeType(const QString& envelope) {
    QString out = envelope;
    out.replace(QLatin1String(kMimeTextXml), QLatin1String(kMimeApplicationXml));
    return out;
}

void eClaimsXMLMigrate::WriteDocuments(platform::xml::Element claim) {
    platform::xml::Element documents = AddElement(claim, "OFFLINEDOCUMENTS");
    // A list that could not be read is not an admission without files: the export would
    // otherwise report a file without them as exported.
    QString failure;
    const QList<SupportingDocumentRecord> records =
        modLocalDBData::GetAdmissionDocumentsForMigration(idNum_, failure);
    if (!failure.isEmpty()) throw ClaimWriterError(failure);

    // Once the list is read, a failing entry is left incomplete and the next one is written.
    if (records.isEmpty()) {
        try {
            WriteDefaultDocument(documents);
        } catch (...) {
        }
        return;
    }
    for (const SupportingDocumentRecord& record : records) {
        try {
            WriteDocument(documents, record);
        } catch (...) {
        }
    }
}

void eClaimsXMLMigrate::WriteDocument(platform::xml::Element parent,
                                      const SupportingDocumentRecord& record) {
    platform::xml::Element document = AddElement(parent, "OFFLINEDOCUMENT");
    // The upload names its files with the document type as the fourth ";" part; a name
    // without one still gives a complete entry, with an empty type, so that it can be imported.
    const QStringList parts = record.FileName.split(';');
    SetAttribute(document, "pDocumentType", parts.size() >= 4 ? parts[3] : QString());
    SetAttribute(document, "pMimeType", record.MimeType);
    SetAttribute(document, "pEncryptionUsed", record.EncryptionUsed);
    document.setText(record.Content);
}

void eClaimsXMLMigrate::WriteDefaultDocument(platform::xml::Element parent) {
    eClaimsXml::WriteDefaultDocument(parent);
}

}  // namespace eclaims
