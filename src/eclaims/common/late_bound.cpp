/*
 * Reaches members of late-bound host objects through dotted paths. Get, Let and Call split a path
 * into the owner object and its last member, and ObjectAt walks the objects in between.
 */
#include "eclaims/common/late_bound.h"

namespace eclaims {

namespace late {

namespace {

// The object that holds the path's last member, and that member's name.
std::pair<LateBoundPtr, QString> Owner(const LateBoundPtr& root, const QString& path) {
    // For "A.B.C" the owner is the object at "A.B" and the member is "C"; a path without a dot
    // belongs to the root itself.
    const qsizetype dot = path.lastIndexOf('.');
    if (dot < 0) {
        if (!root) throw AutomationError("Object required: " + path);
        return {root, path};
    }
    return {ObjectAt(root, path.left(dot)), path.mid(dot + 1)};
}

}  // namespace

LateBoundPtr ObjectIn(const QVariant& value) {
    // Plain values such as text or numbers give null instead of an error, which lets callers raise
    // their own with the path in it.
    if (value.metaType() != QMetaType::fromType<LateBoundPtr>()) return nullptr;
    return value.value<LateBoundPtr>();
}

QVariant ValueOf(const LateBoundPtr& object) {
    return QVariant::fromValue(object);
}

LateBoundPtr ObjectAt(const LateBoundPtr& root, const QString& path) {
    if (!root) throw AutomationError("Object required: " + path);
    LateBoundPtr o = root;
    if (path.isEmpty()) return o;
    QString walked;
    for (const QString& member : path.split('.')) {
        // Collects the path so far, so if B in "A.B.C" is no object the error names "A.B".
        walked += (walked.isEmpty() ? "" : ".") + member;
        o = ObjectIn(o->Get(member));
        if (!o) throw AutomationError("Object required: " + walked);
    }
    return o;
}

QVariant Get(const LateBoundPtr& root, const QString& path) {
    const auto [owner, member] = Owner(root, path);
    return owner->Get(member);
}

void Let(const LateBoundPtr& root, const QString& path, const QVariant& value) {
    const auto [owner, member] = Owner(root, path);
    owner->Let(member, value);
}

QVariant Call(const LateBoundPtr& root, const QString& path, QVariantList& args) {
    const auto [owner, member] = Owner(root, path);
    return owner->Call(member, args);
}

QVariant Call(const LateBoundPtr& root, const QString& path) {
    // Whatever the object writes back into the arguments is dropped here.
    QVariantList none;
    return Call(root, path, none);
}

LateBoundPtr Item(const LateBoundPtr& root, const QString& path, int n) {
    // The object may change args, but n keeps its value for the error text. Item(root,
    // "Doctors.Physician", 2) calls Physician with 2 on the Doctors object.
    QVariantList args{n};
    LateBoundPtr item = ObjectIn(Call(root, path, args));
    if (!item) throw AutomationError(QString("Object required: %1(%2)").arg(path).arg(n));
    return item;
}

}  // namespace late
}  // namespace eclaims
