#include "eclaims/shell/gui/install.h"

#include <QStringList>
#include <QVariantMap>

#include "eclaims/records/person_records.h"
#include "eclaims/shell/gui/frmEClaimSettings.h"
#include "eclaims/shell/gui/frmEClaims.h"
#include "eclaims/common/window_registry.h"
#include "eclaims/webservice/gui/frmCaseRateSearch.h"
#include "eclaims/webservice/gui/frmDocAccredicationNumberUtility.h"

namespace eclaims {

void InstallShellWindows() {
    RegisterWindow("frmEClaims", [](const QVariantMap&) {
        frmEClaims::Open();
        return QVariantMap{};
    });
    RegisterWindow("frmEClaimSettings", [](const QVariantMap&) {
        OpenSettingsWindow();
        return QVariantMap{};
    });
    RegisterWindow("frmCaseRateSearch", [](const QVariantMap& in) {
        const frmCaseRateSearch::Choice choice = frmCaseRateSearch::Open(
            qint16(in.value("SearchType").toInt()), in.value("KeyWords").toString());
        return QVariantMap{{"result", choice.result}};
    });
    RegisterWindow("frmDocAccredicationNumberUtility", [](const QVariantMap& in) {
        DoctorInfo doctor;
        doctor.TaxNumber = in.value("TaxNumber").toString();
        doctor.Doctor.LastName = in.value("LastName").toString();
        doctor.Doctor.FirstName = in.value("FirstName").toString();
        doctor.Doctor.MiddleName = in.value("MiddleName").toString();
        doctor.Doctor.Suffix = in.value("Suffix").toString();
        doctor.Doctor.BirthDate = in.value("BirthDate").toString();
        // The window is kept: the next look-up reuses it with the new doctor.
        const DoctorInfo answered = frmDocAccredicationNumberUtility::Open(doctor, true);
        return QVariantMap{{"PhilHealthNum", answered.PhilHealthNum}};
    });
}

}  // namespace eclaims
