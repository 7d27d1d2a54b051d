// The consent to access the patient's records and the emergency flag of the claim data entry.

#include "eclaims/common/modUtils.h"
#include "eclaims/dataentry/confinement_codes.h"
#include "eclaims/dataentry/consent_codes.h"
#include "eclaims/dataentry/gui/frmDataEntry.h"
#include "eclaims/hospitaldb/claimforms.h"

namespace eclaims {

using namespace dataentry;

// The two groups are linked: choosing a relationship selects a reason, whose own toggled signal
// then runs optReasonForSigning_Click. As each change signals twice, only the option that gains
// the selection is acted on.
void frmDataEntry::connectConsent() {
    for (int i = 0; i < int(optRepresentativeRel.size()); ++i)
        connectGuarded(optRepresentativeRel[size_t(i)], &QRadioButton::toggled, this, [this, i] {
            if (optRepresentativeRel[size_t(i)]->isChecked()) optRepresentativeRel_Click(i);
        });
    for (int i = 0; i < int(optReasonForSigning.size()); ++i)
        connectGuarded(optReasonForSigning[size_t(i)], &QRadioButton::toggled, this, [this, i] {
            if (optReasonForSigning[size_t(i)]->isChecked()) optReasonForSigning_Click(i);
        });
}

// The order matters. The relationship comes first because its handler picks a reason, the stored
// reason then replaces that choice, and each description is filled after its option because the
// handlers clear the boxes.
void frmDataEntry::LoadConsent() {
    const PatientConsent consent = modLocalDBData::GetPatientConsent(idNum_);
    consent_ = consent;
    if (const QDateTime signed_ = modUtils::ParseDateText(consent.AprDateSigned); signed_.isValid())
        dtpConsentDateSigned->setDate(signed_.date());
    SelectOption(optRepresentativeRel, OptionOfCode(kRelationCodes, consent.AprRelCode));
    // The box is enabled here as well, since an option that was already selected sends no signal
    // and its handler would not run.
    if (consent.AprRelCode == "O") {
        txtRelationshipDescription->setEnabled(true);
        txtRelationshipDescription->setText(consent.AprRelDesc);
    }
    // A reason code that is none of the options keeps the reason the relationship chose.
    if (const int reason = OptionOfCode(kReasonCodes, consent.AprReasonCode); reason >= 0)
        SelectOption(optReasonForSigning, reason);
    if (consent.AprReasonCode == "O") {
        txtReasonforSigning->setEnabled(true);
        txtReasonforSigning->setText(consent.AprReasonDesc);
    }
    SelectOption(optThumbMark, OptionOfCode(kThumbmarkCodes, consent.AprThumbmarkedBy));
    chkEmergency->setChecked(consent.IsEmergency == "Y");
}

// Builds a fresh record from the window and uses consent_ only for the hidden descriptions, so
// LoadConsent must have run before.
void frmDataEntry::SaveConsent() {
    PatientConsent consent;
    consent.IsEmergency = chkEmergency->isChecked() ? "Y" : "N";
    consent.AprDateSigned =
        modUtils::FormatDashDate(dtpConsentDateSigned->date().toString(kShortDate));
    const int rel = SelectedOption(optRepresentativeRel);
    // The code tables are indexed like their option groups; a group with nothing selected stores
    // an empty code.
    consent.AprRelCode = rel >= 0 ? kRelationCodes[rel] : QString();
    consent.AprRelDesc = txtRelationshipDescription->text();
    const int reason = SelectedOption(optReasonForSigning);
    consent.AprReasonCode = reason >= 0 ? kReasonCodes[reason] : QString();
    consent.AprReasonDesc = txtReasonforSigning->text();
    // A description the window does not show (its code is not "Others") is kept as it was
    // read while the code stays the one loaded.
    if (consent.AprRelCode == consent_.AprRelCode && consent.AprRelCode != "O")
        consent.AprRelDesc = consent_.AprRelDesc;
    // When the code has changed from "O" to another, this test fails and the text of the box is
    // saved, which the handler has already emptied, so the old description goes.
    if (consent.AprReasonCode == consent_.AprReasonCode && consent.AprReasonCode != "O")
        consent.AprReasonDesc = consent_.AprReasonDesc;
    const int thumb = SelectedOption(optThumbMark);
    consent.AprThumbmarkedBy = thumb >= 0 ? kThumbmarkCodes[thumb] : QString();
    modLocalDBData::SavePatientConsent(idNum_, consent);
}

// Each new relationship sets the reason again, replacing one the clerk had picked; a reason other
// than the default has to be chosen afterwards.
void frmDataEntry::optRepresentativeRel_Click(int Index) {
    if (Index == kRelationNone) {
        SelectOption(optReasonForSigning, kReasonNone);
        // Cleared directly, because the reason's handler runs only for an option that becomes
        // newly selected.
        txtReasonforSigning->clear();
    } else {
        SelectOption(optReasonForSigning, kReasonIncapacitated);
    }
    const bool others = Index == kRelationOthers;
    if (!others) txtRelationshipDescription->clear();
    txtRelationshipDescription->setEnabled(others);
}

// Clearing goes with disabling because SaveConsent reads the box even when it is disabled.
void frmDataEntry::optReasonForSigning_Click(int Index) {
    const bool others = Index == kReasonOthers;
    if (!others) txtReasonforSigning->clear();
    txtReasonforSigning->setEnabled(others);
}

}  // namespace eclaims
