/*
 * Holds the single definitions of the shared host-object pointers, which start out null and keep a
 * share in their object until reset or program end.
 */
#include "eclaims/shell/globals.h"

namespace eclaims {

std::shared_ptr<IQueltaUser> gQueltaUser;
std::shared_ptr<IMedicareType> gMedicareType;
std::shared_ptr<IQueltaClass> gQueltaClass;
std::shared_ptr<IHostObject> gZipCode;
std::shared_ptr<IHostObject> gMemberList;
std::shared_ptr<IHostObject> gMedicare;
std::shared_ptr<IHostObject> gListZipCode;
std::shared_ptr<IHostObject> gEmployerList;
std::shared_ptr<IHostObject> gIcd10;
std::shared_ptr<IHostObject> gDoctorList;
std::shared_ptr<IHostObject> gDoctor;

}  // namespace eclaims
