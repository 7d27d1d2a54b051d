#include "components/progid.h"

#include <mutex>

namespace components {

namespace {
std::map<QString, Factory>& registry() {
    static std::map<QString, Factory> r;
    return r;
}
std::mutex& registryMutex() {
    static std::mutex m;
    return m;
}
QString key(const QString& progId) {
    return progId.toLower();
}
}  // namespace

QVariant Object::call(const QString& member, const QVariantList&) {
    noSuchMember(member);
}
QVariant Object::get(const QString& property) const {
    noSuchMember(property);
}

void Object::noSuchMember(const QString& member) const {
    throw AutomationError(QStringLiteral("Object doesn't support this property or method: %1.%2")
                              .arg(progId(), member));
}

QVariant PropertyBag::get(const QString& property) const {
    auto it = props_.find(property);
    if (it == props_.end()) noSuchMember(property);
    return it->second;
}

QVariant toVariant(const ObjectPtr& o) {
    return QVariant::fromValue(o);
}

ObjectPtr toObject(const QVariant& v) {
    if (v.canConvert<ObjectPtr>() && v.metaType() == QMetaType::fromType<ObjectPtr>())
        return v.value<ObjectPtr>();
    return nullptr;
}

QVariant member(const QVariant& object, const QString& property) {
    ObjectPtr o = toObject(object);
    if (!o) throw AutomationError(QStringLiteral("Object required: %1").arg(property));
    return o->get(property);
}

ObjectPtr createObject(const QString& progId) {
    Factory f;
    {
        std::lock_guard<std::mutex> lock(registryMutex());
        auto it = registry().find(key(progId));
        if (it != registry().end()) f = it->second;
    }
    if (!f)
        throw AutomationError(
            QStringLiteral("ActiveX component can't create object: %1").arg(progId));
    ObjectPtr o = f();
    if (!o)
        throw AutomationError(
            QStringLiteral("ActiveX component can't create object: %1").arg(progId));
    return o;
}

void registerProgId(const QString& progId, Factory factory) {
    std::lock_guard<std::mutex> lock(registryMutex());
    registry()[key(progId)] = std::move(factory);
}

void unregisterProgId(const QString& progId) {
    std::lock_guard<std::mutex> lock(registryMutex());
    registry().erase(key(progId));
}

bool isRegistered(const QString& progId) {
    std::lock_guard<std::mutex> lock(registryMutex());
    return registry().count(key(progId)) > 0;
}

ScopedProgId::ScopedProgId(QString progId, Factory factory) : progId_(std::move(progId)) {
    std::lock_guard<std::mutex> lock(registryMutex());
    auto it = registry().find(key(progId_));
    if (it != registry().end()) previous_ = it->second;
    registry()[key(progId_)] = std::move(factory);
}

ScopedProgId::~ScopedProgId() {
    std::lock_guard<std::mutex> lock(registryMutex());
    if (previous_)
        registry()[key(progId_)] = previous_;
    else
        registry().erase(key(progId_));
}

}  // namespace components
