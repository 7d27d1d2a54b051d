#pragma once
// Module-level state handed over by the host and settled by Initialize. It lives until the
// module is unloaded; every subsystem reads it.

#include <memory>

#include "eclaims/shell/host_objects.h"

namespace eclaims {

// Host objects, stored by Initialize.
extern std::shared_ptr<IQueltaUser> gQueltaUser;
extern std::shared_ptr<IMedicareType> gMedicareType;
extern std::shared_ptr<IQueltaClass> gQueltaClass;
extern std::shared_ptr<IHostObject> gZipCode;
extern std::shared_ptr<IHostObject> gMemberList;
extern std::shared_ptr<IHostObject> gMedicare;
extern std::shared_ptr<IHostObject> gListZipCode;
extern std::shared_ptr<IHostObject> gEmployerList;
extern std::shared_ptr<IHostObject> gIcd10;
extern std::shared_ptr<IHostObject> gDoctorList;
extern std::shared_ptr<IHostObject> gDoctor;

}  // namespace eclaims
