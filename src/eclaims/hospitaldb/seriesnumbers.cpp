/*
 * One set of helpers serves the three document kinds; a constant record per kind supplies the
 * tables and the verification function, and the public functions only choose the record. Saving
 * reads the clock, draws the month's next number and inserts it in one transaction, and a failure
 * there breaks the save chains open on this thread.
 */
#include "eclaims/hospitaldb/seriesnumbers.h"

#include "eclaims/hospitaldb/claim_sql.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "eclaims/hospitaldb/save_chain.h"
#include "platform/os/os.h"

namespace eclaims::modLocalDBData {

using platform::db::Connection;

namespace {

struct DocumentKind {
    const char* seriesTable;
    const char* documentTable;
    // Must not be null for a kind passed to isVerified, which calls it without a test; kCf5
    // therefore has no public verification function.
    const char* verification;  // the hospital's function; nullptr when the kind has none
};

constexpr DocumentKind kCf4{"MEDICARE.tbMedEClaimsCF4XmlSeries", "MEDICARE.tbMedEClaimsCF4Xml",
                            "MEDICARE.dbo.fn_isCF4Verified"};
constexpr DocumentKind kEsoa{"MEDICARE.tbMedEClaimsESOAXmlSeries", "MEDICARE.tbMedEClaimsESOAXml",
                             "MEDICARE.dbo.fn_isEsoaVerified"};
constexpr DocumentKind kCf5{"MEDICARE.tbMedEClaimsCF5XmlSeries", "MEDICARE.tbMedEClaimsCF5Xml",
                            nullptr};

bool hasSeries(const DocumentKind& kind, const QString& IdNum) {
    return Guarded<bool>([&] {
        // A row of the document table counts as a number as much as one of the series table.
        Recordset rs = Db().OpenServer(QString("SELECT SeriesNo FROM %1 WHERE IdNum = ? "
                                               "UNION ALL "
                                               "SELECT SeriesNo FROM %2 WHERE IdNum = ?")
                                           .arg(kind.documentTable, kind.seriesTable),
                                       {IdNum, IdNum});
        // Only the presence of a row counts; the number in it is not looked at.
        return !rs.eof();
    });
}

QString nextSeries(const DocumentKind& kind, const QDateTime& ForDate) {
    // The condition limits the draw to one month: a date of 5 March 2024 binds 2024 and 3. Called
    // outside saveSeries, the result reserves nothing, and another workstation may be given the
    // same number.
    return SeriesNumber(kind.seriesTable, "Trans_Year = ? AND Trans_Month = ?",
                        {ForDate.date().year(), ForDate.date().month()}, true);
}

void saveSeries(const DocumentKind& kind, const QString& IdNum) {
    if (SaveChain::Broken()) return;
    const bool stored = Guarded<bool>([&] {
        // Drawn and stored in one write transaction: no other workstation can draw the same
        // number in between.
        Connection::Transaction tx(Db());
        // The clock is read once so that the month numbered, the stored year and month and
        // TransDate agree. With a second reading, a save running over midnight on 31 January could
        // draw a January number and store it under February.
        const QDateTime now = platform::os::now();
        const QString number = nextSeries(kind, now);
        // Leaving here destroys the uncommitted transaction, which rolls it back, and the False
        // result breaks the open chains below.
        if (number.isEmpty()) return false;  // the failure has been shown; nothing is stored
        Db().Execute(QString("INSERT INTO %1 (IdNum, Trans_Year, Trans_Month, SeriesNo, "
                             "TransDate) VALUES (?, ?, ?, ?, ?)")
                         .arg(kind.seriesTable),
                     {IdNum, now.date().year(), now.date().month(), number, now});
        tx.commit();
        return true;
    });
    // An exception and an empty number both arrive here as False. With no chain open the call
    // changes nothing, so a caller outside a chain learns of the failure only from the message.
    if (!stored) SaveChain::MarkFailed();
}

bool isVerified(const DocumentKind& kind, const QString& IdNum) {
    return Guarded<bool>([&] {
        Recordset rs = Db().CallProcedure(kind.verification, {IdNum});
        return !rs.eof() && rs.boolean("Value");
    });
}

}  // namespace

bool HasCf4XmlSeries(const QString& IdNum) {
    return hasSeries(kCf4, IdNum);
}
bool HasEsoaXmlSeries(const QString& IdNum) {
    return hasSeries(kEsoa, IdNum);
}
bool HasCf5XmlSeries(const QString& IdNum) {
    return hasSeries(kCf5, IdNum);
}

QString GetNextCf4XmlSeriesNo(const QDateTime& ForDate) {
    return nextSeries(kCf4, ForDate);
}
QString GetNextEsoaXmlSeriesNo(const QDateTime& ForDate) {
    return nextSeries(kEsoa, ForDate);
}
QString GetNextCf5XmlSeriesNo(const QDateTime& ForDate) {
    return nextSeries(kCf5, ForDate);
}

void SaveCf4XmlSeries(const QString& IdNum) {
    saveSeries(kCf4, IdNum);
}
void SaveEsoaXmlSeries(const QString& IdNum) {
    saveSeries(kEsoa, IdNum);
}
void SaveCf5XmlSeries(const QString& IdNum) {
    saveSeries(kCf5, IdNum);
}

bool IsCf4Verified(const QString& IdNum) {
    return isVerified(kCf4, IdNum);
}
bool IsEsoaVerified(const QString& IdNum) {
    return isVerified(kEsoa, IdNum);
}

}  // namespace eclaims::modLocalDBData
