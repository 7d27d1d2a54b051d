// Charges, co-pay and benefit consumption: the check box switching between the two totals and
// the co-pay grid, the amount left, the payer marks, and the charges row saved and read back.

#include "eclaims/dataentry/charges.h"
#include "eclaims/dataentry/gui/dataentry_fixture.h"

namespace {

using eclaims::frmDataEntry;
using namespace eclaims::dataentry;
using testsupport::DataEntryFixture;
using testsupport::kAdmission;

struct DataEntryCharges : DataEntryFixture {
    eclaims::CellEditSheet& copay() { return *window->gePHICCoPay; }
    void goTo(int row, int column) {
        copay().findChild<QTableWidget*>()->setCurrentCell(row - 1, column);
    }
    void click(int row, int column) {
        goTo(row, column);
        window->gePHICCoPay_CellClicked();
    }
    bool save() {
        testsupport::showActive(*window);
        window->cmdAction[frmDataEntry::kSave]->click();
        QCoreApplication::processEvents();
        return !window->isVisible();
    }
    void storeRow(const QString& values) {
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedActual (IdNum, HospNum, ActualRoomBoard, HciDiscount, "
            "MedRoomBoard, ActualPfFee, PfDiscount, BenefitPfFee, PaidBy, DocPaidBy) VALUES ('" +
            kAdmission + "', 'H1', " + values + ")");
    }
    QString stored() {
        const QStringList r = rows(
            "SELECT ActualRoomBoard, HciDiscount, MedRoomBoard, ActualPfFee, PfDiscount, "
            "BenefitPfFee, PaidBy, DocPaidBy FROM MEDICARE.tbMedActual WHERE IdNum = ?",
            {kAdmission});
        return r.join(";");
    }
    QString gridRow(int r) {
        QStringList cells;
        for (int c = 1; c < kPayColumns; ++c) cells << copay().CellText(r, c);
        return cells.join("|");
    }
};

TEST_F(DataEntryCharges, StoredRowsLoadIntoTheGridOrTheTotals) {
    const struct {
        const char* row;  // nullptr: no stored row
        bool ticked;
        const char* hci;
        const char* pf;
        const char* totals;
    } cases[] = {
        {nullptr, false, "||||||", "||||||", "||0"},
        {"10000, 2000, 3000, 5000, 0, 1000, 'MBC', 'ABC'", false, "10000|8000|3000|5000|X||",
         "5000|5000|1000|4000|||", "||0"},
        {"12000, 0, 0, 4000, 0, 0, 'ABC', 'ABC'", true, "||||||", "||||||", "12000|4000|16000"},
        // Both "ABC" with a stored discount: a co-pay grid saved with no payer marked.
        {"12000, 500, 0, 4000, 0, 0, 'ABC', 'ABC'", false, "12000|11500|0|11500|||",
         "4000|4000|0|4000|||", "||0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row ? c.row : "none");
        conn->Execute("DELETE FROM MEDICARE.tbMedActual");
        if (c.row) storeRow(c.row);
        reopen();
        EXPECT_EQ(window->chkPhilHealthIsEnough->isChecked(), c.ticked);
        EXPECT_EQ(copay().AllowInput(), !c.ticked);
        EXPECT_EQ(window->txtConsumptionBenefits[0]->isEnabled(), c.ticked);
        EXPECT_EQ(gridRow(kHciRow), c.hci);
        EXPECT_EQ(gridRow(kPfRow), c.pf);
        EXPECT_EQ(window->txtConsumptionBenefits[0]->text() + "|" +
                      window->txtConsumptionBenefits[1]->text() + "|" +
                      window->txtConsumptionBenefits[2]->text(),
                  c.totals);
    }
}

TEST_F(DataEntryCharges, AGridWithADiscountAndNoPayerKeepsItsDiscountOverASecondSave) {
    window->Load();
    copay().setCellText(kHciRow, kPayActual, "12000");
    copay().setCellText(kHciRow, kPayAfterDiscount, "11500");
    copay().setCellText(kPfRow, kPayActual, "4000");
    copay().setCellText(kPfRow, kPayAfterDiscount, "4000");
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(), "12000|500|0|4000|0|0|ABC|ABC");
    reopen();
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(), "12000|500|0|4000|0|0|ABC|ABC");
}

TEST_F(DataEntryCharges, TheAmountLeftTheMarksAndTheSwitchAsTheUserWorksThem) {
    window->Load();
    copay().setCellText(kHciRow, kPayActual, "10000");
    copay().setCellText(kHciRow, kPayAfterDiscount, "8000");
    goTo(kHciRow, kPayBenefit);
    copay().setCellText(kHciRow, kPayBenefit, "3000");
    int key = 13;
    window->gePHICCoPay_KeyPressed(key);
    EXPECT_EQ(copay().CellText(kHciRow, kPayLeft), "5000.00");
    click(kHciRow, kPayMember);
    click(kPfRow, kPayHmo);
    click(kPfRow, kPayOthers);
    click(kPfRow, kPayOthers);  // twice: empty again
    EXPECT_EQ(gridRow(kPfRow), "|||||X|");
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(), "10000|2000|3000|0|0|0|MBC|AHC");

    // Ticking clears the grid; the totals are stored with nothing else.
    reopen();
    window->chkPhilHealthIsEnough->setChecked(true);
    EXPECT_EQ(gridRow(kHciRow), "||||||");
    window->txtConsumptionBenefits[0]->setText("9000");
    window->txtConsumptionBenefits[1]->setText("2500.5");
    EXPECT_EQ(window->txtConsumptionBenefits[2]->text(), "11500.5");
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(), "9000|0|0|2500.5|0|0|ABC|ABC");
    reopen();
    EXPECT_TRUE(window->chkPhilHealthIsEnough->isChecked());
    EXPECT_EQ(window->txtConsumptionBenefits[1]->text(), "2500.5");
    // Clearing empties the totals; the grand total shows 0.
    window->chkPhilHealthIsEnough->setChecked(false);
    EXPECT_EQ(window->txtConsumptionBenefits[0]->text(), "");
    EXPECT_EQ(window->txtConsumptionBenefits[2]->text(), "0");
    EXPECT_TRUE(copay().AllowInput());
}

}  // namespace
