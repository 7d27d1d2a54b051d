#include "eclaims/hospitaldb/field_reads.h"

#include <QDateTime>

#include "eclaims/common/modUtils.h"
#include "platform/os/datetime.h"

namespace eclaims::modLocalDBData {

namespace {

const char* const kConversionFailed =
    "Conversion failed when converting date and/or time from character string.";

// The stored text of a date or time column; "" for NULL and blanks.
QString storedText(const platform::db::Recordset& rs, const QString& column) {
    const QVariant v = rs.value(column);
    return v.isNull() ? QString() : v.toString().trimmed();
}

[[noreturn]] void unreadable(const QString& column, const QString& text) {
    throw platform::db::DbError(
        QString("%1 (%2: '%3')").arg(QString(kConversionFailed), column, text));
}

// The text a stored date in the stored form shows, as a record holds it ("MM/dd/yyyy", with
// " HH:mm:ss" when it has a time of day), made from its fields: no local date and time is
// built for it, so no time zone is looked up for every row. Null when the value is not a
// text in the stored form.
QString storedFormText(const QVariant& v) {
    if (v.metaType().id() != QMetaType::QString) return QString();
    QDate day;
    QTime time;
    if (!platform::os::parseStoredForm(v.toString(), day, time)) return QString();
    char16_t t[19];
    const auto put = [&t](int at, int n, int width) {
        for (int i = width - 1; i >= 0; --i, n /= 10) t[at + i] = char16_t(u'0' + n % 10);
    };
    put(0, day.month(), 2);
    t[2] = u'/';
    put(3, day.day(), 2);
    t[5] = u'/';
    put(6, day.year(), 4);
    if (time == QTime(0, 0)) return QString(reinterpret_cast<const QChar*>(t), 10);
    t[10] = u' ';
    put(11, time.hour(), 2);
    t[13] = u':';
    put(14, time.minute(), 2);
    t[16] = u':';
    put(17, time.second(), 2);
    return QString(reinterpret_cast<const QChar*>(t), 19);
}

}  // namespace

QVariant DateValue(const QVariant& stored) {
    if (stored.isNull() || stored.metaType().id() != QMetaType::QString) return stored;
    // A date column may hold any layout the hospital or the insurer wrote; a text that is not
    // a date stays as it is.
    const QDateTime dt = platform::os::parseDateTime(stored.toString());
    return dt.isValid() ? QVariant(dt) : stored;
}

QString ReadDateText(const platform::db::Recordset& rs, const QString& column) {
    const QVariant v = rs.value(column);
    const QString fast = storedFormText(v);
    if (!fast.isNull()) return fast;
    return modUtils::NullToString(DateValue(v), true);
}

namespace {

QString directDateText(const QVariant& v, const QString& column) {
    // NULL cannot be read directly.
    if (v.isNull()) throw platform::db::DbError("Invalid use of Null: " + column);
    const QString fast = storedFormText(v);
    if (!fast.isNull()) return fast;
    const QVariant d = DateValue(v);
    if (d.metaType().id() == QMetaType::QDateTime) return modUtils::NullToString(d, false);
    return v.toString();
}

}  // namespace

QString DirectDateText(const platform::db::Recordset& rs, const QString& column) {
    return directDateText(rs.value(column), column);
}

QString DirectDateText(const platform::db::Recordset& rs, int index) {
    return directDateText(rs.value(index), rs.fieldName(index));
}

QVariant DateParameter(const QString& text) {
    if (text.trimmed().isEmpty()) return QVariant();
    const QDateTime dt = modUtils::ParseDateText(text);
    if (!dt.isValid()) throw platform::db::DbError(kConversionFailed);
    return dt;
}

QDateTime ReadStoredDate(const platform::db::Recordset& rs, const QString& column) {
    const QVariant v = rs.value(column);
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime();
    const QString text = storedText(rs, column);
    if (text.isEmpty()) return {};
    const QDateTime dt = platform::os::parseDateTime(text);
    if (!dt.isValid()) unreadable(column, text);
    return dt;
}

QTime ReadStoredTime(const platform::db::Recordset& rs, const QString& column) {
    const QString text = storedText(rs, column);
    if (text.isEmpty()) return {};
    const QTime t = platform::os::parseTimeOfDay(text);
    if (!t.isValid()) unreadable(column, text);
    return t;
}

QDate ParameterDay(const QString& dateText) {
    const QDateTime dt = platform::os::parseDateTime(dateText);
    if (!dt.isValid()) throw platform::db::DbError(kConversionFailed);
    return dt.date();
}

qint16 ReadInt16(const platform::db::Recordset& rs, const QString& column) {
    const qint64 v = rs.integer(column);
    if (v < -32768 || v > 32767) throw platform::db::DbError("Overflow");
    return qint16(v);
}

}  // namespace eclaims::modLocalDBData
