// The export writer's own steps: main query, series number, embedded files, the envelope and
// its file.

#include "eclaims/claimdoc/eClaimsXMLMigrate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <algorithm>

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
    QVariant sealed = crypt->call("EncryptXmlPayLoad", {passPhrase, text});
    QString envelope = sealed.toString();
    sealed.clear();  // the envelope's only holder: renamed in place
    envelope = ReplaceDocMimeType(std::move(envelope));
    if (preview)
        SaveEncryptedXmlToFile(filePath_, envelope);
    else
        ServiceFacade().WriteXmlToFile(filePath_, envelope);
}

void eClaimsXMLMigrate::SaveEncryptedXmlToFile(const QString& filePath,
                                               const QString& encryptedXml) {
    // Replaced as the file stands; an envelope of many megabytes goes out in pieces rather
    // than as one more copy of itself.
    QFile out(filePath);
    auto failed = [&] {
        return ClaimWriterError(
            QString("The file %1 cannot be written: %2").arg(filePath, out.errorString()));
    };
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw failed();
    constexpr qsizetype kPiece = 1 << 20;
    qsizetype at = 0;
    while (at < encryptedXml.size()) {
        qsizetype n = std::min(kPiece, encryptedXml.size() - at);
        // A piece never ends between the two halves of a surrogate pair.
        if (at + n < encryptedXml.size() && encryptedXml.at(at + n - 1).isHighSurrogate()) ++n;
        const QByteArray bytes = QStringView(encryptedXml).mid(at, n).toUtf8();
        if (out.write(bytes) != bytes.size()) throw failed();
        at += n;
    }
    if (!out.flush()) throw failed();
    out.close();
    if (out.error() != QFileDevice::NoError) throw failed();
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

QString eClaimsXMLMigrate::ReplaceDocMimeType(QString envelope) {
    // The envelope is large: it is changed in place, and only where the member stands.
    if (envelope.contains(QLatin1String(kMimeTextXml)))
        envelope.replace(QLatin1String(kMimeTextXml), QLatin1String(kMimeApplicationXml));
    return envelope;
}

void eClaimsXMLMigrate::WriteDocuments(platform::xml::Element claim) {
    platform::xml::Element documents = AddElement(claim, "OFFLINEDOCUMENTS");
    // A list that could not be read is not an admission without files: the export would
    // otherwise report a file without them as exported.
    QString failure;
    const QList<SupportingDocumentRecord> records =
        modLocalDBData::GetAdmissionDocumentsForMigration(idNum_, failure);
    if (!failure.isEmpty()) throw ClaimWriterError(failure);

    WriteDocumentEntries(documents, records);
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
    if (markerToken_.isEmpty()) markerToken_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
    document.setText(Marker(contents_.size()));
    contents_.append(record.Content);
}

QString eClaimsXMLMigrate::Marker(qsizetype index) const {
    return QString("#%1:%2#").arg(markerToken_).arg(index);
}

QString eClaimsXMLMigrate::DocumentText() {
    const QString tree = TreeText(false);
    if (contents_.isEmpty()) return tree;
    qsizetype size = tree.size();
    for (qsizetype i = 0; i < contents_.size(); ++i) size += contents_[i].size() - Marker(i).size();
    QString text;
    text.reserve(size);
    qsizetype from = 0;
    for (qsizetype i = 0; i < contents_.size(); ++i) {
        const QString marker = Marker(i);
        const qsizetype at = tree.indexOf(marker, from);
        if (at < 0) throw ClaimWriterError("An embedded file is missing from the document.");
        text.append(QStringView(tree).mid(from, at - from));
        text.append(contents_[i]);
        from = at + marker.size();
    }
    text.append(QStringView(tree).mid(from));
    return text;
}

void eClaimsXMLMigrate::WriteDefaultDocument(platform::xml::Element parent) {
    eClaimsXml::WriteDefaultDocument(parent);
}

}  // namespace eclaims
