#pragma once
// The dashboard's test world: a fresh sample hospital without transmitted claims or stored
// statuses, the tests' own claims of hospital 12345 sent on days of the tests' month, a report
// engine recording each report, a stand-in behind the main window's opener, and the synchronising
// program's start recorded in place of a process.

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>

#include "eclaims/common/globals.h"
#include "eclaims/common/script_shell.h"
#include "eclaims/hospital_fixture.h"
#include "eclaims/hospitaldb/claimstatus.h"
#include "eclaims/transmission/claimstatus_sync.h"
#include "eclaims/transmission/gui/frmDashBoard.h"
#include "eclaims/transmission/gui/inquiry_fixture.h"
#include "platform/os/os.h"
#include "support/gui/host_hospital.h"
#include "support/gui/window.h"

namespace testsupport {

inline const QDate kDashboardToday(2031, 5, 20);

struct SyncStart {
    QString program;
    QStringList arguments;
    QString password;
};

struct DashboardFixture : HospitalFixtureOver<HostHospital> {
    using W = eclaims::frmDashBoard;
    std::shared_ptr<RecordingReports> reports = std::make_shared<RecordingReports>();
    WindowStandIns windows;
    QList<SyncStart> starts;
    int nextClaim = 1;

    void SetUp() override {
        HospitalFixtureOver::SetUp();
        platform::os::setClock(QDateTime(kDashboardToday, QTime(9, 0)));
        eclaims::gEClaimsSettings.HospitalName = "BAYANIHAN GENERAL HOSPITAL";
        eclaims::gEClaimsSettings.HospitalCode = "12345";
        eclaims::gEClaimsSettings.XmlEncryptDecryptPw = "payload-pw";
        eclaims::gQueltaClass = reports;
        eclaims::gShell = std::make_shared<eclaims::ScriptShell>();
        for (const char* t :
             {"MEDICARE.tbMedElectronicClaims", "MEDICARE.tbMedElectronicClaimStatus",
              "MEDICARE.tbMedElectronicClaimStatus_Process"})
            conn->Execute(QString("DELETE FROM ") + t);
        eclaims::setClaimStatusSyncStarter(
            [this](const QString& program, const QStringList& args, const QString& password) {
                starts.append({program, args, password});
                return true;
            });
    }
    void TearDown() override {
        eclaims::setClaimStatusSyncStarter({});
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<W*>(top)) delete top;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        eclaims::gQueltaClass.reset();
        eclaims::gShell.reset();
        HospitalFixtureOver::TearDown();
    }

    // `n` claims of this hospital with the status (none stored for ""), sent on `sent`;
    // in-patients have numeric admission numbers, out-patients an "OPD" one.
    void claims(int n, const QString& status, bool outPatient = false,
                const QDate& sent = kDashboardToday) {
        for (int i = 0; i < n; ++i) {
            const int k = nextClaim++;
            const QString idNum = outPatient ? QString("OPD%1").arg(k, 5, 10, QChar('0'))
                                             : QString::number(90000 + k);
            const QString series = QString("S%1").arg(k, 11, 10, QChar('0'));
            conn->Execute(
                "INSERT INTO MEDICARE.tbMedElectronicClaims (IdNum, ClaimSeriesLhio, "
                "TransmissionControlNumber, TransmissionDate) VALUES (?, ?, ?, ?)",
                {idNum, series, QString("0123-45-310501-%1").arg(k, 5, 10, QChar('0')),
                 sent.toString("MM-dd-yyyy")});
            if (!status.isEmpty())
                eclaims::modLocalDBData::SaveClaimStatus(series, status, "05-19-2031",
                                                         "04:30:00 PM", "", "");
        }
    }
    // The shared window, loaded, with its timer's first filling done.
    W& open() {
        W::Open();
        W& w = *shown();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.OnLoadTimer->isActive(); }, 5000));
        return w;
    }
    // The dashboard that is open on its own (after its reference was released).
    static W* shown() {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<W*>(top); d && d->isVisible()) return d;
        return nullptr;
    }
    static QStringList texts(const auto& labels) {
        QStringList out;
        for (const QLabel* l : labels) out << l->text();
        return out;
    }
};

}  // namespace testsupport
