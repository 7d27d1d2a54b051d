#include "host/db/sampledata_unsent.h"

#include <QStringList>

#include "host/db/hospital.h"
#include "platform/db/db.h"

namespace host::sample {

namespace {

constexpr int kClaimsPerBatch = 4;

}  // namespace

// Discharged admissions with claim-form data and a package that no transmittal holds yet, of
// the two member types that have most of them, become one batch each on the last two days of
// the sample. In each batch the first claims are ready to go (a final eligibility call and a
// supporting document), the last but one has no document and the last no final call. The
// transmittal numbers are drawn from the hospital's counter, which moves on past them; nothing
// is sent, so no receipt, claim series or status exists for them.
void fillUnsentBatches(Context& ctx, Rng&) {
    const QString eligible =
        "FROM MEDICARE.tbMedPatient p "
        "JOIN MEDICARE.tbMedActual a ON a.IdNum = p.IdNum "
        "JOIN MEDICARE.tbMedPackage k ON k.packageID = a.PackageId "
        "WHERE p.TransmittalNum IS NULL AND p.DcrDate IS NOT NULL AND k.CaseType <> '0' "
        "AND COALESCE(p.MemberType, '') <> ''";
    QStringList types;
    {
        platform::db::Recordset rs = ctx.db.OpenClient(
            "SELECT p.MemberType " + eligible +
                " GROUP BY p.MemberType HAVING COUNT(*) >= ? ORDER BY COUNT(*) DESC, p.MemberType "
                "LIMIT 2",
            {kClaimsPerBatch});
        for (; !rs.eof(); rs.moveNext()) types << rs.text("MemberType");
    }
    int next = 0;
    {
        platform::db::Recordset rs =
            ctx.db.OpenClient("SELECT TransNum FROM MEDICARE.tbMedIndexNumber LIMIT 1");
        if (!rs.eof()) next = rs.text("TransNum").toInt();
    }
    if (next <= 0) return;
    const QDate lastDay(kSampleYear, 6, 30);
    for (int t = 0; t < types.size(); ++t) {
        const QString batch = QString::number(next++);
        const QDateTime sentOn(lastDay.addDays(t - 1), QTime(8, 0));
        QStringList claims;
        {
            platform::db::Recordset rs = ctx.db.OpenClient(
                "SELECT p.IdNum " + eligible + " AND p.MemberType = ? ORDER BY p.IdNum LIMIT ?",
                {types[t], kClaimsPerBatch});
            for (; !rs.eof(); rs.moveNext()) claims << rs.text("IdNum");
        }
        for (int i = 0; i < claims.size(); ++i) {
            const QString& idNum = claims[i];
            const bool withDocument = i != claims.size() - 2;
            const bool finalCall = i != claims.size() - 1;
            ctx.db.Execute(
                "UPDATE MEDICARE.tbMedPatient SET TransmittalNum = ?, TransDate = ? WHERE IdNum = "
                "?",
                {batch, sentOn, idNum});
            ctx.db.Execute("UPDATE MEDICARE.tbMedMemberEligibility SET IsFinal = ? WHERE IdNum = ?",
                           {finalCall ? "1" : "0", idNum});
            ctx.db.Execute(
                "INSERT INTO MEDICARE.tbMedMemberEligibility (IdNum, IsFinal, UserID, TransDate) "
                "SELECT ?, ?, ?, ? WHERE NOT EXISTS (SELECT 1 FROM MEDICARE.tbMedMemberEligibility "
                "WHERE IdNum = ?)",
                {idNum, finalCall ? "1" : "0", QString(kSampleEmployeeCode), sentOn, idNum});
            ctx.db.Execute("DELETE FROM MEDICARE.tbMedSupportingDocuments WHERE IdNum = ?",
                           {idNum});
            if (withDocument)
                ctx.db.Execute(
                    "INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, DocumentCode, "
                    "DocumentUrl, UploadedBy, UploadedDate, IsRequired) VALUES (?, 'CSF', ?, ?, ?, "
                    "0)",
                    {idNum, "http://127.0.0.1/storage/files/unsent-" + idNum,
                     QString(kSampleEmployeeCode), sentOn});
        }
    }
    ctx.db.Execute("UPDATE MEDICARE.tbMedIndexNumber SET TransNum = ?", {QString::number(next)});
}

}  // namespace host::sample
