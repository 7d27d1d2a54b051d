#pragma once
// The list readers of the claim windows: the claim series of this hospital's acknowledged
// claims (for the claims inquiry), the transmittal batches of a member type and date, and the
// admissions of one batch (for the claim submission window). Each list has a shape of its own,
// which its callers count on; after a failure every list is empty (no element at all). The
// stored dates are read in whatever layout the hospital or the insurer wrote them; a date under
// the chosen condition that is not a date at all fails the list (shown), never drops its row.
//
// This hospital's claims are those whose transmission control number, with every "-" removed,
// begins with the hospital code of gServiceCredentials, led by "0" unless it is six long.

#include <QList>
#include <QString>
#include <QStringList>

namespace eclaims {

// One admission of a transmittal batch. Texts upper-cased as read; the last three are flags.
struct BatchPatient {
    QString AdmissionNum;
    QString PatientName;        // "LAST, FIRST MIDDLE"; "" when a part is missing
    QString ConfinementPeriod;  // "MM/dd/yyyy-MM/dd/yyyy"; "" while a date is missing
    QString MemberNumber;
    QString MemberName;
    QString ClaimSeriesLhio;  // "" while the claim has none
    QString WithDocuments;    // "YES" when the admission has a supporting document
    QString TrackingNumber;   // "YES" when the eligibility check has a tracking number
    QString IsFinal;          // "YES" when the eligibility check is a final one
    bool operator==(const BatchPatient&) const = default;
};

namespace modLocalDBData {

// The claim series of this hospital's claims, chosen by one of (in this order): BySubmission
// with SubmissionDate "" (transmitted from DateFrom to DateTo), BySubmission (transmitted on
// SubmissionDate), a SearchText (the admission number or the series), ByDischarge (discharged
// from DateFrom to DateTo), else confined within DateFrom to DateTo. PatientType "IN" keeps
// in-patients, "OUT" out-patients. With N claims the list has N + 1 elements, the last "";
// without any it is empty.
QStringList GetClaimSeriesList(const QString& DateFrom, const QString& DateTo,
                               const QString& SearchText, bool BySubmission,
                               const QString& SubmissionDate, const QString& PatientType,
                               bool ByDischarge);
// The same, and with ByUser only the claims TransmittedBy transmitted.
QStringList GetClaimSeriesListByUser(const QString& DateFrom, const QString& DateTo,
                                     const QString& SearchText, bool BySubmission,
                                     const QString& SubmissionDate, const QString& PatientType,
                                     bool ByDischarge, const QString& TransmittedBy, bool ByUser);

// The transmittal numbers of the admissions of a member type sent on a day, one element per
// distinct number, the blank ones left as "" at the end; one "" element when there is none.
QStringList GetTransmittalBatches(const QString& MemberType, const QString& TransDate);

// The admissions of one batch, by patient name; one record of empty fields when there is none.
QList<BatchPatient> GetBatchPatients(const QString& TransmittalNum, const QString& MemberType,
                                     const QString& TransDate);

}  // namespace modLocalDBData
}  // namespace eclaims
