/*
 * Checks how text from outside is turned into dates and times. One table feeds parseDateTime
 * through a parameterised test, with the expected value written as text down to the millisecond; a
 * second table feeds parseTimeOfDay in a plain loop. Both tables mix accepted layouts with text
 * that must be refused, and a refusal shows as an invalid value, not as an exception.
 */
#include <gtest/gtest.h>

#include "platform/os/datetime.h"

namespace os = platform::os;

namespace {

// One row of the table: the text to read and what it must be read as.
struct Layout {
    const char* text;
    const char* read;  // "yyyy-MM-dd HH:mm:ss.zzz", or "" when the text is no date
};

// Each row runs as a test of its own, so one wrong layout does not hide the others.
class DateTimeLayouts : public ::testing::TestWithParam<Layout> {};

TEST_P(DateTimeLayouts, ReadsEachLayoutTheHospitalAndTheInsurerWrite) {
    const Layout& l = GetParam();
    const QDateTime dt = os::parseDateTime(QString::fromUtf8(l.text));
    // An empty expectation means the text must be refused. If it is read after all, the message
    // shows the date that came out.
    if (*l.read == '\0') {
        EXPECT_FALSE(dt.isValid()) << dt.toString(Qt::ISODateWithMs).toStdString();
    } else {
        // Stops here on an invalid date, whose text would be empty and make the comparison below
        // say little.
        ASSERT_TRUE(dt.isValid());
        EXPECT_EQ(dt.toString("yyyy-MM-dd HH:mm:ss.zzz"), QString(l.read));
    }
}

// Where both numbers could be a month, the first one is: "1/5/2026" is 5 January. On the 12-hour
// clock 12 AM is hour 0 and 12:30 PM stays 12:30, while 13:15 PM is refused. Also refused are
// years of two digits, mixed separators, trailing words, days a month does not have, and hour 24.
// Extra spaces around and between the parts are accepted.
INSTANTIATE_TEST_SUITE_P(Table, DateTimeLayouts,
                         ::testing::Values(
                             // the stored form and ISO
                             Layout{"2026-12-27 14:15:00", "2026-12-27 14:15:00.000"},
                             Layout{"2026-12-27 14:15:00.250", "2026-12-27 14:15:00.250"},
                             Layout{"2026-12-27T14:15:00", "2026-12-27 14:15:00.000"},
                             Layout{"2026-12-27T14:15", "2026-12-27 14:15:00.000"},
                             Layout{"2026-12-27", "2026-12-27 00:00:00.000"},
                             Layout{"2026/1/5", "2026-01-05 00:00:00.000"},
                             // month first, two digits or one, with "/" or "-"
                             Layout{"12/27/2026", "2026-12-27 00:00:00.000"},
                             Layout{"1/5/2026", "2026-01-05 00:00:00.000"},
                             Layout{"12-27-2026", "2026-12-27 00:00:00.000"},
                             Layout{"1-5-2026", "2026-01-05 00:00:00.000"},
                             Layout{"12/27/2026 14:15:00", "2026-12-27 14:15:00.000"},
                             Layout{"12/27/2026 14:15", "2026-12-27 14:15:00.000"},
                             Layout{"12-27-2026 09:05:07", "2026-12-27 09:05:07.000"},
                             Layout{"01/01/1900 00:00:00.00", "1900-01-01 00:00:00.000"},
                             // the 12-hour clock
                             Layout{"12/27/2026 02:15:00 PM", "2026-12-27 14:15:00.000"},
                             Layout{"12/27/2026 2:15:00 PM", "2026-12-27 14:15:00.000"},
                             Layout{"1/5/2026 9:05 am", "2026-01-05 09:05:00.000"},
                             Layout{"12/27/2026 12:00:00 AM", "2026-12-27 00:00:00.000"},
                             Layout{"12/27/2026 12:30:00 PM", "2026-12-27 12:30:00.000"},
                             Layout{"12/27/2026 11:59:59PM", "2026-12-27 23:59:59.000"},
                             Layout{"12/27/2026 02:15 P.M.", "2026-12-27 14:15:00.000"},
                             // month names
                             Layout{"December 27, 2026", "2026-12-27 00:00:00.000"},
                             Layout{"Dec 27, 2026", "2026-12-27 00:00:00.000"},
                             Layout{"MARCH 5, 2024", "2024-03-05 00:00:00.000"},
                             Layout{"27 December 2026", "2026-12-27 00:00:00.000"},
                             Layout{"  12/27/2026   02:15:00 PM ", "2026-12-27 14:15:00.000"},
                             // not dates
                             Layout{"", ""}, Layout{"   ", ""}, Layout{"not a date", ""},
                             Layout{"13/45/2026", ""}, Layout{"02/30/2026", ""},
                             Layout{"12/27/2026 25:00:00", ""},
                             Layout{"12/27/2026 13:15:00 PM", ""}, Layout{"12/27/2026 14:61", ""},
                             Layout{"12/27/26", ""}, Layout{"20261227", ""},
                             Layout{"12/27/2026 later", ""}, Layout{"12/27-2026", ""},
                             Layout{"Smarch 5, 2024", ""},
                             // the stored form, out of range or with a stray character
                             Layout{"2026-02-30 10:00:00", ""}, Layout{"2026-12-27 24:00:00", ""},
                             Layout{"2026-12-27 14:60:00", ""}, Layout{"2026-12-27 14:15:0x", ""},
                             Layout{"0000-01-01 00:00:00", ""}));

// A date without a time gives midnight, which is a valid time. Text that cannot be read gives the
// null QTime(), so callers can tell "12/27/2026" from "25:00:00".
TEST(TimeOfDay, ATimeAloneOrTheTimeOfADateAndTime) {
    const struct {
        const char* text;
        QTime read;
    } cases[] = {
        {"14:15:00", QTime(14, 15)},
        {"02:15:00 PM", QTime(14, 15)},
        {"2:15 PM", QTime(14, 15)},
        {"12:05:00 AM", QTime(0, 5)},
        {"08:00", QTime(8, 0)},
        {"14:15:00.500", QTime(14, 15, 0, 500)},
        {"2026-12-27 14:15:00", QTime(14, 15)},
        {"12/27/2026 02:15:00 PM", QTime(14, 15)},
        {"12/27/2026", QTime(0, 0)},
        {"", QTime()},
        {"quarter past two", QTime()},
        {"25:00:00", QTime()},
        {"13:00 PM", QTime()},
    };
    // QTime() and QTime(0, 0) compare as different, so the comparison also catches a refusal that
    // comes back as midnight.
    for (const auto& c : cases) EXPECT_EQ(os::parseTimeOfDay(QString(c.text)), c.read) << c.text;
}

}  // namespace
