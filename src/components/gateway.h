#pragma once
// The web-service gateway ("QueltaElectronicClaims"): the module's one channel to the
// insurer's claims service, plus the file writer and DTD checks of the documents it sends.
//
// Each web-service member posts one request to the endpoint address of the gateway's
// configuration file in the component's folder and turns the reply into an answer object, a text
// or a Boolean (gateway_protocol.h). Members and argument orders are those the module calls;
// the credential texts (user name, password, hospital code) come first where the operation
// takes them. Every failure is an AutomationError whose description the module shows: the
// service's own message when it refused the request, else what went wrong on the way.

#include <QString>
#include <QVariant>
#include <memory>

#include "components/progid.h"

namespace components {

class GatewayObject : public Object {
  public:
    static constexpr const char* kProgId = "QueltaElectronicClaims";
    static constexpr const char* kConfigFileName = "Quelta.Tavisk.Gateway.dll.config";

    struct Limits {
        int connectMs = 5000;
        int readMs = 10000;
        int writeMs = 10000;
        qint64 maxReplyBytes = 16 * 1024 * 1024;  // a larger reply is refused, not read
        // The token is asked for as the main window opens, with the window waiting on it: its
        // connection, request and reply each get at most this long.
        int tokenMs = 3000;
    };
    // The limits of gateways created from now on (tests shorten them).
    static Limits defaultLimits();
    static void setDefaultLimits(const Limits& limits);

    GatewayObject();
    void setLimits(const Limits& limits) { limits_ = limits; }

    QString progId() const override { return QString::fromLatin1(kProgId); }
    QVariant call(const QString& member, const QVariantList& args) override;

    // The endpoint address of the configuration file in the component's folder. Raises
    // AutomationError when the file is missing, not XML, or has no endpoint address.
    static QString endpointAddress();

    // The connection to the endpoint, kept open from one call to the next.
    struct Connection;

  private:
    QVariant webServiceCall(const QString& member, const QVariantList& args);
    QVariant serverDateTime();
    void xmlCryptSetting(const QVariantList& args);
    QVariant writeXmlToFile(const QVariantList& args);
    QVariant validate(const QString& member, const QVariantList& args);
    // A payload as the gateway writes and sends it: encrypted when the setting says so.
    QString outgoingPayload(const QString& xml) const;
    // The plain text of a document the gateway wrote: decrypted when it is an envelope.
    QString readablePayload(const QString& text) const;

    Limits limits_;
    std::shared_ptr<Connection> connection_;
    bool demo_ = false;
    bool encryptPayloads_ = false;
    QString payloadPassword_;
};

// Registers the gateway and its nine answer classes under their ProgIDs.
void registerGateway();

}  // namespace components
