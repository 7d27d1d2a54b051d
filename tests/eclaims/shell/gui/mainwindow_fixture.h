#pragma once
// The main window's test world: a fresh sample hospital with a few admissions of the tests'
// own on a day the sample never uses, a stand-in gateway, stand-ins for the windows opened by
// name that record what they were given, and the main window itself, loaded and shown
// offscreen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QVariantMap>
#include <memory>

#include <functional>
#include <vector>
#include "components/gateway.h"
#include "components/progid.h"
#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/clsUserAccess.h"
#include "eclaims/common/clsUtilities.h"
#include "eclaims/common/globals.h"
#include "eclaims/common/script_shell.h"
#include "eclaims/hospitaldb/settings.h"
#include "eclaims/shell/gui/frmEClaims.h"
#include "eclaims/widgets/window_common.h"

#include "eclaims/common/window_registry.h"
#include "eclaims/facade_fixture.h"
#include "eclaims/hospital_fixture.h"
#include "eclaims/shell/gui/install.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "eclaims/webservice/gui/lookup_fixture.h"
#include "host/app/host_objects.h"
#include "platform/os/os.h"
#include "support/gui/host_hospital.h"
#include "support/gui/window.h"

namespace testsupport {

// The tests' own admissions, on a day of their own.
inline const QDate kTestDay(2030, 1, 15);

struct MainWindowFixture : HospitalFixtureOver<HostHospital> {
    std::shared_ptr<FakeComponent> gateway =
        std::make_shared<FakeComponent>("QueltaElectronicClaims");
    std::unique_ptr<components::ScopedProgId> gatewayProgId;
    WindowStandIns windows;
    QPointer<eclaims::frmEClaims> window;

    void SetUp() override {
        HospitalFixtureOver::SetUp();
        components::registerGateway();
        gatewayProgId = std::make_unique<components::ScopedProgId>("QueltaElectronicClaims",
                                                                   [this] { return gateway; });
        gateway->answer("GetToken", "TOKEN");
        platform::os::setClock(QDateTime(kTestDay, QTime(9, 30)));
        eclaims::gUserCategory = "HOSPITAL";
        eclaims::gEClaimsSettings = eclaims::modLocalDBData::LoadEClaimsSettings("HOSPITAL");
        eclaims::gServiceCredentials = eclaims::modLocalDBData::GetServiceCredentials();
        eclaims::gGatewayEndpoint = "http://127.0.0.1:9/claims-service";
        eclaims::gShell = std::make_shared<eclaims::ScriptShell>();
        eclaims::gMedicareType = hospital.memberTypes;
        eclaims::gQueltaClass = hospital.reports;
        // The look-up windows the menus open, as the host installs them.
        eclaims::InstallModuleWindows();
        addAdmissions();
    }
    void TearDown() override {
        eclaims::UninstallModuleWindows();
        closeWindow();
        if (eclaims::frmEClaims::exists()) {
            eclaims::frmEClaims::instance().hide();
            eclaims::frmEClaims::release();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        HospitalFixtureOver::TearDown();
        gatewayProgId.reset();
    }

    // An admission of the tests: a patient of the master and an in- or out-patient stay.
    void admit(const QString& hospNum, const QString& idNum, const QString& last,
               const QString& first, const QString& middle, const QDateTime& admitted,
               const QDateTime& discharged, bool outPatient = false) {
        conn->Execute(
            "INSERT INTO PATIENT_DATA.tbmaster (HospNum, LastName, FirstName, MiddleName) "
            "VALUES (?, ?, ?, ?)",
            {hospNum, last, first, middle});
        conn->Execute(
            QString("INSERT INTO PATIENT_DATA.%1 (HospNum, IdNum, AdmDate, DcrDate) "
                    "VALUES (?, ?, ?, ?)")
                .arg(outPatient ? "tbOutPatient" : "tbpatient"),
            {hospNum, idNum, admitted, discharged.isValid() ? QVariant(discharged) : QVariant()});
    }
    void addAdmissions() {
        const QDateTime morning(kTestDay, QTime(8, 0));
        const QDateTime out(kTestDay.addDays(3), QTime(14, 0));
        admit("T0001", "880001", "QXBAUTISTA", "MARIA", "LOPEZ", morning, out);
        admit("T0002", "880002", "QXABAD", "JOSE", "REYES", morning.addSecs(3600), out);
        admit("T0003", "880003", "QXD'ANGELO", "ANA", "CRUZ", morning.addSecs(7200), QDateTime());
        admit("T0004", "880004", "QXCRUZ JR.", "PEDRO", "SANTOS", morning.addSecs(9000), out);
        admit("T0005", "8800B", "QXOUT", "LUIS", "GARCIA", morning, morning.addSecs(3600), true);
    }

    // The main window, loaded as its opener loads it and shown offscreen.
    eclaims::frmEClaims& openWindow() {
        window = &eclaims::frmEClaims::instance();
        window->Load();
        window->show();
        // Painted, then the token the first paint sends for, asked in the background: waited
        // for, and its answer taken in, so each test starts from a window at rest.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.data()));
        QCoreApplication::processEvents();
        if (eclaims::gServiceFacade) eclaims::gServiceFacade->FinishBackgroundToken();
        QCoreApplication::processEvents();
        return *window;
    }
    // Closes the window without the question (the tests' own clean-up).
    void closeWindow() {
        if (!window) return;
        ui().queueAnswer(platform::ui::Answer::Yes);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ui().clear();
    }
    // Searches the tests' day.
    void searchTestDay() {
        window->dtpAdmitted->setDate(kTestDay);
        window->LoadPatientList();
    }
    // The admission numbers listed, in order.
    QStringList listed() const {
        QStringList ids;
        for (int r = 1; r < window->grdPatientList->Rows() - 1; ++r)
            ids << window->grdPatientList->TextMatrix(r, eclaims::frmEClaims::kAdmission);
        return ids;
    }
    // Makes the grid row listing the admission the current row.
    void selectAdmission(const QString& idNum) {
        for (int r = 1; r < window->grdPatientList->Rows(); ++r)
            if (window->grdPatientList->TextMatrix(r, eclaims::frmEClaims::kAdmission) == idNum) {
                window->grdPatientList->setRow(r);
                return;
            }
        ADD_FAILURE() << "admission not listed: " << idNum;
    }
    // Makes the blank last row current: no admission selected.
    void selectNothing() { window->grdPatientList->setRow(window->grdPatientList->Rows() - 1); }

    // The user's right, as the rights table stores it.
    void grant(const char* right, bool allowed) {
        conn->Execute("DELETE FROM MEDICARE.tbMedEClaimsUserAccess WHERE UserId = ? AND Code = ?",
                      {hospital.user->EmployeeCode(), QString(right)});
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedEClaimsUserAccess (UserId, Code, Status) VALUES (?, ?, ?)",
            {hospital.user->EmployeeCode(), QString(right), allowed ? 1 : 0});
    }
    QStringList messages() {
        QStringList t;
        for (const auto& m : sandbox.ui().shown()) t << m.text;
        return t;
    }
};

}  // namespace testsupport
