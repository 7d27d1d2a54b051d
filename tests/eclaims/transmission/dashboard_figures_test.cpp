// The dashboard's texts and rules: counts and shares as shown, the share colours, the period
// line and the values handed to a status report.

#include <gtest/gtest.h>

#include "eclaims/transmission/dashboard_figures.h"

namespace {

using namespace eclaims;

// Shares are cut to hundredths, lose their trailing zeros and round an exact half to the even
// digit. So 5 of 32, which is 15.625, gives 15.62, and 3 of 20000, which is 0.015, gives 0.02. A
// whole of zero gives 0% instead of a division by zero.
TEST(DashboardFigures, CountsAndSharesAreWrittenAsTheDashboardShowsThem) {
    // 999 and 1000 stand on either side of the first separator; 1234567 needs two.
    const struct {
        const char* count;
        const char* shown;
    } counts[] = {{"0", "0"},     {"7", "7"},       {"1234", "1,234"}, {"1234567", "1,234,567"},
                  {"999", "999"}, {"1000", "1,000"}};
    for (const auto& c : counts)
        EXPECT_EQ(DashboardCountText(QString(c.count)), c.shown) << c.count;

    const struct {
        qint64 part, whole;
        const char* shown;
    } shares[] = {
        {5, 20, "25%"},      {1, 3, "33.33%"},  {1, 8, "12.5%"},
        {2, 3, "66.67%"},    {1, 32, "3.12%"},  // 3.125: the half goes to the even hundredth
        {3, 32, "9.38%"},                       // 9.375
        {5, 32, "15.62%"},   {20, 20, "100%"},  {0, 20, "0%"},
        {1, 0, "0%"},        {1, 200000, "0%"}, {1, 20000, "0%"},  // 0.005: a half, to the even 0
        {3, 20000, "0.02%"}, {12, 20, "60%"},
    };
    // The operands are streamed into the message so that a failing row of the table can be told
    // from its neighbours.
    for (const auto& s : shares)
        EXPECT_EQ(DashboardShareText(s.part, s.whole), s.shown) << s.part << " of " << s.whole;
}

// A null text and empty texts both throw, so a missing figure is not shown as a zero.
// DashboardCountValue also reads the grouped form, which lets a count already written by
// DashboardCountText be turned back into its number.
TEST(DashboardFigures, ACountThatIsNoNumberFailsTheFilling) {
    EXPECT_THROW(DashboardCountText(QString()), std::runtime_error);
    EXPECT_THROW(DashboardCounts({"", "", "", "", "", ""}), std::runtime_error);
    const auto counts = DashboardCounts({"5", "12", "0", "0", "0", "3"});
    EXPECT_EQ(counts, (std::array<qint64, 6>{5, 12, 0, 0, 0, 3}));
    EXPECT_EQ(DashboardCountValue("1,234,567"), 1234567);
}

// Equal counts must leave the button's text colour alone. With 12 returns against 5 and 3 the
// return share turns red; with 9 cheques against 5 and 2 the cheque share turns green. In the last
// row returns and cheques tie at 4, so neither is coloured, although both exceed the first count
// of 0.
TEST(DashboardFigures, OnlyAStrictlyLargerReturnOrChequeCountColoursItsShare) {
    using C = std::array<qint64, 6>;
    const struct {
        C counts;
        ShareColour ret, cheque;
    } cases[] = {
        {{5, 12, 0, 0, 0, 3}, ShareColour::Red, ShareColour::ButtonText},
        {{5, 5, 0, 0, 0, 3}, ShareColour::ButtonText, ShareColour::ButtonText},  // a tie
        {{5, 2, 0, 0, 0, 9}, ShareColour::ButtonText, ShareColour::Green},
        {{5, 2, 0, 0, 0, 5}, ShareColour::ButtonText, ShareColour::ButtonText},
        {{0, 4, 9, 9, 9, 4}, ShareColour::ButtonText, ShareColour::ButtonText},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DashboardShareColour(kDbReturn, c.counts), c.ret);
        EXPECT_EQ(DashboardShareColour(kDbWithCheque, c.counts), c.cheque);
        // These four columns keep the button's colour in each case, also where their counts are
        // the largest, as with the nines in the last row.
        for (int other : {kDbInProcess, kDbDenied, kDbVouchering, kDbWithVoucher})
            EXPECT_EQ(DashboardShareColour(other, c.counts), ShareColour::ButtonText);
    }
}

// Day 5 and month 3 differ, so a swapped order would show. The period letter is case-sensitive: a
// small "m" falls to ALL just as an empty period does.
TEST(DashboardFigures, ThePeriodLineNamesThePeriodAndItsDate) {
    const QDate d(2024, 3, 5);
    EXPECT_EQ(DashboardPeriodLine("D", d), "DAY (03/05/2024)");
    EXPECT_EQ(DashboardPeriodLine("M", d), "MONTH (03/2024)");
    EXPECT_EQ(DashboardPeriodLine("Y", d), "YEAR (2024)");
    EXPECT_EQ(DashboardPeriodLine("", d), "ALL");
    EXPECT_EQ(DashboardPeriodLine("m", d), "ALL");
}

TEST(DashboardFigures, AStatusReportGetsItsFileAndTwelveValuesInOrder) {
    // A five-character hospital code gets one leading zero, 12345 becoming 012345, while codes of
    // four and six characters pass unchanged. An empty patient type or period is written as ALL.
    const struct {
        int column;
        const char *period, *type, *code;
        const char* file;
        QStringList values;  // after the file: the two empty texts first
    } cases[] = {
        {0,
         "D",
         "I",
         "12345",
         "Db_InProcess.rpt",
         {"", "", "H", "DAY", "IN", "03-15-2024", "012345", "1", "0", "DCR", "03/15/2024"}},
        {1,
         "M",
         "O",
         "123456",
         "Db_Return.rpt",
         {"", "", "H", "MONTH", "OUT", "03-15-2024", "123456", "1", "0", "DCR", "MARCH 2024"}},
        {2,
         "Y",
         "",
         "1234",
         "Db_Denied.rpt",
         {"", "", "H", "YEAR", "ALL", "03-15-2024", "1234", "1", "0", "DCR", "2024"}},
        {3,
         "",
         "",
         "12345",
         "Db_Vouchering.rpt",
         {"", "", "H", "ALL", "ALL", "03-15-2024", "012345", "1", "0", "DCR", "ALL"}},
        {4,
         "M",
         "",
         "12345",
         "Db_WithVoucher.rpt",
         {"", "", "H", "MONTH", "ALL", "03-15-2024", "012345", "1", "0", "DCR", "MARCH 2024"}},
        {5,
         "D",
         "",
         "12345",
         "Db_WithCheque.rpt",
         {"", "", "H", "DAY", "ALL", "03-15-2024", "012345", "1", "0", "DCR", "03/15/2024"}},
    };
    for (const auto& c : cases) {
        DashboardReportInput in;
        in.column = c.column;
        in.hospitalName = "H";
        in.hospitalCode = c.code;
        in.period = c.period;
        in.patientType = c.type;
        // One day feeds two values: the sixth is the full date with dashes whatever the period,
        // the last is the period's own text, such as MARCH 2024 for "M".
        in.day = QDate(2024, 3, 15);
        in.procedureFilters = {"1", "0"};
        in.dateBasis = "DCR";
        const DashboardReport r = DashboardStatusReport(in);
        EXPECT_EQ(r.file, c.file) << c.column;
        EXPECT_EQ(r.arguments, c.values) << c.column;
        // The report file counts as the first of the twelve values, so the argument list itself
        // holds eleven.
        EXPECT_EQ(r.arguments.size() + 1, 12);
    }
}

// The step is the smallest of 1, 2, 5, 10, 20 and so on that needs no more than ten steps, and the
// top is the highest count rounded up to a multiple of it. For 21 a step of 2 would need eleven
// steps, so 5 is taken and the top is 25. A highest count of 0 still gives a top of 1, so the axis
// keeps a length.
TEST(DashboardAxis, TicksAreWholeCountsAndAtMostTenSteps) {
    const struct {
        qint64 highest, top, step;
    } cases[] = {
        {0, 1, 1},
        {1, 1, 1},
        {3, 3, 1},
        {10, 10, 1},
        {11, 12, 2},
        {12, 12, 2},
        {21, 25, 5},
        {51, 60, 10},
        {99, 100, 10},
        {101, 120, 20},
        {999, 1000, 100},
        {100000, 100000, 10000},
        {1234567, 1400000, 200000},
    };
    for (const auto& c : cases) {
        const DashboardAxisScale s = DashboardAxis(c.highest);
        EXPECT_EQ(s.top, c.top) << c.highest;
        EXPECT_EQ(s.step, c.step) << c.highest;
    }
}

}  // namespace
