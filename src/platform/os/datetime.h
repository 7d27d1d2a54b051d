#pragma once
// Dates and times as the hospital and the insurer write them in stored texts and answers:
// year first ("2026-12-27", "2026-12-27 14:15:00", "2026-12-27T14:15:00.000") or month first
// with "/" or "-" ("12/27/2026", "1/5/2026", "12-27-2026"), the month's name ("December 27,
// 2026", "Dec 27, 2026", "27 December 2026"), each with or without a time of day on the
// 24-hour clock or the 12-hour clock with AM/PM ("2:15 PM", "02:15:00 PM"), with or without
// seconds and their fraction. Every reader of a stored date goes through here, so that a
// layout read in one place is read in all of them.

#include <QDateTime>
#include <QString>
#include <QTime>

namespace platform::os {

// The date and time the text holds (midnight for a date alone); invalid when the text is
// empty or is not a date in one of the layouts above.
QDateTime parseDateTime(const QString& text);

// The calendar day of the same texts, read without making a local date and time (no time zone
// is looked up); invalid when the text holds no date, as parseDateTime is.
QDate parseDate(const QString& text);

// The one text form the database stores, "yyyy-MM-dd HH:mm:ss", read by hand: true with its
// day and time when the text is exactly that form and holds a real date and time. Reads no
// time zone, so a caller that only needs the fields need not build a local QDateTime.
bool parseStoredForm(QStringView text, QDate& day, QTime& time);

// A time of day alone ("14:15:00", "2:15:00 PM", "14:15") or the time of a date and time;
// invalid when the text is neither.
QTime parseTimeOfDay(const QString& text);

}  // namespace platform::os
