#include "eclaims/hospitaldb/transmissions.h"

#include <QStringList>

#include "eclaims/hospitaldb/field_reads.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "eclaims/hospitaldb/save_chain.h"
#include "eclaims/records/stored_responses.h"
#include "eclaims/records/ws_masking.h"
#include "platform/os/os.h"

namespace eclaims::modLocalDBData {

using platform::db::Connection;

namespace {

// The first row's value read as text; "" without a row.
QString firstText(const QString& sql, const Params& params, const QString& column) {
    return Guarded<QString>(
        [&] {
            Recordset rs = Db().OpenClient(sql, params);
            return rs.eof() ? QString("") : ReadText(rs, column);
        },
        QString(""));
}

void write(const QString& sql, const Params& params) {
    ChainedWrite([&] { Db().Execute(sql, params); });
}

// The time a receipt was stored goes into TransDate, a column the schema set-up adds; where
// it could not be added, the receipt is still stored, without its time.
bool hasTransDate(const QString& table) {
    return Db().HasColumn("MEDICARE", table, "TransDate");
}

// Inserts one row of the columns and values given, with the current time as TransDate when
// the table has the column.
void insertWithTime(const QString& table, QStringList columns, Params values) {
    if (hasTransDate(table)) {
        columns << "TransDate";
        values << platform::os::now();
    }
    Db().Execute(QString("INSERT INTO MEDICARE.%1 (%2) VALUES (%3)")
                     .arg(table, columns.join(", "), QStringList(columns.size(), "?").join(", ")),
                 values);
}

}  // namespace

void MarkClaimRefiled(const QString& IdNum) {
    write(QString("UPDATE MEDICARE.tbMedElectronicClaims SET DateRefiled = %1 WHERE IdNum = ?")
              .arg(Connection::NowSql()),
          {IdNum});
}

void SaveClaimSeries(const QString& ClaimSeriesLhio, const QString& TransmissionControlNumber) {
    // Test and insert are one statement, so a series is never stored twice.
    write(
        "INSERT INTO MEDICARE.tbMedElectronicClaims (ClaimSeriesLhio, TransmissionControlNumber) "
        "SELECT ?, ? WHERE NOT EXISTS "
        "(SELECT 1 FROM MEDICARE.tbMedElectronicClaims WHERE ClaimSeriesLhio = ?)",
        {ClaimSeriesLhio, TransmissionControlNumber, ClaimSeriesLhio});
}

void SaveClaimReceipt(const QString& IdNum, const QString& Response) {
    ChainedWrite([&] {
        insertWithTime("tbMedeClaimsReceipt", {"IdNum", "UserId", "Response"},
                       {IdNum, CurrentEmployeeCode(), MaskEchoedPasswords(Response)});
    });
}

void UpdateTransmittalNumber(const QString& IdNum, const QString& TransmittalNum,
                             const QString& TransDate) {
    ChainedWrite([&] {
        Db().Execute(
            "UPDATE MEDICARE.tbMedPatient SET TransmittalNum = ?, TransDate = ? WHERE IdNum = ?",
            {TransmittalNum, DateParameter(TransDate), IdNum});
    });
}

namespace {

// Moves the counter to the number after Counter. Only a draw calls it, inside its chain.
void UpdateTransmittalCounter(const QString& Counter) {
    write("UPDATE MEDICARE.tbMedIndexNumber SET TransNum = ?",
          {NumberText(LeadingNumber(Counter) + 1)});
}

}  // namespace

QString GetTransmittalCounter() {
    return Guarded<QString>(
        [&] {
            Recordset rs = Db().OpenClient("SELECT TransNum FROM MEDICARE.tbMedIndexNumber");
            return rs.eof() ? QString("") : rs.text("TransNum");
        },
        QString(""));
}

QString AssignTransmittalNumber(const QString& IdNum, const QString& TransDate) {
    // The counter's read, the admission's update and the counter's advance are one write
    // transaction: no other workstation can draw the same number in between.
    SaveChain chain;
    const QString number = GetTransmittalCounter();
    // A counter that cannot be read, or holds no number, gives the admission none.
    if (number.trimmed().isEmpty()) SaveChain::MarkFailed();
    UpdateTransmittalNumber(IdNum, number, TransDate);
    UpdateTransmittalCounter(number);
    return chain.Commit() ? number : QString("");
}

QString GetTransmittalNumber(const QString& IdNum) {
    return firstText(
        "SELECT COALESCE(TransmittalNum, '') AS TransmittalNum FROM MEDICARE.tbMedPatient "
        "WHERE IdNum = ?",
        {IdNum}, "TransmittalNum");
}

QString GetTransmittalDate(const QString& IdNum) {
    return Guarded<QString>(
        [&] {
            Recordset rs = Db().OpenClient(
                "SELECT TransDate FROM MEDICARE.tbMedPatient WHERE IdNum = ?", {IdNum});
            return rs.eof() ? QString("") : ReadDateText(rs, "TransDate");
        },
        QString(""));
}

QString GetClaimSeriesOfAdmission(const QString& IdNum) {
    return firstText(
        "SELECT ClaimSeriesLhio FROM MEDICARE.tbMedElectronicClaims WHERE IdNum = ? LIMIT 1",
        {IdNum}, "ClaimSeriesLhio");
}

bool HasTransmittalNumber(const QString& IdNum) {
    return Guarded<bool>([&] {
        Recordset rs = Db().OpenClient(
            "SELECT TransmittalNum FROM MEDICARE.tbMedPatient WHERE IdNum = ? LIMIT 1", {IdNum});
        return !rs.eof() && !ReadText(rs, "TransmittalNum").isEmpty();
    });
}

QString GetAdmissionOfClaimSeries(const QString& ClaimSeriesLhio) {
    return firstText(
        "SELECT IdNum FROM MEDICARE.tbMedElectronicClaims WHERE ClaimSeriesLhio = ? LIMIT 1",
        {ClaimSeriesLhio}, "IdNum");
}

bool SaveTransmittedClaim(const QString& IdNum, const QString& TransmittalNo,
                          const QString& TransmissionControlNumber, const QString& TransmissionDate,
                          const QString& TransmissionTime, const QString& ReceiptTicketNumber,
                          const QString& ClaimSeriesLhio, const QString& Response) {
    return ChainedWrite([&] {
        insertWithTime("tbMedElectronicClaims",
                       {"IdNum", "TransmittalNo", "TransmissionControlNumber", "TransmissionDate",
                        "TransmissionTime", "ReceiptTicketNumber", "ClaimSeriesLhio",
                        "TransmittedBy", "Response"},
                       {IdNum, TransmittalNo, TransmissionControlNumber, TransmissionDate,
                        TransmissionTime, ReceiptTicketNumber, ClaimSeriesLhio,
                        CurrentEmployeeCode(), MaskEchoedPasswords(Response)});
    });
}

void UpdateClaimSeries(const QString& IdNum, const QString& ClaimSeriesLhio) {
    write("UPDATE MEDICARE.tbMedElectronicClaims SET ClaimSeriesLhio = ? WHERE IdNum = ?",
          {ClaimSeriesLhio, IdNum});
}

ElectronicReceipt GetStoredClaimResponse(const QString& IdNum, bool FromClaims) {
    return Guarded<ElectronicReceipt>([&] {
        // The newest first; rows stored before the time was kept come last.
        const QString table =
            FromClaims ? QString("tbMedElectronicClaims") : QString("tbMedeClaimsReceipt");
        QString sql = QString("SELECT Response FROM MEDICARE.%1 WHERE IdNum = ?").arg(table);
        if (hasTransDate(table))
            sql += " ORDER BY CASE WHEN TransDate IS NULL THEN 1 ELSE 0 END, TransDate DESC";
        Recordset rs = Db().OpenClient(sql + " LIMIT 1", {IdNum});
        if (rs.eof()) return ElectronicReceipt{};
        return modXmlTranslator::TranslateReceiptXml(rs.text("Response"));
    });
}

}  // namespace eclaims::modLocalDBData
