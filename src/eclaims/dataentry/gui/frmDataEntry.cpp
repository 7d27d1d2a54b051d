/*
 * Builds the claim data entry window, fills it for one admission and handles Save and Cancel. The
 * constructor maps the generated controls into named members and arrays, prepares the pickers and
 * connects the sections; Open then sets the ids and shows the window modally. Form_Load needs
 * those ids, so loading is kept apart from construction. The sections share the mapped control
 * members, which have to be in place before any of them is prepared or connected.
 */
#include "eclaims/dataentry/gui/frmDataEntry.h"

#include "eclaims/dataentry/confinement_codes.h"
#include "eclaims/widgets/CellEditSheet.h"
#include "eclaims/widgets/modControlUtility.h"
#include "eclaims/widgets/window_common.h"
#include "ui_frmDataEntry.h"

namespace eclaims {

namespace {

// A package or expiry picker: blank while it holds the no-date value.
void PrepareNoDatePicker(QDateEdit* picker) {
    // Qt shows the special text only while the date equals the minimum, so the minimum and the
    // starting date must both be kNoDate.
    picker->setMinimumDate(dataentry::kNoDate);
    // A blank and not an empty string, because Qt takes an empty special text to mean that there
    // is none, and would show 01/01/1900.
    picker->setSpecialValueText(" ");
    picker->setDate(dataentry::kNoDate);
}

}  // namespace

frmDataEntry::frmDataEntry(QWidget* parent)
    : ModalWindow("frmDataEntry", "Claim Data Entry", 16500, 10500, parent),
      ui(std::make_unique<Ui::frmDataEntry>()) {
    ui->setupUi(this);
    // Has to follow setupUi, which creates the controls, and precede everything below, which
    // reaches them through the mapped members.
    mapControls();
    for (QDateEdit* p : dtpMCPPackage) PrepareNoDatePicker(p);
    for (QDateEdit* p : dtpAnimalBite) PrepareNoDatePicker(p);
    PrepareNoDatePicker(dtpLMP);
    for (QDateEdit* p : dtpCataractExpiryDate) PrepareNoDatePicker(p);
    installFieldBehaviour();
    fraWait = new WaitFrame(this, QPoint(4080, 10000));
    // Each button passes its array position, which cmdAction_Click compares with kSave and
    // kCancel.
    for (int i = 0; i < int(cmdAction.size()); ++i)
        connectGuarded(cmdAction[size_t(i)], this, &frmDataEntry::cmdAction_Click, i);
    connectDiagnoses();
    connectConfinement();
    connectConsent();
    connectFees();
    connectCharges();
}

// Placed where the Ui class is complete, as unique_ptr needs to delete it.
frmDataEntry::~frmDataEntry() = default;

// Gathers the numbered controls into arrays whose positions equal the number in the control's
// name. Code that works by index relies on this, so a control added or moved here must keep its
// number and position in step.
void frmDataEntry::mapControls() {
    tabEntry = ui->tabEntry;
    txtPatInfo = {ui->txtPatInfo_0, ui->txtPatInfo_1, ui->txtPatInfo_2, ui->txtPatInfo_3};
    dtpAdmitted = ui->dtpAdmitted;
    dpAdmTime = ui->dpAdmTime;
    dtpDischarged = ui->dtpDischarged;
    dpDcrTime = ui->dpDcrTime;
    txtAdmDiagnosis = ui->txtAdmDiagnosis;
    txtBatchNo = ui->txtBatchNo;
    dtpBatchDate = ui->dtpBatchDate;
    cmdAction = {ui->cmdAction_0, ui->cmdAction_1};

    grdDiagnosis = ui->grdDiagnosis;
    txtPHICBenefits = {ui->txtPHICBenefits_0, ui->txtPHICBenefits_1};
    cmdAddCaseRate = {ui->cmdAddCaseRate_0, ui->cmdAddCaseRate_1};

    optReferred = {ui->optReferred_0, ui->optReferred_1};
    txtReferred = {ui->txtReferred_0, ui->txtReferred_1};
    // Same order as kDispositionCodes: DispositionIndex("H") is 2, which is optDisposition_2, and
    // kTransferred (5) is the last one. Since an unknown code gives -1, an index has to be checked
    // before it is used here.
    optDisposition = {ui->optDisposition_0, ui->optDisposition_1, ui->optDisposition_2,
                      ui->optDisposition_3, ui->optDisposition_4, ui->optDisposition_5};
    txtReferral = {ui->txtReferral_0, ui->txtReferral_1, ui->txtReferral_2, ui->txtReferral_3};
    optAccomodationType = {ui->optAccomodationType_0, ui->optAccomodationType_1};
    chkSpecialConsideration = {ui->chkSpecialConsideration_0, ui->chkSpecialConsideration_1,
                               ui->chkSpecialConsideration_2, ui->chkSpecialConsideration_3,
                               ui->chkSpecialConsideration_4, ui->chkSpecialConsideration_5,
                               ui->chkSpecialConsideration_6, ui->chkSpecialConsideration_7};
    txtSpecialConsideration = {ui->txtSpecialConsideration_0, ui->txtSpecialConsideration_1,
                               ui->txtSpecialConsideration_2, ui->txtSpecialConsideration_3,
                               ui->txtSpecialConsideration_4, ui->txtSpecialConsideration_5,
                               ui->txtSpecialConsideration_6, ui->txtSpecialConsideration_7};
    cmdAddDate = {ui->cmdAddDate_0, ui->cmdAddDate_1, ui->cmdAddDate_2, ui->cmdAddDate_3,
                  ui->cmdAddDate_4, ui->cmdAddDate_5, ui->cmdAddDate_6, ui->cmdAddDate_7};
    dtpMCPPackage = {ui->dtpMCPPackage_0, ui->dtpMCPPackage_1, ui->dtpMCPPackage_2,
                     ui->dtpMCPPackage_3};
    chkTBDots = {ui->chkTBDots_0, ui->chkTBDots_1};
    txtNTPCardNo = ui->txtNTPCardNo;
    chkNewbornCarePackage = {ui->chkNewbornCarePackage_0, ui->chkNewbornCarePackage_1,
                             ui->chkNewbornCarePackage_2};
    chkEssentialNewbornCare = {ui->chkEssentialNewbornCare_0, ui->chkEssentialNewbornCare_1,
                               ui->chkEssentialNewbornCare_2, ui->chkEssentialNewbornCare_3,
                               ui->chkEssentialNewbornCare_4, ui->chkEssentialNewbornCare_5,
                               ui->chkEssentialNewbornCare_6, ui->chkEssentialNewbornCare_7,
                               ui->chkEssentialNewbornCare_8};
    txtZBenefitCode = ui->txtZBenefitCode;
    dtpAnimalBite = {ui->dtpAnimalBite_0, ui->dtpAnimalBite_1, ui->dtpAnimalBite_2,
                     ui->dtpAnimalBite_3, ui->dtpAnimalBite_4};
    dtpLMP = ui->dtpLMP;
    txtLaboratoryNumber = ui->txtLaboratoryNumber;
    txtFilterCardNo = ui->txtFilterCardNo;
    txtCataract = {ui->txtCataract_0, ui->txtCataract_1, ui->txtCataract_2};
    dtpCataractExpiryDate = {ui->dtpCataractExpiryDate_0, ui->dtpCataractExpiryDate_1};

    geDoctors = ui->geDoctors;

    chkPhilHealthIsEnough = ui->chkPhilHealthIsEnough;
    txtConsumptionBenefits = {ui->txtConsumptionBenefits_0, ui->txtConsumptionBenefits_1,
                              ui->txtConsumptionBenefits_2};
    gePHICCoPay = ui->gePHICCoPay;
    txtPurchases = {ui->txtPurchases_0, ui->txtPurchases_1};

    chkEmergency = ui->chkEmergency;
    dtpConsentDateSigned = ui->dtpConsentDateSigned;
    // Positions follow kRelationCodes, so "O" is option 4 (kRelationOthers) and the empty code is
    // option 5 (kRelationNone).
    optRepresentativeRel = {ui->optRepresentativeRel_0, ui->optRepresentativeRel_1,
                            ui->optRepresentativeRel_2, ui->optRepresentativeRel_3,
                            ui->optRepresentativeRel_4, ui->optRepresentativeRel_5};
    txtRelationshipDescription = ui->txtRelationshipDescription;
    // Positions follow kReasonCodes: "I", "O" and the empty code are 0, 1 and 2.
    optReasonForSigning = {ui->optReasonForSigning_0, ui->optReasonForSigning_1,
                           ui->optReasonForSigning_2};
    txtReasonforSigning = ui->txtReasonforSigning;
    // Positions follow kThumbmarkCodes: "P" is 0, "R" is 1 and the empty code is 2.
    optThumbMark = {ui->optThumbMark_0, ui->optThumbMark_1, ui->optThumbMark_2};
}

// Installs keyboard and focus behaviour in three variants: the defaults for ordinary text boxes,
// no key filter for the Z-benefit code, and a picker setting that moves on with Enter. It reads
// the mapped members, so mapControls must have run.
void frmDataEntry::installFieldBehaviour() {
    using modControlUtility::FieldBehaviour;
    // txtZBenefitCode is left out on purpose of this list, as it gets its own options below.
    QList<QWidget*> upper{txtAdmDiagnosis, txtFilterCardNo,     txtLaboratoryNumber,
                          txtNTPCardNo,    txtReasonforSigning, txtRelationshipDescription,
                          txtCataract[0],  txtCataract[1],      txtCataract[2],
                          txtReferral[0],  txtReferral[1],      txtReferral[2],
                          txtReferral[3],  txtReferred[0],      txtReferred[1]};
    for (QWidget* w : upper) FieldBehaviour::install(w);
    // The Z-benefit code is typed as it comes, and Enter stays in it.
    FieldBehaviour::install(txtZBenefitCode, {.filterKeys = false});
    // Held as plain widgets so that single pickers and the three picker arrays can go through one
    // loop.
    QList<QWidget*> pickers{dtpAdmitted, dpAdmTime, dtpDischarged, dpDcrTime, dtpConsentDateSigned};
    for (QDateEdit* p : dtpMCPPackage) pickers << p;
    for (QDateEdit* p : dtpAnimalBite) pickers << p;
    for (QDateEdit* p : dtpCataractExpiryDate) pickers << p;
    for (QWidget* p : pickers)
        FieldBehaviour::install(p, {.highlight = false, .enterToTab = true, .filterKeys = false});
}

// Fills the window for the admission whose ids were set before it was shown. Each grid is laid out
// before its rows are loaded: InitGridDiagnosis comes ahead of LoadDiagnoses, and InitGridDoctors
// ahead of LoadDoctorFees.
void frmDataEntry::Form_Load() {
    InitGridDiagnosis();
    InitGridDoctors();
    // Until the check box first changes, the section stands as with the box cleared.
    chkPhilHealthIsEnough_Click();
    LoadHeader();
    LoadDiagnoses();
    InitConfinementInfo();
    LoadDoctorFees();
    LoadConsent();
    LoadActualCharges();
}

// Save closes the window as accepted only if SaveAll answers true; Cancel closes it as rejected
// without calling SaveAll. Any other index does nothing.
void frmDataEntry::cmdAction_Click(int Index) {
    switch (Index) {
        case kSave:
            // A save that did not go through keeps the window open with everything entered,
            // for another Save.
            if (SaveAll()) accept();
            break;
        case kCancel:
            reject();
            break;
        default:
            break;
    }
}

// The window lives on the stack, so it is destroyed when this function returns and nothing may
// keep a pointer to it. Both ids must be set before ShowModal. How the window was closed is not
// passed on, so a caller cannot tell a save from a cancel.
void frmDataEntry::Open(const QString& HospNum, const QString& idNum) {
    frmDataEntry w;
    w.setHospNum(HospNum);
    w.setIdNum(idNum);
    w.ShowModal();
}

}  // namespace eclaims
