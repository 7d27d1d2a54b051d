#include "eclaims/webservice/gui/frmDocAccredicationNumberUtility.h"

#include "eclaims/common/globals.h"
#include "eclaims/webservice/clsServiceFacade.h"

namespace eclaims {

namespace {

PersonNumberWindow::Design design() {
    using B = frmDocAccredicationNumberUtility;
    return {"frmDocAccredicationNumberUtility",
            "Doctor Accreditation Number Utility",
            "DOCTOR INFORMATION",
            "txtDocInfo",
            5,
            {{B::kTin, "* TIN :", true},
             {B::kLastName, "* Last Name :", false},
             {B::kFirstName, "* First Name :", false},
             {B::kMiddleName, "* Middle Name :", false},
             {B::kSuffix, "Suffix :", false},
             {-1, "* Date of Birth :", false}},
            "dtpDocBirthDate",
            "cmdGetDoctorrPan",
            "&Get Doctor PAN"};
}

}  // namespace

frmDocAccredicationNumberUtility::frmDocAccredicationNumberUtility(QWidget* parent)
    : PersonNumberWindow(design(), parent) {
    fraDoctorInfo = frame_;
    fraDoctorInfo->setObjectName("fraDoctorInfo");
    for (int i = 0; i < int(txtDocInfo.size()); ++i) txtDocInfo[i] = boxes_[i];
    dtpDocBirthDate = picker_;
    cmdGetDoctorrPan = get_;
    cmdCancel = cancel_;
    lblRequired = required_;
    fraWait = wait_;

    connectGuarded(cmdGetDoctorrPan, this,
                   &frmDocAccredicationNumberUtility::cmdGetDoctorrPan_Click);
    connectGuarded(cmdCancel, this, &frmDocAccredicationNumberUtility::cmdCancel_Click);
}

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
    const DoctorInfo given = doctor_;
    fill({given.TaxNumber, given.Doctor.LastName, given.Doctor.FirstName, given.Doctor.MiddleName,
          given.Doctor.Suffix},
         given.Doctor.BirthDate);
}

bool frmDocAccredicationNumberUtility::ValidateDoctorInfo() {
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
    frmDocAccredicationNumberUtility& w = instance();
    w.SetDoctorInfo(doctor);
    w.ShowModal();
    return w.GetDoctorInfo();
}

}  // namespace eclaims
