// The window's header (patient name, confinement dates and times, admission diagnosis, batch
// number and date), the hand-over to the host's claim-data object and the save sequence with the
// transmittal batch rule.

#include "eclaims/common/globals.h"
#include "eclaims/common/late_bound.h"
#include "eclaims/common/modUtils.h"
#include "eclaims/common/value_text.h"
#include "eclaims/dataentry/charges.h"
#include "eclaims/dataentry/claim_handover.h"
#include "eclaims/dataentry/gui/frmDataEntry.h"
#include "eclaims/dataentry/transmittal_batch.h"
#include "eclaims/hospitaldb/claimforms.h"
#include "eclaims/hospitaldb/members.h"
#include "eclaims/hospitaldb/patients.h"
#include "eclaims/hospitaldb/save_chain.h"
#include "eclaims/hospitaldb/transmissions.h"
#include "eclaims/widgets/CellEditSheet.h"
#include "eclaims/widgets/window_common.h"
#include "platform/ui/ui.h"

namespace eclaims {

namespace {

// The data rows of a grid, each with every cell from column 0.
QList<QStringList> RowsOf(const CellEditSheet& g) {
    QList<QStringList> rows;
    for (int r = 1; r < g.RowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < g.ColumnCount(); ++c) row << g.CellText(r, c);
        rows << row;
    }
    return rows;
}

void ShowDateAndTime(const QString& text, QDateEdit* date, QTimeEdit* time) {
    const QDateTime when = modUtils::ParseDateText(text);
    if (!when.isValid()) return;
    date->setDate(when.date());
    time->setTime(when.time());
}

}  // namespace

void frmDataEntry::LoadHeader() {
    // The host's claim-data object describes the admission when it holds it; else the hospital
    // database does.
    requireHost(gMedicare);
    const LateBoundPtr medicare = gMedicare;
    QVariantList search{idNum_};
    if (ValueBoolean(late::Call(medicare, "Search", search)).value_or(false)) {
        gSuffixForPatient = true;
        gPatientHasSuffix = modLocalDBData::HasNameSuffix(idNum_, true);
        QString first = ValueText(late::Get(medicare, "FirstName"));
        QString last = ValueText(late::Get(medicare, "LastName"));
        // The host keeps the last name with the blank before the suffix even when there is
        // none: the boxes show the names without blanks around them, so that saving again does
        // not add one more.
        txtPatInfo[0]->setText(modUtils::TrimBlanks(modUtils::RemoveNameSuffix(first, true)));
        txtPatInfo[1]->setText(ValueText(late::Get(medicare, "MiddleName")));
        txtPatInfo[2]->setText(modUtils::TrimBlanks(modUtils::RemoveNameSuffix(last, true)));
        first = ValueText(late::Get(medicare, "FirstName"));
        last = ValueText(late::Get(medicare, "LastName"));
        QString suffix = modUtils::SplitNameSuffix(first, true);
        if (suffix.isEmpty()) suffix = modUtils::SplitNameSuffix(last, true);
        txtPatInfo[3]->setText(suffix);
        ShowDateAndTime(ValueText(late::Get(medicare, "AdmissionDate")), dtpAdmitted, dpAdmTime);
        ShowDateAndTime(ValueText(late::Get(medicare, "DischargedDate")), dtpDischarged, dpDcrTime);
        txtAdmDiagnosis->setText(ValueText(late::Get(medicare, "Diagnosis.AdmissionDiagnosis")));
    } else {
        // The suffix box shows the patient record's suffix, which the hand-over puts after the
        // last name.
        const PatientInfo patient = modLocalDBData::GetForm1PatientInfo(idNum_);
        txtPatInfo[0]->setText(patient.Patient.FirstName);
        txtPatInfo[1]->setText(patient.Patient.MiddleName);
        txtPatInfo[2]->setText(patient.Patient.LastName);
        txtPatInfo[3]->setText(patient.Patient.Suffix);
        ShowDateAndTime(patient.Confinement.AdmissionDate, dtpAdmitted, dpAdmTime);
        ShowDateAndTime(patient.Confinement.DischargeDate, dtpDischarged, dpDcrTime);
        txtAdmDiagnosis->clear();
    }

    QString batch = modLocalDBData::GetTransmittalNumber(idNum_);
    if (batch.isEmpty()) batch = modLocalDBData::GetTransmittalCounter();
    txtBatchNo->setText(batch);
    const QDateTime batchDate = modUtils::ParseDateText(modLocalDBData::GetTransmittalDate(idNum_));
    dtpBatchDate->setDate(batchDate.isValid() ? batchDate.date() : QDate::currentDate());
}

bool frmDataEntry::AddMedicareData() {
    dataentry::ClaimEntry entry;
    entry.idNum = idNum_;
    entry.HospNum = HospNum_;
    for (size_t i = 0; i < txtPatInfo.size(); ++i) entry.patInfo[i] = txtPatInfo[i]->text();
    entry.admitted = QDateTime(dtpAdmitted->date(), dpAdmTime->time());
    entry.discharged = QDateTime(dtpDischarged->date(), dpDcrTime->time());
    entry.admissionDiagnosis = txtAdmDiagnosis->text();
    entry.diagnosisRows = RowsOf(*grdDiagnosis);
    entry.hciCoPay = RowsOf(*gePHICCoPay).value(dataentry::kHciRow - 1);
    entry.doctorRows = RowsOf(*geDoctors);
    auto* doctor = dynamic_cast<IHostDoctor*>(gDoctor.get());
    if (!doctor) throw AutomationError("Object variable or With block variable not set");
    return dataentry::HandOverClaimData(gMedicare, *doctor, entry);
}

bool frmDataEntry::SaveAll() {
    if (!CheckAmounts()) return false;
    WaitScope wait(*fraWait);
    // Every database step is one chain: a failure anywhere leaves the admission as it was, and
    // the batch rule's draw cannot hand one number to two saves. The host stores its claim
    // record on the same connection, so that it too is kept only with the rest.
    modLocalDBData::SaveChain chain;
    if (feesIncomplete_) {
        platform::ui::critical(
            "Some professional fee lines of this admission could not be shown, so saving here "
            "would drop them. Nothing was saved.");
        return false;
    }
    if (!AddMedicareData()) {
        platform::ui::critical("The claim data could not be stored by the host.");
        modLocalDBData::SaveChain::MarkFailed();
    } else if (!modLocalDBData::HasClaimRow(idNum_)) {
        // The consent and the batch only update the claim row: without it they would store
        // nothing while a batch number is used up. Said before anything is drawn.
        platform::ui::critical(
            "The admission has no claim row in the hospital's claims table, so its consent and "
            "transmittal batch cannot be stored. Nothing was saved.");
        modLocalDBData::SaveChain::MarkFailed();
    }
    if (modLocalDBData::SaveChain::Broken()) return false;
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
