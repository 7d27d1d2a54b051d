#include "platform/os/datetime.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

namespace platform::os {

namespace {

// A time of day at the end of a text: hours, minutes, optional seconds with an optional
// fraction, optional AM/PM ("A.M." and lower case too).
const QString kTime = QStringLiteral(
    "(\\d{1,2}):(\\d{2})(?::(\\d{2})(?:[.,](\\d{1,9}))?)?(?:\\s*([AaPp])\\.?[Mm]\\.?)?");

QTime readTime(const QRegularExpressionMatch& m, int first) {
    int hour = m.captured(first).toInt();
    const int minute = m.captured(first + 1).toInt();
    const int second = m.captured(first + 2).isEmpty() ? 0 : m.captured(first + 2).toInt();
    const int ms = m.captured(first + 3).isEmpty()
                       ? 0
                       : m.captured(first + 3).left(3).leftJustified(3, '0').toInt();
    const QString half = m.captured(first + 4).toUpper();
    if (!half.isEmpty()) {
        // On the 12-hour clock 12 AM is midnight and 12 PM is noon; 13 PM is no time at all.
        if (hour > 12) return {};
        if (hour == 12) hour = 0;
        if (half == "P") hour += 12;
    }
    return QTime(hour, minute, second, ms);  // invalid when out of range
}

int monthOfName(const QString& name) {
    const QLocale c = QLocale::c();
    const QString n = name.toLower();
    for (int month = 1; month <= 12; ++month) {
        if (n == c.monthName(month, QLocale::LongFormat).toLower() ||
            n == c.monthName(month, QLocale::ShortFormat).toLower())
            return month;
    }
    return 0;
}

// The date part at the start of the text: year, month, day and where the date ends.
struct DatePart {
    QDate date;
    qsizetype end = -1;
};

DatePart readDate(const QString& s) {
    static const QRegularExpression yearFirst(
        QStringLiteral("^(\\d{4})([-/.])(\\d{1,2})\\2(\\d{1,2})"));
    static const QRegularExpression monthFirst(
        QStringLiteral("^(\\d{1,2})([-/])(\\d{1,2})\\2(\\d{4})"));
    static const QRegularExpression nameFirst(
        QStringLiteral("^([A-Za-z]{3,9})\\.? (\\d{1,2}),? (\\d{4})"));
    static const QRegularExpression dayFirstName(
        QStringLiteral("^(\\d{1,2}) ([A-Za-z]{3,9})\\.? (\\d{4})"));
    QRegularExpressionMatch m;
    if ((m = yearFirst.match(s)).hasMatch())
        return {QDate(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt()),
                m.capturedEnd(0)};
    if ((m = monthFirst.match(s)).hasMatch())
        return {QDate(m.captured(4).toInt(), m.captured(1).toInt(), m.captured(3).toInt()),
                m.capturedEnd(0)};
    if ((m = nameFirst.match(s)).hasMatch())
        return {QDate(m.captured(3).toInt(), monthOfName(m.captured(1)), m.captured(2).toInt()),
                m.capturedEnd(0)};
    if ((m = dayFirstName.match(s)).hasMatch())
        return {QDate(m.captured(3).toInt(), monthOfName(m.captured(2)), m.captured(1).toInt()),
                m.capturedEnd(0)};
    return {};
}

// The number written by the digits text[from, from + count); -1 when one is not a digit.
int digits(QStringView text, qsizetype from, qsizetype count) {
    int n = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return -1;
        n = n * 10 + (c - u'0');
    }
    return n;
}

}  // namespace

bool parseStoredForm(QStringView text, QDate& day, QTime& time) {
    // yyyy-MM-dd HH:mm:ss
    // 0123456789012345678
    if (text.size() != 19 || text[4] != u'-' || text[7] != u'-' || text[10] != u' ' ||
        text[13] != u':' || text[16] != u':')
        return false;
    const int year = digits(text, 0, 4), month = digits(text, 5, 2), dd = digits(text, 8, 2);
    const int hour = digits(text, 11, 2), minute = digits(text, 14, 2),
              second = digits(text, 17, 2);
    if (year < 0 || month < 0 || dd < 0 || hour < 0 || minute < 0 || second < 0) return false;
    const QDate d(year, month, dd);
    const QTime t(hour, minute, second);
    if (!d.isValid() || !t.isValid()) return false;
    day = d;
    time = t;
    return true;
}

namespace {

// The day and time of day the text holds, read without a time zone; false when it holds none.
bool parseParts(const QString& text, QDate& day, QTime& time) {
    if (parseStoredForm(text, day, time)) return true;
    const QString s = text.simplified();
    const DatePart date = readDate(s);
    if (date.end < 0 || !date.date.isValid()) return false;
    const QString rest = s.mid(date.end);
    if (rest.isEmpty()) {
        day = date.date;
        time = QTime(0, 0);
        return true;
    }
    static const QRegularExpression timeOfDay(QStringLiteral("^(?: |T|, )") + kTime + "$");
    const QRegularExpressionMatch m = timeOfDay.match(rest);
    if (!m.hasMatch()) return false;
    const QTime t = readTime(m, 1);
    if (!t.isValid()) return false;
    day = date.date;
    time = t;
    return true;
}

}  // namespace

QDateTime parseDateTime(const QString& text) {
    QDate day;
    QTime time;
    return parseParts(text, day, time) ? QDateTime(day, time) : QDateTime();
}

QDate parseDate(const QString& text) {
    QDate day;
    QTime time;
    return parseParts(text, day, time) ? day : QDate();
}

QTime parseTimeOfDay(const QString& text) {
    const QString s = text.simplified();
    static const QRegularExpression alone(QStringLiteral("^") + kTime + "$");
    const QRegularExpressionMatch m = alone.match(s);
    if (m.hasMatch()) return readTime(m, 1);
    const QDateTime dt = parseDateTime(s);
    return dt.isValid() ? dt.time() : QTime();
}

}  // namespace platform::os
