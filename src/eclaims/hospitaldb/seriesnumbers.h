#pragma once
// Series numbers of the per-admission claim documents built apart from the claim itself: the
// CF4 clinical record, the electronic statement of account (eSOA) and the CF5 document. An
// admission is numbered once per kind, before its first document of that kind is generated;
// numbers run per calendar month over all admissions (1, 2, ... and 1 again the next month).
// The hospital database also answers whether an admission's CF4 or eSOA data were verified.
//
// A number is drawn and stored inside one write transaction, so two workstations numbering at
// the same moment never draw the same one, and a number that cannot be drawn is never stored
// (nothing is, after the failure's message).

#include <QDateTime>
#include <QString>

namespace eclaims::modLocalDBData {

// True when the admission has a number of that kind (in the document table or else in the
// series table).
bool HasCf4XmlSeries(const QString& IdNum);
bool HasEsoaXmlSeries(const QString& IdNum);
bool HasCf5XmlSeries(const QString& IdNum);

// The next number of ForDate's month as text ("1" in a month without any); "" after a failure.
QString GetNextCf4XmlSeriesNo(const QDateTime& ForDate);
QString GetNextEsoaXmlSeriesNo(const QDateTime& ForDate);
QString GetNextCf5XmlSeriesNo(const QDateTime& ForDate);

// Numbers the admission with the next number of the current month (workstation clock). The
// callers ask the has-a-number procedure first: these do not.
void SaveCf4XmlSeries(const QString& IdNum);
void SaveEsoaXmlSeries(const QString& IdNum);
void SaveCf5XmlSeries(const QString& IdNum);

// The hospital's verification functions; False when they give no answer or after a failure.
bool IsCf4Verified(const QString& IdNum);
bool IsEsoaVerified(const QString& IdNum);

}  // namespace eclaims::modLocalDBData
