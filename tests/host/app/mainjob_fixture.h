#pragma once
// The main job in the test's own folders: a fresh copy of the sample hospital, the sandbox's
// component folder, the scripted ui, and the claim-status synchronising program recorded
// rather than started.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <memory>
#include <ostream>

#include "eclaims/common/globals.h"
#include "eclaims/common/window_registry.h"
#include "eclaims/shell/gui/frmEClaims.h"
#include "eclaims/shell/gui/install.h"
#include "eclaims/transmission/claimstatus_sync.h"
#include "host/app/main_job.h"
#include "host/db/hospital.h"
#include "support/gui/window.h"
#include "support/module.h"
#include "support/support.h"

// Texts in the messages of failed checks.
inline std::ostream& operator<<(std::ostream& os, const QString& s) {
    return os << s.toStdString();
}

namespace testsupport {

struct MainJobFixture : ::testing::Test {
    ModuleWorld sandbox;
    TempDir data;
    std::unique_ptr<host::MainJob> job;
    int syncStarts = 0;

    host::MainJobOptions options() const {
        host::MainJobOptions o = host::defaultOptions(data.file("hospital"));
        o.componentFolder = sandbox.componentFolder();
        o.interactive = false;  // the sandbox's scripted ui stays
        return o;
    }
    void SetUp() override {
        host::freshHospitalCopy(data.file("hospital"));
        eclaims::setClaimStatusSyncStarter(
            [this](const QString&, const QStringList&, const QString&) {
                ++syncStarts;
                return true;
            });
    }
    QString startJob() {
        job = std::make_unique<host::MainJob>(options());
        return job->start();
    }
    void TearDown() override {
        // Module windows left open by a test go without the exit question.
        QList<QPointer<eclaims::frmEClaims>> left;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* main = qobject_cast<eclaims::frmEClaims*>(w)) left << main;
        for (const QPointer<eclaims::frmEClaims>& main : left) delete main.data();
        job.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        sandbox.reset();
        eclaims::UninstallModuleWindows();
        eclaims::setClaimStatusSyncStarter({});
    }
};

}  // namespace testsupport
