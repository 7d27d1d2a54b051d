#include "host/app/insurer_link.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QUrl>

#include "eclaims/shell/clsEClaims.h"
#include "host/db/hospital.h"
#include "platform/db/db.h"
#include "platform/os/os.h"
#include "platform/xml/xml.h"

namespace host {

namespace {

QString originOf(const QString& address) {
    const QUrl url(address.trimmed());
    if (!url.isValid() || url.host().isEmpty()) return {};
    return url.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment |
                        QUrl::StripTrailingSlash);
}

void writeEndpoint(const QString& componentFolder, const QString& address) {
    const QString path = platform::os::joinPath(componentFolder, eclaims::kGatewayConfigFile);
    platform::xml::Document doc;
    if (QFileInfo::exists(path)) {
        try {
            doc = platform::xml::Document::load(path);
        } catch (const std::exception& e) {
            throw HospitalError("Cannot read the gateway configuration " + path + ": " +
                                QString::fromUtf8(e.what()));
        }
    }
    if (doc.isEmpty()) doc.createRoot("configuration");
    platform::xml::Element endpoint = doc.selectSingle("//endpoint");
    if (endpoint.isNull()) {
        endpoint = doc.root().appendChild("client").appendChild("endpoint");
        endpoint.setAttribute("name", "ClaimsService");
    }
    endpoint.setAttribute("address", address);

    QSaveFile f(path);
    const QByteArray bytes = doc.toUtf8(true);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw HospitalError("Cannot write the gateway configuration " + path);
}

}  // namespace

void pointAtInsurer(platform::db::Connection& db, const QString& componentFolder,
                    const QString& insurerBase) {
    const QString base = originOf(insurerBase);
    if (base.isEmpty()) throw HospitalError("Not an insurer address: " + insurerBase);

    // Where the rows pointed before: the origins of their storage and claim-count addresses.
    QSet<QString> former;
    for (auto rs = db.OpenClient("SELECT PdfCloudStorageUri, ClaimStatusCountStorageUri FROM "
                                 "MEDICARE.tbMedEClaimsSettings");
         !rs.eof(); rs.moveNext())
        for (int i = 0; i < 2; ++i)
            if (const QString o = originOf(rs.value(i).toString()); !o.isEmpty()) former << o;

    db.Execute(
        "UPDATE MEDICARE.tbMedEClaimsSettings SET PdfCloudStorageUri = ?, "
        "ClaimStatusCountStorageUri = ?",
        {base + kInsurerStorageUploadPath, base + kInsurerClaimCountPath});

    QList<std::pair<QString, QString>> servers;
    for (auto rs =
             db.OpenClient("SELECT ServerName, ServerUrl FROM MEDICARE.tbMedEclaimsServerList");
         !rs.eof(); rs.moveNext())
        servers.append({rs.value(0).toString(), rs.value(1).toString()});
    for (const auto& [name, url] : servers) {
        const QString origin = originOf(url);
        if (origin.isEmpty() || !former.contains(origin)) continue;
        QUrl moved(url.trimmed());
        const QUrl to(base);
        moved.setScheme(to.scheme());
        moved.setHost(to.host());
        moved.setPort(to.port());
        db.Execute("UPDATE MEDICARE.tbMedEclaimsServerList SET ServerUrl = ? WHERE ServerName = ?",
                   {moved.toString(), name});
    }

    writeEndpoint(componentFolder, base + kInsurerEndpointPath);
}

}  // namespace host
