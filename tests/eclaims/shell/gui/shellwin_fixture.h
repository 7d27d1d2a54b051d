#pragma once
// The shell's own windows over a fresh sample hospital: the globals as Initialize leaves them
// for the billing office's user (category "HOSPITAL"), the host's report object and member
// types handed over, and a stand-in gateway recording what the facade sends it.

#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <memory>

#include "components/progid.h"
#include "eclaims/common/globals.h"
#include "eclaims/facade_fixture.h"
#include "eclaims/hospital_fixture.h"
#include "eclaims/hospitaldb/settings.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "support/gui/host_hospital.h"
#include "support/gui/window.h"

namespace testsupport {

struct ShellWindowFixture : HospitalFixtureOver<HostHospital> {
    std::shared_ptr<FakeComponent> gateway =
        std::make_shared<FakeComponent>("QueltaElectronicClaims");
    std::unique_ptr<components::ScopedProgId> gatewayProgId;

    void SetUp() override {
        HospitalFixtureOver::SetUp();
        gatewayProgId = std::make_unique<components::ScopedProgId>("QueltaElectronicClaims",
                                                                   [this] { return gateway; });
        eclaims::gUserCategory = "HOSPITAL";
        eclaims::gSettingsCategories = eclaims::modLocalDBData::GetSettingsCategories();
        eclaims::gEClaimsSettings = eclaims::modLocalDBData::LoadEClaimsSettings("HOSPITAL");
        eclaims::gServiceCredentials = eclaims::modLocalDBData::GetServiceCredentials();
        eclaims::gQueltaClass = hospital.reports;
        eclaims::gMedicareType = hospital.memberTypes;
    }
    void TearDown() override {
        HospitalFixtureOver::TearDown();
        gatewayProgId.reset();
    }

    // Runs `script` on the window of class W when an opener shows it modally; the window is
    // shown (offscreen) first, as a modal run would.
    template <class W>
    void whenShown(std::function<void(W&)> script) {
        whenOpened<W>(sandbox, std::move(script));
    }

    // The texts of every message shown so far.
    QStringList shownTexts() {
        QStringList out;
        for (const auto& m : ui().shown()) out << m.text;
        return out;
    }
};

}  // namespace testsupport
