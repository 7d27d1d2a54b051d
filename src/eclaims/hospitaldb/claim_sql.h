#pragma once
// Pieces of statement text shared by the claim procedures: the test for an in-patient
// admission number, this hospital's prefix of the insurer's transmission control numbers
// (these are the spots to change for another server), and the highest stored series number.

#include <QString>

#include "platform/db/db.h"

namespace eclaims::modLocalDBData {

// True when the text is digits only (an in-patient admission number; out-patient numbers carry
// a letter).
QString IsDigitsSql(const QString& expression);

// The first six characters of a transmission control number once every "-" is removed.
QString ControlNumberPrefixSql(const QString& expression);

// A date stored as "MM-dd-yyyy" text as "yyyyMMdd", which orders as the dates do.
QString DayOfTextSql(const QString& expression);

// The highest SeriesNo of the table's rows that meet `condition`, taken as a whole number (0
// when there is none), plus one with AddOne, as text. A stored number that is not a whole
// number fails the read as the server's conversion does. "" after a failure (shown).
QString SeriesNumber(const QString& table, const QString& condition,
                     const platform::db::Params& params, bool AddOne);

}  // namespace eclaims::modLocalDBData
