/*
 * Builds the SQL for the supporting-document rows, the document types, the per-admission series
 * numbers and the imported claim files, and turns the results into records. Reads run inside
 * Guarded, except for one overload that hands its failure back to the caller as text. Writes go
 * through ChainedWrite, so they take part in a save chain; SaveDocumentSeries handles the chain
 * itself because it must read a number before storing it. Rows start without a submitted flag, and
 * both the unsubmitted list and the delete depend on that flag.
 */
#include "eclaims/hospitaldb/supportingdocs.h"

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/globals.h"
#include "eclaims/hospitaldb/claim_sql.h"
#include "eclaims/hospitaldb/field_reads.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "eclaims/hospitaldb/save_chain.h"
#include "platform/os/os.h"
#include "platform/ui/ui.h"

namespace eclaims::modLocalDBData {

using platform::db::Connection;

namespace {

// Decides whether PPCode takes part in a statement. Reading and saving both ask it, so a row saved
// while the switch is off is written without PPCode and is matched by PPCode only if the column
// has a value of its own.
bool patientProblems() {
    return ProgramSettings().IsProgramSettingExists(PatientProblemSwitch);
}

// The reading itself; throws on any failure.
QList<SupportingDocumentRecord> ReadSupportingDocuments(const QString& IdNum, bool IsRequired,
                                                        bool UnsubmittedOnly,
                                                        const QString& PPCode) {
    // DocumentCode and DocumentUrl have no COALESCE because they identify the row: a NULL in
    // either must fail the read instead of passing as an empty text.
    QString sql =
        "SELECT DocumentCode, DocumentUrl, COALESCE(IsSubmitted, 0) AS IsSubmitted, "
        "COALESCE(RawFileName, '') AS RawFileName, COALESCE(FileType, '') AS FileType, "
        "COALESCE(DatabaseName, 'PATIENT_FILES') AS DatabaseName, "
        "COALESCE(TableName, ?) AS TableName "
        "FROM MEDICARE.tbMedSupportingDocuments WHERE IdNum = ? AND IsRequired = ?";
    // Values bind by position. The table name comes first because its placeholder stands in the
    // SELECT list, ahead of those in WHERE; PPCode is added last, together with its condition.
    Params params = {gPatientDocsTable, IdNum, IsRequired ? 1 : 0};
    if (UnsubmittedOnly) sql += " AND COALESCE(IsSubmitted, 0) = 0";
    if (patientProblems()) {
        sql += " AND PPCode = ?";
        params << PPCode;
    }
    return ReadList<SupportingDocumentRecord>(
        Db().OpenClient(sql, params), [](const Recordset& rs) {
            SupportingDocumentRecord d;
            d.DocumentCode = rs.text("DocumentCode");
            d.DocumentUrl = rs.text("DocumentUrl");
            // A NULL flag was read as 0 by the query, so a newly saved document shows "NO".
            d.IsSubmitted = rs.number("IsSubmitted") != 0 ? "YES" : "NO";
            d.RawFileName = rs.text("RawFileName");
            d.FileType = rs.text("FileType");
            d.DatabaseName = rs.text("DatabaseName");
            d.TableName = rs.text("TableName");
            return d;
        });
}

}  // namespace

QList<SupportingDocumentRecord> GetSupportingDocuments(const QString& IdNum, bool IsRequired,
                                                       bool UnsubmittedOnly,
                                                       const QString& PPCode) {
    return Guarded<QList<SupportingDocumentRecord>>(
        [&] { return ReadSupportingDocuments(IdNum, IsRequired, UnsubmittedOnly, PPCode); });
}

// Catches every exception itself instead of using Guarded, which would show the failure.
QList<SupportingDocumentRecord> GetSupportingDocuments(const QString& IdNum, bool IsRequired,
                                                       bool UnsubmittedOnly, const QString& PPCode,
                                                       QString& failure) {
    // Cleared first, so that a string reused from an earlier call cannot make a good read look
    // failed.
    failure.clear();
    try {
        return ReadSupportingDocuments(IdNum, IsRequired, UnsubmittedOnly, PPCode);
    } catch (...) {
        failure = DescribeException(std::current_exception());
        // An empty text means success to the caller, so a failure without a description still
        // needs some words.
        if (failure.isEmpty()) failure = QStringLiteral("Unknown error");
        return {};
    }
}

bool SaveSupportingDocument(const QString& IdNum, const QString& DocumentCode,
                            const QString& DocumentUrl, const QString& UploadedBy,
                            const QDateTime& UploadedDate, bool IsRequired,
                            const QString& EncryptedData, const QString& RawFileName,
                            const QString& FileType, const QString& PPCode) {
    return ChainedWrite([&] {
        // The two lists must stay in step, since each value belongs to the column at the same
        // position. IsSubmitted is left out on purpose: DeleteSupportingDocument matches only rows
        // where it is NULL.
        QStringList columns = {"IdNum",         "DocumentCode", "DocumentUrl",
                               "UploadedBy",    "UploadedDate", "IsRequired",
                               "EncryptedData", "RawFileName",  "FileType"};
        Params values = {IdNum,         DocumentCode, DocumentUrl,
                         UploadedBy,    UploadedDate, IsRequired ? 1 : 0,
                         EncryptedData, RawFileName,  FileType};
        if (patientProblems()) {
            columns << "PPCode";
            values << PPCode;
        }
        columns << "DatabaseName"
                << "TableName";
        values << gPatientFilesDb << gPatientDocsTable;
        // One placeholder is made per column: 11 normally, 12 when PPCode is included.
        Db().Execute(QString("INSERT INTO MEDICARE.tbMedSupportingDocuments (%1) VALUES (%2)")
                         .arg(columns.join(", "), QStringList(columns.size(), "?").join(", ")),
                     values);
    });
}

int DeleteSupportingDocument(const QString& IdNum, const QString& DocumentCode,
                             const QString& DocumentUrl) {
    int deleted = 0;
    const bool kept = ChainedWrite([&] {
        deleted = Db().Execute(
            "DELETE FROM MEDICARE.tbMedSupportingDocuments WHERE IdNum = ? AND DocumentCode = ? "
            "AND DocumentUrl = ? AND IsSubmitted IS NULL",
            {IdNum, DocumentCode, DocumentUrl});
    });
    // The count is set inside the lambda, before the outcome of the write is known, so it counts
    // only when the write was kept.
    return kept ? deleted : 0;
}

// Marks the whole required or other group without regard to PPCode, even while the patient problem
// switch is on. The overload below limits the marking to listed documents.
void MarkDocumentsSubmitted(const QString& IdNum, bool IsRequired) {
    ChainedWrite([&] {
        Db().Execute(
            "UPDATE MEDICARE.tbMedSupportingDocuments SET IsSubmitted = 1 "
            "WHERE IdNum = ? AND IsRequired = ?",
            {IdNum, IsRequired ? 1 : 0});
    });
}

void MarkDocumentsSubmitted(const QString& IdNum, bool IsRequired,
                            const QList<SupportingDocumentRecord>& sent) {
    if (sent.isEmpty()) return;
    ChainedWrite([&] {
        Connection& db = Db();
        // Groups the updates: an exception in any of them skips the commit, so the documents are
        // marked together or not at all.
        Connection::Transaction tx(db);
        for (const SupportingDocumentRecord& d : sent)
            db.Execute(
                "UPDATE MEDICARE.tbMedSupportingDocuments SET IsSubmitted = 1 "
                "WHERE IdNum = ? AND IsRequired = ? AND DocumentCode = ? AND DocumentUrl = ?",
                {IdNum, IsRequired ? 1 : 0, d.DocumentCode, d.DocumentUrl});
        tx.commit();
    });
}

bool HasSoaDocument(const QString& IdNum) {
    return Guarded<bool>([&] {
        Recordset rs = Db().OpenServer(
            "SELECT IdNum FROM MEDICARE.tbMedSupportingDocuments "
            "WHERE IdNum = ? AND DocumentCode = ?",
            {IdNum, QString("SOA")});
        return !rs.eof();
    });
}

QList<DocumentType> GetDocumentTypes() {
    return Guarded<QList<DocumentType>>([&] {
        QList<DocumentType> types = ReadList<DocumentType>(
            Db().OpenClient(
                "SELECT Id, DocumentCode, Description FROM MEDICARE.tbMedDocumentTypes"),
            [](const Recordset& rs) {
                bool ok = false;
                const int id = ReadText(rs, "Id").toInt(&ok);
                // The range is that of qint16. Without the check, 40000 would turn into -25536 in
                // the cast. Text that is not a number is refused too, and one bad Id fails the
                // whole read, not just its row.
                if (!ok || id < -32768 || id > 32767) throw platform::db::DbError("Overflow");
                return DocumentType{qint16(id), ReadText(rs, "DocumentCode"),
                                    ReadText(rs, "Description")};
            });
        if (!types.isEmpty()) types.prepend(DocumentType{0, "NONE", "- SELECT -"});
        return types;
    });
}

QStringList GetDocumentCodesToValidate(bool ForRefile) {
    // A column name cannot be bound as a parameter, so it is put into the text; only these two
    // fixed names can get there.
    return LoadList<QString>(
        QString("SELECT DocumentCode FROM MEDICARE.tbMedDocumentTypes WHERE %1 = 1")
            .arg(ForRefile ? "ValidateUponRefile" : "ValidateUponSubmit"),
        {}, [](const Recordset& rs) { return rs.text("DocumentCode"); });
}

void SaveDocumentSeries(const QString& IdNum, const QString& DocumentType) {
    // After an earlier step of the chain has failed, no number is drawn.
    if (SaveChain::Broken()) return;
    const bool stored = Guarded<bool>([&] {
        // Drawn and stored in one write transaction: no other workstation uploading for the
        // admission can draw the same number in between.
        Connection::Transaction tx(Db());
        // Taken once, so that year, month and TransDate agree even when the save runs across
        // midnight at a month's end.
        const QDateTime now = platform::os::now();
        const QString number = GetNextDocumentSeriesNo(IdNum);
        if (number.isEmpty()) return false;  // the failure has been shown; nothing is stored
        Db().Execute(
            "INSERT INTO Medicare.tbMedSupportingDocumentSeries (IdNum, Trans_Year, Trans_Month, "
            "SeriesNo, DocumentType, TransDate) VALUES (?, ?, ?, ?, ?, ?)",
            {IdNum, now.date().year(), now.date().month(), number, DocumentType, now});
        tx.commit();
        return true;
    });
    // An undrawn number returns false without an exception, so the chain has to be told here that
    // this step failed.
    if (!stored) SaveChain::MarkFailed();
}

QString GetNextDocumentSeriesNo(const QString& IdNum) {
    // The filter has no document type, so all types share one run of numbers. If one type holds 1
    // and 3 and "SOA" holds 2, the next number is "4", while GetDocumentSeriesNo gives "2" for
    // "SOA". The last argument chooses between next and highest.
    return SeriesNumber("Medicare.tbMedSupportingDocumentSeries", "IdNum = ?", {IdNum}, true);
}

QString GetDocumentSeriesNo(const QString& IdNum, const QString& DocumentType) {
    return SeriesNumber("Medicare.tbMedSupportingDocumentSeries", "IdNum = ? AND DocumentType = ?",
                        {IdNum, DocumentType}, false);
}

void SaveImportedXml(const QString& ClaimNumber, const QString& XmlFileName,
                     const QString& UploadedBy) {
    // The success message depends on this result, so a failed insert is not announced as an
    // import.
    const bool saved = ChainedWrite([&] {
        Db().Execute(
            "INSERT INTO MEDICARE.tbMedEClaimsImportXML (ClaimNumber, XMLFileName, UploadedBy, "
            "TransDate) VALUES (?, ?, ?, ?)",
            {ClaimNumber, XmlFileName, UploadedBy, platform::os::now()});
    });
    if (saved)
        platform::ui::message("Import XML Successfully", platform::ui::Icon::Information,
                              platform::ui::Buttons::Ok);
}

ImportedXmlEntry GetImportedXml(const QString& ClaimNumber) {
    return Guarded<ImportedXmlEntry>([&] {
        // The query sets no order, so when a claim number was imported more than once, the server
        // decides which record comes first.
        Recordset rs = Db().OpenClient(
            "SELECT ClaimNumber, XMLFileName FROM MEDICARE.tbMedEClaimsImportXML "
            "WHERE ClaimNumber = ?",
            {ClaimNumber});
        if (rs.eof()) return ImportedXmlEntry{"", ""};
        return ImportedXmlEntry{ReadText(rs, "ClaimNumber"), ReadText(rs, "XMLFileName")};
    });
}

}  // namespace eclaims::modLocalDBData
