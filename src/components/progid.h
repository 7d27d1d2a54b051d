#pragma once
// Objects created by ProgID and called late-bound, by member name, as the module calls the
// outside components. Arguments and results are QVariants: text, numbers, Booleans, another
// object (ObjectPtr inside the QVariant) or a zero-based list (QVariantList).
//
// Tests register fakes under the same ProgIDs (ScopedProgId).

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace components {

class AutomationError : public std::runtime_error {
  public:
    explicit AutomationError(const QString& description)
        : std::runtime_error(description.toStdString()) {}
    QString description() const { return QString::fromStdString(what()); }
};

class Object;
using ObjectPtr = std::shared_ptr<Object>;

class Object {
  public:
    virtual ~Object() = default;
    virtual QString progId() const = 0;
    // A method call. The default raises the error of a member the object does not have.
    virtual QVariant call(const QString& member, const QVariantList& args);
    // A property read. The default raises the same error.
    virtual QVariant get(const QString& property) const;

  protected:
    [[noreturn]] void noSuchMember(const QString& member) const;
};

// An answer object: named properties holding text, nested objects or lists of objects.
// Reading a property it does not have raises the late-bound call's error.
class PropertyBag : public Object {
  public:
    explicit PropertyBag(QString progId) : progId_(std::move(progId)) {}
    QString progId() const override { return progId_; }
    QVariant get(const QString& property) const override;
    void set(const QString& property, const QVariant& value);
    bool has(const QString& property) const { return find(property) != nullptr; }
    void reserve(size_t properties) { props_.reserve(properties); }

  private:
    // An answer has a dozen properties or so: kept in the order set and looked up one by one,
    // names compared without regard to case.
    const std::pair<QString, QVariant>* find(const QString& property) const;
    QString progId_;
    std::vector<std::pair<QString, QVariant>> props_;
};

QVariant toVariant(const ObjectPtr& o);
// The object inside a value; nullptr when the value holds none.
ObjectPtr toObject(const QVariant& v);
// Reads a property of an object held in a value; raises AutomationError when the value holds
// no object ("Object required") or the object has no such member.
QVariant member(const QVariant& object, const QString& property);

using Factory = std::function<ObjectPtr()>;
// Creates an object; raises AutomationError "ActiveX component can't create object" for an
// unknown ProgID.
ObjectPtr createObject(const QString& progId);
void registerProgId(const QString& progId, Factory factory);
void unregisterProgId(const QString& progId);
bool isRegistered(const QString& progId);

// Registers a factory for the life of a scope, restoring the previous one afterwards.
class ScopedProgId {
  public:
    ScopedProgId(QString progId, Factory factory);
    ~ScopedProgId();
    ScopedProgId(const ScopedProgId&) = delete;
    ScopedProgId& operator=(const ScopedProgId&) = delete;

  private:
    QString progId_;
    Factory previous_;
};

}  // namespace components

Q_DECLARE_METATYPE(components::ObjectPtr)
