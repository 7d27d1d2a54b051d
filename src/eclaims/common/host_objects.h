#pragma once
// The host program's objects as the module calls them. The host owns them and hands them
// to clsEClaims before Initialize; the module only calls the members below. A member called
// on an object the host never assigned raises the automation error of an unset object
// (requireHost), which the calling procedure handles as its own errors.

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <stdexcept>

namespace platform::db {
class Connection;
}

namespace eclaims {

class AutomationError : public std::runtime_error {
  public:
    explicit AutomationError(const QString& m) : std::runtime_error(m.toStdString()) {}
};

// The error of a member that a host object lacks.
[[noreturn]] inline void NoSuchHostMember(const QString& member) {
    throw AutomationError("Object doesn't support this property or method: " + member);
}

// The logged-in user, with the open connection to the hospital's databases.
// The host class library's bar-code writer.
class IBarcode {
  public:
    virtual ~IBarcode() = default;
    // Writes a bitmap of the QR code of the text to the path; throws std::runtime_error with
    // the reason when it cannot.
    virtual void GenerateQR(const QString& path, const QString& text) = 0;
};

// The host's CF4 entry (QUELTAClasses.clsCf4): its properties are set, then ShowEntry shows the
// host's CF4 entry window of the admission without blocking. Throws AutomationError when the
// host cannot show it.
class ICf4Entry {
  public:
    virtual ~ICf4Entry() = default;
    virtual void setIdNum(const QString& idNum) = 0;
    virtual void setStationID(const QString& stationId) = 0;
    virtual void setTitle(const QString& title) = 0;
    virtual void setNonmodal(bool nonmodal) = 0;
    virtual void ShowEntry() = 0;
};

// The host's class library, reached through its user.
class IQueltaClasses {
  public:
    virtual ~IQueltaClasses() = default;
    virtual IBarcode& objBarcode() = 0;
    // Set True before the library's objects are used; InitWithDB then connects the library to
    // the host's database. A library without them raises AutomationError.
    virtual void setUseClasses(bool) { NoSuchHostMember("UseClasses"); }
    virtual void InitWithDB() { NoSuchHostMember("InitWithDB"); }
    // The CF4 entry object; never null.
    virtual std::shared_ptr<ICf4Entry> clsCf4() { NoSuchHostMember("clsCf4"); }
};

class IQueltaUser {
  public:
    virtual ~IQueltaUser() = default;
    // The class library; none unless the host gives one.
    virtual std::shared_ptr<IQueltaClasses> QUELTAClasses() const { return nullptr; }
    virtual std::shared_ptr<platform::db::Connection> SQLConnection() const = 0;
    virtual QString EmployeeCode() const = 0;
    virtual bool checkusersettings() const = 0;
    virtual QString ServerName() const = 0;
    virtual QString CompanyName() const = 0;
    virtual QString CompanyAddress() const = 0;
};

// The host's report engine.
class IQueltaClass {
  public:
    virtual ~IQueltaClass() = default;
    virtual void setQueltaUser(std::shared_ptr<IQueltaUser> user) = 0;
    virtual void setUseDefaultDatabase(bool value) = 0;
    // The report file name, then two empty texts, then the report's own values. Values are
    // passed by reference in the original; the host may change them.
    virtual void OpenMainReport(const QString& reportFile, QStringList& arguments) = 0;
};

// One member type of the host's collection.
class IMedicareTypeItem {
  public:
    virtual ~IMedicareTypeItem() = default;
    virtual QString TypeName() const = 0;
    virtual QString Key() const = 0;
};

class IMedicareTypeCollection {
  public:
    virtual ~IMedicareTypeCollection() = default;
    virtual int count() const = 0;
    // 1-based, as the host's collection; throws AutomationError outside 1..count.
    virtual std::shared_ptr<IMedicareTypeItem> item(int index) const = 0;
};

class IMedicareType {
  public:
    virtual ~IMedicareType() = default;
    virtual std::shared_ptr<IMedicareTypeCollection> AllTypes() const = 0;
};

// Host objects that subsystems 1 to 3 only store; later windows call members on some of them.
class IHostObject {
  public:
    virtual ~IHostObject() = default;
    virtual QString hostObjectName() const = 0;
};

// The host's doctor (gDoctor): Search fills the members from the doctors' build file and
// answers whether the code was found; the members are empty after a code that was not.
class IHostDoctor : public IHostObject {
  public:
    virtual bool Search(const QString& code) = 0;
    virtual QString DoctorCode() const = 0;
    virtual QString DoctorName() const = 0;
    virtual QString TinNumber() const = 0;
    virtual QString PHICNumber() const = 0;
};

// The host's doctor pick list (gDoctorList): opened with a text, answers the chosen doctor's
// code ("" when none was chosen). The text is passed by reference; the host may change it.
class IHostDoctorList : public IHostObject {
  public:
    virtual QString ShowList(QString& text) = 0;
};

// The host's ZIP-code pick list: the chosen ZIP code, "" when the user cancels.
class IListZipCode : public IHostObject {
  public:
    virtual QString ShowList() = 0;
};

// The host's ZIP-code look-up. Search answers whether the host knows the code (which it may
// rewrite in its own form); Town, Province and Region then describe it.
class IZipCode : public IHostObject {
  public:
    virtual bool Search(QString& zipCode) = 0;
    virtual QString Town() const = 0;
    virtual QString Province() const = 0;
    virtual QString Region() const = 0;
};

// The host's member pick list over the members of one member type (the type's Key): the chosen
// member number, "" when the user cancels. text presets the list's search text.
class IMemberList : public IHostObject {
  public:
    virtual QString ShowList(const QString& text, const QString& memberTypeKey) = 0;
};

// The host's employer pick list: the chosen employer number, "" when the user cancels.
class IEmployerList : public IHostObject {
  public:
    virtual QString ShowList() = 0;
};

// The employer record of the host's claim-data object: Search answers whether the host knows
// the employer number; the members then describe that employer.
class IMedicareEmployer {
  public:
    virtual ~IMedicareEmployer() = default;
    virtual bool Search(QString& employerNumber) = 0;
    virtual QString EmployerNumber() const = 0;
    virtual QString EmployerName() const = 0;
    virtual QString Address() const = 0;
};

// The member record of the host's claim-data object: Search answers whether the host knows the
// member number; the members then describe that member (names as the host keeps them, the
// birth date as "MM/dd/yyyy").
class IMedicareMember {
  public:
    virtual ~IMedicareMember() = default;
    virtual bool Search(QString& memberNumber) = 0;
    virtual QString MemberNumber() const = 0;
    virtual QString FirstName() const = 0;
    virtual QString MiddleName() const = 0;
    virtual QString LastName() const = 0;
    virtual QString HouseStreet() const = 0;
    virtual QString Barangay() const = 0;
    virtual QString ZipCode() const = 0;
    virtual QString BirthDate() const = 0;
    // The member's employer record; never null.
    virtual std::shared_ptr<IMedicareEmployer> Employer() const = 0;
};

// A host object reached by member name, as the host's claim-data object is: properties read and
// written and methods called by name, names compared without regard to case. A property that
// holds a sub-object or a collection reads as a LateBoundPtr inside the value. A collection
// answers `count` and `add`; item n of a collection is reached by calling the collection's member
// with n (Doctors.Physician(n)). A member the object lacks, or a value it refuses, raises
// AutomationError.
class ILateBound;
using LateBoundPtr = std::shared_ptr<ILateBound>;
class ILateBound {
  public:
    virtual ~ILateBound() = default;
    virtual QVariant Get(const QString& member) = 0;
    virtual void Let(const QString& member, const QVariant& value) = 0;
    // Arguments are passed by reference: the object may change them.
    virtual QVariant Call(const QString& member, QVariantList& args) = 0;
};

// The host's claim-data object of an admission; the eligibility window uses its member record
// (with the member's employer record) as a look-up. By member name it is the host's claim record:
// Search (admission number) answers whether the object now holds that admission, after which its
// members describe it; SaveDataNew () stores the whole record and answers whether it could.
class IMedicare : public IHostObject, public ILateBound {
  public:
    // Never null.
    virtual std::shared_ptr<IMedicareMember> member() const = 0;
    // An object that offers no member by name raises the error of a member it lacks.
    QVariant Get(const QString& member) override { NoSuchHostMember(member); }
    void Let(const QString& member, const QVariant&) override { NoSuchHostMember(member); }
    QVariant Call(const QString& member, QVariantList&) override { NoSuchHostMember(member); }
};

// Throws the automation error of an object the host never assigned.
template <class T>
T& requireHost(const std::shared_ptr<T>& p) {
    if (!p) throw AutomationError("Object variable or With block variable not set");
    return *p;
}

}  // namespace eclaims

Q_DECLARE_METATYPE(eclaims::LateBoundPtr)
