// The claim's consumption of benefits: the benefit-enough test, the totals when it holds and
// the fees and purchases when it does not; and the number rules of its amounts.

#include "eclaims/claimdoc/cf2_sections_fixture.h"

using namespace testsupport;

namespace {

// Drives WriteConsumption over a main row that by default passes the benefit-enough test, then
// checks the number rules of Cf2Writer directly. Four columns decide the path: when they hold, the
// totals are written and the fees are not read; otherwise the fees and purchases are written, and
// an unusable amount ends the section. A test of the fees must therefore first spoil one of the
// four. The defaults mix numbers, grouped text, blanks and NULL on purpose, because the columns do
// not share one way of being written.
struct Consumption : Cf2SectionFixture {
    std::map<QString, QVariant> row = {
        {"EnoughBenefitsHCI", "ABC"},
        {"EnoughBenefitsPF", "ABC"},
        {"DrugsMedicinesSupplies", "N"},
        {"Examinations", "N"},
        {"TotalHCIFees", 1500.50},
        {"TotalProfFees", 2000.00},
        {"GrandTotal", " 3,500.50 "},
        {"HCITotalActualCharges", "12,000.00"},
        {"HCIDiscount", " 1,000.00 "},
        {"HCIPhilhealthBenefit", " 8,000.25 "},
        {"hciTotalAmount", " 3,000.00 "},
        {"HCIMemberPatient", "3000"},
        {"HCIHMO", Null},
        {"HCIOthers", " paid by sponsor "},
        {"PFTotalActualCharges", 5000.0},
        {"PFDiscount", "0"},
        {"PFPhilhealthBenefit", " 2,000.00 "},
        {"PFTotalAmount", -10},
        {"PFMemberPatient", ""},
        {"PFHMO", "0"},
        {"PFOthers", " paid by sponsor "},
        {"DMSTotalAmount", " 250.75 "},
        {"ExamTotalAmount", Null},
    };

    platform::xml::Element write() {
        Rows main;
        QVariantList values;
        // One loop fills both lists, which keeps each value at the position of its column; cf2 is
        // then set before the section runs, so a partly written section can still be examined
        // after a throw.
        for (const auto& [column, value] : row) {
            main.columns << column;
            values << value;
        }
        main.rows << values;
        mainRow(main);
        cf2 = writer.doc_.root().appendChild("CF2");
        writer.WriteConsumption(cf2);
        return child("CONSUMPTION");
    }
};

TEST_F(Consumption, TheBenefitIsEnoughOnlyForAbcAbcNN) {
    // Only outer blanks are trimmed, so "A B C" is not ABC, and a NULL flag is not taken for N.
    const struct {
        QVariant hci, pf, drugs, exams;
        bool enough;
    } cases[] = {
        {"ABC", "ABC", "N", "N", true},
        {" abc", "abc ", " n ", "n", true},  // after trimming and upper-casing
        {"ABC", "ABC", "N", Null, false},
        {"ABC", "", "N", "N", false},
        {"AB", "ABC", "N", "N", false},
        {"ABC", "ABC", "Y", "N", false},
        {"A B C", "ABC", "N", "N", false},
    };
    for (const auto& c : cases) {
        row["EnoughBenefitsHCI"] = c.hci;
        row["EnoughBenefitsPF"] = c.pf;
        row["DrugsMedicinesSupplies"] = c.drugs;
        row["Examinations"] = c.exams;
        // The cases that are not enough go on to write the fees, so the row's amounts must stay
        // readable here or the section would throw before its children are compared.
        const platform::xml::Element written = write();
        const QString label = c.hci.toString() + "|" + c.pf.toString() + "|" + c.drugs.toString() +
                              "|" + c.exams.toString();
        EXPECT_EQ(written.attribute("pEnoughBenefits"), c.enough ? "Y" : "N") << label;
        QStringList children;
        for (const auto& e : written.children()) children << e.name();
        const QStringList expected =
            c.enough ? QStringList{"BENEFITS"} : QStringList{"HCIFEES", "PROFFEES", "PURCHASES"};
        EXPECT_EQ(children, expected) << label;
    }
}

TEST_F(Consumption, AnEnoughBenefitWritesTheTotalsAndReadsNoFee) {
    // Fees that would fail the section are never read.
    row["hciTotalAmount"] = Null;
    row["PFTotalAmount"] = "n/a";
    row["HCIPhilhealthBenefit"] = Null;
    // The grand total is trimmed text and keeps its comma, while the two totals stored as numbers
    // lose their trailing zeros, 1500.50 becoming 1500.5.
    EXPECT_TRUE(
        sameMeaning("<CONSUMPTION pEnoughBenefits='Y'><BENEFITS pTotalHCIFees='1500.5'"
                    " pTotalProfFees='2000' pGrandTotal='3,500.50'/></CONSUMPTION>",
                    write()));
}

TEST_F(Consumption, ANotEnoughBenefitWritesTheFeesThenThePurchases) {
    // This flag alone turns the path to the fees, and it is trimmed and upper-cased when written
    // as pExaminations.
    row["Examinations"] = " y ";
    // Similar columns follow different rules. HCITotalActualCharges is read as a number, 12,000.00
    // giving 12000, but HCIDiscount is only trimmed and keeps its comma; the benefit is a number
    // under HCIFEES and trimmed text under PROFFEES. An amount above zero keeps even its blanks,
    // as " 3,000.00 " does, while -10 becomes 0. HCIOthers goes out as stored, PFOthers trimmed
    // and upper-cased.
    EXPECT_TRUE(
        sameMeaning("<CONSUMPTION pEnoughBenefits='N'>"
                    "<HCIFEES pTotalActualCharges='12000' pDiscount='1,000.00'"
                    " pPhilhealthBenefit='8000.25' pTotalAmount=' 3,000.00 '"
                    " pMemberPatient='3000' pHMO='' pOthers=' paid by sponsor '/>"
                    "<PROFFEES pTotalActualCharges='5000' pDiscount='0'"
                    " pPhilhealthBenefit='2,000.00' pTotalAmount='0'"
                    " pMemberPatient='' pHMO='0' pOthers='PAID BY SPONSOR'/>"
                    "<PURCHASES pDrugsMedicinesSupplies='N' pDMSTotalAmount='250.75'"
                    " pExaminations='Y' pExamTotalAmount=''/>"
                    "</CONSUMPTION>",
                    write()));
}

TEST_F(Consumption, WithoutEnoughBenefitAFeeAmountThatIsNoNumberEndsTheSection) {
    row["DrugsMedicinesSupplies"] = "Y";
    const struct {
        const char* column;
        QVariant value;
        // Null where only the throw is checked. The other texts end just before the attribute
        // whose column failed, since attributes already set stay in place.
        const char* writtenBefore;  // what is left behind
    } cases[] = {
        {"HCIPhilhealthBenefit", Null,
         "<CONSUMPTION pEnoughBenefits='N'>"
         "<HCIFEES pTotalActualCharges='12000' pDiscount='1,000.00'/></CONSUMPTION>"},
        {"hciTotalAmount", Null,
         "<CONSUMPTION pEnoughBenefits='N'><HCIFEES pTotalActualCharges='12000'"
         " pDiscount='1,000.00' pPhilhealthBenefit='8000.25'/></CONSUMPTION>"},
        {"hciTotalAmount", "",
         "<CONSUMPTION pEnoughBenefits='N'><HCIFEES pTotalActualCharges='12000'"
         " pDiscount='1,000.00' pPhilhealthBenefit='8000.25'/></CONSUMPTION>"},
        {"PFTotalAmount", "12abc", nullptr},
    };
    for (const auto& c : cases) {
        // The good value is put back after each case, so the next failure can come only from its
        // own column.
        const QVariant kept = row[c.column];
        row[c.column] = c.value;
        EXPECT_THROW(write(), eclaims::ClaimWriterError) << c.column;
        if (c.writtenBefore) {
            EXPECT_TRUE(sameMeaning(c.writtenBefore, child("CONSUMPTION"))) << c.column;
        }
        row[c.column] = kept;
    }
}

TEST(ClaimDocumentNumbers, TheNumberRuleReadsTheLeadingNumber) {
    // Reading stops at the first character that cannot continue the number, and what was read so
    // far counts, or 0 if nothing was. A comma is skipped only between digits before the decimal
    // point, so "1,500.00" gives 1500 but "1.5,00" gives 1.5. An exponent without digits is
    // dropped, as in "7e". The digits are kept as text: 12345678901234567 has more of them than a
    // double can hold exactly.
    const struct {
        QVariant stored;
        const char* written;
    } cases[] = {
        {1500.50, "1500.5"},
        {2000.00, "2000"},
        {"1,500.00", "1500"},  // a grouping comma between digits is skipped
        {"12,345,678.9", "12345678.9"},
        {"1,,500", "1"},  // any other comma ends the reading
        {"12,abc", "12"},
        {",500", "0"},
        {"1.5,00", "1.5"},
        {"", "0"},
        {Null, "0"},
        {"12abc", "12"},
        {"$100", "0"},
        {"1.5E3", "1500"},
        {"2e-1", "0.2"},
        {"7e", "7"},
        {" - 1 2 . 5 ", "-12.5"},  // blanks anywhere are skipped
        {".25", "0.25"},
        {"-0", "0"},
        {42, "42"},
        // plain decimal text at the extremes, the digits as they were read
        {"12345678901234567", "12345678901234567"},
        {"0.00001", "0.00001"},
        {0.00001, "0.00001"},
        {1e20, "100000000000000000000"},
        {"-1.50e-3", "-0.0015"},
        {"000123.4500", "123.45"},
        {"1e-400", "0"},  // below what a double holds
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cf2Writer::NumberValue(c.stored), QString(c.written)) << c.stored.toString();
    // The two ends of the range differ: a number too small becomes 0, as 1e-400 does above, but
    // one too large is an error.
    EXPECT_THROW(Cf2Writer::NumberValue("1e400"), eclaims::ClaimWriterError);  // no "inf"
}

TEST(ClaimDocumentNumbers, NumberFromAnyTextFailsOnNullOnly) {
    EXPECT_EQ(Cf2Writer::NumberFromAnyText(" 1,200.50 ", "X"), "1200.5");
    EXPECT_EQ(Cf2Writer::NumberFromAnyText("", "X"), "0");
    // NumberValue turns the same NULL into 0, so the two are not interchangeable for a column that
    // may be NULL.
    EXPECT_THROW(Cf2Writer::NumberFromAnyText(Null, "X"), eclaims::ClaimWriterError);
}

TEST(ClaimDocumentNumbers, AnAmountAboveZeroIsWrittenAsReadElseZero) {
    // The number read decides only between the stored text and "0"; the text itself is not
    // reformatted, so "+2.5e2" and the blanks around 1,500.00 survive.
    const struct {
        QVariant stored;
        const char* written;
    } cases[] = {
        {"  1,500.00 ", "  1,500.00 "},
        {1500.5, "1500.5"},
        {"+2.5e2", "+2.5e2"},
        {"0", "0"},
        {0.0, "0"},
        {"-1,500.00", "0"},
        {-3, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cf2Writer::AmountValue(c.stored, "X"), QString(c.written)) << c.stored.toString();
    // The whole text must be a number here, unlike in NumberValue, which reads "12abc" as 12,
    // "1,,500" as 1 and "" as 0.
    for (const QVariant& bad : {Null, QVariant(""), QVariant("  "), QVariant("12abc"),
                                QVariant("(5)"), QVariant("1,,500"), QVariant("-")})
        EXPECT_THROW(Cf2Writer::AmountValue(bad, "X"), eclaims::ClaimWriterError) << bad.toString();
}

TEST(ClaimDocumentNumbers, ARawValueKeepsCaseAndBlanks) {
    // Nothing is trimmed, upper-cased or checked, and NULL gives an empty text instead of an
    // error.
    EXPECT_EQ(Cf2Writer::RawValue(" paid by Sponsor "), " paid by Sponsor ");
    EXPECT_EQ(Cf2Writer::RawValue(250.5), "250.5");
    EXPECT_EQ(Cf2Writer::RawValue(Null), "");
}

}  // namespace
