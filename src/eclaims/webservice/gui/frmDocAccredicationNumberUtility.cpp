/*
 * Lets the user complete a doctor's details and fetch the accreditation number for them. The
 * doctor_ record is the shared state: Open() stores the opener's doctor in it, Form_Load() shows
 * it, edits are written back to it, and the request is made from it. Open() then returns whatever
 * the record holds at closing.
 */
#include "eclaims/webservice/gui/frmDocAccredicationNumberUtility.h"

#include "eclaims/common/globals.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "ui_frmDocAccredicationNumberUtility.h"

namespace eclaims {

frmDocAccredicationNumberUtility::frmDocAccredicationNumberUtility(QWidget* parent)
    : PersonNumberWindow("frmDocAccredicationNumberUtility", "Doctor Accreditation Number Utility",
                         parent),
      ui(std::make_unique<Ui::frmDocAccredicationNumberUtility>()) {
    ui->setupUi(this);
    fraDoctorInfo = ui->fraDoctorInfo;
    // The order must match the Box enum, since boxChanged(), fill() and the required lists all
    // address the boxes by these indices.
    txtDocInfo = {ui->txtDocInfo_0, ui->txtDocInfo_1, ui->txtDocInfo_2, ui->txtDocInfo_3,
                  ui->txtDocInfo_4};
    dtpDocBirthDate = ui->dtpDocBirthDate;
    cmdGetDoctorrPan = ui->cmdGetDoctorrPan;
    cmdCancel = ui->cmdCancel;
    lblRequired = ui->lblRequired;
    // The TIN takes numbers only.
    bind({{txtDocInfo.begin(), txtDocInfo.end()}, {kTin}, dtpDocBirthDate});
    fraWait = wait_;

    connectGuarded(cmdGetDoctorrPan, this,
                   &frmDocAccredicationNumberUtility::cmdGetDoctorrPan_Click);
    connectGuarded(cmdCancel, this, &frmDocAccredicationNumberUtility::cmdCancel_Click);
}

frmDocAccredicationNumberUtility::~frmDocAccredicationNumberUtility() = default;

// Keeps doctor_ in step with the boxes, so a request or a closing window needs no separate read of
// the controls. The TIN belongs to the doctor, the names to the nested person.
void frmDocAccredicationNumberUtility::boxChanged(int box, const QString& text) {
    Person& p = doctor_.Doctor;
    switch (box) {
        case kTin:
            doctor_.TaxNumber = text;
            break;
        case kLastName:
            p.LastName = text;
            break;
        case kFirstName:
            p.FirstName = text;
            break;
        case kMiddleName:
            p.MiddleName = text;
            break;
        case kSuffix:
            p.Suffix = text;
            break;
        default:
            break;
    }
}

void frmDocAccredicationNumberUtility::birthDateChanged(const QString& text) {
    doctor_.Doctor.BirthDate = text;
}

void frmDocAccredicationNumberUtility::Form_Load() {
    // A copy is shown, because filling a box can come back through boxChanged() and write doctor_
    // meanwhile.
    const DoctorInfo given = doctor_;
    fill({given.TaxNumber, given.Doctor.LastName, given.Doctor.FirstName, given.Doctor.MiddleName,
          given.Doctor.Suffix},
         given.Doctor.BirthDate);
}

bool frmDocAccredicationNumberUtility::ValidateDoctorInfo() {
    // The same list, in the same order, is passed to runGet() below; a change to the required
    // boxes belongs in both places.
    return validate({kTin, kLastName, kFirstName, kMiddleName});
}

void frmDocAccredicationNumberUtility::cmdGetDoctorrPan_Click() {
    // No online check: the facade's own report tells when the service cannot be reached.
    runGet(
        {kTin, kLastName, kFirstName, kMiddleName}, false,
        [this] { return ServiceFacade().GetDoctorPAN(doctor_); },
        [this](const QString& pan) { doctor_.PhilHealthNum = pan; }, QString("NO RECORD FOUND."));
}

void frmDocAccredicationNumberUtility::cmdCancel_Click() {
    // The record is emptied directly and before reject(), so Open() returns blank details. An
    // opener must not take these blanks for edited values.
    doctor_.TaxNumber = QString("");
    doctor_.PhilHealthNum = QString("");
    Person& p = doctor_.Doctor;
    p.LastName = p.FirstName = p.MiddleName = p.Suffix = p.BirthDate = QString("");
    reject();
}

DoctorInfo frmDocAccredicationNumberUtility::Open(const DoctorInfo& doctor, bool keepInstance) {
    ReleaseOnExit<frmDocAccredicationNumberUtility> release(!keepInstance);
    // A window kept between openings lives until the module is unloaded.
    if (keepInstance && !exists())
        AddUnloadStep([] { SharedWindow<frmDocAccredicationNumberUtility>::release(); });
    // The test for an existing window has to come before this call, which creates one. That way
    // reusing a kept window adds no second unload step.
    frmDocAccredicationNumberUtility& w = instance();
    // Replaces the whole record, so a reused window carries nothing over from the doctor of the
    // opening before.
    w.SetDoctorInfo(doctor);
    w.ShowModal();
    return w.GetDoctorInfo();
}

}  // namespace eclaims
