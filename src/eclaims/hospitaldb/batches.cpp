/*
 * Builds the lists behind the claim windows from the hospital's database. SQL narrows the rows by
 * number, type and user, while the date conditions are tested row by row in code after the stored
 * text has been parsed. The two claim series readers share one routine and differ only in the user
 * condition. Each reader does its work inside Guarded and shapes its result at the end: a spare
 * element, padding, or one blank record, which callers rely on.
 */
#include "eclaims/hospitaldb/batches.h"

#include <QSet>

#include "eclaims/common/globals.h"
#include "eclaims/hospitaldb/claim_sql.h"
#include "eclaims/hospitaldb/field_reads.h"
#include "eclaims/hospitaldb/modLocalDBData.h"

namespace eclaims::modLocalDBData {

using platform::db::DbError;

namespace {

// The list reader over the rows that `keep` accepts (all of them without one): the 16-bit
// index cap counts the rows kept.
template <class T>
QList<T> ReadMatching(Recordset rs, const std::function<bool(const Recordset&)>& keep,
                      const std::function<T(const Recordset&)>& fill) {
    // Rows that are turned down are never converted by fill and do not count towards the cap.
    QList<T> out;
    for (; !rs.eof(); rs.moveNext()) {
        if (keep && !keep(rs)) continue;
        out.append(fill(rs));
        // Tested after the append, so a list of exactly kMaxListElements passes and the next kept
        // row throws.
        if (out.size() > kMaxListElements) throw DbError("Overflow");
    }
    return out;
}

// A five-character code such as 12345 becomes 012345, while a six-character one is used as it is.
// The zero is added once, whatever the length.
QString hospitalPrefix() {
    const QString code = gServiceCredentials.HospitalCode;
    return code.size() == 6 ? code : "0" + code;
}

// Exactly one of the five selections applies, the first that matches: with BySubmission set, a
// search text is ignored. Patient type, hospital and user narrow whichever was chosen. A null
// TransmittedBy means no user condition.
QStringList claimSeries(const QString& DateFrom, const QString& DateTo, const QString& SearchText,
                        bool BySubmission, const QString& SubmissionDate,
                        const QString& PatientType, bool ByDischarge,
                        const QString* TransmittedBy) {
    return Guarded<QStringList>([&] {
        // Conditions and parameters grow side by side; each "?" must get its value in the same
        // order, because they are bound by position.
        QStringList where = {ControlNumberPrefixSql("A.TransmissionControlNumber") + " = ?"};
        Params params = {hospitalPrefix()};
        // In-patients are told apart by an admission number of digits only. Any other PatientType
        // adds no condition, so both kinds are listed.
        if (PatientType == "IN") where << IsDigitsSql("A.IdNum");
        if (PatientType == "OUT") where << "NOT " + IsDigitsSql("A.IdNum");

        // The date conditions are read here, not compared as statement text: the date columns
        // hold whatever layout the hospital or the insurer wrote.
        std::function<bool(const Recordset&)> dated;
        // Both ends are included and the time of day is ignored: a claim sent late on the last day
        // still counts.
        auto within = [](const QDateTime& when, const QDate& from, const QDate& to) {
            return when.isValid() && when.date() >= from && when.date() <= to;
        };
        if (BySubmission && SubmissionDate.isEmpty()) {
            // The bounds are parsed once, when the filter is built, and then kept in it for every
            // row.
            dated = [within, from = ParameterDay(DateFrom),
                     to = ParameterDay(DateTo)](const Recordset& rs) {
                return within(ReadStoredDate(rs, "TransmissionDate"), from, to);
            };
        } else if (BySubmission) {
            dated = [day = ParameterDay(SubmissionDate)](const Recordset& rs) {
                const QDateTime sent = ReadStoredDate(rs, "TransmissionDate");
                return sent.isValid() && sent.date() == day;
            };
        } else if (!SearchText.isEmpty()) {
            where << "(A.IdNum = ? OR A.ClaimSeriesLhio = ?)";
            // Bound twice, once for each "?" of the condition. No date filter is set here, so a
            // match is found whatever its dates.
            params << SearchText << SearchText;
        } else if (ByDischarge) {
            dated = [within, from = ParameterDay(DateFrom),
                     to = ParameterDay(DateTo)](const Recordset& rs) {
                return within(ReadStoredDate(rs, "DcrDate"), from, to);
            };
        } else {
            // The whole stay must lie within the range: for 1 to 31 March, a stay from 28 February
            // to 3 March is left out, although it overlaps.
            dated = [from = ParameterDay(DateFrom),
                     to = ParameterDay(DateTo)](const Recordset& rs) {
                const QDateTime admitted = ReadStoredDate(rs, "AdmDate");
                const QDateTime discharged = ReadStoredDate(rs, "DcrDate");
                return admitted.isValid() && discharged.isValid() && admitted.date() >= from &&
                       discharged.date() <= to;
            };
        }
        if (TransmittedBy) {
            where << "A.TransmittedBy = ?";
            // Added last, as its condition is, so the positions still agree.
            params << *TransmittedBy;
        }

        // The left join keeps a claim whose admission has no patient row, so it can still be found
        // by transmission date or by text. The three date columns are selected for the filters
        // alone; only the series reaches the list.
        QStringList list = ReadMatching<QString>(
            Db().OpenClient("SELECT A.ClaimSeriesLhio AS ClaimSeriesLhio, "
                            "A.TransmissionDate AS TransmissionDate, B.AdmDate AS AdmDate, "
                            "B.DcrDate AS DcrDate FROM MEDICARE.tbMedElectronicClaims A "
                            "LEFT JOIN MEDICARE.tbMedPatient B ON B.IdNum = A.IdNum WHERE " +
                                where.join(" AND "),
                            params),
            dated, [](const Recordset& rs) { return ReadText(rs, "ClaimSeriesLhio"); });
        // The inquiry counts its claims by the list's upper bound: one spare element.
        if (!list.isEmpty()) list << QString("");
        // The spare element is added after the cap was tested and only to a list with claims:
        // three claims give four elements, none gives none.
        return list;
    });
}

}  // namespace

QStringList GetClaimSeriesList(const QString& DateFrom, const QString& DateTo,
                               const QString& SearchText, bool BySubmission,
                               const QString& SubmissionDate, const QString& PatientType,
                               bool ByDischarge) {
    return claimSeries(DateFrom, DateTo, SearchText, BySubmission, SubmissionDate, PatientType,
                       ByDischarge, nullptr);
}

QStringList GetClaimSeriesListByUser(const QString& DateFrom, const QString& DateTo,
                                     const QString& SearchText, bool BySubmission,
                                     const QString& SubmissionDate, const QString& PatientType,
                                     bool ByDischarge, const QString& TransmittedBy, bool ByUser) {
    // The pointer separates no user filter from a filter on an empty name. It refers to the
    // caller's text, which outlives this direct call.
    return claimSeries(DateFrom, DateTo, SearchText, BySubmission, SubmissionDate, PatientType,
                       ByDischarge, ByUser ? &TransmittedBy : nullptr);
}

QStringList GetTransmittalBatches(const QString& MemberType, const QString& TransDate) {
    return Guarded<QStringList>([&] {
        const QDate day = ParameterDay(TransDate);
        Recordset rs = Db().OpenClient(
            "SELECT A.TransmittalNum AS BatchNumber, A.TransDate AS TransDate "
            "FROM MEDICARE.tbMedPatient A "
            "LEFT JOIN MEDICARE.tbMedMemberEligibility B ON B.IdNum = A.IdNum "
            "WHERE A.MemberType = ?",
            {MemberType});
        // One group per distinct number (letter case aside, as the column compares), among the
        // admissions transmitted on the day; a NULL number is a group of its own.
        QSet<QString> groups;
        // Holds one entry per group in the order first met, with blank numbers still in their
        // places.
        QStringList read;
        for (; !rs.eof(); rs.moveNext()) {
            const QDateTime sent = ReadStoredDate(rs, "TransDate");
            if (!sent.isValid() || sent.date() != day) continue;
            // The "=" keeps a stored empty text apart from NULL, whose key is empty. Upper-casing
            // makes b1 and B1 one group.
            const QString key = rs.isNull("BatchNumber")
                                    ? QString()
                                    : "=" + rs.value("BatchNumber").toString().toUpper();
            if (groups.contains(key)) continue;
            groups.insert(key);
            read << ReadText(rs, "BatchNumber");
            if (read.size() > kMaxListElements) throw DbError("Overflow");
        }
        // As many elements as groups; the blank numbers leave theirs empty at the end.
        QStringList batches(qMax<qsizetype>(read.size(), 1), QString(""));
        // Filled numbers move to the front in reading order. For example, "", A1, "", B2 cannot
        // occur with more than the two blank groups, and gives A1, B2, "", "". With no groups the
        // list is a single "".
        qsizetype next = 0;
        for (const QString& number : read)
            if (!number.isEmpty()) batches[next++] = number;
        return batches;
    });
}

QList<BatchPatient> GetBatchPatients(const QString& TransmittalNum, const QString& MemberType,
                                     const QString& TransDate) {
    return Guarded<QList<BatchPatient>>([&] {
        const QDate day = ParameterDay(TransDate);
        // The member name, series and document count come from subqueries, so several such rows do
        // not repeat the admission. A blank batch number matches nothing, even when it is the one
        // asked for.
        Recordset rs = Db().OpenClient(
            QString("SELECT A.IdNum AS AdmissionNum, "
                    // A name part the row lacks (NULL) is left out, not the whole name.
                    "COALESCE(A.LastName, '') || ', ' || COALESCE(A.FirstName, '') || ' ' || "
                    "COALESCE(A.MiddleName, '') AS PatientName, "
                    "A.AdmDate AS AdmDate, A.DcrDate AS DcrDate, B.MemberNumber AS MemberNumber, "
                    "(SELECT COALESCE(M.LastName, '') || ', ' || COALESCE(M.FirstName, '') || "
                    "' ' || COALESCE(M.MiddleName, '') "
                    " FROM MEDICARE.tbMedMember M WHERE M.MemberNumber = B.MemberNumber LIMIT 1) "
                    "AS MemberName, "
                    "(SELECT E.ClaimSeriesLhio FROM MEDICARE.tbMedElectronicClaims E "
                    " WHERE E.IdNum = A.IdNum LIMIT 1) AS ClaimSeriesLhio, "
                    "(SELECT COUNT(*) FROM MEDICARE.tbMedSupportingDocuments S "
                    " WHERE S.IdNum = A.IdNum) AS WithDocuments, "
                    "B.TrackingNumber AS TrackingNumber, B.IsFinal AS IsFinal, "
                    "A.TransDate AS TransDate "
                    "FROM MEDICARE.tbMedPatient A "
                    "LEFT JOIN MEDICARE.tbMedMemberEligibility B ON B.IdNum = A.IdNum "
                    "WHERE A.TransmittalNum = ? AND A.MemberType = ? "
                    "AND COALESCE(A.TransmittalNum, '') <> '' "
                    "ORDER BY PatientName COLLATE NOCASE"),
            {TransmittalNum, MemberType});
        // The day is tested here and not in the statement, because it needs the parsed date. The
        // same batch number sent on another day is left out.
        const auto sentThatDay = [day](const Recordset& r) {
            const QDateTime sent = ReadStoredDate(r, "TransDate");
            return sent.isValid() && sent.date() == day;
        };
        QList<BatchPatient> list =
            ReadMatching<BatchPatient>(std::move(rs), sentThatDay, [](const Recordset& r) {
                BatchPatient p;
                p.AdmissionNum = ReadText(r, "AdmissionNum");
                p.PatientName = ReadText(r, "PatientName");
                // Like the joined name, the period is empty while either date is missing.
                const QString admitted = ReadDateText(r, "AdmDate").left(10);
                // The first ten characters are the day without its time, so 03/05/2024 and
                // 03/09/2024 give "03/05/2024-03/09/2024".
                const QString discharged = ReadDateText(r, "DcrDate").left(10);
                if (!admitted.isEmpty() && !discharged.isEmpty())
                    p.ConfinementPeriod = admitted + "-" + discharged;
                p.MemberNumber = ReadText(r, "MemberNumber");
                p.MemberName = ReadText(r, "MemberName");
                p.ClaimSeriesLhio = ReadText(r, "ClaimSeriesLhio");
                // The count arrives as text; anything but "0" means that there are documents.
                p.WithDocuments = ReadText(r, "WithDocuments") == "0" ? "NO" : "YES";
                p.TrackingNumber = ReadText(r, "TrackingNumber").isEmpty() ? "NO" : "YES";
                const QString isFinal = ReadText(r, "IsFinal");
                // An empty flag is settled before the conversion, since an empty text is not a
                // number and would throw below.
                if (isFinal.isEmpty()) {
                    p.IsFinal = "NO";
                } else {
                    bool ok = false;
                    // Compared as a number, so "0" and "0.0" both give NO, and 1 or -1 gives YES.
                    // Text such as "Y" fails the whole list, not just this row.
                    const double n = isFinal.toDouble(&ok);
                    if (!ok) throw DbError("Type mismatch: IsFinal");
                    p.IsFinal = n == 0 ? "NO" : "YES";
                }
                return p;
            });
        // Callers get at least one record after a successful read; an empty AdmissionNum marks the
        // placeholder. This differs from a failed read, which gives no element.
        if (list.isEmpty()) list << BatchPatient{};
        return list;
    });
}

}  // namespace eclaims::modLocalDBData
