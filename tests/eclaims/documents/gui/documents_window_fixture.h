#pragma once
// The documents windows' test world: a fresh sample hospital with its patient files in force,
// the module's own claim document builder, and a stand-in gateway behind the facade answering
// the required-documents call from a script. Every switch is off.

#include <gtest/gtest.h>

#include "components/gateway.h"
#include "components/progid.h"
#include "eclaims/claimdoc/claimdoc.h"
#include "eclaims/common/globals.h"
#include "eclaims/facade_fixture.h"
#include "eclaims/hospital_fixture.h"
#include "eclaims/webservice/claim_document_builder.h"

namespace testsupport {

struct DocumentsWindowFixture : HospitalFixture {
    std::shared_ptr<FakeComponent> gateway =
        std::make_shared<FakeComponent>("QueltaElectronicClaims");
    std::unique_ptr<components::ScopedProgId> gatewayProgId;
    bool insurerAccepts = true;

    void SetUp() override {
        HospitalFixture::SetUp();
        eclaims::gPatientFilesDb = "Patient_Files";
        eclaims::gPatientDocsTable = "tbPatientEClaimsDocs";
        components::registerGateway();
        gatewayProgId = std::make_unique<components::ScopedProgId>("QueltaElectronicClaims",
                                                                   [this] { return gateway; });
        gateway->answers["AddRequiredDocument"] = [this](const QVariantList&) {
            return QVariant(insurerAccepts);
        };
        eclaims::InstallClaimDocumentBuilder();
    }
    void TearDown() override {
        eclaims::SetClaimDocumentBuilderFactory({});
        HospitalFixture::TearDown();
        gatewayProgId.reset();
    }
    // The texts of the messages shown so far.
    QStringList messages() {
        QStringList out;
        for (const auto& m : ui().shown()) out << m.text;
        return out;
    }
};

}  // namespace testsupport
