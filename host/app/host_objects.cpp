/*
 * Answers report requests with PDF files and hands out the list of member types read from the
 * database. A report request first records the call, then gathers its rows, claims a new file
 * name, draws into that file and only keeps it when all of it was written. The user set earlier
 * supplies the connection for the dump rows, so it has to be set before a status report is opened.
 * Member types are read once at construction and then served from memory through a one-based
 * collection.
 */
#include "host/app/host_objects.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <memory>
#include <optional>

#include "platform/db/db.h"
#include "platform/os/os.h"
#include "platform/ui/ui.h"

namespace host {

// ---- QueltaClass --------------------------------------------------------------------------

void QueltaClass::setQueltaUser(std::shared_ptr<eclaims::IQueltaUser> user) {
    Call c;
    c.kind = Call::Kind::QueltaUser;
    // The pointer is copied here before the move below empties the parameter, so the record and
    // the engine share one user.
    c.user = user;
    calls_.push_back(std::move(c));
    user_ = std::move(user);
}

void QueltaClass::setUseDefaultDatabase(bool value) {
    Call c;
    c.kind = Call::Kind::UseDefaultDatabase;
    c.value = value;
    calls_.push_back(std::move(c));
    useDefaultDatabase_ = value;
}

QString QueltaClass::reportPath(const QString& reportFile) {
    // The report name comes from the caller: only its base name, made safe, becomes the file.
    QString base = QFileInfo(reportFile).completeBaseName();
    // A name such as ".rpt" has nothing before its last dot, so the whole file name serves as the
    // base instead.
    if (base.isEmpty()) base = QFileInfo(reportFile).fileName();
    return platform::os::joinPath(
        platform::os::specialFolder(platform::os::SpecialFolder::Documents),
        platform::os::safeFileName(base) + ".pdf");
}

namespace {

// The first free name of the series "NAME.pdf", "NAME (2).pdf", "NAME (3).pdf", ... beside
// `first`, created empty and open for writing: an earlier report is never overwritten, and
// two prints at once never take the same name. Null when nothing can be created there.
std::unique_ptr<QFile> claimReportFile(const QString& first, QString* path) {
    const QFileInfo info(first);
    // The first round tries the plain name, so "PBEF.pdf" is followed by "PBEF (2).pdf" and there
    // is no "(1)".
    for (int n = 1; n <= 100000; ++n) {
        const QString candidate = n == 1 ? first
                                         : QDir(info.absolutePath())
                                               .filePath(QString("%1 (%2).%3")
                                                             .arg(info.completeBaseName())
                                                             .arg(n)
                                                             .arg(info.suffix()));
        auto file = std::make_unique<QFile>(candidate);
        // NewOnly makes the open fail on an existing file, so testing for the name and taking it
        // are one step.
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            *path = candidate;
            return file;
        }
        // The open failed although nothing has this name, so the folder itself refuses the file
        // and higher numbers would fail as well.
        if (!QFileInfo::exists(candidate)) return nullptr;
    }
    return nullptr;
}

}  // namespace

void QueltaClass::OpenMainReport(const QString& reportFile, QStringList& arguments) {
    Call c;
    c.kind = Call::Kind::OpenMainReport;
    c.reportFile = reportFile;
    c.arguments = arguments;
    const bool statusReport =
        reportFile.compare("CLAIMSSTATUS.rpt", Qt::CaseInsensitive) == 0 ||
        reportFile.compare("CLAIMSSTATUSBYUSERID.rpt", Qt::CaseInsensitive) == 0 ||
        reportFile.compare("CLAIMSSTATUSPFDETAILED.rpt", Qt::CaseInsensitive) == 0;
    // The user is the fourth argument, index 3. With fewer arguments, or without a user's
    // connection, the report is still written, just without dump rows.
    if (statusReport && user_ && user_->SQLConnection() && arguments.size() > 3) {
        auto rs = user_->SQLConnection()->OpenClient(
            "SELECT ClaimSeriesLhio, PatientName, ClaimStatus, VoucherNo, CheckNo, CheckAmount, "
            "Remarks FROM MEDICARE.tbMedEClaimsStatusReport_Dump WHERE UserId = ? "
            "ORDER BY ClaimSeriesLhio",
            {arguments[3]});
        for (; !rs.eof(); rs.moveNext()) {
            QStringList cols;
            // Trimming comes before the replacement, so a trailing line break vanishes while one
            // inside a remark turns "a\r\nb" into "a / b" and the row stays on one line.
            for (int i = 0; i < rs.fieldCount(); ++i)
                cols << rs.value(i).toString().trimmed().replace("\r\n", " / ");
            c.dumpRows << cols.join(" | ");
        }
    }
    // Copied out before the record is moved away, because the drawing below still needs the rows.
    const QStringList dumpRows = c.dumpRows;
    // Recorded ahead of the steps that can throw, so a failed report still appears in calls().
    calls_.push_back(std::move(c));
    std::optional<PrintedForm> form;
    if (reportFile.compare("PBEF.rpt", Qt::CaseInsensitive) == 0) {
        // The key is the third argument, or empty when there are fewer. The lookup can throw, and
        // doing it before the file is claimed means a missing form leaves no file.
        form = readPrintedForm(arguments.value(2));
        calls_.back().formRow = form->row;
    }

    QString path;
    const std::unique_ptr<QFile> file = claimReportFile(reportPath(reportFile), &path);
    if (!file)
        throw eclaims::AutomationError(
            QString("The report %1 could not be written to %2")
                .arg(reportFile, QFileInfo(reportPath(reportFile)).absolutePath()));
    // A report that could not be written whole leaves no file behind.
    struct RemoveUnlessKept {
        // Declared after the owning pointer, so it is destroyed first and the reference is still
        // valid when the file is removed.
        QFile& file;
        bool keep = false;
        ~RemoveUnlessKept() {
            if (!keep) file.remove();
        }
    } written{*file};
    {
        // The inner block ends the painter and then the writer before the file is closed or, after
        // an exception, removed.
        QPdfWriter writer(file.get());
        writer.setTitle(reportFile);
        writer.setCreator("eclaims-host");
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter p;
        if (!p.begin(&writer))
            throw eclaims::AutomationError(
                QString("The report %1 could not be written to %2").arg(reportFile, path));
        if (form) {
            drawPrintedForm(p, QRect(0, 0, writer.width(), writer.height()), writer.resolution(),
                            *form);
        } else {
            QFont title = p.font();
            title.setPointSize(14);
            title.setBold(true);
            QFont body = p.font();
            body.setPointSize(10);

            const int pageHeight = writer.height();
            p.setFont(title);
            int y = p.fontMetrics().height();
            p.drawText(0, y, reportFile);
            y += p.fontMetrics().height();
            p.setFont(body);
            const int line = p.fontMetrics().height();
            for (int i = 0; i < arguments.size(); ++i) {
                // y is the baseline of the text, so a new page starts at one line height, not at
                // 0. With a line of 200 and a page of 1000, y = 1000 still fits, and 1200 becomes
                // 200 on the next page.
                y += line;
                if (y > pageHeight) {
                    writer.newPage();
                    y = line;
                }
                p.drawText(0, y, QString("%1. %2").arg(i + 1).arg(arguments[i]));
            }
            for (const QString& row : dumpRows) {
                y += line;
                if (y > pageHeight) {
                    writer.newPage();
                    y = line;
                }
                p.drawText(0, y, row);
            }
        }
        // Ended explicitly because the destructor would drop the result that tells whether the PDF
        // was completed.
        if (!p.end())
            throw eclaims::AutomationError(
                QString("The report %1 could not be written to %2").arg(reportFile, path));
    }
    // Closing flushes what is still buffered, so a late write failure such as a full disk only
    // shows in error() afterwards.
    file->close();
    if (file->error() != QFileDevice::NoError || QFileInfo(path).size() <= 0)
        throw eclaims::AutomationError(
            QString("The report %1 could not be written to %2").arg(reportFile, path));
    // From here the file stays; a viewer that does not open leads to a message, not to a failed
    // report.
    written.keep = true;
    lastReportPath_ = path;
    if (!platform::os::openWithDesktop(path))
        platform::ui::information(
            QString("No PDF viewer could be opened. The report was written to %1").arg(path));
}

// ---- MedicareType -------------------------------------------------------------------------

namespace {

class MedicareTypeItem : public eclaims::IMedicareTypeItem {
  public:
    explicit MedicareTypeItem(MedicareType::Entry e) : e_(std::move(e)) {}
    QString TypeName() const override { return e_.typeName; }
    QString Key() const override { return e_.key; }

  private:
    MedicareType::Entry e_;
};

class MedicareTypeCollection : public eclaims::IMedicareTypeCollection {
  public:
    explicit MedicareTypeCollection(const std::vector<MedicareType::Entry>& entries) {
        for (const auto& e : entries) items_.push_back(std::make_shared<MedicareTypeItem>(e));
    }
    int count() const override { return int(items_.size()); }
    std::shared_ptr<eclaims::IMedicareTypeItem> item(int index) const override {
        // Indexes run from 1 to count(): with three types, item(3) is items_[2], while item(0) and
        // item(4) throw. An empty collection throws for any index.
        if (index < 1 || index > count()) throw eclaims::AutomationError("Subscript out of range");
        return items_[index - 1];
    }

  private:
    std::vector<std::shared_ptr<eclaims::IMedicareTypeItem>> items_;
};

// Sorting by the number puts code "10" after "2", and the text of the code settles ties such as
// "1" and "01". The name goes first into the entry although the query selects the code first.
std::vector<MedicareType::Entry> readMemberTypes(platform::db::Connection& db) {
    std::vector<MedicareType::Entry> out;
    platform::db::Recordset rs = db.OpenClient(
        "SELECT Code, Description FROM MEDICARE.tbMedType ORDER BY CAST(Code AS INTEGER), Code");
    for (; !rs.eof(); rs.moveNext())
        out.push_back(
            {rs.value("Description").toString().trimmed(), rs.value("Code").toString().trimmed()});
    return out;
}

}  // namespace

MedicareType::MedicareType(platform::db::Connection& db) : MedicareType(readMemberTypes(db)) {}

MedicareType::MedicareType(std::vector<Entry> entries)
    : all_(std::make_shared<MedicareTypeCollection>(entries)) {}

// Callers share the one collection built by the constructor; later changes to the table do not
// reach it.
std::shared_ptr<eclaims::IMedicareTypeCollection> MedicareType::AllTypes() const {
    return all_;
}

}  // namespace host
