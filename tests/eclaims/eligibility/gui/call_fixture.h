#pragma once
// The eligibility window against the stand-in insurer on a free loopback port, with the
// gateway pointed at it, the user allowed Final calls and patient edits, and the sample's
// boxes made to pass the input checks.

#include "components/components.h"
#include "eclaims/hospitaldb/settings.h"
#include "eligibility_fixture.h"
#include "host/app/insurer_link.h"
#include "support/insurer.h"

namespace testsupport {

struct EligibilityCall : testsupport::EligibilityWindowFixture {
    std::unique_ptr<insurer::Server> server;

    void pointAt(const QString& base, const QString& endpoint) {
        host::pointAtInsurer(*conn, sandbox.componentFolder(), base);
        eclaims::gEClaimsSettings = eclaims::modLocalDBData::LoadEClaimsSettings("HOSPITAL");
        eclaims::gServiceCredentials = eclaims::modLocalDBData::GetServiceCredentials();
        eclaims::gGatewayEndpoint = endpoint;
    }
    void SetUp() override {
        EligibilityWindowFixture::SetUp();
        components::registerStandardComponents();
        server = testsupport::startInsurer(sandbox.root() + "/insurer");
        pointAt(testsupport::insurerBase(*server), server->endpointAddress());
        rights(true, true);
    }
    void TearDown() override {
        EligibilityWindowFixture::TearDown();
        server.reset();
    }
    void pointAtClosedPort() {
        const QString closed = testsupport::closedInsurerAddress(sandbox.root() + "/closed");
        pointAt(QString(closed).section('/', 0, 2), closed);
    }
    // The sample's boxes made to pass the input checks: a patient PIN, a relation other than
    // the member where the patient's PIN had to be made up, the blanks filled.
    eclaims::frmEligibilityCheck& ready(eclaims::frmEligibilityCheck& w) {
        if (QString(w.txtPatInfo[4]->text()).remove('-').trimmed().size() != 12) {
            w.txtPatInfo[4]->setText("190598765432");
            if (w.cmbPatientIs->currentText() == "MEMBER")
                w.cmbPatientIs->setCurrentIndex(w.cmbPatientIs->findText("CHILD"));
        }
        for (QLineEdit* box :
             {w.txtPatInfo[0], w.txtPatInfo[2], w.txtMemInfo[1], w.txtMemInfo[3], w.txtMemInfo[6]})
            if (box->text().trimmed().isEmpty()) box->setText("X");
        if (w.txtPatInfo[1]->text().trimmed().isEmpty()) w.chkMiddleNameTag[0]->setChecked(true);
        if (w.txtMemInfo[2]->text().trimmed().isEmpty()) w.chkMiddleNameTag[1]->setChecked(true);
        for (int i = 0; i < 3; ++i)
            if (w.EmployerRequired && w.EmployerText(i).trimmed().isEmpty())
                w.setEmployerText(i, i == 0 ? "123456789012" : "X");
        const eclaims::InputCheck check = eclaims::ValidateInput(w.Boxes(), w.EmployerRequired);
        EXPECT_TRUE(check.ok) << check.message.toStdString() << check.focus.toStdString();
        ui().clear();
        return w;
    }
    QStringList logActions() {
        return rows("SELECT Action FROM MEDICARE.tbMedEClaimsUserLogs ORDER BY rowid");
    }
};

}  // namespace testsupport
