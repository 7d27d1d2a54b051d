#pragma once
// The wire format between the gateway and the claims service: one HTTP POST of an XML request
// to the endpoint address per operation, answered by an XML reply.
//
//   <request operation="SearchHospital" demo="false">
//     <credentials userName=".." password=".." hospitalCode=".."/>   (operations with credentials)
//     <arg name="HospitalName">text</arg>                                 (in the operation's
//     order)
//   </request>
//
// An argument the gateway encrypted carries encoding="xmlcrypt" and the envelope as its text.
//
//   <reply status="ok"><EligibilityResponse .../></reply>      an answer object
//   <reply status="ok"><text>..</text></reply>                 a text
//   <reply status="ok"><boolean>true</boolean></reply>         a Boolean
//   <reply status="fault"><fault message=".."/></reply>        the service refused the request
//
// A GET of the endpoint address answers HTTP 200 when the service is up.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/xml/xml.h"

namespace components::gateway {

enum class ResultKind { Answer, Text, Boolean };

struct Operation {
    const char* name;
    bool credentials;               // the three credential texts come first
    std::vector<const char*> args;  // names of the arguments after the credentials
    ResultKind result;
    const char* answerClass;  // for ResultKind::Answer
};

// Every operation the service answers, in the gateway's member names.
const std::vector<Operation>& operations();
// nullptr for a name that is not an operation (compared exactly).
const Operation* findOperation(const QString& name);

inline constexpr const char* kEncodingXmlCrypt = "xmlcrypt";

struct Argument {
    QString name;
    QString value;
    bool encrypted = false;
};

struct Request {
    QString operation;
    bool demo = false;
    bool hasCredentials = false;
    QString userName;
    QString password;
    QString hospitalCode;
    std::vector<Argument> args;

    // The value of a named argument; "" when the request has none of that name.
    QString arg(const QString& name) const;
    const Argument* find(const QString& name) const;
};

QByteArray writeRequest(const Request& request);
// Reads a request sent by a client; raises platform::xml::XmlError or std::runtime_error for a
// body that is not a request.
Request readRequest(const QByteArray& body);

// Replies, written by the service.
QByteArray textReply(const QString& text);
QByteArray booleanReply(bool value);
QByteArray faultReply(const QString& message);
// A reply of status "ok" whose root the service gives its answer element.
platform::xml::Document answerReply();

}  // namespace components::gateway
