// The host's claim-data object by member name: the claim record of one admission, with its
// sub-objects and collections, kept in the host's own table (MEDICARE.tbHostClaimRecord). Every
// member set and every call is recorded in order.

#include <QRegularExpression>

#include "eclaims/common/late_bound.h"
#include "eclaims/common/value_text.h"
#include "host/app/host_objects.h"
#include "platform/db/db.h"

namespace host {

namespace {

using eclaims::AutomationError;
using eclaims::LateBoundPtr;

// Being noreturn, this can end a function that returns a value without a return statement after
// it.
[[noreturn]] void noSuchMember(const QString& path) {
    throw AutomationError("Object doesn't support this property or method: " + path);
}

// What one object of the record holds: plain properties, sub-objects and collections (with the
// shape of their items). A collection's `add` (key, values...) gives the new item's properties
// the values in the order listed.
struct Shape {
    // The order carries meaning: a property's position is its index in RecordObject's values_, the
    // place of its value in a collection's add, and its place in the saved rows.
    QStringList properties;
    // The position of an entry is also the index of its object in RecordObject's objects_;
    // collections and collections_ pair up in the same way.
    std::vector<std::pair<QString, const Shape*>> objects;
    std::vector<std::pair<QString, const Shape*>> collections;
};

// The names in these shapes also form the paths under which values are stored. After a rename,
// restore no longer finds the rows saved under the old name and Search passes over them.
const Shape kEmployer{{"EmployerNumber", "EmployerName", "Address"}, {}, {}};
const Shape kMember{{"MemberNumber", "memberType", "LastName", "FirstName", "MiddleName",
                     "HouseStreet", "Barangay", "ZipCode", "BirthDate"},
                    {{"Employer", &kEmployer}},
                    {}};
const Shape kPostUser{{"userID"}, {}, {}};
const Shape kUser{{}, {{"PostUser", &kPostUser}}, {}};
const Shape kFinalDiagnosis{{"DiagText", "IcdCode"}, {}, {}};
const Shape kDiagnosis{{"AdmissionDiagnosis"}, {}, {{"FinalDiagnosis", &kFinalDiagnosis}}};
const Shape kClaim{{"ActualRoomAndBoard", "ActualDrugs", "ActualOthers", "ActualOR",
                    "ActualOutsideCharges", "MedicareRoomAndBoard", "MedicareDrugs",
                    "MedicareOthers", "MedicareOR", "MedicareOutsideCharges", "PatientRoomAndBoard",
                    "PatientDrugs", "PatientOthers", "PatientOR", "PatientOutsideCharges"},
                   {},
                   {}};
const Shape kCharges{{}, {{"Claim", &kClaim}}, {}};
// The physicians' date member is spelt as the host spells it.
const Shape kPhysician{{"DocName", "DocCode", "ServicePerformed", "DatePeformed", "ActualPf",
                        "MedicarePF", "PatientPf", "TinNumber", "PHICNumber"},
                       {},
                       {}};
// Differs from kPhysician only in the spelling of the date member, and serves both surgeons and
// anesthesiologists.
const Shape kSpecialist{{"DocName", "DocCode", "ServicePerformed", "DatePerformed", "ActualPf",
                         "MedicarePF", "PatientPf", "TinNumber", "PHICNumber"},
                        {},
                        {}};
const Shape kDoctors{
    {},
    {},
    {{"Physician", &kPhysician}, {"Surgeon", &kSpecialist}, {"Anesthesiologist", &kSpecialist}}};
// The root of the tree has an empty path, so its own members are stored without a prefix:
// "LastName" is the patient's, "member.LastName" the member's.
const Shape kRecord{{"idNum", "HospNum", "LastName", "FirstName", "MiddleName", "AdmissionDate",
                     "DischargedDate", "relationShip", "Condition", "CaseType", "PTB", "Sex", "Age",
                     "HouseStreet", "Barangay", "ZipCode"},
                    {{"member", &kMember},
                     {"user", &kUser},
                     {"Diagnosis", &kDiagnosis},
                     {"Charges", &kCharges},
                     {"Doctors", &kDoctors}},
                    {}};

// Member names are compared without regard to case, so "IDNUM" reaches idNum. Paths are still
// recorded and saved in the spelling used by the shape or, for Let, by the caller.
bool same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
QString joined(const QString& path, const QString& member) {
    return path.isEmpty() ? member : path + "." + member;
}

// The two classes need each other: an object holds collections, and a collection makes objects.
// RecordObject's functions that use collections are therefore defined after both classes.
class RecordCollection;

// One object of the record.
class RecordObject : public eclaims::ILateBound {
  public:
    RecordObject(const Shape& shape, QString path,
                 std::shared_ptr<std::vector<Medicare::Recorded>> log);

    QVariant Get(const QString& member) override;
    void Let(const QString& member, const QVariant& value) override;
    QVariant Call(const QString& member, QVariantList& args) override;

    // Every property of the object and of what it holds, by path, in the shape's order.
    void collect(QList<std::pair<QString, QVariant>>& out) const;
    // Sets a stored property by its path below this object, items made as the path needs; false
    // for a path the shape does not have.
    bool restore(const QString& path, const QVariant& value);
    void clear();
    // Sets a property without recording it.
    void put(int property, const QVariant& value) { values_[size_t(property)] = value; }

  private:
    // The index into both shape_.properties and values_, or -1 for a name that is not a plain
    // property.
    int property(const QString& member) const;

    // Only a reference is kept, so a shape must outlive its objects; the shapes above are
    // constants of the namespace.
    const Shape& shape_;
    QString path_;
    // One log is shared by the whole tree, which is what keeps sets and calls on different objects
    // in a single order.
    std::shared_ptr<std::vector<Medicare::Recorded>> log_;
    // An invalid QVariant marks a property that was not set. It reads as an empty text through Get
    // but is saved as NULL.
    std::vector<QVariant> values_;
    std::vector<std::shared_ptr<RecordObject>> objects_;
    std::vector<std::shared_ptr<RecordCollection>> collections_;
};

// Starts empty and grows only at its end, through add or while a stored record is restored.
// Callers count its items from 1.
class RecordCollection : public eclaims::ILateBound {
  public:
    RecordCollection(const Shape& item, QString path,
                     std::shared_ptr<std::vector<Medicare::Recorded>> log)
        : item_(item), path_(std::move(path)), log_(std::move(log)) {}

    QVariant Get(const QString& member) override {
        if (same(member, "count")) return int(items_.size());
        noSuchMember(joined(path_, member));
    }
    void Let(const QString& member, const QVariant&) override {
        noSuchMember(joined(path_, member));
    }
    // add (key, the item's values in order): a new last item.
    QVariant Call(const QString& member, QVariantList& args) override {
        if (!same(member, "add")) noSuchMember(joined(path_, member));
        // Recorded before the arguments are checked, so a refused add is in the log too.
        log_->push_back({joined(path_, "add"), args});
        // The key comes first and is not stored. A final diagnosis has two properties, so its add
        // takes one to three arguments; properties without an argument stay unset.
        if (args.isEmpty() || args.size() - 1 > item_.properties.size())
            throw AutomationError("Wrong number of arguments or invalid property assignment: " +
                                  joined(path_, "add"));
        auto& it = append();
        // args[1] goes to property 0, args[2] to property 1 and so on. put does not record, so an
        // add leaves one log entry, not one for each value.
        for (int i = 1; i < args.size(); ++i) it.put(i - 1, args[i]);
        return {};
    }
    // Item n, 1-based.
    std::shared_ptr<RecordObject> item(const QVariant& n) const {
        bool ok = false;
        const int i = n.toInt(&ok);
        if (!ok || i < 1 || i > int(items_.size())) throw AutomationError("Subscript out of range");
        return items_[size_t(i - 1)];
    }
    RecordObject& append() {
        // The number in the path is taken before the item is added, so the first surgeon becomes
        // "Doctors.Surgeon(1)". The reference returned stays good when the vector grows, because
        // the item itself lives on the heap.
        items_.push_back(std::make_shared<RecordObject>(
            item_, QString("%1(%2)").arg(path_).arg(items_.size() + 1), log_));
        return *items_.back();
    }
    void collect(QList<std::pair<QString, QVariant>>& out) const {
        for (const auto& i : items_) i->collect(out);
    }
    // The item n (1-based), items made up to it.
    RecordObject& at(int n) {
        while (int(items_.size()) < n) append();
        return *items_[size_t(n - 1)];
    }
    // An item a caller still holds stays alive through its shared pointer but no longer belongs to
    // the record, so values set on it are not saved.
    void clear() { items_.clear(); }

  private:
    const Shape& item_;
    QString path_;
    std::shared_ptr<std::vector<Medicare::Recorded>> log_;
    std::vector<std::shared_ptr<RecordObject>> items_;
};

RecordObject::RecordObject(const Shape& shape, QString path,
                           std::shared_ptr<std::vector<Medicare::Recorded>> log)
    : shape_(shape),
      path_(std::move(path)),
      log_(std::move(log)),
      values_(size_t(shape.properties.size())) {
    // Sub-objects are built at once, down the whole shape, so a path such as
    // "Charges.Claim.ActualDrugs" works on a new record. Collections begin without items.
    for (const auto& [name, s] : shape_.objects)
        objects_.push_back(std::make_shared<RecordObject>(*s, joined(path_, name), log_));
    for (const auto& [name, s] : shape_.collections)
        collections_.push_back(std::make_shared<RecordCollection>(*s, joined(path_, name), log_));
}

int RecordObject::property(const QString& member) const {
    for (int i = 0; i < shape_.properties.size(); ++i)
        if (same(shape_.properties[i], member)) return i;
    return -1;
}

QVariant RecordObject::Get(const QString& member) {
    if (const int p = property(member); p >= 0) {
        const QVariant& v = values_[size_t(p)];
        return v.isValid() ? v : QVariant(QString());
    }
    for (size_t i = 0; i < objects_.size(); ++i)
        if (same(shape_.objects[i].first, member)) return eclaims::late::ValueOf(objects_[i]);
    for (size_t i = 0; i < collections_.size(); ++i)
        if (same(shape_.collections[i].first, member))
            return eclaims::late::ValueOf(collections_[i]);
    noSuchMember(joined(path_, member));
}

void RecordObject::Let(const QString& member, const QVariant& value) {
    const int p = property(member);
    // Only plain properties can be set; the name of a sub-object or collection ends here as well.
    if (p < 0) noSuchMember(joined(path_, member));
    // Refused before the log and the value are touched, so a rejected set leaves no trace.
    if (eclaims::late::ObjectIn(value)) throw AutomationError("Type mismatch: " + member);
    log_->push_back({joined(path_, member), {value}});
    values_[size_t(p)] = value;
}

// Picking an item is not recorded, unlike Let and add.
QVariant RecordObject::Call(const QString& member, QVariantList& args) {
    // A collection's member called with n is its item n.
    for (size_t i = 0; i < collections_.size(); ++i)
        if (same(shape_.collections[i].first, member) && args.size() == 1)
            return eclaims::late::ValueOf(collections_[i]->item(args[0]));
    noSuchMember(joined(path_, member));
}

// Goes through the object's own properties, then its sub-objects, then the items of its
// collections. Unset properties are included with an invalid value. The paths are full ones from
// the root, as restore expects when it is called on the root.
void RecordObject::collect(QList<std::pair<QString, QVariant>>& out) const {
    for (int i = 0; i < shape_.properties.size(); ++i)
        out.append({joined(path_, shape_.properties[i]), values_[size_t(i)]});
    for (const auto& o : objects_) o->collect(out);
    for (const auto& c : collections_) c->collect(out);
}

// Takes off one part of the path at each level. For "Doctors.Surgeon(2).DocName" the root passes
// "Surgeon(2).DocName" to Doctors, which makes surgeons 1 and 2 if they are missing and has the
// second set DocName. Nothing is recorded.
bool RecordObject::restore(const QString& path, const QVariant& value) {
    const QString head = path.section('.', 0, 0);
    const QString rest = path.section('.', 1);
    // The last part must be a plain property, so a path that ends at a sub-object or collection
    // gives false.
    if (rest.isEmpty()) {
        const int p = property(head);
        if (p < 0) return false;
        values_[size_t(p)] = value;
        return true;
    }
    static const QRegularExpression itemOf(R"(^(\w+)\((\d+)\)$)");
    if (const auto m = itemOf.match(head); m.hasMatch()) {
        for (size_t i = 0; i < collections_.size(); ++i)
            if (same(shape_.collections[i].first, m.captured(1)))
                return collections_[i]->at(m.captured(2).toInt()).restore(rest, value);
        return false;
    }
    for (size_t i = 0; i < objects_.size(); ++i)
        if (same(shape_.objects[i].first, head)) return objects_[i]->restore(rest, value);
    return false;
}

// Sub-objects are emptied but kept, so one handed out earlier is still part of the record.
// Collections drop their items.
void RecordObject::clear() {
    for (QVariant& v : values_) v = QVariant();
    for (const auto& o : objects_) o->clear();
    for (const auto& c : collections_) c->clear();
}

}  // namespace

namespace {
// The cast is unchecked and holds only for a record made by newClaimRecord.
RecordObject& recordOf(const std::shared_ptr<eclaims::ILateBound>& record) {
    return static_cast<RecordObject&>(*record);
}
}  // namespace

std::shared_ptr<eclaims::ILateBound> Medicare::newClaimRecord(
    std::shared_ptr<std::vector<Recorded>> log) {
    return std::make_shared<RecordObject>(kRecord, QString(), std::move(log));
}

QVariant Medicare::Get(const QString& member) {
    return record_->Get(member);
}

void Medicare::Let(const QString& member, const QVariant& value) {
    record_->Let(member, value);
}

// Search and SaveDataNew are recorded here, not in the functions themselves, so calling those
// directly leaves no entry. The record's root has no collections, so any other name ends in the
// error for an unknown member.
QVariant Medicare::Call(const QString& member, QVariantList& args) {
    if (same(member, "Search")) {
        log_->push_back({"Search", args});
        if (args.size() != 1) throw AutomationError("Argument not optional: Search");
        return Search(args[0].toString());
    }
    if (same(member, "SaveDataNew")) {
        log_->push_back({"SaveDataNew", args});
        return SaveDataNew();
    }
    return record_->Call(member, args);
}

bool Medicare::Search(const QString& idNum) {
    RecordObject& record = recordOf(record_);
    // Cleared before the query, so an admission without stored rows leaves an empty record and not
    // the previous claim.
    record.clear();
    platform::db::Recordset rs = conn_->OpenClient(
        "SELECT Member, Value FROM MEDICARE.tbHostClaimRecord WHERE IdNum = ? ORDER BY rowid",
        {idNum.trimmed()});
    if (rs.eof()) return false;
    // Rows come in the order SaveDataNew inserted them. A NULL makes the property unset again,
    // other values return as text whatever type was set, and a path the shape does not know is
    // skipped.
    for (; !rs.eof(); rs.moveNext())
        record.restore(rs.text("Member"),
                       rs.value("Value").isNull() ? QVariant() : QVariant(rs.text("Value")));
    return true;
}

namespace {

// A date-time member of the record ("MM/dd/yyyy hh:mm:ss"), NULL when it holds none.
QVariant recordDateTime(const QVariant& value) {
    const QString text = eclaims::ValueText(value).trimmed();
    // The whole text must fit a form: "03/15/2024 14:30:00" fits the first, while "03/15/2024"
    // fits only the second and means midnight.
    for (const char* form : {"MM/dd/yyyy HH:mm:ss", "MM/dd/yyyy"}) {
        const QDateTime when = QDateTime::fromString(text, form);
        // A date picker left at its floor, 1 January 2000, was given no date.
        if (when.isValid()) return when.date() == QDate(2000, 1, 1) ? QVariant() : QVariant(when);
    }
    // Text that fits neither form, empty text included, is stored as NULL and raises no error.
    return QVariant();
}

}  // namespace

void Medicare::storeClaimRow(const QString& idNum) {
    // The admission's claim row is made with the claim's first save, from the record; the
    // claims module's own saves (consent, batch, charges) only update it. Later saves keep
    // its names and store the record's confinement dates.
    const QVariant admitted = recordDateTime(record_->Get("AdmissionDate"));
    const QVariant discharged = recordDateTime(record_->Get("DischargedDate"));
    // Inserts nothing when the admission already has a row, which is why idNum is bound twice: as
    // the new row's key and for the check.
    conn_->Execute(
        "INSERT INTO MEDICARE.tbMedPatient (IdNum, HospNum, LastName, FirstName, MiddleName, "
        "AdmDate, DcrDate, MemberType) SELECT ?, ?, ?, ?, ?, ?, ?, ? WHERE NOT EXISTS "
        "(SELECT 1 FROM MEDICARE.tbMedPatient WHERE IdNum = ?)",
        {idNum, eclaims::ValueText(record_->Get("HospNum")).trimmed(),
         eclaims::ValueText(record_->Get("LastName")).trimmed(),
         eclaims::ValueText(record_->Get("FirstName")).trimmed(),
         eclaims::ValueText(record_->Get("MiddleName")).trimmed(), admitted, discharged,
         eclaims::ValueText(eclaims::late::Get(record_, "member.memberType")).trimmed(), idNum});
    // Also runs right after an insert, where it changes nothing. COALESCE keeps the stored date
    // when the record has none, so a save can replace a date but not remove it.
    conn_->Execute(
        "UPDATE MEDICARE.tbMedPatient SET AdmDate = COALESCE(?, AdmDate), "
        "DcrDate = COALESCE(?, DcrDate) WHERE IdNum = ?",
        {admitted, discharged, idNum});
}

bool Medicare::SaveDataNew() {
    // Without an admission number there is no key to store under, so nothing is written.
    const QString idNum = eclaims::ValueText(record_->Get("idNum")).trimmed();
    if (idNum.isEmpty()) return false;
    QList<std::pair<QString, QVariant>> members;
    recordOf(record_).collect(members);
    try {
        platform::db::Connection::Transaction tx(*conn_);
        // The old rows are deleted and the whole record is written anew, so items the record no
        // longer has do not come back with the next Search.
        conn_->Execute("DELETE FROM MEDICARE.tbHostClaimRecord WHERE IdNum = ?", {idNum});
        // The insertion order matters because Search reads the rows back by rowid.
        for (const auto& [path, value] : members)
            conn_->Execute(
                "INSERT INTO MEDICARE.tbHostClaimRecord (IdNum, Member, Value) VALUES (?, ?, ?)",
                {idNum, path, value.isValid() ? QVariant(eclaims::ValueText(value)) : QVariant()});
        // Done before the commit, so the stored record and the claim row belong to one
        // transaction, and a failure in either makes the save return false.
        storeClaimRow(idNum);
        tx.commit();
        return true;
    } catch (const std::exception&) {
        // The host keeps its record as it was.
        return false;
    }
}

}  // namespace host
