#include "support/hospital.h"

#include <QSysInfo>

#include "host/db/hospital.h"
#include "host/db/procedures.h"
#include "platform/db/db.h"

namespace testsupport {

SampleUser::SampleUser(std::shared_ptr<platform::db::Connection> connection)
    : conn_(std::move(connection)),
      employeeCode_(host::kSampleEmployeeCode),
      serverName_(QSysInfo::machineHostName()),
      companyName_(host::kSampleHospitalName),
      companyAddress_(host::kSampleHospitalAddress) {}

SampleHospital SampleHospital::open(const QString& folder) {
    host::freshHospitalCopy(folder);
    SampleHospital h;
    h.connection = platform::db::Connection::open(folder, host::hospitalDatabases().first());
    host::registerProcedures(*h.connection);
    h.user = std::make_shared<SampleUser>(h.connection);
    return h;
}

}  // namespace testsupport
