/*
 * Checks the benefit part of a claim, which is either one or two case rates read from a database
 * list or a Z benefit code. The first tests call the section writers directly on a claim element,
 * with the list's rows supplied as SELECT texts for the procedure, and compare outlines of the
 * result. The last test generates whole claims and checks that the claim type picks the section
 * and that the list is asked for case rates alone. The fixture's claim element, registered answers
 * and record of list calls are shared state, so the loops clear what the previous case left
 * behind.
 */
#include <gtest/gtest.h>

#include "eclaims/claimdoc/claim_end_sections_fixture.h"

using namespace testsupport;

namespace {

struct CaseRates : ClaimEndSections {
    // Looks at the claim's first child, so an earlier section has to be removed before the next
    // one is written and compared.
    QString written() { return Outline(claim.firstChild()); }
};

// The eight columns of a case-rate row, in the order the procedure gives them.
QString CaseRateRow(const QString& code1, const QString& icd1, const QString& rvs1,
                    const QString& amount1, const QString& code2, const QString& icd2,
                    const QString& rvs2, const QString& amount2) {
    // The arguments are pieces of SQL, not values: a text brings its own quotes, as in "'CR1'",
    // while NULL and 8000 stand bare. The call of arg with all eight fills the places in one pass,
    // so a percent sign inside an argument is not taken for a place.
    return QString(
               "SELECT %1 AS ACRCaseRateCode1, %2 AS ACRICDCode1, %3 AS ACRRVSCode1, "
               "%4 AS ACRCaseRateAmount1, %5 AS ACRCaseRateCode2, %6 AS ACRICDCode2, "
               "%7 AS ACRRVSCode2, %8 AS ACRCaseRateAmount2")
        .arg(code1, icd1, rvs1, amount1, code2, icd2, rvs2, amount2);
}

// The expected XML is compared through Outline, so its line breaks and indentation are free.
struct CaseRateCase {
    const char* name;
    QString rows;  // list 4; empty: no row
    const char* expected;
};

TEST_F(CaseRates, OneOrTwoCaseRatesComeFromTheFirstRowOfTheList) {
    const QString none = "NULL";
    // A row always gives a first case rate, even with all columns NULL. A second follows when the
    // second ICD or RVS code is not empty, tested before trimming: three blanks count and are then
    // written as an empty code, whereas CR2 with 50 but neither code is dropped.
    const CaseRateCase cases[] = {
        {"no row", "", "<ALLCASERATE/>"},
        {"every column NULL", CaseRateRow(none, none, none, none, none, none, none, none),
         R"(<ALLCASERATE><CASERATE pCaseRateCode="" pICDCode="" pRVSCode=""
                                   pCaseRateAmount=""/></ALLCASERATE>)"},
        {"two case rates, codes upper-cased and amounts as delivered",
         CaseRateRow("' cr0421 '", "'o80'", "NULL", "8000", "'CR0099'", "NULL", "'59400'",
                     "'1,234.50'"),
         R"(<ALLCASERATE>
              <CASERATE pCaseRateCode="CR0421" pICDCode="O80" pRVSCode="" pCaseRateAmount="8000"/>
              <CASERATE pCaseRateCode="CR0099" pICDCode="" pRVSCode="59400"
                        pCaseRateAmount="1,234.50"/>
            </ALLCASERATE>)"},
        {"a second ICD code of blanks still makes a second case rate",
         CaseRateRow("'CR1'", "'A09'", "''", "'100.00'", "NULL", "'   '", "NULL", "NULL"),
         R"(<ALLCASERATE>
              <CASERATE pCaseRateCode="CR1" pICDCode="A09" pRVSCode="" pCaseRateAmount="100.00"/>
              <CASERATE pCaseRateCode="" pICDCode="" pRVSCode="" pCaseRateAmount=""/>
            </ALLCASERATE>)"},
        {"a second code and amount without a diagnosis or procedure are not a case rate",
         CaseRateRow("'CR1'", "'A09'", "NULL", "'100'", "'CR2'", "''", "NULL", "'50'"),
         R"(<ALLCASERATE><CASERATE pCaseRateCode="CR1" pICDCode="A09" pRVSCode=""
                                   pCaseRateAmount="100"/></ALLCASERATE>)"},
        {"a second row is never read",
         CaseRateRow("'FIRST'", "'A09'", "NULL", "'1'", "NULL", "NULL", "NULL", "NULL") +
             " UNION ALL " +
             CaseRateRow("'SECOND'", "'B01'", "NULL", "'2'", "'THIRD'", "'C01'", "NULL", "'3'"),
         R"(<ALLCASERATE><CASERATE pCaseRateCode="FIRST" pICDCode="A09" pRVSCode=""
                                   pCaseRateAmount="1"/></ALLCASERATE>)"},
    };
    for (const CaseRateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the section of the previous case, without which written() would show the old one
        // and the count of children below would grow.
        claim.firstChild().remove();
        // An empty map leaves list 4 without rows.
        answerLists(kListProcedure, c.rows.isEmpty() ? QMap<QString, QString>{}
                                                     : QMap<QString, QString>{{"4", c.rows}});
        writer.WriteAllCaseRate(claim);
        EXPECT_EQ(written(), Outline(c.expected));
        // One section is written in all cases, also when the list has no row.
        EXPECT_EQ(claim.children().size(), 1u);
    }
    EXPECT_FALSE(ui().anyShown());
}

// The same writer is used twice, with the switch turned on in between, which shows that the choice
// of procedure is made at the call and not when the writer is created.
TEST_F(CaseRates, TheListIsAskedForTheAdmissionFromTheProcedureTheSwitchChooses) {
    answerLists(
        kListProcedure,
        {{"4", CaseRateRow("'PLAIN'", "'A'", "NULL", "'1'", "NULL", "NULL", "NULL", "NULL")}});
    answerLists(
        kListProcedureStandAlone,
        {{"4", CaseRateRow("'STANDALONE'", "'A'", "NULL", "'1'", "NULL", "NULL", "NULL", "NULL")}});
    writer.WriteAllCaseRate(claim);
    turnOn(eclaims::StandAloneSwitch);
    // Another admission number, so that the recorded calls prove the current value is passed.
    writer.idNum_ = "B2";
    writer.WriteAllCaseRate(claim);

    const auto sections = claim.children("ALLCASERATE");
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].firstChild().attribute("pCaseRateCode"), "PLAIN");
    EXPECT_EQ(sections[1].firstChild().attribute("pCaseRateCode"), "STANDALONE");
    // A recorded call holds the procedure, the admission and the list number, in that order.
    EXPECT_EQ(listCalls, (QList<QStringList>{{kListProcedure, "A1", "4"},
                                             {kListProcedureStandAlone, "B2", "4"}}));
}

TEST_F(CaseRates, AFailingListLeavesTheSectionAtOnceWithItsElementInPlace) {
    // The procedure now selects from a table that does not exist, so the error arises when the
    // list is asked for.
    conn->RegisterProcedure(kListProcedure, "SELECT NoSuchColumn FROM MEDICARE.NoSuchTable");
    EXPECT_THROW(writer.WriteAllCaseRate(claim), platform::db::DbError);
    // ALLCASERATE is appended before the list is read and stays, empty, after the error.
    EXPECT_EQ(written(), "ALLCASERATE\n");

    // A row without the columns of a case rate fails the same way.
    claim.firstChild().remove();
    // The row has the first code and nothing more. The error comes before a CASERATE is attached,
    // so no half-filled one is left.
    answerLists(kListProcedure, {{"4", "SELECT 'CR1' AS ACRCaseRateCode1"}});
    EXPECT_THROW(writer.WriteAllCaseRate(claim), platform::db::DbError);
    EXPECT_EQ(written(), "ALLCASERATE\n");
}

// The code is an argument and does not come from a list, hence no list call. An empty code still
// gets its element.
TEST_F(CaseRates, TheZBenefitCodeIsWrittenAsGivenAlsoWhenEmpty) {
    writer.WriteZBenefit(claim, "Z003");
    writer.WriteZBenefit(claim, "");
    EXPECT_EQ(Outline(claim), Outline(R"(<CLAIM><ZBENEFIT pZBenefitCode="Z003"/>
                                                <ZBENEFIT pZBenefitCode=""/></CLAIM>)"));
    EXPECT_TRUE(listCalls.isEmpty());
}

}  // namespace

namespace {

struct CaseRateChoice : ClaimEndGeneration {};

// The names of the claim's elements after CF2.
QStringList AfterCf2(const platform::xml::Element& claim) {
    // Without a CF2 indexOf returns -1, so mid starts at 0 and all names come back; the comparison
    // then fails with the full list in its message.
    QStringList names;
    for (const auto& e : claim.children()) names << e.name();
    return names.mid(names.indexOf("CF2") + 1);
}

// The claim type is compared trimmed and without regard to case, but its hyphens count: "ALL CASE
// RATE" goes to the Z benefit, as do an empty and a NULL type. The Z code is trimmed and
// upper-cased, " z003a " giving Z003A.
TEST_F(CaseRateChoice, TheAllCaseRateTypeInAnyCaseSelectsCaseRatesAndAnyOtherTheZBenefit) {
    answerLists(
        kListProcedure,
        {{"4", CaseRateRow("'CR1'", "'A09'", "NULL", "'100'", "NULL", "NULL", "NULL", "NULL")}});
    struct Case {
        QVariant claimType, zBenefitCode;
        const char* benefit;
    };
    const Case cases[] = {
        {"ALL-CASE-RATE", "Z001", R"(<ALLCASERATE><CASERATE pCaseRateCode="CR1" pICDCode="A09"
                                       pRVSCode="" pCaseRateAmount="100"/></ALLCASERATE>)"},
        {"  all-case-rate ", "", R"(<ALLCASERATE><CASERATE pCaseRateCode="CR1" pICDCode="A09"
                                       pRVSCode="" pCaseRateAmount="100"/></ALLCASERATE>)"},
        {"Z-BENEFIT", " z003a ", R"(<ZBENEFIT pZBenefitCode="Z003A"/>)"},
        {"ALL CASE RATE", "Z001", R"(<ZBENEFIT pZBenefitCode="Z001"/>)"},
        {"", "", R"(<ZBENEFIT pZBenefitCode=""/>)"},
        {QVariant(), QVariant(), R"(<ZBENEFIT pZBenefitCode=""/>)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claimType.toString().toStdString());
        // Clears the calls of the previous claim; otherwise a Z benefit case would still find the
        // case-rate call made before it.
        listCalls.clear();
        const platform::xml::Element claim =
            generatedClaim(claimRow("1001")
                               .set("PhilhealthClaimType", c.claimType)
                               .set("ZBenefitCode", c.zBenefitCode));
        ASSERT_FALSE(claim.isNull()) << ui().last().text;
        // Takes the element's name from the start of the outline: up to the first blank for
        // ZBENEFIT, which has attributes, and up to the line end for ALLCASERATE, which has none.
        const QString benefit = Outline(c.benefit).section(' ', 0, 0).section('\n', 0, 0);
        // Exactly one benefit element stands between CF2 and DOCUMENTS; a claim with both kinds
        // would fail here.
        EXPECT_EQ(AfterCf2(claim), (QStringList{benefit, "DOCUMENTS"}));
        EXPECT_EQ(Outline(claim.selectSingle(benefit)), Outline(c.benefit));
        // The case rates are asked for only when they are written.
        const bool asked =
            std::any_of(listCalls.begin(), listCalls.end(),
                        [](const QStringList& call) { return call.value(2) == "4"; });
        EXPECT_EQ(asked, benefit == "ALLCASERATE");
    }
    EXPECT_FALSE(ui().anyShown());
}

}  // namespace
