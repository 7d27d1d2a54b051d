// The professional fees: the grid's rows by category, the doctor look-ups of the host, the fee
// split and the rows saved and read back.

#include <QMap>

#include "eclaims/common/globals.h"
#include "eclaims/dataentry/doctor_fees.h"
#include "eclaims/dataentry/gui/dataentry_fixture.h"

namespace {

using eclaims::frmDataEntry;
using namespace eclaims::dataentry;
using testsupport::DataEntryFixture;
using testsupport::kAdmission;

// The host's doctor file: the codes it knows, with their names.
struct FakeDoctor : eclaims::IHostDoctor {
    QMap<QString, QString> names{{"D100", "REYES, ANA"}, {"D200", "SANTOS, BEN"}};
    // What the last search left; the look-up reads the answer from here through the getters.
    QString code, name;
    QString hostObjectName() const override { return "gDoctor"; }
    // A miss empties both code and name, so a doctor found earlier cannot leak into the next row.
    bool Search(const QString& c) override {
        const bool found = names.contains(c);
        code = found ? c : QString();
        name = names.value(c);
        return found;
    }
    QString DoctorCode() const override { return code; }
    QString DoctorName() const override { return name; }
    QString TinNumber() const override { return {}; }
    QString PHICNumber() const override { return {}; }
};
// The pick list: records what it was opened with, answers `choice`.
struct FakeDoctorList : eclaims::IHostDoctorList {
    QStringList openedWith;
    // Empty stands for a list closed without a choice.
    QString choice;
    QString hostObjectName() const override { return "gDoctorList"; }
    QString ShowList(QString& text) override {
        openedWith << text;
        return choice;
    }
};

// Puts the two fakes in place of the hospital's doctor objects and loads the window, so that the
// tests decide which codes are known and what the pick list answers.
struct DataEntryFees : DataEntryFixture {
    std::shared_ptr<FakeDoctor> doctor = std::make_shared<FakeDoctor>();
    std::shared_ptr<FakeDoctorList> list = std::make_shared<FakeDoctorList>();
    void SetUp() override {
        DataEntryFixture::SetUp();
        // After the base SetUp, which sets both globals to the hospital's objects, and before the
        // window loads.
        eclaims::gDoctor = doctor;
        eclaims::gDoctorList = list;
        window->Load();
    }
    eclaims::CellEditSheet& fees() { return *window->geDoctors; }
    // Puts the cursor on a cell of the grid.
    void goTo(int row, int column) {
        // The inner table has no heading row in its count, hence one less; columns are the same in
        // both.
        QTableWidget* t = fees().findChild<QTableWidget*>();
        t->setCurrentCell(row - 1, column);
    }
    // Enter on a cell holding `text`.
    void enter(int row, int column, const QString& text) {
        // The key handler is given only the key, so the cursor has to be on the cell beforehand.
        goTo(row, column);
        fees().setCellText(row, column, text);
        // 13 is the code of Enter. The handler is called directly and no cell editor is involved.
        int key = 13;
        window->geDoctors_KeyPressed(key);
    }
    // With the default fee the split adds up: 500 from PhilHealth and 500 from the patient make
    // 1000.
    void fillRow(int row, const QString& code, const QString& actual = "1000") {
        fees().setCellText(row, kDocCode, code);
        fees().setCellText(row, kDocActual, actual);
        fees().setCellText(row, kDocPhilHealth, "500");
        fees().setCellText(row, kDocPatient, "500");
    }
    // True when the save went through, judged by the window having closed; pending events are
    // handled before looking.
    bool save() {
        testsupport::showActive(*window);
        window->cmdAction[frmDataEntry::kSave]->click();
        QCoreApplication::processEvents();
        return !window->isVisible();
    }
    QStringList stored() {
        return rows(
            "SELECT DocCount, DoctorType, DocCode FROM MEDICARE.tbMedDoctors WHERE IdNum = ? "
            "ORDER BY DocCount",
            {kAdmission});
    }
};

TEST_F(DataEntryFees, RowsAreLabelledByCategoryAndSavedWithTheCategoryOfTheirPlace) {
    // The heading and 60 doctor rows.
    EXPECT_EQ(fees().RowCount(), 61);
    EXPECT_EQ(fees().CellText(1, kDocLabel), "Physician 1");
    EXPECT_EQ(fees().CellText(12, kDocLabel), "Surgeon 3");
    EXPECT_EQ(fees().CellText(50, kDocLabel), "Obstetrician 10");
    EXPECT_EQ(fees().CellText(51, kDocLabel), "");
    fillRow(12, "D100");
    // Row 51 has no label, but its place still gives it a category: it is saved as P.
    fillRow(51, "D200");
    fillRow(52, "D100");
    fillRow(60, "D200");
    fillRow(3, "");  // no code: not saved
    fees().setCellText(12, kDocDateSigned, "03/04/2026");
    ASSERT_TRUE(save());
    // The stored number is the grid row itself. Unlike the diagnoses, the gaps stay, which is how
    // each line finds its row again.
    EXPECT_EQ(stored(), (QStringList{"12|S|D100", "51|P|D200", "52|S|D100", "60|O|D200"}));

    // Each line comes back to its row, whatever order the lines are read in.
    conn->Execute("UPDATE MEDICARE.tbMedDoctors SET DatePerformed = ? WHERE DocCount = 51",
                  {QDateTime(QDate(1900, 1, 1), QTime())});
    reopen();
    EXPECT_EQ(fees().CellText(12, kDocCode), "D100");
    EXPECT_EQ(fees().CellText(12, kDocActual), "1000");
    EXPECT_EQ(fees().CellText(12, kDocDateSigned), "03/04/2026");
    EXPECT_EQ(fees().CellText(51, kDocCode), "D200");
    EXPECT_EQ(fees().CellText(51, kDocDateSigned), "") << "01/01/1900 is no date";
    EXPECT_EQ(fees().CellText(60, kDocCode), "D200");
    EXPECT_EQ(fees().CellText(3, kDocCode), "");
}

TEST_F(DataEntryFees, EnterSplitsTheFeeAndAnEmptyCodeEmptiesTheRow) {
    fees().setCellText(2, kDocActual, "1000");
    fees().setCellText(2, kDocDiscount, "100");
    enter(2, kDocPhilHealth, "500");
    // 1000 less the discount of 100 less 500 from PhilHealth leaves 400.00.
    EXPECT_EQ(fees().CellText(2, kDocPatient), "400.00");
    // The patient column works back to the actual fee.
    fees().setCellText(2, kDocDiscount, " 50");
    // An empty patient share counts as 0 and the blank before the 50 does no harm: 0 + 500 + 50
    // gives 550.00.
    enter(2, kDocPatient, "");
    EXPECT_EQ(fees().CellText(2, kDocActual), "550.00");

    fillRow(4, "D100");
    // Enter on the emptied code clears the fees of the row as well, not just the name.
    enter(4, kDocCode, "");
    for (int c = kDocCode; c < kDocColumns; ++c) EXPECT_EQ(fees().CellText(4, c), "") << c;
    ASSERT_TRUE(save());
    // Row 2 still holds amounts, but without a code it is not saved; row 4 was emptied.
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(DataEntryFees, AnUnknownCodeOpensThePickListWithTheTypedText) {
    // A code the doctor file knows is filled in straight away, and the list stays closed.
    enter(1, kDocCode, "D100");
    EXPECT_EQ(fees().CellText(1, kDocName), "REYES, ANA");
    EXPECT_TRUE(list->openedWith.isEmpty());

    list->choice = "D200";
    // SAN is no code, so the list opens. It answers only with a code, and the name shown for D200
    // is the one in the doctor file.
    enter(6, kDocCode, "SAN");
    EXPECT_EQ(list->openedWith, QStringList{"SAN"});
    EXPECT_EQ(fees().CellText(6, kDocCode), "D200");
    EXPECT_EQ(fees().CellText(6, kDocName), "SANTOS, BEN");

    // Nothing chosen: the row stays as it was.
    list->choice = "";
    // The fake answers with an empty choice, so no name may appear beside the unknown code.
    enter(7, kDocCode, "XYZ");
    EXPECT_EQ(fees().CellText(7, kDocName), "");
}

}  // namespace
