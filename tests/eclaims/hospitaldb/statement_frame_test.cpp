/*
 * Checks the common frame in which the module runs its queries: reading one value, reading a list,
 * and turning fields into text. A small table with one free column lets each test store text,
 * numbers or NULL and see what becomes of them. A statement or row that fails shows one critical
 * message and gives an empty text or list, so a caller gets no partial list. The helpers at the
 * end work on plain values and need no database.
 */
#include <gtest/gtest.h>

#include "eclaims/common/modUtils.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "eclaims/module_fixture.h"

using namespace eclaims;
using testsupport::ModuleFixture;
namespace ui = platform::ui;

namespace {

struct StatementFrame : ModuleFixture {
    void SetUp() override {
        ModuleFixture::SetUp();
        // V has no declared type, so SQLite keeps numbers as numbers and text as text, and each
        // case decides what the conversion meets.
        conn->ExecuteScript("CREATE TABLE MEDICARE.tbValues (Id INTEGER PRIMARY KEY, V);");
    }
    void put(const QVariant& v) {
        conn->Execute("INSERT INTO MEDICARE.tbValues (V) VALUES (?)", {v});
    }
    // The queries given to GetScalarValue in these tests all name their column Value, so keep the
    // alias.
    QString scalar(bool addOne, bool asText) {
        return modLocalDBData::GetScalarValue("SELECT V AS Value FROM MEDICARE.tbValues", {},
                                              addOne, asText);
    }
};

TEST_F(StatementFrame, ScalarValueFollowsItsTableOfCases) {
    // No row at all gives "" whatever the flags.
    for (bool addOne : {false, true})
        for (bool asText : {false, true}) EXPECT_EQ(scalar(addOne, asText), "") << addOne << asText;

    // As text, the value is trimmed and put in upper case. As a number, only the leading numeric
    // part counts: "12ab" gives 12, and "x12" gives 0, or 1 with addOne. NULL counts as 0 and so
    // becomes 1 with addOne, unlike a missing row, which gives "". The 15-digit case must come
    // back in full and not in exponent form.
    const struct {
        QVariant stored;
        bool addOne, asText;
        const char* expected;
    } cases[] = {
        {" abc ", false, true, "ABC"},   {QVariant(), false, true, ""},
        {QVariant(), false, false, "0"}, {QVariant(), true, false, "1"},
        {7, false, false, "7"},          {7, true, false, "8"},
        {"12ab", false, false, "12"},    {"x12", false, false, "0"},
        {"x12", true, false, "1"},       {"-3.5", false, false, "-3.5"},
        {"2.5", true, false, "3.5"},     {"123456789012345", true, false, "123456789012346"},
    };
    for (const auto& c : cases) {
        // The query has neither a condition nor an order, so the table may hold only the row of
        // this case.
        conn->Execute("DELETE FROM MEDICARE.tbValues");
        put(c.stored);
        EXPECT_EQ(scalar(c.addOne, c.asText), QString(c.expected))
            << c.stored.toString().toStdString() << " addOne=" << c.addOne
            << " asText=" << c.asText;
    }
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(StatementFrame, ScalarValueTakesItsValuesBound) {
    put("O'NEIL");
    EXPECT_EQ(modLocalDBData::GetScalarValue(
                  "SELECT COUNT(*) AS Value FROM MEDICARE.tbValues WHERE V = ?", {"O'NEIL"}, false,
                  false),
              "1");
}

TEST_F(StatementFrame, RejectedStatementShowsTheServerMessageAndGivesTheEmptyResult) {
    // addOne is set to show that a failure gives "" and is not taken for a 0 that would become
    // "1".
    EXPECT_EQ(modLocalDBData::GetScalarValue("SELECT Missing AS Value FROM MEDICARE.tbValues", {},
                                             true, false),
              "");
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().icon, ui::Icon::Critical);
    EXPECT_EQ(ui().last().buttons, ui::Buttons::Ok);
    EXPECT_TRUE(ui().last().text.contains("Missing")) << ui().last().text.toStdString();
    EXPECT_EQ(ui().last().title, ui::applicationTitle());

    auto list = modLocalDBData::LoadList<QString>(
        "SELECT V FROM MEDICARE.tbNoSuchTable", {},
        [](const modLocalDBData::Recordset& rs) { return modLocalDBData::ReadText(rs, "V"); });
    EXPECT_TRUE(list.isEmpty());
    // One more message than before, so each failed call shows exactly one.
    EXPECT_EQ(ui().shown().size(), 2);
}

TEST_F(StatementFrame, ListReaderHoldsAtMostTheSixteenBitIndex) {
    auto fill = [](const modLocalDBData::Recordset& rs) { return rs.integer("Id"); };
    auto load = [&] {
        return modLocalDBData::LoadList<qint64>("SELECT Id FROM MEDICARE.tbValues ORDER BY Id", {},
                                                fill);
    };
    EXPECT_TRUE(load().isEmpty());
    EXPECT_FALSE(ui().anyShown()) << "no match is not a failure";

    // Fills ids 1 to 32767 in one statement, which is exactly as many rows as a list may hold.
    conn->ExecuteScript(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 32767) "
        "INSERT INTO MEDICARE.tbValues (Id, V) SELECT i, i FROM n;");
    auto all = load();
    ASSERT_EQ(all.size(), modLocalDBData::kMaxListElements);
    EXPECT_EQ(all.front(), 1);
    EXPECT_EQ(all.back(), 32767);
    EXPECT_FALSE(ui().anyShown());

    // This is row 32768, one too many. The limit must fail the whole read and not cut the list
    // short.
    put(32768);
    EXPECT_TRUE(load().isEmpty()) << "an overflow never gives a partial list";
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().icon, ui::Icon::Critical);
    EXPECT_EQ(ui().last().text, "Overflow");
}

TEST_F(StatementFrame, NullReadDirectlyFailsTheWholeRead) {
    put(1);
    put(QVariant());
    // rs.text has no NULL handling of its own, so the second row fails the read and the first,
    // already read, is dropped with it.
    auto list = modLocalDBData::LoadList<QString>(
        "SELECT V FROM MEDICARE.tbValues ORDER BY Id", {},
        [](const modLocalDBData::Recordset& rs) { return rs.text("V"); });
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(ui().shown().size(), 1);
}

TEST_F(StatementFrame, ReadFormsTreatNullAndCaseAsTheModuleDoes) {
    put(" mixed Case ");
    put(QVariant());
    auto rs = conn->OpenClient("SELECT V FROM MEDICARE.tbValues ORDER BY Id");
    // The lower-case "v" still finds column V. ReadText trims and raises the case,
    // ReadTextKeepCase only trims, and both turn NULL into "".
    EXPECT_EQ(modLocalDBData::ReadText(rs, "v"), "MIXED CASE");
    EXPECT_EQ(modLocalDBData::ReadTextKeepCase(rs, "V"), "mixed Case");
    EXPECT_EQ(rs.text("V"), " mixed Case ") << "read directly keeps the value as stored";
    rs.moveNext();
    EXPECT_EQ(modLocalDBData::ReadText(rs, "V"), "");
    EXPECT_EQ(modLocalDBData::ReadTextKeepCase(rs, "V"), "");
}

TEST_F(StatementFrame, MissingHostUserIsTheProceduresOwnError) {
    // The query below needs no table, so the failure can only come from the missing host user. It
    // must end in a message and not in a crash.
    gQueltaUser.reset();
    EXPECT_EQ(modLocalDBData::GetScalarValue("SELECT 1 AS Value", {}, false, false), "");
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().icon, ui::Icon::Critical);
}

TEST(FieldValueHelpers, NullToStringTrimsAndUpperCases) {
    using modUtils::NullToString;
    EXPECT_EQ(NullToString(QVariant()), "");
    EXPECT_EQ(NullToString(QVariant(), true), "");
    EXPECT_EQ(NullToString(QString("")), "");
    EXPECT_EQ(NullToString(QString("  juan dela cruz  ")), "juan dela cruz");
    // The second argument asks for upper case; without it only the outer spaces are removed.
    EXPECT_EQ(NullToString(QString("  juan  "), true), "JUAN");
    EXPECT_EQ(NullToString(42), "42");
    EXPECT_EQ(NullToString(2.5), "2.5");
    // A date becomes month/day/year with leading zeros, so 9 March 2026 reads 03/09/2026.
    EXPECT_EQ(NullToString(QDate(2026, 3, 9)), "03/09/2026");
}

TEST(FieldValueHelpers, QuotesTurnIntoGraveAccentsAndBack) {
    using modUtils::EscapeQuote;
    using modUtils::UnescapeQuote;
    EXPECT_EQ(EscapeQuote("O'NEIL"), "O`NEIL");
    EXPECT_EQ(UnescapeQuote("O`NEIL"), "O'NEIL");
    EXPECT_EQ(EscapeQuote("DELA CRUZ"), "DELA CRUZ");
    // Each apostrophe is replaced one for one, so the text keeps its length.
    EXPECT_EQ(EscapeQuote("''"), "``");
    // Not inverses once a text holds both characters: the stored form reads back apostrophes.
    EXPECT_EQ(UnescapeQuote(EscapeQuote("it's `quoted`")), "it's 'quoted'");
}

}  // namespace
