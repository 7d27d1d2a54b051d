#pragma once
// The module pointed at a running stand-in insurer as start-up leaves it for the billing office:
// the gateway's configuration in the component folder, the hospital's settings row, the
// service credentials and the endpoint.

#include <QString>

#include "eclaims/common/globals.h"
#include "eclaims/hospitaldb/settings.h"
#include "host/app/insurer_link.h"
#include "insurer/server.h"
#include "platform/db/db.h"
#include "support/insurer.h"

namespace testsupport {

inline void pointModuleAtInsurer(platform::db::Connection& conn, const QString& componentFolder,
                                 const insurer::Server& server) {
    host::pointAtInsurer(conn, componentFolder, insurerBase(server));
    eclaims::gEClaimsSettings = eclaims::modLocalDBData::LoadEClaimsSettings("HOSPITAL");
    eclaims::gServiceCredentials = eclaims::modLocalDBData::GetServiceCredentials();
    eclaims::gGatewayEndpoint = server.endpointAddress();
}

}  // namespace testsupport
