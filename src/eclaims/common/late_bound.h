#pragma once
// Reaching a late-bound host object (host_objects.h) by dotted member paths, as the module's
// code writes them: "member.Employer.EmployerNumber", "Diagnosis.FinalDiagnosis.count". Every
// step raises what the object raises; a step that holds no object raises AutomationError
// "Object required: <path>".

#include <QString>
#include <QVariant>

#include "eclaims/common/host_objects.h"

namespace eclaims::late {

// A value that holds an object; nullptr when it holds none.
LateBoundPtr ObjectIn(const QVariant& value);
// The value of an object, for handing one to a late-bound member.
QVariant ValueOf(const LateBoundPtr& object);

// The object at the end of a path of sub-objects of root ("" is root itself).
LateBoundPtr ObjectAt(const LateBoundPtr& root, const QString& path);

// Reads, writes or calls the last member of the path on the object its leading members reach.
QVariant Get(const LateBoundPtr& root, const QString& path);
void Let(const LateBoundPtr& root, const QString& path, const QVariant& value);
QVariant Call(const LateBoundPtr& root, const QString& path, QVariantList& args);
QVariant Call(const LateBoundPtr& root, const QString& path);

// Item n of the collection that the path names: the collection's member called with n
// (path "Doctors.Physician", item 2: Doctors.Physician(2)).
LateBoundPtr Item(const LateBoundPtr& root, const QString& path, int n);

}  // namespace eclaims::late
