// The main window's menus: the look-up, settings and report windows, the dashboard, the
// insurer's service tests and the CF4 and eSOA exports of the current admission.

#include <QString>

#include "eclaims/common/globals.h"
#include "eclaims/common/script_shell.h"
#include "eclaims/documents/documents.h"
#include "eclaims/eligibility/eligibility.h"
#include "eclaims/hospitaldb/seriesnumbers.h"
#include "eclaims/hospitaldb/transmissions.h"
#include "eclaims/shell/gui/frmEClaimSettings.h"
#include "eclaims/shell/gui/frmEClaims.h"
#include "eclaims/shell/gui/frmPingServer.h"
#include "eclaims/shell/gui/frmReport.h"
#include "eclaims/shell/gui/frmReportEntry.h"
#include "eclaims/shell/insurer_ping.h"
#include "eclaims/transmission/transmission.h"
#include "eclaims/webservice/claim_document_builder.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "eclaims/webservice/webservice.h"
#include "eclaims/widgets/window_common.h"
#include "platform/os/os.h"
#include "platform/ui/ui.h"

namespace eclaims {

namespace {

// The free part of an export's file name: the patient's name as the grid shows it, each blank
// an underscore. The name comes from the database, so whatever a file name cannot hold (path
// separators, "..") is replaced too and the file stays in the folder it is written to.
QString exportFileNamePart(const QString& patientName) {
    const QString underscored = QString(patientName).replace(' ', '_');
    return underscored.isEmpty() ? underscored : platform::os::safeFileName(underscored);
}

}  // namespace

void frmEClaims::mnuDashboard_Click() {
    // The question is asked; whatever the answer, the dashboard is the view from now on.
    close();
    requireHost(gShell).RegWrite(kFormStateKey, kFormStateDashboard);
    DashboardWindow.Open();
    release();
}

void frmEClaims::mnuPatientRegistration_Click() {
    PatientRegistrationWindow.Open();
}

void frmEClaims::mnuCheckHospital_Click() {
    HospitalSearchWindow.Open();
}

void frmEClaims::mnuSearchCaseRates_Click() {
    // Only looked at: Select is hidden and nothing is read back.
    CaseRateSearchWindow.Open({.SearchType = 0, .KeyWords = QString(), .ViewOnly = true});
}

void frmEClaims::mnuImportClaimsXml_Click() {
    ImportEClaimsXmlWindow.Open();
}

void frmEClaims::mnuClaimSummaryUpload_Click() {
    ClaimSummaryUploadWindow.Open();
}

void frmEClaims::mnuSystemSettings_Click() {
    if (!requireHost(gQueltaUser).checkusersettings()) return;
    OpenSettingsWindow();
    // Rights changed in the settings window take effect at once.
    ApplyUserAccess();
}

void frmEClaims::mnuDocAccreditation_Click() {
    BuildFileDoctorWindow.Open();
}

void frmEClaims::mnuPecwsStatus_Click() {
    QString serverTime;
    {
        WaitScope wait(*fraWait);
        serverTime = ServiceFacade().GetServerDateTime();
    }
    platform::ui::information(serverTime.isEmpty() ? "PECWS STATUS : OFFLINE"
                                                   : "PECWS STATUS : ONLINE");
}

void frmEClaims::mnuPingPhicServer_Click() {
    // The host name is a setting; it reaches ping as one checked argument and nothing else.
    const QString host = modUtils::InsurerServiceHost();
    if (!modUtils::IsValidHostName(host)) {
        platform::ui::exclamation(
            QString("The insurer's host name \"%1\" is not a valid host name; nothing was pinged.")
                .arg(host));
        return;
    }
    // The ping runs on its own in its window; this window is not held up meanwhile.
    frmPingServer::Open(host);
}

void frmEClaims::mnuClaimsMonitory_Click() {
    OpenMonthlyReportWindow();
}

void frmEClaims::mnuUnPaidClaims_Click() {
    OpenReportWindow(frmReport::kUnpaidClaims);
}

// The claim forms 1 and 2 have no printout here.
void frmEClaims::mnuCf1_Click() {}
void frmEClaims::mnuCf2_Click() {}

void frmEClaims::mnuCf4Xml_Click() {
    exportDocument(Export::Cf4);
}

void frmEClaims::mnuESOA_Click() {
    exportDocument(Export::Esoa);
}

void frmEClaims::exportDocument(Export kind) {
    const QString idNum = currentCell(kAdmission);
    if (idNum.isEmpty()) {
        platform::ui::information("Please select patient!");
        return;
    }
    if (modLocalDBData::GetTransmittalDate(idNum).isEmpty()) {
        platform::ui::information("Patient is not yet transmitted!");
        return;
    }
    WaitScope wait(*fraWait);

    // The admission keeps the series number it was first given, even when a generation fails.
    if (kind == Export::Cf4) {
        if (!modLocalDBData::HasCf4XmlSeries(idNum)) modLocalDBData::SaveCf4XmlSeries(idNum);
    } else {
        if (!modLocalDBData::HasEsoaXmlSeries(idNum)) modLocalDBData::SaveEsoaXmlSeries(idNum);
    }

    const std::unique_ptr<IClaimDocumentBuilder> builder = NewClaimDocumentBuilder();
    builder->setIsXmlForPreview(true);
    builder->setCustomFilename(exportFileNamePart(currentCell(kPatientName)));
    bool succeeded = false;
    if (kind == Export::Cf4) {
        (void)builder->GenerateCf4Xml(idNum, "CF4");
        succeeded = builder->IsCf4Success();
    } else {
        (void)builder->GenerateESOAXml(idNum, "SOA");
        succeeded = builder->isESOASuccess();
    }
    // A failed generation has told the user its field errors itself.
    if (succeeded) platform::ui::information("File exported to " + builder->filePath());
}

}  // namespace eclaims
