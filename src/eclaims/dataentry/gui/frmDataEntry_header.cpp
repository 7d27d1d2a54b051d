// The window's header (patient name, confinement dates and times, batch number and date) and
// its save sequence with the transmittal batch rule.

#include "eclaims/common/modUtils.h"
#include "eclaims/dataentry/gui/frmDataEntry.h"
#include "eclaims/dataentry/transmittal_batch.h"
#include "eclaims/hospitaldb/claimforms.h"
#include "eclaims/hospitaldb/patients.h"
#include "eclaims/hospitaldb/save_chain.h"
#include "eclaims/hospitaldb/transmissions.h"

namespace eclaims {

namespace {

void ShowDateAndTime(const QString& text, QDateEdit* date, QTimeEdit* time) {
    const QDateTime when = modUtils::ParseDateText(text);
    if (!when.isValid()) return;
    date->setDate(when.date());
    time->setTime(when.time());
}

}  // namespace

void frmDataEntry::LoadHeader() {
    // The host's claim-data object does not describe admissions yet: the header comes from
    // the hospital database, the suffix box from the patient record's suffix.
    const PatientInfo patient = modLocalDBData::GetForm1PatientInfo(idNum_);
    txtPatInfo[0]->setText(patient.Patient.FirstName);
    txtPatInfo[1]->setText(patient.Patient.MiddleName);
    txtPatInfo[2]->setText(patient.Patient.LastName);
    txtPatInfo[3]->setText(patient.Patient.Suffix);
    ShowDateAndTime(patient.Confinement.AdmissionDate, dtpAdmitted, dpAdmTime);
    ShowDateAndTime(patient.Confinement.DischargeDate, dtpDischarged, dpDcrTime);
    txtAdmDiagnosis->clear();

    QString batch = modLocalDBData::GetTransmittalNumber(idNum_);
    if (batch.isEmpty()) batch = modLocalDBData::GetTransmittalCounter();
    txtBatchNo->setText(batch);
    const QDateTime batchDate = modUtils::ParseDateText(modLocalDBData::GetTransmittalDate(idNum_));
    dtpBatchDate->setDate(batchDate.isValid() ? batchDate.date() : QDate::currentDate());
}

bool frmDataEntry::SaveAll() {
    // Every database step is one chain: a failure anywhere leaves the admission as it was, and
    // the batch rule's draw cannot hand one number to two saves.
    modLocalDBData::SaveChain chain;
    AddDiagnosis();
    SaveConfinement();
    modLocalDBData::DeleteDoctors(idNum_);
    AddDoctors();
    SaveConsent();
    SaveCharges();
    dataentry::SaveTransmittalBatch(idNum_, txtBatchNo->text(), dtpBatchDate->date());
    return chain.Commit();
}

}  // namespace eclaims
