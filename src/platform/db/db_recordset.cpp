// The recordset's typed reads: a value converted unchanged, a NULL or a value of another type
// failing as a conversion of the field would.

#include "platform/db/db.h"

namespace platform::db {

namespace {
// Each typed read takes the current row's value by column name through value(), which throws for
// an unknown column or a missing row, then refuses NULL before converting. The null test comes
// first because QVariant would turn a null into an empty string. Errors raised here name the
// column.
[[noreturn]] void invalidNull(const QString& name) {
    throw DbError("Invalid use of Null: " + name);
}
}  // namespace

QString Recordset::text(const QString& name) const {
    QVariant v = value(name);
    if (v.isNull()) invalidNull(name);
    return v.toString();
}

qint64 Recordset::integer(const QString& name) const {
    QVariant v = value(name);
    if (v.isNull()) invalidNull(name);
    bool ok = false;
    // Text such as "12.5" fails as a whole number, so it is read as a double and rounds to 13.
    qint64 r = v.toLongLong(&ok);
    if (!ok) {
        double d = v.toDouble(&ok);
        if (ok) return qRound64(d);
        throw DbError("Type mismatch: " + name);
    }
    return r;
}

double Recordset::number(const QString& name) const {
    QVariant v = value(name);
    if (v.isNull()) invalidNull(name);
    bool ok = false;
    double r = v.toDouble(&ok);
    if (!ok) throw DbError("Type mismatch: " + name);
    return r;
}

bool Recordset::boolean(const QString& name) const {
    QVariant v = value(name);
    if (v.isNull()) invalidNull(name);
    // Going through text lets " True " and a numeric 1 share one path; empty text is a mismatch,
    // not false.
    const QString s = v.toString().trimmed().toLower();
    if (s == "true") return true;
    if (s == "false") return false;
    bool ok = false;
    double d = s.toDouble(&ok);
    if (!ok) throw DbError("Type mismatch: " + name);
    return d != 0;
}

QDateTime Recordset::dateTime(const QString& name) const {
    QVariant v = value(name);
    if (v.isNull()) invalidNull(name);
    QDateTime d = toDateTime(v);
    if (!d.isValid()) throw DbError("Type mismatch: " + name);
    return d;
}

}  // namespace platform::db
