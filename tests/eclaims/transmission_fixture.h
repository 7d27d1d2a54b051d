#pragma once
// Tests of the transmission, claim status, batch, supporting-document, patient-files and
// series-number procedures: a fresh copy of the sample hospital opened as the host opens it
// (its stored procedures registered), a test user installed as the module's gQueltaUser, every
// switch off, this hospital's code in the settings and credentials, and the clock fixed.

#include <QDateTime>
#include <QStringList>

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/globals.h"
#include "eclaims/module_fixture.h"
#include "platform/db/db.h"
#include "platform/os/os.h"
#include "support/hospital.h"
#include "support/module.h"
#include "support/support.h"

namespace testsupport {

struct ClaimsFixture : ::testing::Test {
    ModuleWorld sandbox;
    TempDir data;
    SampleHospital hospital;
    std::shared_ptr<platform::db::Connection> conn;
    std::shared_ptr<FakeUser> user;
    const QDateTime clock{QDate(2026, 3, 14), QTime(10, 30, 0)};

    void SetUp() override {
        hospital = SampleHospital::open(data.path());
        conn = hospital.connection;
        user = std::make_shared<FakeUser>(conn);
        eclaims::gQueltaUser = user;
        conn->Execute("DELETE FROM MEDICARE.tbMedEClaimsProgramSettings");
        reloadSwitches();
        eclaims::gEClaimsSettings.HospitalCode = "300571";
        eclaims::gServiceCredentials = {"BGH_WS_USER", "secret", "300571"};
        eclaims::gPatientFilesDb = "Patient_Files";
        eclaims::gPatientDocsTable = "tbPatientEClaimsDocs";
        platform::os::setClock(clock);
    }
    void TearDown() override { sandbox.reset(); }
    platform::ui::ScriptedService& ui() { return sandbox.ui(); }

    void reloadSwitches() {
        eclaims::gProgramSettings.reset();
        eclaims::ProgramSettings().LoadProgramSettings();
    }
    void turnOn(const char* switchId) {
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedEClaimsProgramSettings (Id, Description) VALUES (?, '1')",
            {QString(switchId)});
        reloadSwitches();
    }
    // Removes the sample's rows of the tables a test fills itself.
    void empty(const QStringList& tables) {
        for (const QString& t : tables) conn->Execute("DELETE FROM " + t);
    }

    // The first column of the first row as text; "<none>" without a row, "<null>" for NULL.
    QString scalar(const QString& sql, const platform::db::Params& p = {}) {
        auto rs = conn->OpenClient(sql, p);
        if (rs.eof()) return "<none>";
        return rs.value(0).isNull() ? QString("<null>") : rs.value(0).toString();
    }
    // Every row of a statement, its columns joined by "|" (NULL as "<null>").
    QStringList rows(const QString& sql, const platform::db::Params& p = {}) {
        QStringList out;
        auto rs = conn->OpenClient(sql, p);
        for (; !rs.eof(); rs.moveNext()) {
            QStringList cols;
            for (int i = 0; i < rs.fieldCount(); ++i)
                cols << (rs.value(i).isNull() ? QString("<null>") : rs.value(i).toString());
            out << cols.join("|");
        }
        return out;
    }
    // The texts of the critical messages shown so far.
    QStringList failures() {
        QStringList out;
        for (const auto& m : ui().shown())
            if (m.icon == platform::ui::Icon::Critical) out << m.text;
        return out;
    }
};

}  // namespace testsupport
