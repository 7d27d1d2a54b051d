/*
 * Three builders splice a caller's SQL expression into larger SQL text without touching the
 * database, while SeriesNumber runs two reads over the same rows, the first deciding whether the
 * second may run.
 */
#include "eclaims/hospitaldb/claim_sql.h"

#include "eclaims/hospitaldb/modLocalDBData.h"

namespace eclaims::modLocalDBData {

QString IsDigitsSql(const QString& e) {
    // The GLOB test alone would pass an empty text, which holds no non-digit either.
    return QString("(%1 <> '' AND %1 NOT GLOB '*[^0-9]*')").arg(e);
}

QString ControlNumberPrefixSql(const QString& e) {
    return QString("substr(replace(%1, '-', ''), 1, 6)").arg(e);
}

QString DayOfTextSql(const QString& e) {
    // "12-27-2026" becomes "20261227": year from position 7, month from 1, day from 4.
    return QString("(substr(%1, 7, 4) || substr(%1, 1, 2) || substr(%1, 4, 2))").arg(e);
}

QString SeriesNumber(const QString& table, const QString& condition, const Params& params,
                     bool AddOne) {
    const bool wellFormed = Guarded<bool>([&] {
        // SQLite's CAST would quietly turn "12A" into 12, so a text holding a non-digit has to
        // stop the read first.
        Recordset bad = Db().OpenClient(
            QString("SELECT SeriesNo FROM %1 WHERE %2 AND TRIM(SeriesNo) GLOB '*[^0-9]*' LIMIT 1")
                .arg(table, condition),
            params);
        if (!bad.eof())
            throw platform::db::DbError(
                QString("Conversion failed when converting the varchar value '%1' to data type "
                        "int.")
                    .arg(bad.text("SeriesNo")));
        return true;
    });
    if (!wellFormed) return QString("");
    return GetScalarValue(
        QString("SELECT COALESCE(MAX(CAST(TRIM(SeriesNo) AS INTEGER)), 0) AS Value FROM %1 "
                "WHERE %2")
            .arg(table, condition),
        params, AddOne, false);
}

}  // namespace eclaims::modLocalDBData
