/*
 * Keeps a process-wide table from ProgID to factory and implements the late-bound objects those
 * factories make. createObject looks a factory up and runs it; the caller then reaches members by
 * name through call and get, and an unknown member ends in AutomationError. PropertyBag is the
 * object that answers from stored values, while toVariant, toObject and member carry objects in
 * and out of QVariants. ProgIDs are lowercased before they touch the table, and each access to it
 * holds the one registry mutex.
 */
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

namespace {
// Whether two names are the same without regard to case, as QString::compare has it; ASCII
// letters are folded here, anything else is left to QString.
bool sameName(const QString& a, const QString& b) {
    if (a.size() != b.size()) return false;
    const QChar* x = a.constData();
    const QChar* y = b.constData();
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t c = x[i].unicode(), d = y[i].unicode();
        if (c == d) continue;
        // Beyond ASCII, adding 32 is no case fold, so the first differing pair with such a
        // character hands the whole comparison to QString.
        if (c >= 0x80 || d >= 0x80) return a.compare(b, Qt::CaseInsensitive) == 0;
        const char16_t lc = c >= 'A' && c <= 'Z' ? c + 32 : c;
        const char16_t ld = d >= 'A' && d <= 'Z' ? d + 32 : d;
        if (lc != ld) return false;
    }
    return true;
}
}  // namespace

// The pointer leads into props_, so a later set that appends a property may leave it dangling.
const std::pair<QString, QVariant>* PropertyBag::find(const QString& property) const {
    for (const auto& p : props_)
        if (sameName(p.first, property)) return &p;
    return nullptr;
}

QVariant PropertyBag::get(const QString& property) const {
    const auto* p = find(property);
    if (!p) noSuchMember(property);
    return p->second;
}

void PropertyBag::set(const QString& property, const QVariant& value) {
    if (auto* p = const_cast<std::pair<QString, QVariant>*>(find(property)))
        p->second = value;
    else
        props_.emplace_back(property, value);
}

QVariant toVariant(const ObjectPtr& o) {
    return QVariant::fromValue(o);
}

ObjectPtr toObject(const QVariant& v) {
    // The exact type is asked for as well, so a value that could merely be converted to an
    // ObjectPtr does not count as one.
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
    // The factory is copied under the lock and run after it is released. The mutex is not
    // recursive, so a factory that itself creates or registers objects would otherwise deadlock.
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

// Scopes over the same ProgID must end in reverse order of their creation, since each puts back
// what it found.
ScopedProgId::ScopedProgId(QString progId, Factory factory) : progId_(std::move(progId)) {
    std::lock_guard<std::mutex> lock(registryMutex());
    auto it = registry().find(key(progId_));
    if (it != registry().end()) previous_ = it->second;
    registry()[key(progId_)] = std::move(factory);
}

ScopedProgId::~ScopedProgId() {
    std::lock_guard<std::mutex> lock(registryMutex());
    // An empty previous_ means that nothing was registered before, so the entry is removed rather
    // than left holding an empty factory.
    if (previous_)
        registry()[key(progId_)] = previous_;
    else
        registry().erase(key(progId_));
}

}  // namespace components
