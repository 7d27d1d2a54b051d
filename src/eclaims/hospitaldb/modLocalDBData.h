#pragma once
// Every statement the module runs against the hospital databases. This header holds the
// frame all of them share: the connection of the host's user object (read afresh for every
// statement), the failure rule (critical message, empty result), the list reader with its
// 16-bit index cap, the field read forms, and GetScalarValue.

#include <QList>
#include <QString>
#include <QVariant>
#include <exception>
#include <functional>

#include "eclaims/records/list_cap.h"
#include "platform/db/db.h"

namespace eclaims::modLocalDBData {

using platform::db::Params;
using platform::db::Recordset;

// Lists returned by the database layer are indexed by a signed 16-bit number.
using eclaims::kMaxListElements;

// The open connection of the host's user object, read at the moment of use.
platform::db::Connection& Db();
// The user id of the host's user object, read at the moment of use.
QString CurrentEmployeeCode();

// Shows the failure's description in a critical message box with the application title, and
// breaks every open SaveChain of this thread: a reader or writer that hits the failure rule
// inside a chain makes the chain keep nothing.
void ReportFailure(const QString& description);
QString DescribeException(std::exception_ptr e);

// The failure rule: runs body; any error is shown and `empty` returned.
template <class T, class F>
T Guarded(F&& body, T empty = T{}) {
    try {
        return body();
    } catch (...) {
        ReportFailure(DescribeException(std::current_exception()));
        return empty;
    }
}

// Runs a writer under the failure rule: True when it completed, False after an error.
bool GuardedWrite(const std::function<void()>& body);

// Read as text (NULL gives "", trimmed, upper case) and read as text with case kept.
QString ReadText(const Recordset& rs, const QString& column);
QString ReadTextKeepCase(const Recordset& rs, const QString& column);

// A list reader over a client read: nothing matched gives an empty list without a message;
// every row fills one element; more rows than the 16-bit index holds overflow and fail the
// whole read. Throws (callers wrap it in Guarded).
template <class T>
QList<T> ReadList(Recordset rs, const std::function<T(const Recordset&)>& fill) {
    QList<T> out;
    const int count = rs.recordCount();
    if (count <= 0) return out;
    out.reserve(qMin(count, kMaxListElements));
    int i = 0;
    for (; !rs.eof(); rs.moveNext()) {
        out.append(fill(rs));
        ++i;
        if (i > kMaxListElements) throw platform::db::DbError("Overflow");
    }
    return out;
}

// The list reader as a whole procedure: statement, fill, failure rule.
template <class T>
QList<T> LoadList(const QString& sql, const Params& params,
                  const std::function<T(const Recordset&)>& fill) {
    return Guarded<QList<T>>([&] { return ReadList<T>(Db().OpenClient(sql, params), fill); });
}

// Runs `Sql` (with its values) as a client read and returns column `Value` of the first row:
// "" for no row; the value read as text when AsText; otherwise the number at the start of
// that text (0 when none), plus one when AddOne, as decimal text. "" after a failure.
QString GetScalarValue(const QString& Sql, const Params& params, bool AddOne, bool AsText);

// The leading number of a text as the scalar query reads it (optional sign, digits, optional
// decimal point); 0 when the text does not start with one.
double LeadingNumber(const QString& text);
// A double as decimal text: whole numbers as plain digits, others with a decimal point.
QString NumberText(double value);

}  // namespace eclaims::modLocalDBData
