#pragma once
// The hospital's patient master and admissions (database PATIENT_DATA): finding patients and
// admissions, their dates, the patient header of the claim form, and registering a patient
// with a new admission.
//
// The patient master stores a name as the registration writes it: apostrophes as grave
// accents, and the last name followed by one blank and the suffix.

#include <QDateTime>
#include <QList>
#include <QString>

#include "eclaims/records/person_records.h"

namespace eclaims::modLocalDBData {

// The admission's date and time of admission, in- or out-patient. The zero date (a null
// QDateTime) when there is no such admission or the read failed.
QDateTime GetAdmissionDate(const QString& IdNum);
// The admission's discharge; the server's current date and time while not discharged.
QDateTime GetDischargeDate(const QString& IdNum);

// The patient's age today by the hospital's age function. By default the number the age
// starts with ("45"; "0" when the function gives nothing), as the patient master keeps it.
// With KeepUnit the function's text itself ("45", "5M" for months, "12D" for days; "" when it
// gives nothing): claim data need to tell an infant's months and days from years.
QString GetAge(const QString& BirthDate, bool KeepUnit = false);

// The next hospital number, in-patient admission number and out-patient admission number
// (digits and "B"): the highest stored one plus one; "1" ("1B") for an empty table. "" when
// the look-up failed (its message shown), so that a failed draw is never taken for a number.
// A number is only safe from other workstations when it is drawn and stored inside one
// SaveChain, as CreatePatientAdmission does.
QString GetNextHospNum();
QString GetNextInPatientIdNum();
QString GetNextOutPatientIdNum();

// Patients with a known birth date whose names start with the given texts (an empty text sets
// no condition); names come back with apostrophes and without the suffix, which is in Suffix.
QList<PatientInfo> SearchPatientMaster(const QString& LastName, const QString& FirstName,
                                       const QString& MiddleName);

// The main window's admission search: at most 100 admissions, in-patient or (OutPatient not 0)
// out-patient. ByText: the admission whose number is Text when Text starts with a digit, else
// last name starting with Text, first name containing FirstName, middle name starting with
// MiddleName. Otherwise: admitted on the day AdmDate. SortBy 0 last name, 1 first name, 2
// admission date (descending when Descending is not 0); any other value leaves them unsorted.
// Names as stored; dates as the text of the stored date and time.
inline constexpr int kAdmissionSearchLimit = 100;
QList<PatientInfo> SearchAdmissions(bool ByText, qint16 OutPatient, const QString& AdmDate,
                                    const QString& Text, qint32 SortBy, qint32 Descending,
                                    const QString& FirstName, const QString& MiddleName);

// The patient header of claim form 1 for the admission; an empty record when there is none.
// The caller chooses whose suffix flag applies (gSuffixForPatient, gPatientHasSuffix).
PatientInfo GetForm1PatientInfo(const QString& IdNum);

// Registers the patient (new when Patient.HospNum is empty: a hospital number is drawn into
// it) and a new admission (in-patient when Patient.PatientType is "0"), whose number goes to
// IdNum. Everything is written as one: on any failure (shown titled "WARNING") nothing is
// kept, Patient.HospNum and IdNum are given back as they were, and the result is False.
bool CreatePatientAdmission(PatientInfo& Patient, QString& IdNum);

}  // namespace eclaims::modLocalDBData
