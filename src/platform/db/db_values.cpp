// The stored form of values and the typed reads of a row: dates kept as text, bools as 1/0, a
// NULL read directly refused as the original's typed reads refuse it.
#include <QtMath>

#include "platform/db/db.h"
#include "platform/os/datetime.h"

namespace platform::db {

// Converts values between Qt types and their stored form, toStorage on the way in and toDateTime
// on the way out. Dates are written in one fixed-width layout, so comparing the texts also
// compares the times, but fractions of a second are dropped. The typed reads refuse NULL first,
// then convert, and throw DbError with the column's name when that fails.
QString formatStoredDate(const QDateTime& dt) {
    return dt.toString(kDateTimeStorageFormat);
}

QDateTime toDateTime(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime();
    if (v.metaType().id() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
    // Other layouts are read too: "01/15/2030 02:30 PM" gives 14:30 that day. Unreadable text
    // gives an invalid QDateTime instead of throwing.
    return platform::os::parseDateTime(v.toString());
}

QVariant toStorage(const QVariant& v) {
    if (!v.isValid() || v.isNull()) {
        // A null QString inside a QVariant is still a text: store "" so that NULL stays distinct.
        if (v.metaType().id() == QMetaType::QString) return QString("");
        return QVariant();
    }
    switch (v.metaType().id()) {
        case QMetaType::QDate:
            // A plain date is stored at midnight, 2030-01-15 as "2030-01-15 00:00:00", so it
            // compares correctly with dates that carry a time.
            return formatStoredDate(QDateTime(v.toDate(), QTime(0, 0)));
        case QMetaType::QDateTime:
            return formatStoredDate(v.toDateTime());
        case QMetaType::Bool:
            return v.toBool() ? 1 : 0;
        case QMetaType::QString: {
            QString s = v.toString();
            // In Qt 6 a QVariant holding a null QString is not itself null, so the check above
            // misses it.
            return s.isNull() ? QString("") : s;
        }
        default:
            return v;
    }
}

namespace {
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
    qint64 r = v.toLongLong(&ok);
    if (!ok) {
        double d = v.toDouble(&ok);
        // Reached by text with a fraction: "2.6" gives 3.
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
    // toDateTime signals unreadable text only by an invalid result, which becomes an error here.
    if (!d.isValid()) throw DbError("Type mismatch: " + name);
    return d;
}

}  // namespace platform::db
