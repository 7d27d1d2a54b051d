// The confinement details and special considerations of the claim data entry: one record read
// at loading, kept, and written back whole on saving.

#include "eclaims/common/modUtils.h"
#include "eclaims/dataentry/confinement_codes.h"
#include "eclaims/dataentry/gui/frmDataEntry.h"
#include "eclaims/dataentry/gui/frmMultipleDateEntry.h"

namespace eclaims {

using namespace dataentry;

namespace {

// The special-procedure flags and date lists of the record, by check box index.
std::array<bool ConfinementInfo::*, 8> kProcedureFlags{
    &ConfinementInfo::IsHemoProcedure,   &ConfinementInfo::IsPDProcedure,
    &ConfinementInfo::IsRLINACProcedure, &ConfinementInfo::IsRCOBALTProcedure,
    &ConfinementInfo::IsBTProcedure,     &ConfinementInfo::IsBrachyProcedure,
    &ConfinementInfo::IsChemoProcedure,  &ConfinementInfo::IsSDProcedure};
// Must keep the order of kProcedureFlags: loading and saving use one index for the flag, the
// dates, the check box and the text box. Swapping two entries here alone would put one procedure's
// dates beside another's tick.
std::array<QString ConfinementInfo::*, 8> kProcedureDates{
    &ConfinementInfo::HemoProcedureDates,   &ConfinementInfo::PDProcedureDates,
    &ConfinementInfo::RLINACProcedureDates, &ConfinementInfo::RCOBALTProcedureDates,
    &ConfinementInfo::BTProcedureDates,     &ConfinementInfo::BrachyProcedureDates,
    &ConfinementInfo::ChemoProcedureDates,  &ConfinementInfo::SDProcedureDates};
// Indexed like dtpMCPPackage, first package to fourth.
std::array<QString ConfinementInfo::*, 4> kMcp{
    &ConfinementInfo::MCPPackageFirst, &ConfinementInfo::MCPPackageSecond,
    &ConfinementInfo::MCPPackageThird, &ConfinementInfo::MCPPackageFourth};
// Indexed like chkEssentialNewbornCare; each field holds "1" or "0" as text once saved.
std::array<QString ConfinementInfo::*, 9> kNewborn{
    &ConfinementInfo::ENewbornCareIDON, &ConfinementInfo::ENewbornCareEStSC,
    &ConfinementInfo::ENewbornCareTCC,  &ConfinementInfo::ENewbornCareEP,
    &ConfinementInfo::ENewbornCareWotN, &ConfinementInfo::ENewbornCareVkA,
    &ConfinementInfo::ENewbornCareBCGV, &ConfinementInfo::ENewbornCareNsoMBfEBFI,
    &ConfinementInfo::ENewbornCareHepaB};
// Indexed like dtpAnimalBite; loading and saving share the table, so both follow a change of
// order.
std::array<QString ConfinementInfo::*, 5> kAnimalBite{
    &ConfinementInfo::ABPackageDayZero, &ConfinementInfo::ABPackageDayThree,
    &ConfinementInfo::ABPackageDaySeven, &ConfinementInfo::ABPackageRIG,
    &ConfinementInfo::ABPackageOthers};

// A picker takes a stored date text; an empty or unreadable text leaves it where it is.
void SetPickerText(QDateEdit* picker, const QString& text) {
    // A date edit has no empty state. Whatever date it shows after loading, even one not taken
    // from the record, is what PickerText returns on saving.
    const QDateTime when = modUtils::ParseDateText(text);
    if (when.isValid()) picker->setDate(when.date());
}
QString PickerText(const QDateEdit* picker) {
    return picker->date().toString(kShortDate);
}

}  // namespace

// A radio button emits toggled when it loses the selection as well as when it gains it. Moving
// from option 0 to option 3 gives two signals, and the isChecked test lets only option 3 reach its
// handler.
void frmDataEntry::connectConfinement() {
    for (int i = 0; i < int(optDisposition.size()); ++i)
        connectGuarded(optDisposition[size_t(i)], &QRadioButton::toggled, this, [this, i] {
            if (optDisposition[size_t(i)]->isChecked()) optDisposition_Click(i);
        });
    for (int i = 0; i < int(optReferred.size()); ++i)
        connectGuarded(optReferred[size_t(i)], &QRadioButton::toggled, this, [this, i] {
            if (optReferred[size_t(i)]->isChecked()) optReferred_Click(i);
        });
    // No such test here: the handler must run on ticking and on unticking, since the date button
    // follows both.
    for (int i = 0; i < int(chkSpecialConsideration.size()); ++i) {
        connectGuarded(chkSpecialConsideration[size_t(i)], &QCheckBox::toggled, this,
                       &frmDataEntry::chkSpecialConsideration_Click, i);
        connectGuarded(cmdAddDate[size_t(i)], this, &frmDataEntry::cmdAddDate_Click, i);
    }
}

// Reads the record into confinement_ and shows it. The options are set before the texts that
// depend on them, because their handlers clear and disable those boxes; texts filled earlier would
// be lost.
void frmDataEntry::InitConfinementInfo() {
    confinement_ = modLocalDBData::GetConfinementInfo(idNum_);
    const ConfinementInfo& info = confinement_;
    SelectOption(optReferred, ReadsAsTrue(info.isPatientReferred) ? 1 : 0);
    SelectOption(optDisposition, DispositionIndex(info.patientDisposition));
    // A stored type other than "P" or "N" matches neither test and leaves both options as they
    // stand.
    if (info.accomodationType == "P") SelectOption(optAccomodationType, 0);
    if (info.accomodationType == "N") SelectOption(optAccomodationType, 1);
    for (size_t i = 0; i < kProcedureFlags.size(); ++i) {
        chkSpecialConsideration[i]->setChecked(info.*kProcedureFlags[i]);
        txtSpecialConsideration[i]->setText(info.*kProcedureDates[i]);
    }
    for (size_t i = 0; i < kMcp.size(); ++i) SetPickerText(dtpMCPPackage[i], info.*kMcp[i]);
    // Both boxes come from one stored code, so loading ticks at most one of them.
    chkTBDots[0]->setChecked(info.tbDotsPackge == "I");
    chkTBDots[1]->setChecked(info.tbDotsPackge == "M");
    // Box 1 is hearing and box 2 is screening, hence the indices out of sequence; SaveConfinement
    // reads them back the same way.
    const NewbornCare care = NewbornCareOf(info.NewbornCarePackge);
    chkNewbornCarePackage[0]->setChecked(care.essential);
    chkNewbornCarePackage[2]->setChecked(care.screening);
    chkNewbornCarePackage[1]->setChecked(care.hearing);
    for (size_t i = 0; i < kNewborn.size(); ++i)
        chkEssentialNewbornCare[i]->setChecked(info.*kNewborn[i] == "1");
    // This must follow the disposition above: choosing one other than kTransferred clears all four
    // of these boxes.
    if (!info.NameOfReferralHCI.isEmpty()) {
        const auto [code, name] = SplitAccreditation(info.NameOfReferralHCI);
        txtReferral[0]->setText(code);
        txtReferral[1]->setText(name);
        txtReferral[2]->setText(info.ReferralAddress);
        txtReferral[3]->setText(info.ReferralReason);
    }
    txtZBenefitCode->setText(info.ZBPCode);
    for (size_t i = 0; i < kAnimalBite.size(); ++i)
        SetPickerText(dtpAnimalBite[i], info.*kAnimalBite[i]);
    txtLaboratoryNumber->setText(info.LaboratoryNumber);
    SetPickerText(dtpLMP, info.LMPPackage);
    txtFilterCardNo->setText(info.NCPFilterCardNo);
    txtCataract[0]->setText(info.CataractPreAuth);
    txtCataract[1]->setText(info.LeftEyeIOLStickerNumber);
    txtCataract[2]->setText(info.RightEyeIOLStickerNumber);
    SetPickerText(dtpCataractExpiryDate[0], info.LeftEyeIOLExpiryDate);
    SetPickerText(dtpCataractExpiryDate[1], info.RightEyeIOLExpiryDate);
    txtNTPCardNo->setText(info.NTPCardNo);
    // Likewise needs the referral option set first, since optReferred_Click empties both boxes
    // when the patient was not referred.
    if (!info.pReferredIHCPAccreCode.isEmpty()) {
        const auto [code, name] = SplitAccreditation(info.pReferredIHCPAccreCode);
        txtReferred[0]->setText(code);
        txtReferred[1]->setText(name);
    }
}

// Overwrites the loaded record in place instead of building a new one, so fields not set here go
// back as they were read. InitConfinementInfo must therefore have run for the same admission.
void frmDataEntry::SaveConfinement() {
    ConfinementInfo& info = confinement_;
    // The record is the only argument of the final save, so it has to carry the admission's number
    // itself.
    info.IdNum = idNum_;
    info.isPatientReferred = optReferred[0]->isChecked() ? "0" : "1";
    const int disposition = SelectedOption(optDisposition);
    // kDispositionCodes is indexed like the option buttons; with none selected the code is stored
    // empty.
    info.patientDisposition =
        disposition >= 0 ? QString(kDispositionCodes[size_t(disposition)]) : QString();
    info.accomodationType = optAccomodationType[0]->isChecked() ? "P" : "N";
    for (size_t i = 0; i < kProcedureFlags.size(); ++i) {
        // The dates are written whether or not the box is ticked, because unticking keeps them. A
        // record can hold a false flag together with a list of dates.
        info.*kProcedureFlags[i] = chkSpecialConsideration[i]->isChecked();
        info.*kProcedureDates[i] = txtSpecialConsideration[i]->text();
    }
    for (size_t i = 0; i < kMcp.size(); ++i) info.*kMcp[i] = PickerText(dtpMCPPackage[i]);
    info.tbDotsPackge = TbDotsCode(chkTBDots[0]->isChecked(), chkTBDots[1]->isChecked());
    info.NTPCardNo = txtNTPCardNo->text();
    // The values are passed as essential, screening, hearing, which puts box 2 before box 1,
    // matching the load.
    info.NewbornCarePackge = NewbornCareCode({chkNewbornCarePackage[0]->isChecked(),
                                              chkNewbornCarePackage[2]->isChecked(),
                                              chkNewbornCarePackage[1]->isChecked()});
    for (size_t i = 0; i < kNewborn.size(); ++i)
        info.*kNewborn[i] = chkEssentialNewbornCare[i]->isChecked() ? "1" : "0";
    // Code and name share one field, parted by a semicolon: "H01" and "City Hospital" become
    // "H01;City Hospital". Two empty boxes still give ";", so the saved field is never empty.
    info.NameOfReferralHCI = txtReferral[0]->text() + ";" + txtReferral[1]->text();
    info.ReferralAddress = txtReferral[2]->text();
    info.ReferralReason = txtReferral[3]->text();
    info.ZBPCode = txtZBenefitCode->text();
    for (size_t i = 0; i < kAnimalBite.size(); ++i)
        info.*kAnimalBite[i] = PickerText(dtpAnimalBite[i]);
    info.LMPPackage = PickerText(dtpLMP);
    info.LaboratoryNumber = txtLaboratoryNumber->text();
    info.NCPFilterCardNo = txtFilterCardNo->text();
    info.CataractPreAuth = txtCataract[0]->text();
    // The sticker numbers sit one index higher than their expiry dates, as txtCataract[0] is the
    // pre-authorization: the left eye is text 1 with date 0, the right eye text 2 with date 1.
    info.LeftEyeIOLStickerNumber = txtCataract[1]->text();
    info.LeftEyeIOLExpiryDate = PickerText(dtpCataractExpiryDate[0]);
    info.RightEyeIOLStickerNumber = txtCataract[2]->text();
    info.RightEyeIOLExpiryDate = PickerText(dtpCataractExpiryDate[1]);
    info.pReferredIHCPAccreCode = txtReferred[0]->text() + ";" + txtReferred[1]->text();
    modLocalDBData::SaveConfinementInfo(info);
}

// Referral details belong to a transfer only. Any other disposition clears the four boxes, not
// just disables them, since SaveConfinement reads disabled boxes too.
void frmDataEntry::optDisposition_Click(int Index) {
    const bool transferred = Index == kTransferred;
    for (QLineEdit* box : txtReferral) {
        if (!transferred) box->clear();
        box->setEnabled(transferred);
    }
}

// Works like optDisposition_Click for the referring institution: option 1 opens its code and name,
// option 0 empties and closes them so that no old referral is saved.
void frmDataEntry::optReferred_Click(int Index) {
    const bool referred = Index == 1;
    for (QLineEdit* box : txtReferred) {
        if (!referred) box->clear();
        box->setEnabled(referred);
    }
}

void frmDataEntry::chkSpecialConsideration_Click(int Index) {
    // Unticking keeps the dates: only the button follows the box.
    cmdAddDate[size_t(Index)]->setEnabled(chkSpecialConsideration[size_t(Index)]->isChecked());
}

// The present list goes to the dialog and its answer replaces the whole text; nothing is appended
// here.
void frmDataEntry::cmdAddDate_Click(int Index) {
    QLineEdit* box = txtSpecialConsideration[size_t(Index)];
    box->setText(frmMultipleDateEntry::Open(box->text()));
}

}  // namespace eclaims
