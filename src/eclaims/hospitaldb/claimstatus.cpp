#include "eclaims/hospitaldb/claimstatus.h"

#include <QHash>
#include <optional>
#include <vector>

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/globals.h"
#include "eclaims/common/modUtils.h"
#include "eclaims/hospitaldb/claim_sql.h"
#include "eclaims/hospitaldb/field_reads.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "eclaims/hospitaldb/save_chain.h"

namespace eclaims::modLocalDBData {

using platform::db::Connection;
using platform::db::DbError;

namespace {

// Open SaveClaimStatusesTogether runs: their write transaction holds every other connection
// off, so a save needs no unit of its own inside one.
int& savingTogether() {
    static int depth = 0;
    return depth;
}

std::function<ClaimsInquiryReportFilter()>& inquiryFilter() {
    static std::function<ClaimsInquiryReportFilter()> source;
    return source;
}

// Stored date and time texts repeat from row to row (a day's claims, an inquiry's as-of time):
// each distinct text is read once. An unreadable one fails the read at its first row, as a
// read of every row would.
class RepeatedReads {
  public:
    QDate day(const platform::db::Recordset& rs, const QString& column) {
        const QVariant v = rs.value(column);
        if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
        const QString key = v.isNull() ? QString() : v.toString();
        if (const auto it = days_.constFind(key); it != days_.constEnd()) return *it;
        const QDate d = ReadStoredDate(rs, column).date();
        days_.insert(key, d);
        return d;
    }
    QTime time(const platform::db::Recordset& rs, const QString& column) {
        const QVariant v = rs.value(column);
        const QString key = v.isNull() ? QString() : v.toString();
        if (const auto it = times_.constFind(key); it != times_.constEnd()) return *it;
        const QTime t = ReadStoredTime(rs, column);
        times_.insert(key, t);
        return t;
    }

  private:
    QHash<QString, QDate> days_;
    QHash<QString, QTime> times_;
};

void write(const QString& sql, const Params& params) {
    ChainedWrite([&] { Db().Execute(sql, params); });
}

// Stores a detail row unless one holds the same value in every column; test and insert are
// one statement.
void insertUnlessSame(const QString& table, const QStringList& columns, const Params& values) {
    // The statement of a table is the same at every call: an inquiry stores thousands of rows.
    thread_local QHash<QString, QString> statements;
    QString& sql = statements[table];
    if (sql.isEmpty()) {
        QStringList marks, same;
        for (const QString& c : columns) {
            marks << "?";
            same << c + " = ?";
        }
        sql = QString(
                  "INSERT INTO %1 (%2) SELECT %3 WHERE NOT EXISTS "
                  "(SELECT 1 FROM %1 WHERE %4)")
                  .arg(table, columns.join(", "), marks.join(", "), same.join(" AND "));
    }
    write(sql, values + values);
}

}  // namespace

void SetClaimsInquiryReportFilter(std::function<ClaimsInquiryReportFilter()> source) {
    inquiryFilter() = std::move(source);
}

QString StatusReportUser() {
    if (const auto& source = inquiryFilter()) {
        const ClaimsInquiryReportFilter f = source();
        if (f.byUserID && f.bySubmissionUserID) return f.UserId;
    }
    return CurrentEmployeeCode();
}

void SaveClaimStatus(const QString& ClaimSeriesLhio, const QString& Status, const QString& AsOf,
                     const QString& AsOfTime, const QString& ClaimDateReceived,
                     const QString& ClaimDateRefile) {
    ChainedWrite([&] {
        Connection& db = Db();
        // The test for the series' row and its insert or update run as one unit. Neither
        // statement leaves anything half done when it fails, so inside a run of saves that
        // holds the write lock already the unit needs no savepoint.
        std::optional<Connection::Transaction> tx;
        if (savingTogether() == 0) tx.emplace(db);
        const QString user = CurrentEmployeeCode();
        const int updated = db.Execute(
            "UPDATE MEDICARE.tbMedElectronicClaimStatus SET Status = ?, AsOf = ?, AsOfTime = ?, "
            "UserId = ?, ClaimDateReceived = ?, ClaimDateRefile = ? WHERE ClaimSeriesLhio = ?",
            {Status, AsOf, AsOfTime, user, ClaimDateReceived, ClaimDateRefile, ClaimSeriesLhio});
        if (updated == 0)
            db.Execute(
                "INSERT INTO MEDICARE.tbMedElectronicClaimStatus (ClaimSeriesLhio, Status, AsOf, "
                "AsOfTime, UserId, ClaimDateReceived, ClaimDateRefile) "
                "VALUES (?, ?, ?, ?, ?, ?, ?)",
                {ClaimSeriesLhio, Status, AsOf, AsOfTime, user, ClaimDateReceived,
                 ClaimDateRefile});
        if (tx) tx->commit();
    });
}

void SaveClaimProcess(const QString& ClaimSeriesLhio, const QString& ProcessStage,
                      const QString& ProcessDate) {
    insertUnlessSame("MEDICARE.tbMedElectronicClaimStatus_Process",
                     {"ClaimSeriesLhio", "ProcessStage", "ProcessDate"},
                     {ClaimSeriesLhio, ProcessStage, ProcessDate});
}

void SaveClaimReturn(const QString& ClaimSeriesLhio, const QString& Deficiency,
                     const QString& Requirement) {
    insertUnlessSame("MEDICARE.tbMedElectronicClaimStatus_Return",
                     {"ClaimSeriesLhio", "Deficiency", "Requirement"},
                     {ClaimSeriesLhio, Deficiency, Requirement});
}

void SaveClaimDenial(const QString& ClaimSeriesLhio, const QString& Reason) {
    insertUnlessSame("MEDICARE.tbMedElectronicClaimStatus_Denied", {"ClaimSeriesLhio", "Reason"},
                     {ClaimSeriesLhio, Reason});
}

void SaveClaimPayment(const QString& ClaimSeriesLhio, const QString& ClaimPayeeName,
                      const QString& TotalClaimAmountPaid, const QString& VoucherNo,
                      const QString& VoucherDate, const QString& CheckNo, const QString& CheckDate,
                      const QString& CheckAmount, const QString& ClaimAmount) {
    insertUnlessSame("MEDICARE.tbMedElectronicClaimStatus_Payment",
                     {"ClaimSeriesLhio", "ClaimPayeeName", "TotalClaimAmountPaid", "VoucherNo",
                      "VoucherDate", "CheckNo", "CheckDate", "CheckAmount", "ClaimAmount"},
                     {ClaimSeriesLhio, ClaimPayeeName, TotalClaimAmountPaid, VoucherNo, VoucherDate,
                      CheckNo, CheckDate, CheckAmount, ClaimAmount});
}

bool SaveClaimStatusesTogether(const std::function<void()>& saves) {
    std::optional<Connection::Transaction> together;
    try {
        together.emplace(Db());
    } catch (const std::exception&) {
        saves();
        return true;
    }
    ++savingTogether();
    try {
        saves();
    } catch (...) {
        --savingTogether();
        throw;
    }
    --savingTogether();
    return GuardedWrite([&] { together->commit(); });
}

void DeleteRthReasons(const QString& ClaimSeriesLhio) {
    write("DELETE FROM MEDICARE.tbMedEClaimsRthReasons WHERE ClaimSeriesLhio = ?",
          {ClaimSeriesLhio});
}

void SaveRthReason(const QString& ClaimSeriesLhio, const QString& Deficiency,
                   const QString& Remarks) {
    write(
        "INSERT INTO MEDICARE.tbMedEClaimsRthReasons (ClaimSeriesLhio, Deficiency, Remarks) "
        "VALUES (?, ?, ?)",
        {ClaimSeriesLhio, modUtils::EscapeQuote(Deficiency), modUtils::EscapeQuote(Remarks)});
}

void ClearStatusReportDump() {
    ChainedWrite([&] {
        Db().Execute("DELETE FROM MEDICARE.tbMedEClaimsStatusReport_Dump WHERE UserId = ?",
                     {StatusReportUser()});
    });
}

bool InsertStatusReportClaim(const QString& ClaimSeriesLhio) {
    return ChainedWrite([&] {
        Db().Execute(
            "INSERT INTO MEDICARE.tbMedEClaimsStatusReport_Dump (ClaimSeriesLhio, UserId) "
            "VALUES (?, ?)",
            {ClaimSeriesLhio, StatusReportUser()});
    });
}

bool SaveStatusReportRow(const QString& ClaimSeriesLhio, const QString& MemberPin,
                         const QString& PatientName, const QString& ConfinementPeriod,
                         const QString& ClaimDateReceived, const QString& ClaimStatus,
                         const QString& VoucherNo, const QString& VoucherDate,
                         const QString& CheckNo, const QString& CheckDate,
                         const QString& CheckAmount, const QString& ClaimAmount,
                         const QString& TotalClaimAmountPaid, const QString& Remarks) {
    return ChainedWrite([&] {
        const QString user = StatusReportUser();
        if (ProgramSettings().IsProgramSettingExists(StatusReportDumpSwitch)) {
            Db().Execute(
                "UPDATE MEDICARE.tbMedEClaimsStatusReport_Dump SET MemberPin = ?, "
                "PatientName = ?, ConfinementPeriod = ?, ClaimDateReceived = ?, ClaimStatus = ?, "
                "VoucherNo = ?, VoucherDate = ?, CheckNo = ?, CheckDate = ?, CheckAmount = ?, "
                "ClaimAmount = ?, TotalClaimAmountPaid = ?, Remarks = ? "
                "WHERE ClaimSeriesLhio = ? AND UserId = ?",
                {MemberPin, PatientName, ConfinementPeriod, ClaimDateReceived, ClaimStatus,
                 VoucherNo, VoucherDate, CheckNo, CheckDate, CheckAmount, ClaimAmount,
                 TotalClaimAmountPaid, Remarks, ClaimSeriesLhio, user});
        } else {
            Db().Execute(
                "INSERT INTO MEDICARE.tbMedEClaimsStatusReport_Dump (ClaimSeriesLhio, MemberPin, "
                "PatientName, ConfinementPeriod, ClaimDateReceived, ClaimStatus, UserId, "
                "VoucherNo, VoucherDate, CheckNo, CheckDate, CheckAmount, ClaimAmount, "
                "TotalClaimAmountPaid, Remarks) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                "?)",
                {ClaimSeriesLhio, MemberPin, PatientName, ConfinementPeriod, ClaimDateReceived,
                 ClaimStatus, user, VoucherNo, VoucherDate, CheckNo, CheckDate, CheckAmount,
                 ClaimAmount, TotalClaimAmountPaid, Remarks});
        }
    });
}

QString GetLastStatusUpdate() {
    // The as-of day and time of every status row joined into one date and time; the newest.
    // Read here rather than compared as statement text, since the rows hold whatever layout
    // the insurer's answers came in ("12-27-2026", "02:15:00 PM" ...).
    const QDateTime newest = Guarded<QDateTime>([] {
        Recordset rs =
            // Each distinct pair of stored texts once (a status run stores one as-of time with
            // every claim); "|| ''" keeps texts that differ only in letter case apart.
            Db().OpenClient(
                "SELECT DISTINCT AsOf || '' AS AsOf, AsOfTime || '' AS AsOfTime "
                "FROM MEDICARE.tbMedElectronicClaimStatus",
                {});
        RepeatedReads reads;
        QDate bestDay;
        QTime bestTime;
        for (; !rs.eof(); rs.moveNext()) {
            const QDate day = reads.day(rs, "AsOf");
            const QTime time = reads.time(rs, "AsOfTime");
            if (!day.isValid() || !time.isValid()) continue;  // no date or time stored
            // Compared as day and time: one date and time is made only for the newest.
            if (!bestDay.isValid() || day > bestDay || (day == bestDay && time > bestTime)) {
                bestDay = day;
                bestTime = time;
            }
        }
        return bestDay.isValid() ? QDateTime(bestDay, bestTime) : QDateTime();
    });
    if (!newest.isValid()) return QString(kNoStatusUpdate);
    return modUtils::NullToString(QVariant(newest), true);
}

namespace {

// The counted rows of one read, tallied by status word (exactly as stored: letter case and
// blanks count), patient kind and stored date text, the groups in the order of their first
// rows. Each distinct date text is read once; one that is no date keeps its failure, raised by
// the counts that read it, so that it fails at the row a read of every row would fail at.
struct CountTally {
    struct Day {
        QDate date;
        QString failure;  // non-null when the stored text is no date
    };
    struct Group {
        int status;
        int kind;  // 1 in-patient, 0 out-patient, -1 neither (no admission number)
        int day;
        qint64 rows = 0;
        qint64 series = 0;  // rows with a claim series
    };
    QStringList statuses;
    std::vector<Day> days;
    std::vector<Group> groups;
};

CountTally tallyCounts(Recordset rs, const QString& dayColumn, bool byDate) {
    CountTally t;
    QHash<QString, int> statusAt;
    QHash<QString, int> dayAt;
    QHash<qint64, int> groupAt;
    if (!byDate) t.days.push_back({});  // no date condition: one day that is never read
    const int statusCol = 0, kindCol = 1, seriesCol = 3;
    for (; !rs.eof(); rs.moveNext()) {
        const QString status = rs.value(statusCol).toString();
        auto s = statusAt.constFind(status);
        if (s == statusAt.constEnd()) {
            s = statusAt.insert(status, int(t.statuses.size()));
            t.statuses << status;
        }
        const QVariant k = rs.value(kindCol);
        const int kind = k.isNull() ? -1 : k.toLongLong() != 0 ? 1 : 0;
        int day = 0;
        if (byDate) {
            const QVariant v = rs.value(dayColumn);
            const QString key = v.isNull() ? QString() : v.toString();
            auto d = dayAt.constFind(key);
            if (d == dayAt.constEnd()) {
                CountTally::Day read;
                try {
                    read.date = ReadStoredDate(rs, dayColumn).date();
                } catch (const DbError& e) {
                    read.failure = e.message();
                }
                d = dayAt.insert(key, int(t.days.size()));
                t.days.push_back(read);
            }
            day = *d;
        }
        const qint64 key = (qint64(*s) << 34) | (qint64(kind + 1) << 32) | qint64(day);
        auto g = groupAt.constFind(key);
        if (g == groupAt.constEnd()) {
            g = groupAt.insert(key, int(t.groups.size()));
            t.groups.push_back({*s, kind, day});
        }
        CountTally::Group& group = t.groups[*g];
        ++group.rows;
        if (!rs.value(seriesCol).isNull()) ++group.series;
    }
    return t;
}

// The tallies kept while a SharedClaimStatusRead is alive, by statement and hospital.
struct SharedTallies {
    int depth = 0;
    QHash<QString, CountTally> tallies;
};
SharedTallies& sharedTallies() {
    static SharedTallies shared;
    return shared;
}

}  // namespace

SharedClaimStatusRead::SharedClaimStatusRead() {
    ++sharedTallies().depth;
}

SharedClaimStatusRead::~SharedClaimStatusRead() {
    if (--sharedTallies().depth == 0) sharedTallies().tallies.clear();
}

ClaimStatusCounts GetClaimStatusCounts(const QString& Period, const QString& PatientType,
                                       const QString& DateValue, const QStringList& Filters,
                                       bool TotalOnly, const QString& DateBasis) {
    const ClaimStatusCounts failed{"", "", "", "", "", ""};
    return Guarded<ClaimStatusCounts>(
        [&] {
            ClaimStatusCounts counts{"0", "0", "0", "0", "0", "0"};
            if (Filters.size() < 2) throw DbError("Subscript out of range");

            const QString code = gEClaimsSettings.HospitalCode;
            const QString prefix = code.size() == 5 ? "0" + code : code;
            QStringList where = {ControlNumberPrefixSql("A.TransmissionControlNumber") + " = ?",
                                 "B.Status IS NOT NULL", "B.Status <> ?"};
            Params params = {prefix, QString("CLAIM SERIES NOT FOUND")};
            if (Filters[0] == "1") where << "C.isHemoProcedure = 1";
            if (Filters[1] == "1") where << "C.isChemoProcedure = 1";

            QString column;
            if (DateBasis == "TRD") column = "A.TransmissionDate";
            if (DateBasis == "DCR") column = "D.DcrDate";
            const bool byDate =
                !column.isEmpty() && (Period == "D" || Period == "M" || Period == "Y");
            const QString dayColumn = byDate ? column.mid(2) : QString("Day");
            const QDate wanted = byDate ? ParameterDay(DateValue) : QDate();
            // The confinement data and the patient row (one per admission) are joined only
            // when a condition reads them.
            QStringList joins;
            if (Filters[0] == "1" || Filters[1] == "1")
                joins << "LEFT JOIN MEDICARE.tbMedConfinementInfo C ON C.IdNum = A.IdNum";
            if (byDate && DateBasis == "DCR")
                joins << "LEFT JOIN MEDICARE.tbMedPatient D ON D.IdNum = A.IdNum";

            // One read serves every patient type (its kind is read with each row) and every
            // day; the date condition is read here, since the date columns hold the layouts
            // the hospital and the insurer wrote, which a comparison of statement text would
            // miss.
            const QString sql = QString(
                                    "SELECT B.Status AS Status, %1 AS Kind, %2 AS %3, "
                                    "A.ClaimSeriesLhio AS ClaimSeriesLhio "
                                    "FROM MEDICARE.tbMedElectronicClaims A "
                                    "LEFT JOIN MEDICARE.tbMedElectronicClaimStatus B "
                                    "ON B.ClaimSeriesLhio = A.ClaimSeriesLhio %4 WHERE %5")
                                    .arg(IsDigitsSql("A.IdNum"), byDate ? column : QString("NULL"),
                                         dayColumn, joins.join(' '), where.join(" AND "));
            CountTally fresh;
            const CountTally* tally = &fresh;
            if (SharedTallies& shared = sharedTallies(); shared.depth > 0) {
                const QString key = sql + '\n' + prefix;
                auto it = shared.tallies.find(key);
                if (it == shared.tallies.end())
                    it = shared.tallies.insert(
                        key, tallyCounts(Db().OpenClient(sql, params), dayColumn, byDate));
                tally = &*it;
            } else {
                fresh = tallyCounts(Db().OpenClient(sql, params), dayColumn, byDate);
            }

            qint64 total = 0;
            QList<qint64> byStatus(tally->statuses.size(), 0);
            for (const CountTally::Group& g : tally->groups) {
                if (PatientType == "I" && g.kind != 1) continue;
                if (PatientType == "O" && g.kind != 0) continue;
                if (byDate) {
                    const CountTally::Day& d = tally->days[g.day];
                    if (!d.failure.isNull()) throw DbError(d.failure);
                    const QDate day = d.date;
                    if (!day.isValid() || day.year() != wanted.year()) continue;
                    if (Period != "Y" && day.month() != wanted.month()) continue;
                    if (Period == "D" && day.day() != wanted.day()) continue;
                }
                total += g.series;
                byStatus[g.status] += g.rows;
            }
            if (TotalOnly) {
                counts.InProcess = QString::number(total);
                return counts;
            }
            const std::pair<const char*, QString*> fields[] = {
                {"IN PROCESS", &counts.InProcess},
                {"RETURN", &counts.Return},
                {"DENIED", &counts.Denied},
                {"VOUCHERING", &counts.Vouchering},
                {"WITH VOUCHER", &counts.WithVoucher},
                {"WITH CHEQUE", &counts.WithCheque}};
            for (const auto& [word, field] : fields)
                if (const int at = tally->statuses.indexOf(QString(word)); at >= 0)
                    if (const qint64 n = byStatus[at]; n > 0) *field = QString::number(n);
            return counts;
        },
        failed);
}

}  // namespace eclaims::modLocalDBData
