/*
 * Copies the hospital first, then opens the first of its databases and registers the procedures
 * before the sample user is looked up over that same connection.
 */
#include "support/hospital.h"

#include "host/db/hospital.h"
#include "host/db/procedures.h"
#include "platform/db/db.h"

namespace testsupport {

SampleHospital SampleHospital::open(const QString& folder) {
    host::freshHospitalCopy(folder);
    SampleHospital h;
    h.connection = platform::db::Connection::open(folder, host::hospitalDatabases().first());
    host::registerProcedures(*h.connection);
    h.user = host::sampleUser(h.connection);
    return h;
}

}  // namespace testsupport
