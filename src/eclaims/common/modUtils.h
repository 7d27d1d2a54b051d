#pragma once
// Shared helpers of the module.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace eclaims::modUtils {

// "" for NULL, else the value's text form (ValueText) without leading and trailing blanks,
// upper-cased when toUpper is set. A value that has no text form (an object, a list) throws
// components::AutomationError (type mismatch).
QString NullToString(const QVariant& value, bool toUpper = false);
// The text without the spaces at its ends; other white space (tabs, line breaks) is kept,
// as stored values and padded names hold only spaces as blanks.
QString TrimBlanks(const QString& s);

// Apostrophe to grave accent: the stored form of the free-text columns that keep it.
QString EscapeQuote(const QString& text);
// Grave accent back to apostrophe.
QString UnescapeQuote(const QString& text);

// ---- codes, dates, names and XML values ----------------------------------------------------

// A new GUID in its braced form with upper-case digits: {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}.
QString NewGuidString();
QString EmptyToString(const QString& text);

// The insurer's one-letter codes and their words. The argument is compared in upper case; any
// other input, "" included, gives "".
QString SexCodeToName(const QString& code);        // M, F -> MALE, FEMALE
QString SexNameToCode(const QString& name);        // MALE, FEMALE -> M, F
QString PatientIsCodeToName(const QString& code);  // M, S, C, P -> MEMBER, SPOUSE, CHILD, PARENT
QString PatientIsNameToCode(const QString& name);

// A date text read month first ("3/15/2020", "03/15/2020 14:05:00", "3/15/2020 2:05:00 PM",
// "2020-03-15", "2020-03-15 14:05:00", "March 15, 2020"); invalid when it is not a date.
QDateTime ParseDateText(const QString& text);

// "MARCH 5, 2024", and with withTime " hh:mm:ss AM" or " PM" after it. Throws AutomationError
// (type mismatch) when the text is not a date.
QString FormatLongDate(const QString& dateText, bool withTime);
// "mm-dd-yyyy"; "" for an empty text and for a text that is not a date.
QString FormatDashDate(const QString& dateText);

// last[ suffix], first middle, with apostrophes stored as grave accents. Nothing is trimmed.
QString BuildFullName(const QString& first, const QString& middle, const QString& last,
                      const QString& suffix);

// Name suffixes by the "SUFFIXES" utility list. With honourFlag set, nothing is done unless
// the has-suffix flag of the person at hand (gSuffixForPatient chooses the patient's or the
// member's) is set. Otherwise the name is trimmed in place and the first listed form that
// ends it after a blank is the suffix (exact case).
// SplitNameSuffix cuts the suffix and the blank before it off the name and returns it ("" when
// none); RemoveNameSuffix returns the name without its suffix and leaves the (trimmed) name.
QString SplitNameSuffix(QString& name, bool honourFlag);
QString RemoveNameSuffix(QString& name, bool honourFlag);

// The value of the last node matching the XPath: its text when attribute is empty, else that
// attribute's value. "" when nothing matches, the text is not XML or anything fails.
QString GetXmlValue(const QString& xml, const QString& xpath, const QString& attribute);
// The values of every matching node in document order, followed by one empty element (so one
// matching node gives two elements). A failure half-way leaves the rest empty; a bad XPath
// gives an empty list.
QStringList GetXmlValues(const QString& xml, const QString& xpath, const QString& attribute);

QString UnderscoreToSpace(const QString& text);

}  // namespace eclaims::modUtils
