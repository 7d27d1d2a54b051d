#pragma once
// The world of the look-up windows: the facade's test world (a stand-in gateway answering from
// a script), the online check's switch and probe, answers written as the service's XML, and a
// way to act on a window while its opener has it open.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>

#include "components/gateway_answers.h"
#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/globals.h"
#include "eclaims/facade_fixture.h"
#include "eclaims/hospital_fixture.h"  // also: QString in the messages of failed checks
#include "eclaims/webservice/gui/frmBuildFileDoctor.h"
#include "eclaims/webservice/gui/frmCaseRateSearch.h"
#include "eclaims/webservice/gui/frmEmployerSearch.h"
#include "eclaims/webservice/gui/frmSearchHospital.h"
#include "eclaims/webservice/gui/person_number_window.h"
#include "eclaims/widgets/window_common.h"
#include "insurer/server.h"
#include "platform/xml/xml.h"
#include "support/gui/window.h"
#include "support/insurer.h"

namespace testsupport {

inline const char* const kOfflineMessage = "PECWS is offline at the moment, please try again later";

// An answer object of the gateway read from the service's XML for it.
inline QVariant answerXml(const char* progId, const QString& xml) {
    const auto* cls = components::gateway::answerClass(QString::fromLatin1(progId));
    const platform::xml::Document doc = platform::xml::Document::parse(xml);
    return components::toVariant(components::gateway::readAnswer(*cls, doc.root()));
}

// Drops every shared look-up window, so no test sees another's.
inline void releaseLookupWindows() {
    eclaims::frmCaseRateSearch::release();
    eclaims::frmSearchHospital::release();
    eclaims::frmEmployerSearch::release();
    eclaims::PersonNumberWindow::release(eclaims::PersonNumberWindow::Use::MemberPin);
    eclaims::PersonNumberWindow::release(eclaims::PersonNumberWindow::Use::DoctorPan);
    eclaims::frmBuildFileDoctor::release();
}

// The texts of a grid row, columns from..to.
inline QStringList rowTexts(const eclaims::FlexGrid& grid, int row, int from, int to) {
    QStringList out;
    for (int c = from; c <= to; ++c) out << grid.TextMatrix(row, c);
    return out;
}

struct LookupFixture : FacadeFixture {
    void TearDown() override {
        releaseLookupWindows();
        FacadeFixture::TearDown();
    }

    // OnlineCheckSwitch on with the insurer reachable: the endpoint answers the probe and the
    // gateway gives the server time.
    void onlineCheckReachable() {
        switchOn(eclaims::OnlineCheckSwitch);
        probe = startInsurer(sandbox.root() + "/probe");
        eclaims::gGatewayEndpoint = probe->endpointAddress();
        gateway->answer("GetServerDateTime", "03/20/2025 10:00:00");
    }
    // OnlineCheckSwitch on with no endpoint: the probe fails.
    void onlineCheckOffline() {
        switchOn(eclaims::OnlineCheckSwitch);
        eclaims::gGatewayEndpoint.clear();
    }
    // Whether the gateway was asked a member.
    bool asked(const char* member) const { return gateway->members().contains(member); }

    std::unique_ptr<insurer::Server> probe;
};

}  // namespace testsupport
