#pragma once
// The stand-in host's objects that it hands to the claims module.

#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "eclaims/common/host_objects.h"
#include "host/db/quelta_user.h"

class QPainter;
class QRect;

namespace platform::db {
class Connection;
}

namespace host {

// The report engine. Every call is recorded; a report is written as a PDF listing its name
// and values into the documents folder, named after the report file and numbered ("NAME (2)")
// when an earlier report has that name, then opened with the desktop's PDF viewer, or where
// there is none, a message says where it was written. The claim status reports
// also list the status-report dump rows of the user given as their second value, read from the
// user's database during the call, as the report engine reads them. "PBEF.rpt" is drawn as the
// one-page printed eligibility form of the printed-form row whose key is its value, with the QR
// picture of the row's admission.
class QueltaClass : public eclaims::IQueltaClass {
  public:
    // database: the hospital's, read by the reports while no user is given.
    explicit QueltaClass(std::shared_ptr<platform::db::Connection> database = nullptr)
        : db_(std::move(database)) {}

    struct Call {
        enum class Kind { QueltaUser, UseDefaultDatabase, OpenMainReport };
        Kind kind = Kind::OpenMainReport;
        bool value = false;                          // UseDefaultDatabase
        std::shared_ptr<eclaims::IQueltaUser> user;  // QueltaUser
        QString reportFile;                          // OpenMainReport
        QStringList arguments;                       // OpenMainReport, as passed
        QStringList dumpRows;  // status reports: the given user's dump rows, read in the call
        QStringList formRow;   // "PBEF.rpt": the printed-form row drawn, in the table's order
    };

    void setQueltaUser(std::shared_ptr<eclaims::IQueltaUser> user) override;
    void setUseDefaultDatabase(bool value) override;
    // Throws eclaims::AutomationError when the report cannot be written, and for "PBEF.rpt"
    // when no printed-form row has the key.
    void OpenMainReport(const QString& reportFile, QStringList& arguments) override;

    const std::vector<Call>& calls() const { return calls_; }
    // Path of the last report written ("" before the first).
    QString lastReportPath() const { return lastReportPath_; }

    // The PDF file a report is first written to; later ones get a number after the name.
    static QString reportPath(const QString& reportFile);

    // The columns of the printed-form row, in the table's order.
    static const QStringList& printedFormColumns();

  private:
    struct PrintedForm {
        QStringList row;  // printedFormColumns()
        QImage qr;        // null when the admission has no QR row
    };
    PrintedForm readPrintedForm(const QString& key) const;
    static void drawPrintedForm(QPainter& p, const QRect& page, int dotsPerInch,
                                const PrintedForm& form);

    std::vector<Call> calls_;
    std::shared_ptr<platform::db::Connection> db_;
    std::shared_ptr<eclaims::IQueltaUser> user_;
    bool useDefaultDatabase_ = true;
    QString lastReportPath_;
};

// The member types of the hospital, in the order of their codes.
class MedicareType : public eclaims::IMedicareType {
  public:
    struct Entry {
        QString typeName;
        QString key;
    };
    // Reads the member-type table once.
    explicit MedicareType(platform::db::Connection& db);
    explicit MedicareType(std::vector<Entry> entries);

    std::shared_ptr<eclaims::IMedicareTypeCollection> AllTypes() const override;

  private:
    std::shared_ptr<eclaims::IMedicareTypeCollection> all_;
};

// Host objects the module only stores for now; each keeps the connection for the look-ups it
// will offer.
class ConnectedHostObject : public eclaims::IHostObject {
  public:
    ConnectedHostObject(QString name, std::shared_ptr<platform::db::Connection> connection)
        : name_(std::move(name)), conn_(std::move(connection)) {}
    QString hostObjectName() const override { return name_; }

  protected:
    const std::shared_ptr<platform::db::Connection>& connection() const { return conn_; }

  private:
    QString name_;
    std::shared_ptr<platform::db::Connection> conn_;
};

#define HOST_OBJECT(Class)                                          \
    class Class : public ConnectedHostObject {                      \
      public:                                                       \
        explicit Class(std::shared_ptr<platform::db::Connection> c) \
            : ConnectedHostObject(#Class, std::move(c)) {}          \
    }

HOST_OBJECT(Icd10);  // ICD-10 pick list

#undef HOST_OBJECT

// The doctor look-up over the doctors' build file (BUILD_FILE.tbCoDoctor): Search finds the
// doctor of a code (blanks around it ignored) and answers whether there is one; DoctorName is
// "last, first middle", TinNumber and PHICNumber as the file keeps them; every member is empty
// after a code the file does not hold.
class Doctor : public eclaims::IHostDoctor {
  public:
    explicit Doctor(std::shared_ptr<platform::db::Connection> c) : conn_(std::move(c)) {}
    QString hostObjectName() const override { return "Doctor"; }
    bool Search(const QString& code) override;
    QString DoctorCode() const override { return code_; }
    QString DoctorName() const override { return name_; }
    QString TinNumber() const override { return tin_; }
    QString PHICNumber() const override { return phic_; }

  private:
    std::shared_ptr<platform::db::Connection> conn_;
    QString code_, name_, tin_, phic_;
};

// The doctor pick list (window "PickList"): the doctors whose code or last name starts with the
// text given (every doctor for an empty text), by name; the chosen doctor's code, "" when the user
// cancels.
class DoctorList : public eclaims::IHostDoctorList {
  public:
    explicit DoctorList(std::shared_ptr<platform::db::Connection> c) : conn_(std::move(c)) {}
    QString hostObjectName() const override { return "DoctorList"; }
    QString ShowList(QString& text) override;

  private:
    std::shared_ptr<platform::db::Connection> conn_;
};

// The ZIP-code look-up over the host's ZIP table (PATIENT_DATA.tbZipCode). A code the table
// does not hold leaves Town, Province and Region empty.
class ZipCode : public eclaims::IZipCode {
  public:
    explicit ZipCode(std::shared_ptr<platform::db::Connection> c) : conn_(std::move(c)) {}
    QString hostObjectName() const override { return "ZipCode"; }
    bool Search(QString& zipCode) override;
    QString Town() const override { return town_; }
    QString Province() const override { return province_; }
    QString Region() const override { return region_; }

  private:
    std::shared_ptr<platform::db::Connection> conn_;
    QString town_, province_, region_;
};

// The pick lists: small modal lists (window "PickList") whose OK gives the key of the chosen
// row and whose Cancel or close box gives "".
class ListZipCode : public eclaims::IListZipCode {
  public:
    explicit ListZipCode(std::shared_ptr<platform::db::Connection> c) : conn_(std::move(c)) {}
    QString hostObjectName() const override { return "ListZipCode"; }
    QString ShowList() override;

  private:
    std::shared_ptr<platform::db::Connection> conn_;
};

// The members of one member type (their MemberType code is the type's key); a text given
// keeps the members whose last name starts with it.
class MemberList : public eclaims::IMemberList {
  public:
    explicit MemberList(std::shared_ptr<platform::db::Connection> c) : conn_(std::move(c)) {}
    QString hostObjectName() const override { return "MemberList"; }
    QString ShowList(const QString& text, const QString& memberTypeKey) override;

  private:
    std::shared_ptr<platform::db::Connection> conn_;
};

class EmployerList : public eclaims::IEmployerList {
  public:
    explicit EmployerList(std::shared_ptr<platform::db::Connection> c) : conn_(std::move(c)) {}
    QString hostObjectName() const override { return "EmployerList"; }
    QString ShowList() override;

  private:
    std::shared_ptr<platform::db::Connection> conn_;
};

// The claim-data object; its member record reads the hospital's member table (names with
// their apostrophes, the first name with its suffix as stored) and its employer record the
// employer table.
//
// By member name it is the claim record of one admission (host_medicare.cpp), with the members the
// claims module reads and sets, spelt as the host spells them. Search (admission number) loads the
// record the host keeps in its own table and answers whether there is one (the record emptied
// when not); SaveDataNew () stores the whole record under its idNum and answers False when it
// cannot (no idNum, a failing statement: the stored record as it was). Every member set and
// every call by name is recorded, in order.
class Medicare : public eclaims::IMedicare {
  public:
    explicit Medicare(std::shared_ptr<platform::db::Connection> c);
    QString hostObjectName() const override { return "Medicare"; }
    std::shared_ptr<eclaims::IMedicareMember> member() const override { return member_; }

    QVariant Get(const QString& member) override;
    void Let(const QString& member, const QVariant& value) override;
    QVariant Call(const QString& member, QVariantList& args) override;
    bool Search(const QString& idNum);
    bool SaveDataNew();

    // A member set (its path, the value) or a call (its path, the arguments as passed).
    struct Recorded {
        QString member;
        QVariantList values;
    };
    const std::vector<Recorded>& recorded() const { return *log_; }
    void clearRecorded() { log_->clear(); }

  private:
    static std::shared_ptr<eclaims::ILateBound> newClaimRecord(
        std::shared_ptr<std::vector<Recorded>> log);
    // Inside the save's transaction: the admission's claim row made when it has none, its
    // confinement dates those of the record.
    void storeClaimRow(const QString& idNum);

    std::shared_ptr<eclaims::IMedicareMember> member_;
    std::shared_ptr<platform::db::Connection> conn_;
    std::shared_ptr<std::vector<Recorded>> log_ = std::make_shared<std::vector<Recorded>>();
    std::shared_ptr<eclaims::ILateBound> record_ = newClaimRecord(log_);
};

// The host's CF4 entry window: ShowEntry shows the window "frmCf4Entry" under the Title set,
// modeless when nonmodal is set, for the admission set. Each property set and ShowEntry are
// recorded in order ("idNum=880001", "ShowEntry").
class Cf4Entry : public eclaims::ICf4Entry {
  public:
    void setIdNum(const QString& idNum) override;
    void setStationID(const QString& stationId) override;
    void setTitle(const QString& title) override;
    void setNonmodal(bool nonmodal) override;
    void ShowEntry() override;

    const QStringList& recorded() const { return recorded_; }

  private:
    QString idNum_, stationId_, title_;
    bool nonmodal_ = false;
    QStringList recorded_;
};

// The modal pick list behind the host's lists: the rows' first column is the key. "" when
// the user cancels or the list is empty.
QString pickFromList(const QString& title, const QStringList& headers,
                     const QList<QStringList>& rows);

}  // namespace host
