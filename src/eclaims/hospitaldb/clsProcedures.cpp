/*
 * Calls a stored procedure for one admission and keeps its rows as two parallel lists, so the same
 * index gives a session's name and its date. SetIdNum and LoadProcedures have to run before the
 * getters, which throw while no lists are held.
 */
#include "eclaims/hospitaldb/clsProcedures.h"

#include "eclaims/hospitaldb/modLocalDBData.h"

namespace eclaims {

bool clsProcedures::LoadProcedures() {
    // The previous admission's sessions go first, so that a failed load never leaves them to
    // be read as this admission's.
    names_.reset();
    dates_.reset();
    try {
        platform::db::Recordset rs =
            modLocalDBData::Db().CallProcedure("Medicare..Medic_SpecialConsiderations", {IdNum_});
        const int rows = rs.recordCount();
        if (rows > modLocalDBData::kMaxListElements) throw platform::db::DbError("Overflow");
        QStringList names(qsizetype(rows) + 1, QString(""));
        QList<QDateTime> dates(qsizetype(rows) + 1);
        for (int k = 1; !rs.eof(); rs.moveNext(), ++k) {
            names[k] = rs.text("PROCEDURE");
            dates[k] = rs.dateTime("Session");
        }
        // Stored only once every row has been read, so an error halfway leaves both lists unset,
        // not partly filled.
        names_ = std::move(names);
        dates_ = std::move(dates);
        if (rows == 0) return false;
        Count_ = qint16(rows);
        return true;
    } catch (...) {
        throw ProceduresError(modLocalDBData::DescribeException(std::current_exception()));
    }
}

// With two sessions the list has three elements: 1 and 2 give names, 0 gives empty text, 3 throws.
QString clsProcedures::GetProcedureName(qint16 Index) const {
    if (!names_ || Index < 0 || Index >= names_->size())
        throw std::out_of_range("Subscript out of range");
    return names_->at(Index);
}

QDateTime clsProcedures::GetSessionDate(qint16 Index) const {
    if (!dates_ || Index < 0 || Index >= dates_->size())
        throw std::out_of_range("Subscript out of range");
    return dates_->at(Index);
}

}  // namespace eclaims
