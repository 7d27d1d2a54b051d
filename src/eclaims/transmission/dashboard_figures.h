#pragma once
// The dashboard's rules that need no window: how a count and a share are written, which share
// is coloured, the period line and the values of a status report. The dashboard window reads
// its controls, calls these and shows the result.

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

#include "eclaims/hospitaldb/claimstatus.h"

namespace eclaims {

// The six status columns of the dashboard, left to right.
inline constexpr int kDashboardColumns = 6;
enum DashboardColumn {
    kDbInProcess = 0,
    kDbReturn = 1,
    kDbDenied = 2,
    kDbVouchering = 3,
    kDbWithVoucher = 4,
    kDbWithCheque = 5
};
// The header caption and the report file of a column.
QString DashboardHeader(int column);
QString DashboardReportFile(int column);

// The six counts of a filling, by column. Throws std::runtime_error ("Type mismatch") when a
// count text is not a whole number (the empty texts of a failed count query among them).
std::array<qint64, kDashboardColumns> DashboardCounts(const ClaimStatusCounts& counts);
// A count text read as a number (thousands separators dropped); throws as above.
qint64 DashboardCountValue(const QString& text);

// A count as the dashboard shows it: the count text itself when its value is 0, else the
// value with thousands separated by commas (1234567 as "1,234,567").
QString DashboardCountText(const QString& count);
QString DashboardCountText(qint64 value);

// The share of part in whole as a percentage rounded to two decimals, halves to the even
// hundredth, in its shortest form and followed by "%" ("25%", "33.33%", "12.5%", 1 of 32 as
// "3.12%"). A whole of 0 gives "0%".
QString DashboardShareText(qint64 part, qint64 whole);

// The colour of a share label: RETURN red, RGB(255, 0, 0), when its count exceeds both IN
// PROCESS and WITH CHEQUE; WITH CHEQUE green, RGB(0, 128, 0), when its count exceeds both IN
// PROCESS and RETURN; the system's button-text colour for every other column and every tie.
enum class ShareColour { ButtonText, Red, Green };
ShareColour DashboardShareColour(int column, const std::array<qint64, kDashboardColumns>& counts);

// The value axis of the chart: counts are whole numbers, so its ticks are too. The step is the
// smallest of 1, 2, 5, 10, 20, 50, ... that needs at most ten steps to reach the highest count,
// and the top is the highest count rounded up to a whole step (1 when every count is 0).
struct DashboardAxisScale {
    qint64 top = 1;
    qint64 step = 1;
};
DashboardAxisScale DashboardAxis(qint64 highest);

// The period line: "DAY (MM/DD/YYYY)", "MONTH (MM/YYYY)", "YEAR (YYYY)", or "ALL" for any
// other period.
QString DashboardPeriodLine(const QString& period, const QDate& day);

// What a click on a status header hands the host's report engine: the report file, then the
// eleven values after it (two empty texts, the hospital name, the period word, the patient
// type word, the date "mm-dd-yyyy", the hospital code with "0" before a five-character one,
// the two procedure filters, the date basis and the period value).
struct DashboardReport {
    QString file;
    QStringList arguments;
};
struct DashboardReportInput {
    int column = 0;
    QString hospitalName;
    QString hospitalCode;
    QString period;       // "D", "M", "Y" or "" (all)
    QString patientType;  // "I", "O" or "" (all)
    QDate day;
    QStringList procedureFilters;  // hemodialysis, chemotherapy: "0" or "1"
    QString dateBasis;             // "TRD" or "DCR"
};
DashboardReport DashboardStatusReport(const DashboardReportInput& in);

}  // namespace eclaims
