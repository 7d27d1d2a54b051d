// "XML for Claims" over the sample hospital's own batches, in both modes, with a picture of
// each in build/screenshots/.

#include <QHeaderView>

#include "xmlwindow_fixture.h"

namespace {

using eclaims::frmXML;

struct XmlWindowScreens : testsupport::XmlWindowFixture {
    // The sample's day and member-type code whose listed batches have the most claims.
    QDate day;
    int code = 0;
    void SetUp() override {
        XmlWindowFixture::SetUp();
        const QStringList busiest = rows(
            "SELECT substr(p.TransDate, 1, 10), p.MemberType, COUNT(*) "
            "FROM MEDICARE.tbMedPatient p "
            "JOIN MEDICARE.tbMedActual a ON a.IdNum = p.IdNum "
            "JOIN MEDICARE.tbMedPackage k ON k.packageID = a.PackageId "
            "WHERE COALESCE(p.TransmittalNum, '') <> '' AND k.CaseType <> '0' "
            "GROUP BY 1, 2 ORDER BY 3 DESC, 1, 2 LIMIT 1");
        ASSERT_EQ(busiest.size(), 1);
        const QStringList parts = busiest[0].split('|');
        day = QDate::fromString(parts[0], "yyyy-MM-dd");
        code = parts[1].toInt();
        ASSERT_TRUE(day.isValid());
        ASSERT_GE(code, 1);
    }
};

TEST_F(XmlWindowScreens, BothModesListTheSampleBatchesAndTheirClaims) {
    frmXML& host = load(qint16(code - 1), day.toString("MM/dd/yyyy"));
    EXPECT_GE(host.grdBatch->Rows(), 2);
    EXPECT_FALSE(host.grdBatch->TextMatrix(1, 1).isEmpty());
    EXPECT_FALSE(host.grdPatient->TextMatrix(1, 0).isEmpty());
    EXPECT_FALSE(host.grdPatient->TextMatrix(1, 1).isEmpty());
    clickRow(*host.grdPatient, 1);
    EXPECT_FALSE(testsupport::saveScreenshot(&host, "xml_for_claims_host").isEmpty());
    // Every caption whole, and the columns within the grids' width.
    for (eclaims::FlexGrid* grid : {host.grdBatch, host.grdPatient}) {
        for (int c = 0; c < grid->Cols(); ++c)
            EXPECT_GT(
                grid->columnWidth(c),
                grid->horizontalHeader()->fontMetrics().horizontalAdvance(grid->TextMatrix(0, c)));
        EXPECT_LE(grid->columnWidth(0) + grid->columnWidth(1), grid->viewport()->width());
    }
    EXPECT_EQ(host.width(), eclaims::Twips(7080));
    host.hide();
    frmXML::release();

    frmXML& menu = load(0, "", true);
    // At opening: filled for the empty date, so both grids show one empty row.
    EXPECT_FALSE(testsupport::saveScreenshot(&menu, "xml_for_claims_menu_opening").isEmpty());
    menu.dtpTransmittalDate->setDate(day);
    menu.cmbMemberType->setCurrentIndex(code - 1);
    menu.cmdDisplay->click();
    EXPECT_FALSE(menu.grdBatch->TextMatrix(1, 1).isEmpty());
    EXPECT_FALSE(menu.grdPatient->TextMatrix(1, 0).isEmpty());
    EXPECT_FALSE(testsupport::saveScreenshot(&menu, "xml_for_claims_menu").isEmpty());
    EXPECT_EQ(menu.width(), eclaims::Twips(7080));

    // The wait frame over the window while a generation runs.
    menu.ShowWait(true, false);
    EXPECT_FALSE(testsupport::saveScreenshot(&menu, "xml_for_claims_wait").isEmpty());
    const QRect frame = menu.fraWait->geometry();
    EXPECT_LE(std::abs(frame.center().x() - menu.rect().center().x()), 1);
    EXPECT_LE(std::abs(frame.center().y() - menu.rect().center().y()), 1);
    menu.ShowWait(false, true);
    EXPECT_FALSE(ui().anyShown());
}

}  // namespace
