#include "eclaims/hospitaldb/batches.h"

#include "eclaims/hospitaldb/claim_sql.h"
#include "eclaims/hospitaldb/field_reads.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "eclaims/common/globals.h"

namespace eclaims::modLocalDBData {

using platform::db::DbError;

namespace {

QString hospitalPrefix() {
    const QString code = gServiceCredentials.HospitalCode;
    return code.size() == 6 ? code : "0" + code;
}

QStringList claimSeries(const QString& DateFrom, const QString& DateTo, const QString& SearchText,
                        bool BySubmission, const QString& SubmissionDate,
                        const QString& PatientType, bool ByDischarge,
                        const QString* TransmittedBy) {
    return Guarded<QStringList>([&] {
        QStringList where = {ControlNumberPrefixSql("A.TransmissionControlNumber") + " = ?"};
        Params params = {hospitalPrefix()};
        if (PatientType == "IN") where << IsDigitsSql("A.IdNum");
        if (PatientType == "OUT") where << "NOT " + IsDigitsSql("A.IdNum");

        const QString sent = DayOfTextSql("A.TransmissionDate");
        const QString discharged = DayOfTextSql("B.DcrDate");
        if (BySubmission && SubmissionDate.isEmpty()) {
            where << sent + " BETWEEN ? AND ?";
            params << DayParameter(DateFrom) << DayParameter(DateTo);
        } else if (BySubmission) {
            where << sent + " = ?";
            params << DayParameter(SubmissionDate);
        } else if (!SearchText.isEmpty()) {
            where << "(A.IdNum = ? OR A.ClaimSeriesLhio = ?)";
            params << SearchText << SearchText;
        } else if (ByDischarge) {
            where << discharged + " BETWEEN ? AND ?";
            params << DayParameter(DateFrom) << DayParameter(DateTo);
        } else {
            where << DayOfTextSql("B.AdmDate") + " >= ?" << discharged + " <= ?";
            params << DayParameter(DateFrom) << DayParameter(DateTo);
        }
        if (TransmittedBy) {
            where << "A.TransmittedBy = ?";
            params << *TransmittedBy;
        }

        QStringList list = ReadList<QString>(
            Db().OpenClient("SELECT A.ClaimSeriesLhio AS ClaimSeriesLhio "
                            "FROM MEDICARE.tbMedElectronicClaims A "
                            "LEFT JOIN MEDICARE.tbMedPatient B ON B.IdNum = A.IdNum WHERE " +
                                where.join(" AND "),
                            params),
            [](const Recordset& rs) { return ReadText(rs, "ClaimSeriesLhio"); });
        // The inquiry counts its claims by the list's upper bound: one spare element.
        if (!list.isEmpty()) list << QString("");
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
    return claimSeries(DateFrom, DateTo, SearchText, BySubmission, SubmissionDate, PatientType,
                       ByDischarge, ByUser ? &TransmittedBy : nullptr);
}

QStringList GetTransmittalBatches(const QString& MemberType, const QString& TransDate) {
    return Guarded<QStringList>([&] {
        Recordset rs = Db().OpenClient(
            QString("SELECT A.TransmittalNum AS BatchNumber FROM MEDICARE.tbMedPatient A "
                    "LEFT JOIN MEDICARE.tbMedMemberEligibility B ON B.IdNum = A.IdNum "
                    "WHERE A.MemberType = ? AND %1 = ? GROUP BY A.TransmittalNum")
                .arg(DayOfTextSql("A.TransDate")),
            {MemberType, DayParameter(TransDate)});
        const QStringList read = ReadList<QString>(
            std::move(rs), [](const Recordset& r) { return ReadText(r, "BatchNumber"); });
        // As many elements as groups; the blank numbers leave theirs empty at the end.
        QStringList batches(qMax<qsizetype>(read.size(), 1), QString(""));
        qsizetype next = 0;
        for (const QString& number : read)
            if (!number.isEmpty()) batches[next++] = number;
        return batches;
    });
}

QList<BatchPatient> GetBatchPatients(const QString& TransmittalNum, const QString& MemberType,
                                     const QString& TransDate) {
    return Guarded<QList<BatchPatient>>([&] {
        Recordset rs = Db().OpenClient(
            QString("SELECT A.IdNum AS AdmissionNum, "
                    "A.LastName || ', ' || A.FirstName || ' ' || A.MiddleName AS PatientName, "
                    "A.AdmDate AS AdmDate, A.DcrDate AS DcrDate, B.MemberNumber AS MemberNumber, "
                    "(SELECT M.LastName || ', ' || M.FirstName || ' ' || M.MiddleName "
                    " FROM MEDICARE.tbMedMember M WHERE M.MemberNumber = B.MemberNumber LIMIT 1) "
                    "AS MemberName, "
                    "(SELECT E.ClaimSeriesLhio FROM MEDICARE.tbMedElectronicClaims E "
                    " WHERE E.IdNum = A.IdNum LIMIT 1) AS ClaimSeriesLhio, "
                    "(SELECT COUNT(*) FROM MEDICARE.tbMedSupportingDocuments S "
                    " WHERE S.IdNum = A.IdNum) AS WithDocuments, "
                    "B.TrackingNumber AS TrackingNumber, B.IsFinal AS IsFinal "
                    "FROM MEDICARE.tbMedPatient A "
                    "LEFT JOIN MEDICARE.tbMedMemberEligibility B ON B.IdNum = A.IdNum "
                    "WHERE A.TransmittalNum = ? AND A.MemberType = ? "
                    "AND COALESCE(A.TransmittalNum, '') <> '' AND %1 = ? "
                    "ORDER BY PatientName COLLATE NOCASE")
                .arg(DayOfTextSql("A.TransDate")),
            {TransmittalNum, MemberType, DayParameter(TransDate)});
        QList<BatchPatient> list = ReadList<BatchPatient>(std::move(rs), [](const Recordset& r) {
            BatchPatient p;
            p.AdmissionNum = ReadText(r, "AdmissionNum");
            p.PatientName = ReadText(r, "PatientName");
            // Like the joined name, the period is empty while either date is missing.
            const QString admitted = ReadDateText(r, "AdmDate").left(10);
            const QString discharged = ReadDateText(r, "DcrDate").left(10);
            if (!admitted.isEmpty() && !discharged.isEmpty())
                p.ConfinementPeriod = admitted + "-" + discharged;
            p.MemberNumber = ReadText(r, "MemberNumber");
            p.MemberName = ReadText(r, "MemberName");
            p.ClaimSeriesLhio = ReadText(r, "ClaimSeriesLhio");
            p.WithDocuments = ReadText(r, "WithDocuments") == "0" ? "NO" : "YES";
            p.TrackingNumber = ReadText(r, "TrackingNumber").isEmpty() ? "NO" : "YES";
            const QString isFinal = ReadText(r, "IsFinal");
            if (isFinal.isEmpty()) {
                p.IsFinal = "NO";
            } else {
                bool ok = false;
                const double n = isFinal.toDouble(&ok);
                if (!ok) throw DbError("Type mismatch: IsFinal");
                p.IsFinal = n == 0 ? "NO" : "YES";
            }
            return p;
        });
        if (list.isEmpty()) list << BatchPatient{};
        return list;
    });
}

}  // namespace eclaims::modLocalDBData
