#pragma once
// The sample hospital's world with the host's own objects over it (its user, report object and
// member types), for the tests of windows that use them. Only a program that links the host
// program's library includes it.

#include <QString>

#include "host/app/host_objects.h"
#include "host/app/open_hospital.h"
#include "host/db/hospital.h"

namespace testsupport {

struct HostHospital : host::Hospital {
    // Copies the pristine sample hospital into `folder` and opens it as the host does. Throws
    // host::HospitalError when the copy cannot be made.
    static HostHospital open(const QString& folder) {
        host::freshHospitalCopy(folder);
        HostHospital h;
        static_cast<host::Hospital&>(h) = host::openHospital(folder);
        return h;
    }
};

}  // namespace testsupport
