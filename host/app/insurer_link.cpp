/*
 * Ties the hospital's database to a running insurer in both directions. pointAtInsurer rewrites
 * the stored addresses and the gateway configuration file to the insurer's current origin, while
 * heldClaimsOf and heldMembersOf only read, and build the lists the insurer can be given. Both
 * readers work in the same way: a first query creates the claims or members and remembers each
 * one's list index under its key, and later queries use that index to attach their detail rows.
 * Detail rows whose key is unknown are skipped.
 */
#include "host/app/insurer_link.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QUrl>
#include <tuple>

#include "eclaims/shell/clsEClaims.h"
#include "host/db/hospital.h"
#include "platform/db/db.h"
#include "platform/os/os.h"
#include "platform/xml/xml.h"

namespace host {

namespace {

// Reduces an address to scheme, host and port, so that addresses with different paths on one
// server compare equal. A text that is invalid or has no host gives an empty string, which the
// callers treat as "no origin".
QString originOf(const QString& address) {
    const QUrl url(address.trimmed());
    if (!url.isValid() || url.host().isEmpty()) return {};
    return url.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment |
                        QUrl::StripTrailingSlash);
}

// Sets the address of the first endpoint element found anywhere in the file; further endpoints
// keep theirs. Loading the existing document first is what preserves its other settings, and an
// existing file that cannot be parsed raises an error instead of being replaced.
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
    // A missing file leaves the document empty, and the root must exist before a client and
    // endpoint can be appended under it.
    if (doc.isEmpty()) doc.createRoot("configuration");
    platform::xml::Element endpoint = doc.selectSingle("//endpoint");
    if (endpoint.isNull()) {
        endpoint = doc.root().appendChild("client").appendChild("endpoint");
        endpoint.setAttribute("name", "ClaimsService");
    }
    endpoint.setAttribute("address", address);

    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // or short write leaves the previous configuration intact.
    QSaveFile f(path);
    const QByteArray bytes = doc.toUtf8(true);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw HospitalError("Cannot write the gateway configuration " + path);
}

}  // namespace

void pointAtInsurer(platform::db::Connection& db, const QString& componentFolder,
                    const QString& insurerBase) {
    // Only the origin of the given address is used, so a trailing slash or path does no harm. The
    // check comes before the first database access, so an unusable address changes nothing.
    const QString base = originOf(insurerBase);
    if (base.isEmpty()) throw HospitalError("Not an insurer address: " + insurerBase);

    // Where the rows pointed before: the origins of their storage and claim-count addresses.
    QSet<QString> former;
    // This must run before the update below, which overwrites the only record of the former
    // origins. Both columns of every row are collected, and blank or unusable values are left out.
    for (auto rs = db.OpenClient("SELECT PdfCloudStorageUri, ClaimStatusCountStorageUri FROM "
                                 "MEDICARE.tbMedEClaimsSettings");
         !rs.eof(); rs.moveNext())
        for (int i = 0; i < 2; ++i)
            if (const QString o = originOf(rs.value(i).toString()); !o.isEmpty()) former << o;

    db.Execute(
        "UPDATE MEDICARE.tbMedEClaimsSettings SET PdfCloudStorageUri = ?, "
        "ClaimStatusCountStorageUri = ?",
        {base + kInsurerStorageUploadPath, base + kInsurerClaimCountPath});

    // The server rows are read to the end before the first update, so no update runs while a
    // result set over the same table is open.
    QList<std::pair<QString, QString>> servers;
    for (auto rs =
             db.OpenClient("SELECT ServerName, ServerUrl FROM MEDICARE.tbMedEclaimsServerList");
         !rs.eof(); rs.moveNext())
        servers.append({rs.value(0).toString(), rs.value(1).toString()});
    for (const auto& [name, url] : servers) {
        const QString origin = originOf(url);
        // Servers on an origin that no settings row named are left alone. The comparison includes
        // scheme and port, so the same host on another port does not match.
        if (origin.isEmpty() || !former.contains(origin)) continue;
        // Only scheme, host and port are exchanged; path and query survive. If the former origin
        // used port 9000 and the new one uses 9100, a server at port 9000 with path /a moves to
        // port 9100 with path /a. A base without a port yields -1, which clears the port.
        QUrl moved(url.trimmed());
        const QUrl to(base);
        moved.setScheme(to.scheme());
        moved.setHost(to.host());
        moved.setPort(to.port());
        db.Execute("UPDATE MEDICARE.tbMedEclaimsServerList SET ServerUrl = ? WHERE ServerName = ?",
                   {moved.toString(), name});
    }

    // The file comes last, so a HospitalError raised here arrives after the database updates have
    // been executed.
    writeEndpoint(componentFolder, base + kInsurerEndpointPath);
}

namespace {

// The status tables keep their dates as "MM-dd-yyyy" texts.
QDate statusDate(const QVariant& v) {
    // The month comes first: "03-05-2024" is 5 March. Null, blank or differently written values
    // give an invalid QDate, not an error.
    return QDate::fromString(v.toString().trimmed(), "MM-dd-yyyy");
}

}  // namespace

QList<insurer::HeldClaim> heldClaimsOf(platform::db::Connection& db) {
    // One code serves all claims: the first non-empty one by department code. It stays empty when
    // no settings row has one.
    QString hospitalCode;
    for (auto rs = db.OpenClient(
             "SELECT HospitalCode FROM MEDICARE.tbMedEClaimsSettings "
             "WHERE COALESCE(HospitalCode, '') <> '' ORDER BY DepartmentCode LIMIT 1");
         !rs.eof(); rs.moveNext())
        hospitalCode = rs.text("HospitalCode");

    QList<insurer::HeldClaim> held;
    QHash<QString, qsizetype> bySeries;
    // The inner join drops claims without a stored status, while the left join keeps those whose
    // patient row is missing, with blank names. The subquery's LIMIT 1 prevents several
    // relationship rows from multiplying a claim.
    for (auto rs = db.OpenClient(
             "SELECT e.ClaimSeriesLhio, e.IdNum, s.Status, s.ClaimDateReceived, "
             "s.ClaimDateRefile, p.LastName, p.FirstName, p.MiddleName, p.AdmDate, p.DcrDate, "
             "(SELECT r.MemberNumber FROM MEDICARE.tbMedRelationship r WHERE r.IDNum = e.IdNum "
             "LIMIT 1) AS Pin "
             "FROM MEDICARE.tbMedElectronicClaims e "
             "JOIN MEDICARE.tbMedElectronicClaimStatus s ON s.ClaimSeriesLhio = e.ClaimSeriesLhio "
             "LEFT JOIN MEDICARE.tbMedPatient p ON p.IdNum = e.IdNum "
             "WHERE COALESCE(e.IdNum, '') <> '' AND COALESCE(e.ClaimSeriesLhio, '') <> '' "
             "ORDER BY e.ClaimSeriesLhio");
         !rs.eof(); rs.moveNext()) {
        insurer::HeldClaim c;
        c.claimSeriesLhio = rs.text("ClaimSeriesLhio").trimmed();
        // The joins can return a series more than once; the first row wins. The test uses the
        // trimmed series, the same form claimOf() looks up.
        if (bySeries.contains(c.claimSeriesLhio)) continue;
        c.hospitalCode = hospitalCode;
        c.claimNumber = "CLM-" + rs.text("IdNum");
        c.pin = rs.text("Pin");
        c.lastName = rs.text("LastName");
        c.firstName = rs.text("FirstName");
        c.middleName = rs.text("MiddleName");
        c.admissionDate = platform::db::toDateTime(rs.value("AdmDate")).date();
        c.dischargeDate = platform::db::toDateTime(rs.value("DcrDate")).date();
        c.dateReceived = statusDate(rs.value("ClaimDateReceived"));
        c.dateRefile = statusDate(rs.value("ClaimDateRefile"));
        c.status = rs.text("Status").trimmed();
        // The size before the append is the index the new claim will get, so this line must stay
        // ahead of the append.
        bySeries.insert(c.claimSeriesLhio, held.size());
        held.append(c);
    }
    // Gives null for a series that is not held. The pointer leads into the list itself and stays
    // valid because no claim is added after this point.
    auto claimOf = [&](const QString& series) -> insurer::HeldClaim* {
        const auto it = bySeries.constFind(series.trimmed());
        return it == bySeries.cend() ? nullptr : &held[*it];
    };

    for (auto rs = db.OpenClient("SELECT ClaimSeriesLhio, ProcessStage, ProcessDate FROM "
                                 "MEDICARE.tbMedElectronicClaimStatus_Process ORDER BY rowid");
         !rs.eof(); rs.moveNext())
        if (insurer::HeldClaim* c = claimOf(rs.text("ClaimSeriesLhio")))
            c->trail.append({rs.text("ProcessStage"), statusDate(rs.value("ProcessDate"))});
    for (auto rs = db.OpenClient("SELECT ClaimSeriesLhio, Deficiency, Requirement FROM "
                                 "MEDICARE.tbMedElectronicClaimStatus_Return ORDER BY rowid");
         !rs.eof(); rs.moveNext()) {
        insurer::HeldClaim* c = claimOf(rs.text("ClaimSeriesLhio"));
        if (!c) continue;
        const QString deficiency = rs.text("Deficiency"), requirement = rs.text("Requirement");
        // Consecutive rows of a claim with the same deficiency are merged, in rowid order. Rows
        // (A, r1), (A, r2), (B, ""), (A, r3) give A with r1 and r2, B with no requirement, and a
        // second A with r3. Rows of other claims in between do not break a group, since each claim
        // is compared with its own last entry.
        if (c->deficiencies.isEmpty() || c->deficiencies.last().deficiency != deficiency)
            c->deficiencies.append({deficiency, {}});
        if (!requirement.isEmpty()) c->deficiencies.last().requirements << requirement;
    }
    for (auto rs = db.OpenClient(
             "SELECT ClaimSeriesLhio, Reason FROM MEDICARE.tbMedElectronicClaimStatus_Denied "
             "ORDER BY rowid");
         !rs.eof(); rs.moveNext())
        if (insurer::HeldClaim* c = claimOf(rs.text("ClaimSeriesLhio")))
            c->denialReasons << rs.text("Reason");
    // Remembers which claims already have their payment. A set is used because the first row
    // counts even when its amount or voucher is blank; later rows are ignored, not added up.
    QSet<QString> paid;
    for (auto rs = db.OpenClient(
             "SELECT ClaimSeriesLhio, ClaimAmount, VoucherNo, VoucherDate, CheckNo, CheckDate "
             "FROM MEDICARE.tbMedElectronicClaimStatus_Payment ORDER BY rowid");
         !rs.eof(); rs.moveNext()) {
        insurer::HeldClaim* c = claimOf(rs.text("ClaimSeriesLhio"));
        if (!c || paid.contains(c->claimSeriesLhio)) continue;
        paid.insert(c->claimSeriesLhio);
        c->amountPaid = rs.text("ClaimAmount");
        c->voucherNo = rs.text("VoucherNo");
        c->voucherDate = statusDate(rs.value("VoucherDate"));
        c->checkNo = rs.text("CheckNo");
        c->checkDate = statusDate(rs.value("CheckDate"));
    }
    return held;
}

namespace {

// The suffixes the sample's names end with after one blank.
const QStringList kNameSuffixes = {"JR.", "SR.", "II", "III", "IV", "V"};

// A name as the hospital shows it: apostrophes restored, blanks tidied.
QString cleanName(const QString& stored) {
    // The copy is needed because replace() changes the string it is called on. A stored " O`HARA
    // ANN " becomes "O'HARA ANN".
    return QString(stored).replace(QChar('`'), QChar('\'')).simplified();
}

// The name less a trailing suffix, and that suffix.
std::pair<QString, QString> splitSuffix(const QString& stored) {
    const QString name = cleanName(stored);
    const qsizetype blank = name.lastIndexOf(' ');
    // The last word is compared without regard to case but returned as written: "JUAN Jr." gives
    // "JUAN" and "Jr.", while "JUAN JR" without the full stop is not split. A name that is just
    // "V" has no blank and stays a name.
    if (blank > 0 && kNameSuffixes.contains(name.mid(blank + 1).toUpper()))
        return {name.left(blank), name.mid(blank + 1)};
    return {name, QString()};
}

// Types whose members pay nothing: sponsored, lifetime and senior citizens.
bool contributionExempt(const QString& typeCode) {
    return QStringList{"I", "PS", "PG", "SC"}.contains(typeCode.trimmed().toUpper());
}

}  // namespace

QList<insurer::Member> heldMembersOf(platform::db::Connection& db) {
    QList<insurer::Member> members;
    // Keyed by the stored number rather than the PIN, because the relationship rows below are
    // matched by that number with its punctuation.
    QHash<QString, qsizetype> byNumber;  // the member table's number, as stored
    for (auto rs = db.OpenClient(
             "SELECT m.MemberNumber, COALESCE(m.FirstName, '') AS FirstName, "
             "COALESCE(m.MiddleName, '') AS MiddleName, COALESCE(m.LastName, '') AS LastName, "
             "m.BirthDate, COALESCE(m.Sex, '') AS Sex, COALESCE(m.EmployerNum, '') AS "
             "EmployerNum, COALESCE(t.TypeCode, '') AS TypeCode, COALESCE(t.Description, '') AS "
             "Description FROM MEDICARE.tbMedMember m "
             "LEFT JOIN MEDICARE.tbMedType t ON t.Code = m.MemberType "
             "ORDER BY m.MemberNumber");
         !rs.eof(); rs.moveNext()) {
        insurer::Member m;
        const QString number = rs.text("MemberNumber").trimmed();
        // Only the digits form the PIN, so "12-345-6" becomes "123456". A number without digits is
        // skipped, as is one already seen.
        m.pin = QString(number).remove(QRegularExpression("[^0-9]"));
        if (m.pin.isEmpty() || byNumber.contains(number)) continue;
        std::tie(m.firstName, m.suffix) = splitSuffix(rs.text("FirstName"));
        m.middleName = cleanName(rs.text("MiddleName"));
        m.lastName = cleanName(rs.text("LastName"));
        m.birthDate = platform::db::toDateTime(rs.value("BirthDate")).date();
        m.sex = rs.text("Sex").trimmed();
        m.memberType = rs.text("TypeCode").trimmed();
        m.memberCategoryId = m.memberType;
        m.memberCategoryDescription = rs.text("Description").trimmed();
        m.employerPen = QString(rs.text("EmployerNum")).remove(QRegularExpression("[^0-9]"));
        m.contributionExempt = contributionExempt(m.memberType);
        // This code is also in the exempt list, so a member marked here is exempt from
        // contributions as well.
        m.nhts = m.memberType.compare("I", Qt::CaseInsensitive) == 0;
        byNumber.insert(number, members.size());
        members.append(m);
    }

    // Each admission under a member: its date, and the patient when a dependant.
    QSet<QString> dependants;  // member number and hospital number
    // Inpatient and outpatient admissions are combined, and a relationship without an admission in
    // either table yields no row. A missing patient master row still yields one, with blank names.
    // Within a member the rows come by admission date.
    for (auto rs = db.OpenClient(
             "SELECT r.MemberNumber, COALESCE(r.Relationship, '') AS Relationship, "
             "COALESCE(a.HospNum, '') AS HospNum, "
             "a.AdmDate, COALESCE(t.LastName, '') AS LastName, COALESCE(t.FirstName, '') AS "
             "FirstName, COALESCE(t.MiddleName, '') AS MiddleName, t.BirthDate, "
             "COALESCE(t.Sex, '') AS Sex "
             "FROM MEDICARE.tbMedRelationship r "
             "JOIN (SELECT IdNum, HospNum, AdmDate FROM PATIENT_DATA.tbpatient UNION ALL "
             "SELECT IdNum, HospNum, AdmDate FROM PATIENT_DATA.tbOutPatient) a "
             "ON a.IdNum = r.IDNum "
             "LEFT JOIN PATIENT_DATA.tbmaster t ON t.HospNum = a.HospNum "
             "ORDER BY r.MemberNumber, a.AdmDate");
         !rs.eof(); rs.moveNext()) {
        const auto it = byNumber.constFind(rs.text("MemberNumber").trimmed());
        if (it == byNumber.cend()) continue;
        insurer::Member& m = members[*it];
        const QDate admitted = platform::db::toDateTime(rs.value("AdmDate")).date();
        // The range runs between first days of months: an admission on 17 May 2024 gives 1 May
        // 2023 to 1 May 2024. It is added before the relationship is examined, so the admissions
        // of dependants and of the member both count, and two in one month add the range twice.
        if (admitted.isValid()) {
            const QDate month(admitted.year(), admitted.month(), 1);
            m.contributions.append({month.addMonths(-12), month});
        }
        const QString relation = rs.text("Relationship").trimmed().toUpper();
        // Blank and "M" add no dependant, and neither does a code outside the three accepted
        // below.
        if (relation.isEmpty() || relation == "M") continue;
        if (!QStringList{"S", "C", "P"}.contains(relation)) continue;
        // A patient admitted several times under one member becomes one dependant, with the
        // relationship of the earliest accepted row. Under two members with different PINs the
        // same patient is listed once for each.
        const QString key = m.pin + "|" + rs.text("HospNum").trimmed();
        if (dependants.contains(key)) continue;
        dependants.insert(key);
        insurer::Dependant d;
        d.patientIs = relation;
        // The suffix is taken from the last name here, whereas for members it is taken from the
        // first name.
        std::tie(d.lastName, d.suffix) = splitSuffix(rs.text("LastName"));
        d.firstName = cleanName(rs.text("FirstName"));
        d.middleName = cleanName(rs.text("MiddleName"));
        d.birthDate = platform::db::toDateTime(rs.value("BirthDate")).date();
        d.sex = rs.text("Sex").trimmed();
        m.dependants.append(d);
    }
    return members;
}

}  // namespace host
