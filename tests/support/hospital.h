#pragma once
// The sample hospital's world: a fresh copy of the sample hospital in a folder of the test's
// own, opened as the host opens it (its stored procedures registered), with the sample's user
// logged in. It needs no widget; a program with windows can take the host's own objects over
// the hospital instead (support/gui/host_hospital.h).

#include <QString>
#include <memory>

#include "host/db/quelta_user.h"

namespace platform::db {
class Connection;
}

namespace testsupport {

struct SampleHospital {
    std::shared_ptr<platform::db::Connection> connection;
    std::shared_ptr<host::QueltaUser> user;

    // Copies the pristine sample hospital into `folder` and opens it. Throws
    // host::HospitalError when the copy cannot be made.
    static SampleHospital open(const QString& folder);
};

}  // namespace testsupport
