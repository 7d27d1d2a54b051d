#pragma once
// A module test over a fresh copy of the sample hospital opened as the host opens it: its
// stored procedures registered and its user installed as the module's gQueltaUser. The name
// suffixes are loaded and every switch is off; a test turns on the switches it needs.
// HospitalFixture takes the sample hospital's own world, which needs no widget; a window test
// that uses the host's objects takes HospitalFixtureOver<HostHospital>.

#include <QStringList>
#include <ostream>

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/clsUtilities.h"
#include "eclaims/common/globals.h"
#include "eclaims/hospitaldb/schema_setup.h"
#include "eclaims/module_fixture.h"
#include "host/db/hospital.h"
#include "platform/db/db.h"
#include "support/hospital.h"
#include "support/module.h"
#include "support/support.h"

// Texts in the messages of failed checks.
inline std::ostream& operator<<(std::ostream& os, const QString& s) {
    return os << s.toStdString();
}

namespace testsupport {

template <class Hospital>
struct HospitalFixtureOver : ::testing::Test {
    ModuleWorld sandbox;
    TempDir data;
    Hospital hospital;
    std::shared_ptr<platform::db::Connection> conn;

    void SetUp() override {
        hospital = Hospital::open(data.path());
        conn = hospital.connection;
        eclaims::gQueltaUser = hospital.user;
        conn->Execute("DELETE FROM MEDICARE.tbMedEClaimsProgramSettings");
        eclaims::modLocalDBNewFields::CreateUtilityTable();
        eclaims::Utilities().LoadUtilities();
        reloadSwitches();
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

    // The first column of the first row as text; "<none>" without a row, "<null>" for NULL.
    QString scalar(const QString& sql, const platform::db::Params& p = {}) {
        auto rs = conn->OpenClient(sql, p);
        if (rs.eof()) return "<none>";
        return rs.value(0).isNull() ? QString("<null>") : rs.value(0).toString();
    }
    int count(const QString& table, const QString& where = "1 = 1",
              const platform::db::Params& p = {}) {
        return scalar(QString("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), p).toInt();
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
    // Replaces a stored procedure by one that only records the parameters of each call.
    std::shared_ptr<QList<platform::db::Params>> spyOn(const QString& procedure) {
        auto calls = std::make_shared<QList<platform::db::Params>>();
        conn->RegisterProcedure(procedure,
                                [calls](platform::db::Connection&, const platform::db::Params& p) {
                                    calls->append(p);
                                    return platform::db::Recordset();
                                });
        return calls;
    }
};

using HospitalFixture = HospitalFixtureOver<SampleHospital>;

}  // namespace testsupport
