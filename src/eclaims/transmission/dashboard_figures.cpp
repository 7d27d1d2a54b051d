/*
 * Computes what the dashboard shows from the counts of six claim statuses: texts, percentage
 * shares, colours, the chart's axis and the input of the status report. Count texts are parsed to
 * whole numbers first, and shares, colours and axis then work on those numbers alone. A column
 * index means the same status throughout, so the header table, DashboardCounts and the kDb
 * constants must keep one order. Nothing is stored between calls.
 */
#include "eclaims/transmission/dashboard_figures.h"

#include <QLocale>
#include <stdexcept>

namespace eclaims {

namespace {

struct Column {
    const char* header;
    const char* report;
};
// Indexed by column: moving a row here without moving its count in DashboardCounts would put a
// header over another status's figure.
constexpr Column kColumns[kDashboardColumns] = {{"IN PROCESS", "Db_InProcess.rpt"},
                                                {"RETURN", "Db_Return.rpt"},
                                                {"DENIED", "Db_Denied.rpt"},
                                                {"VOUCHERING", "Db_Vouchering.rpt"},
                                                {"WITH VOUCHER", "Db_WithVoucher.rpt"},
                                                {"WITH CHEQUE", "Db_WithCheque.rpt"}};

}  // namespace

QString DashboardHeader(int column) {
    return column >= 0 && column < kDashboardColumns ? kColumns[column].header : "";
}

QString DashboardReportFile(int column) {
    return column >= 0 && column < kDashboardColumns ? kColumns[column].report : "";
}

// Commas go first, then outer blanks, so " 1,234 " gives 1234. Empty text, letters or a decimal
// point throw, which also makes DashboardCounts fail as a whole.
qint64 DashboardCountValue(const QString& text) {
    bool ok = false;
    const qint64 value = QString(text).remove(',').trimmed().toLongLong(&ok);
    if (!ok) throw std::runtime_error("Type mismatch");
    return value;
}

std::array<qint64, kDashboardColumns> DashboardCounts(const ClaimStatusCounts& c) {
    return {DashboardCountValue(c.InProcess),   DashboardCountValue(c.Return),
            DashboardCountValue(c.Denied),      DashboardCountValue(c.Vouchering),
            DashboardCountValue(c.WithVoucher), DashboardCountValue(c.WithCheque)};
}

QString DashboardCountText(qint64 value) {
    // "###,###,###": grouped by threes with commas whatever the workstation's locale.
    QString digits = QString::number(qAbs(value));
    // Works from the right so that earlier insertions don't shift later positions: 1234567 becomes
    // 1234,567 and then 1,234,567. Stopping at 0 keeps 123 free of a leading comma.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, ',');
    return value < 0 ? "-" + digits : digits;
}

// A zero comes back exactly as it was written; other values are regrouped.
QString DashboardCountText(const QString& count) {
    const qint64 value = DashboardCountValue(count);
    return value == 0 ? count : DashboardCountText(value);
}

QString DashboardShareText(qint64 part, qint64 whole) {
    if (whole == 0) return QStringLiteral("0%");
    // Hundredths of a percent, rounded in whole numbers so that a half is a half: part / whole
    // x 10000, halves to the even hundredth.
    const bool negative = (part < 0) != (whole < 0);
    const qint64 n = qAbs(part) * 10000;
    const qint64 d = qAbs(whole);
    qint64 q = n / d;
    const qint64 twiceRest = 2 * (n % d);
    // 1 of 32 is 312.5 hundredths: q is even and stays 312, giving 3.12%. 3 of 32 is 937.5: q is
    // odd and rises to 938, giving 9.38%.
    if (twiceRest > d || (twiceRest == d && q % 2 == 1)) ++q;
    QString text = QString::number(q / 100);
    if (const qint64 cents = q % 100; cents != 0) {
        // Padding keeps 5 hundredths as .05 rather than .5; a closing zero is then dropped, so
        // 1250 reads 12.5%.
        text += '.' + QString::number(cents).rightJustified(2, '0');
        if (text.endsWith('0')) text.chop(1);
    }
    // A negative share that rounds to nothing is written 0%, without a sign.
    return (negative && q != 0 ? "-" : "") + text + '%';
}

// Both comparisons are strict, so a tie for the lead colours neither column.
ShareColour DashboardShareColour(int column, const std::array<qint64, kDashboardColumns>& c) {
    if (column == kDbReturn && c[kDbReturn] > c[kDbInProcess] && c[kDbReturn] > c[kDbWithCheque])
        return ShareColour::Red;
    if (column == kDbWithCheque && c[kDbWithCheque] > c[kDbInProcess] &&
        c[kDbWithCheque] > c[kDbReturn])
        return ShareColour::Green;
    return ShareColour::ButtonText;
}

// Finds the smallest step of the form 1, 2 or 5 times a power of ten that covers the highest value
// in at most ten steps. For 37, step 1 needs 37 and step 2 needs 19, but step 5 needs 8, so the
// result is {40, 5}.
DashboardAxisScale DashboardAxis(qint64 highest) {
    DashboardAxisScale scale;
    if (highest <= 1) return scale;
    static constexpr qint64 kFactors[] = {1, 2, 5};
    for (qint64 decade = 1;; decade *= 10) {
        for (qint64 f : kFactors) {
            const qint64 step = f * decade;
            const qint64 steps = (highest + step - 1) / step;
            if (steps <= 10) return {steps * step, step};
        }
    }
}

QString DashboardPeriodLine(const QString& period, const QDate& day) {
    if (period == "D") return "DAY (" + day.toString("MM/dd/yyyy") + ")";
    if (period == "M") return "MONTH (" + day.toString("MM/yyyy") + ")";
    if (period == "Y") return "YEAR (" + day.toString("yyyy") + ")";
    return QStringLiteral("ALL");
}

DashboardReport DashboardStatusReport(const DashboardReportInput& in) {
    QString periodWord = "ALL";
    QString periodValue = "ALL";
    if (in.period == "D") {
        periodWord = "DAY";
        periodValue = in.day.toString("MM/dd/yyyy");
    } else if (in.period == "M") {
        periodWord = "MONTH";
        // The C locale keeps month names in English on every workstation, such as MARCH 2024.
        periodValue = QLocale::c().monthName(in.day.month()).toUpper() + ' ' +
                      QString::number(in.day.year()).rightJustified(4, '0');
    } else if (in.period == "Y") {
        periodWord = "YEAR";
        periodValue = QString::number(in.day.year()).rightJustified(4, '0');
    }
    QString typeWord = "ALL";
    if (in.patientType == "I") typeWord = "IN";
    if (in.patientType == "O") typeWord = "OUT";
    // A five-character code gets a leading zero, so 12345 is passed as 012345; other lengths pass
    // unchanged.
    const QString code = in.hospitalCode.size() == 5 ? "0" + in.hospitalCode : in.hospitalCode;
    // The values are positional, so their order must stay as it is; value() supplies an empty text
    // for an absent filter.
    return {DashboardReportFile(in.column),
            {QString(), QString(), in.hospitalName, periodWord, typeWord,
             in.day.toString("MM-dd-yyyy"), code, in.procedureFilters.value(0),
             in.procedureFilters.value(1), in.dateBasis, periodValue}};
}

}  // namespace eclaims
