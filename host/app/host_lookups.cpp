// The host's look-ups and pick lists over the hospital's tables: ZIP codes, members and
// employers.

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "host/app/host_objects.h"
#include "platform/db/db.h"
#include "platform/os/datetime.h"
#include "platform/ui/modal.h"

namespace host {

namespace {

// Stored texts keep apostrophes as grave accents.
QString unescaped(const platform::db::Recordset& rs, const QString& column) {
    // A stored "O`Brien" comes out as "O'Brien".
    return rs.text(column).trimmed().replace('`', '\'');
}

// The cells of a row follow the order of the SELECT list. pickFromList returns the first cell of
// the chosen row, so a query used for a pick list must select its key first.
QList<QStringList> readRows(platform::db::Connection& db, const QString& sql,
                            const platform::db::Params& params) {
    QList<QStringList> rows;
    platform::db::Recordset rs = db.OpenClient(sql, params);
    for (; !rs.eof(); rs.moveNext()) {
        QStringList row;
        for (int c = 0; c < rs.fieldCount(); ++c) row << unescaped(rs, rs.fieldName(c));
        rows << row;
    }
    return rows;
}

// Holds the employer found by the last Search. The getters give empty texts before the first
// Search and after one that finds nothing.
class HostEmployer : public eclaims::IMedicareEmployer {
  public:
    explicit HostEmployer(std::shared_ptr<platform::db::Connection> c) : conn_(std::move(c)) {}
    bool Search(QString& employerNumber) override {
        number_ = name_ = address_ = QString();
        platform::db::Recordset rs = conn_->OpenClient(
            "SELECT EmployerNum, Name, Address FROM MEDICARE.tbMedEmployer WHERE EmployerNum = ?",
            {employerNumber.trimmed()});
        if (rs.eof()) return false;
        number_ = unescaped(rs, "EmployerNum");
        name_ = unescaped(rs, "Name");
        address_ = unescaped(rs, "Address");
        return true;
    }
    QString EmployerNumber() const override { return number_; }
    QString EmployerName() const override { return name_; }
    QString Address() const override { return address_; }

  private:
    std::shared_ptr<platform::db::Connection> conn_;
    QString number_, name_, address_;
};

// Keeps the found row as texts by column name, and one employer object for its whole life.
// Employer() hands out that same object, so a later successful Search also changes what an earlier
// caller sees through it.
class HostMember : public eclaims::IMedicareMember {
  public:
    explicit HostMember(std::shared_ptr<platform::db::Connection> c)
        : conn_(c), employer_(std::make_shared<HostEmployer>(c)) {}
    bool Search(QString& memberNumber) override {
        values_.clear();
        platform::db::Recordset rs = conn_->OpenClient(
            "SELECT MemberNumber, FirstName, MiddleName, LastName, HouseStreet, Barangay, "
            "ZipCode, BirthDate, EmployerNum FROM MEDICARE.tbMedMember WHERE MemberNumber = ?",
            {memberNumber.trimmed()});
        if (rs.eof()) return false;
        // The keys are the column names of the result, and QHash compares them exactly, so the
        // names the getters ask for must match the SELECT list in spelling and case.
        for (const QString& c : rs.columns()) values_[c] = unescaped(rs, c);
        // The raw birth date is parsed again and replaces the text stored by the loop: 5 March
        // 1980 becomes "03/05/1980", and a date that cannot be read becomes empty.
        const QDateTime born = platform::os::parseDateTime(rs.text("BirthDate"));
        values_["BirthDate"] = born.isValid() ? born.date().toString("MM/dd/yyyy") : QString();
        // The member's employer record follows the member (empty when the host does not know
        // the employer).
        QString employer = values_.value("EmployerNum");
        // Search takes a non-const reference, hence the local copy. Its result is not used, so a
        // member counts as found even when the employer is not.
        employer_->Search(employer);
        return true;
    }
    QString MemberNumber() const override { return values_.value("MemberNumber"); }
    QString FirstName() const override { return values_.value("FirstName"); }
    QString MiddleName() const override { return values_.value("MiddleName"); }
    QString LastName() const override { return values_.value("LastName"); }
    QString HouseStreet() const override { return values_.value("HouseStreet"); }
    QString Barangay() const override { return values_.value("Barangay"); }
    QString ZipCode() const override { return values_.value("ZipCode"); }
    QString BirthDate() const override { return values_.value("BirthDate"); }
    std::shared_ptr<eclaims::IMedicareEmployer> Employer() const override { return employer_; }

  private:
    std::shared_ptr<platform::db::Connection> conn_;
    std::shared_ptr<HostEmployer> employer_;
    QHash<QString, QString> values_;
};

}  // namespace

// Returns the first cell of the chosen row. An empty text stands for a cancelled dialog as well as
// for an empty list, so callers cannot tell the two apart.
QString pickFromList(const QString& title, const QStringList& headers,
                     const QList<QStringList>& rows) {
    QDialog dialog;
    dialog.setObjectName("PickList");
    dialog.setWindowTitle(title);
    dialog.resize(560, 400);
    auto* layout = new QVBoxLayout(&dialog);
    auto* table = new QTableWidget(int(rows.size()), int(headers.size()), &dialog);
    table->setObjectName("grdList");
    table->setHorizontalHeaderLabels(headers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    // A row may be shorter or longer than the headers: missing cells stay blank and surplus ones
    // are not shown.
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size() && c < headers.size(); ++c)
            table->setItem(r, c, new QTableWidgetItem(rows[r][c]));
    // With the first row selected from the start, pressing OK at once returns that row.
    if (!rows.isEmpty()) table->selectRow(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(table, &QTableWidget::cellDoubleClicked, &dialog, &QDialog::accept);
    layout->addWidget(table);
    layout->addWidget(buttons);
    if (platform::ui::runModal(&dialog) != QDialog::Accepted) return QString();
    // The table's row number is used as an index into rows. That holds only while the table keeps
    // the order in which it was filled, so turning on sorting would return the wrong key. An empty
    // table has no current row and gives -1.
    const int row = table->currentRow();
    if (row < 0 || row >= rows.size() || rows[row].isEmpty()) return QString();
    return rows[row][0];
}

// On a hit the caller's text is replaced by the stored, trimmed code. On a miss it stays as it
// was, while town, province and region are empty.
bool ZipCode::Search(QString& zipCode) {
    town_ = province_ = region_ = QString();
    platform::db::Recordset rs = conn_->OpenClient(
        "SELECT ZipCode, Town, Province, Region FROM PATIENT_DATA.tbZipCode WHERE ZipCode = ?",
        {zipCode.trimmed()});
    if (rs.eof()) return false;
    zipCode = rs.text("ZipCode").trimmed();
    town_ = rs.text("Town").trimmed();
    province_ = rs.text("Province").trimmed();
    region_ = rs.text("Region").trimmed();
    return true;
}

QString ListZipCode::ShowList() {
    return pickFromList(
        "ZIP Codes", {"ZIP Code", "Town", "Province"},
        readRows(*conn_,
                 "SELECT ZipCode, Town, Province FROM PATIENT_DATA.tbZipCode ORDER BY ZipCode",
                 {}));
}

// The member type must match exactly and the text is the start of the last name, so an empty text
// lists members of that type with any last name. The parameters are bound by position: type first,
// then text.
QString MemberList::ShowList(const QString& text, const QString& memberTypeKey) {
    return pickFromList(
        "Members", {"Member Number", "Last Name", "First Name", "Middle Name"},
        readRows(*conn_,
                 "SELECT MemberNumber, LastName, FirstName, MiddleName FROM MEDICARE.tbMedMember "
                 "WHERE MemberType = ? AND LastName LIKE ? || '%' ORDER BY LastName, FirstName",
                 {memberTypeKey.trimmed(), text.trimmed()}));
}

QString EmployerList::ShowList() {
    return pickFromList("Employers", {"Employer Number", "Name", "Address"},
                        readRows(*conn_,
                                 "SELECT EmployerNum, Name, Address FROM MEDICARE.tbMedEmployer "
                                 "ORDER BY Name",
                                 {}));
}

// Members are initialised in the order the class declares them, not in the order written here.
// Since conn_ moves from c, member_ must be declared ahead of it to receive a usable connection.
Medicare::Medicare(std::shared_ptr<platform::db::Connection> c)
    : member_(std::make_shared<HostMember>(c)), conn_(std::move(c)) {}

}  // namespace host
