#pragma once
// The hospital's web-service credentials, passed first to every call of the insurer's gateway.

#include <QString>

namespace eclaims {

struct ServiceCredentials {
    QString UserName;
    QString Password;
    QString HospitalCode;
    bool operator==(const ServiceCredentials&) const = default;
};

}  // namespace eclaims
