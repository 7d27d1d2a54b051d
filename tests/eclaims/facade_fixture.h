#pragma once
// A stand-in gateway registered under the gateway's ProgID, recording each call and answering
// from a script, and a test world for the service facade: fixed settings and credentials, the
// gateway's answer classes, a fresh facade.

#include <gtest/gtest.h>

#include <QVariant>
#include <functional>
#include <map>

#include "components/gateway.h"
#include "components/progid.h"
#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/globals.h"
#include "eclaims/common/service_error.h"
#include "eclaims/module_fixture.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "platform/db/db.h"
#include "support/module.h"
#include "support/support.h"

namespace testsupport {

struct GatewayCall {
    QString member;
    QVariantList args;
};

class FakeComponent : public components::Object {
  public:
    explicit FakeComponent(QString progId) : progId_(std::move(progId)) {}
    QString progId() const override { return progId_; }
    QVariant call(const QString& member, const QVariantList& args) override {
        calls.append({member, args});
        auto it = answers.find(member);
        if (it != answers.end()) return it->second(args);
        return {};
    }

    using Answer = std::function<QVariant(const QVariantList&)>;
    void answer(const QString& member, const QVariant& value) {
        answers[member] = [value](const QVariantList&) { return value; };
    }
    void fail(const QString& member, const QString& description) {
        answers[member] = [description](const QVariantList&) -> QVariant {
            throw components::AutomationError(description);
        };
    }
    // The members called, in order.
    QStringList members() const {
        QStringList m;
        for (const GatewayCall& c : calls) m << c.member;
        return m;
    }
    // The arguments of the last call of a member (empty when it was not called).
    QVariantList argsOf(const QString& member) const {
        for (auto it = calls.crbegin(); it != calls.crend(); ++it)
            if (it->member == member) return it->args;
        return {};
    }

    std::map<QString, Answer> answers;
    QList<GatewayCall> calls;

  private:
    QString progId_;
};

// An answer object with the given members.
inline components::ObjectPtr answerBag(
    const QString& progId, std::initializer_list<std::pair<const char*, QVariant>> members) {
    auto b = std::make_shared<components::PropertyBag>(progId);
    for (const auto& [k, v] : members) b->set(QString::fromLatin1(k), v);
    return b;
}

// Texts of a list of values, for comparing argument lists.
inline QStringList texts(const QVariantList& values) {
    QStringList out;
    for (const QVariant& v : values) out << v.toString();
    return out;
}

struct FacadeFixture : ::testing::Test {
    ModuleWorld sandbox;
    std::shared_ptr<FakeComponent> gateway =
        std::make_shared<FakeComponent>("QueltaElectronicClaims");
    std::unique_ptr<components::ScopedProgId> gatewayProgId;
    // What the web-service error dialog was asked to show.
    QList<std::pair<qint16, QString>> dialogs;

    void SetUp() override {
        components::registerGateway();  // the answer classes
        gatewayProgId = std::make_unique<components::ScopedProgId>("QueltaElectronicClaims",
                                                                   [this] { return gateway; });
        eclaims::gEClaimsSettings.HospitalCode = "300571";
        eclaims::gEClaimsSettings.XmlEncryptDecryptPw = "payload pw";
        eclaims::gEClaimsSettings.IsEncryptXmlPayLoadData = true;
        eclaims::gEClaimsSettings.IsDemoMode = true;
        eclaims::gEClaimsSettings.PdfCloudStorageUri = "http://127.0.0.1:9/storage/upload";
        eclaims::gEClaimsSettings.PdfCloudStorageUserId = "store user";
        eclaims::gEClaimsSettings.PdfCloudStorageUserPw = "store pw";
        eclaims::gEClaimsSettings.CloudDescription = "SUPPORTING DOCUMENT";
        eclaims::gServiceCredentials = {"WS_USER", "ws secret", "300571"};
        eclaims::modUtils::SetServiceErrorPresenter([this](qint16 type, const QString& text) {
            dialogs.append({type, text});
        });
    }
    void TearDown() override {
        sandbox.reset();
        eclaims::modUtils::SetServiceErrorPresenter({});
        gatewayProgId.reset();
    }

    eclaims::clsServiceFacade& facade() { return eclaims::ServiceFacade(); }

    // Turns a feature switch on: a row in a small switch table of the test's own, loaded as
    // start-up loads it.
    void switchOn(const char* id) {
        if (!switchDb) {
            switchDb = platform::db::Connection::open(switchFolder.path());
            switchDb->ExecuteScript(
                "CREATE TABLE MEDICARE.tbMedEClaimsProgramSettings (Id TEXT, Description TEXT);");
            eclaims::gQueltaUser = std::make_shared<FakeUser>(switchDb);
        }
        switchDb->Execute(
            "INSERT INTO MEDICARE.tbMedEClaimsProgramSettings (Id, Description) VALUES (?, '1')",
            {QString(id)});
        eclaims::gProgramSettings.reset();
        eclaims::ProgramSettings().LoadProgramSettings();
    }
    TempDir switchFolder;
    std::shared_ptr<platform::db::Connection> switchDb;
    platform::ui::ScriptedService& ui() { return sandbox.ui(); }
    // The credentials as every web-service call sends them first.
    QStringList creds() const { return {"WS_USER", "ws secret", "300571"}; }
};

}  // namespace testsupport
