#include "host/db/quelta_user.h"

#include <QSysInfo>

#include "host/db/hospital.h"

namespace host {

QueltaUser::QueltaUser(std::shared_ptr<platform::db::Connection> connection)
    : conn_(std::move(connection)) {}

std::shared_ptr<QueltaUser> sampleUser(std::shared_ptr<platform::db::Connection> connection) {
    auto user = std::make_shared<QueltaUser>(std::move(connection));
    user->setEmployeeCode(kSampleEmployeeCode);
    user->setCheckusersettings(true);
    user->setServerName(QSysInfo::machineHostName());
    user->setCompanyName(kSampleHospitalName);
    user->setCompanyAddress(kSampleHospitalAddress);
    return user;
}

}  // namespace host
