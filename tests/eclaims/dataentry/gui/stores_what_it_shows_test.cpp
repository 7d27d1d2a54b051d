// The data entry stores what it shows: every professional fee line in a row of its own, amounts
// refused rather than cut, a discharge date changed in the window stored with the claim, and a
// save that cannot store its claim row saying so before any batch number is drawn.

#include "eclaims/dataentry/charges.h"
#include "eclaims/dataentry/doctor_fees.h"
#include "eclaims/dataentry/gui/dataentry_fixture.h"
#include "eclaims/hospitaldb/transmissions.h"

namespace {

using eclaims::frmDataEntry;
using namespace eclaims::dataentry;
using testsupport::DataEntryFixture;

struct DataEntryStores : DataEntryFixture {
    std::unique_ptr<frmDataEntry> open(const QString& idNum) {
        auto w = std::make_unique<frmDataEntry>();
        w->setHospNum(
            scalar("SELECT HospNum FROM PATIENT_DATA.tbpatient WHERE IdNum = ?", {idNum}));
        w->setIdNum(idNum);
        w->Load();
        return w;
    }
    QStringList doctorLines(const QString& idNum) {
        return rows(
            "SELECT DoctorType, DocCode, ActualPf, MedicarePF, PatientPf, DocCount FROM "
            "MEDICARE.tbMedDoctors WHERE IdNum = ? ORDER BY DoctorType, DocCount",
            {idNum});
    }
};

TEST(DoctorLinePlacement, EachLineGetsARowOfItsOwnCategory) {
    // (category, DocCount) in, grid rows out.
    const struct {
        QList<std::pair<int, int>> lines;
        QList<int> rows;
    } cases[] = {
        {{{1, 1}, {2, 2}, {4, 4}}, {1, 2, 4}},     // saved from their own rows
        {{{1, 1}, {2, 1}, {4, 1}}, {1, 2, 4}},     // every line saved with row 1
        {{{1, 1}, {1, 1}, {1, 6}}, {1, 6, 11}},    // a taken row: the next of the category
        {{{2, 12}, {2, 0}, {2, 99}}, {12, 2, 7}},  // outside the grid: the first free row
        {{{7, 1}}, {0}},                           // no such category
    };
    for (const auto& c : cases) EXPECT_EQ(PlaceDoctorLines(c.lines), c.rows);
    QList<std::pair<int, int>> thirteen(13, {5, 5});
    const QList<int> placed = PlaceDoctorLines(thirteen);
    EXPECT_EQ(placed.count(0), 1);  // twelve rows per category
    EXPECT_EQ(placed.first(), 5);
    EXPECT_EQ(placed[11], 60);
}

TEST(AmountText, DigitsAndOnePointOnly) {
    for (const char* ok : {"", "800", "800.", "800.50", ".5", " 1 200 ", "-2340"})
        EXPECT_TRUE(IsAmountText(ok)) << ok;
    for (const char* bad : {"12a.b5x", "1,200", "1.2.3", "5-", "x", "-"})
        EXPECT_FALSE(IsAmountText(bad)) << bad;
}

TEST_F(DataEntryStores, TheThreeDoctorsOfAnAdmissionAreShownAndSavedBackWhole) {
    const QString idNum = "100060";
    const QStringList stored = doctorLines(idNum);
    ASSERT_EQ(stored.size(), 3) << stored.join("\n");
    // As an older entry left them: every line saved with row 1.
    conn->Execute("UPDATE MEDICARE.tbMedDoctors SET DocCount = 1 WHERE IdNum = ?", {idNum});
    auto w = open(idNum);
    const eclaims::CellEditSheet& g = *w->geDoctors;
    QStringList shown;
    for (int r = 1; r < g.RowCount(); ++r)
        if (!g.CellText(r, kDocCode).isEmpty())
            shown << g.CellText(r, kDocLabel) + "|" + g.CellText(r, kDocCode) + "|" +
                         g.CellText(r, kDocActual);
    ASSERT_EQ(shown.size(), 3) << shown.join("\n").toStdString();
    EXPECT_TRUE(shown[0].startsWith("Physician 1|"));
    EXPECT_TRUE(shown[1].startsWith("Surgeon 1|"));
    EXPECT_TRUE(shown[2].startsWith("Anesthesiologist 1|"));
    testsupport::showActive(*w);
    for (int i = 0; i < w->tabEntry->count(); ++i)
        if (w->tabEntry->widget(i)->isAncestorOf(w->geDoctors)) w->tabEntry->setCurrentIndex(i);
    QCoreApplication::processEvents();
    EXPECT_FALSE(testsupport::saveScreenshot(w.get(), "dataentry_fees_100060").isEmpty());

    ui().clear();
    ASSERT_TRUE(w->SaveAll()) << (ui().anyShown() ? ui().last().text : QString());
    EXPECT_FALSE(ui().anyShown());
    EXPECT_EQ(doctorLines(idNum), stored);  // each line back, from the row it is shown on
}

TEST_F(DataEntryStores, LettersInAnAmountBoxAreRefusedNamingTheBox) {
    const QString idNum = "100060";
    const QString before =
        scalar("SELECT DrugsOutside FROM MEDICARE.tbMedActual WHERE IdNum = ?", {idNum});
    const QString counter = eclaims::modLocalDBData::GetTransmittalCounter();
    auto w = open(idNum);
    w->txtPurchases[0]->setText("12a.b5x");
    EXPECT_FALSE(w->SaveAll());
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_TRUE(
        ui().last().text.contains("\"12a.b5x\" in Total cost of drugs, medicines and "
                                  "supplies bought outside is not an amount"))
        << ui().last().text;
    EXPECT_EQ(scalar("SELECT DrugsOutside FROM MEDICARE.tbMedActual WHERE IdNum = ?", {idNum}),
              before);
    EXPECT_EQ(eclaims::modLocalDBData::GetTransmittalCounter(), counter);

    // A doctor's amount cell too, by its row and column.
    w->txtPurchases[0]->setText("800");
    w->geDoctors->setCellText(1, kDocActual, "22,500");
    ui().clear();
    EXPECT_FALSE(w->SaveAll());
    ASSERT_TRUE(ui().anyShown());
    EXPECT_TRUE(ui().last().text.contains("\"22,500\" in Physician 1, Actual")) << ui().last().text;
}

TEST_F(DataEntryStores, AChangedDischargeDateIsStoredWithTheClaim) {
    const QString idNum = "100060";
    auto w = open(idNum);
    const QDate later = w->dtpDischarged->date().addDays(1);
    w->dtpDischarged->setDate(later);
    ASSERT_TRUE(w->SaveAll()) << (ui().anyShown() ? ui().last().text : QString());
    EXPECT_EQ(
        scalar("SELECT substr(DcrDate, 1, 10) FROM MEDICARE.tbMedPatient WHERE IdNum = ?", {idNum}),
        later.toString("yyyy-MM-dd"));
    // Shown again as saved.
    EXPECT_EQ(open(idNum)->dtpDischarged->date(), later);
}

// The host's claim-data object of a host that stores its record but makes no claim row.
struct RowlessMedicare : eclaims::IMedicare {
    std::shared_ptr<host::Medicare> inner;
    explicit RowlessMedicare(std::shared_ptr<host::Medicare> m) : inner(std::move(m)) {}
    QString hostObjectName() const override { return inner->hostObjectName(); }
    std::shared_ptr<eclaims::IMedicareMember> member() const override { return inner->member(); }
    QVariant Get(const QString& m) override { return inner->Get(m); }
    void Let(const QString& m, const QVariant& v) override { inner->Let(m, v); }
    QVariant Call(const QString& m, QVariantList& args) override {
        if (m == "SaveDataNew") return true;
        return inner->Call(m, args);
    }
};

TEST_F(DataEntryStores, ASaveWithoutAClaimRowSaysSoAndDrawsNoNumber) {
    conn->Execute("DELETE FROM MEDICARE.tbMedPatient WHERE IdNum = ?", {testsupport::kAdmission});
    eclaims::gMedicare = std::make_shared<RowlessMedicare>(hospital.medicare);
    const QString counter = eclaims::modLocalDBData::GetTransmittalCounter();
    window->Load();
    EXPECT_FALSE(window->SaveAll());
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_TRUE(ui().last().text.contains("has no claim row")) << ui().last().text;
    EXPECT_EQ(eclaims::modLocalDBData::GetTransmittalCounter(), counter);
    EXPECT_EQ(count("MEDICARE.tbMedDiagnosis", "IdNum = ?", {testsupport::kAdmission}), 0);
}

TEST_F(DataEntryStores, TheHostsFirstSaveMakesTheClaimRow) {
    conn->Execute("DELETE FROM MEDICARE.tbMedPatient WHERE IdNum = ?", {testsupport::kAdmission});
    const QString counter = eclaims::modLocalDBData::GetTransmittalCounter();
    window->Load();
    window->chkEmergency->setChecked(true);
    ASSERT_TRUE(window->SaveAll()) << (ui().anyShown() ? ui().last().text : QString());
    EXPECT_FALSE(ui().anyShown());
    EXPECT_EQ(rows("SELECT IsEmergency, TransmittalNum FROM MEDICARE.tbMedPatient WHERE IdNum = ?",
                   {testsupport::kAdmission}),
              QStringList{"Y|" + counter});
}

}  // namespace
