// "XML for Claims": the batches of a day and member type, the claims of the chosen batch, and
// how the window opens in host mode and in menu mode.

#include <QMap>
#include <QTest>

#include "eclaims/claimdoc/claimdoc_windows.h"
#include "eclaims/shell/clsEClaims.h"
#include "xmlwindow_fixture.h"

namespace {

using eclaims::frmXML;
using testsupport::kXmlDay;
using testsupport::kXmlToday;

struct XmlWindowLists : testsupport::XmlWindowFixture {
    // Claims of member-type code 2 around the tests' day, each one ruled in or out of the
    // batch list by one condition.
    void addClaims() {
        patient("XH1", "DELA CRUZ", "JUAN", "SANTOS");
        patient("XH2", "REYES", "ANA", "BAUTISTA");
        patient("XH3", "SANTOS", "PEDRO", "LIM");
        const QDate before = kXmlDay.addDays(-1), after = kXmlDay.addDays(1);
        claim("XA1", "XH1", "2", "XT-01", at(kXmlDay, "00:00:00"));  // start of the day
        claim("XA2", "XH2", "2", "XT-01", at(kXmlDay, "12:00:00"));  // the same batch again
        claim("XA3", "XH3", "2", "XT-01", at(kXmlDay, "13:00:00"), "XPKG-0");   // case type 0
        claim("XA4", "XH1", "2", "XT-01", at(kXmlDay, "14:00:00"), {}, false);  // no charges
        claim("XB1", "XH2", "2", "XT-02", at(kXmlDay, "23:59:59"), "XPKG-2");   // end of the day
        claim("XB2", "XH3", "2", "XT-02", at(kXmlDay, "08:00:00"));   // the same, other case
        claim("XC1", "XH1", "2", "XT-03", "01/15/2030 02:30:00 PM");  // another stored layout
        claim("XD1", "XH1", "2", "XT-04", at(before, "23:59:59"));    // the day before
        claim("XD2", "XH1", "2", "XT-05", at(after, "00:00:00"));     // the day after
        claim("XE1", "XH1", "3", "XT-06", at(kXmlDay, "10:00:00"));   // another member type
        claim("XE2", "XH1", "1", "XT-10", at(kXmlDay, "10:00:00"));   // member-type code 1
        claim("XF1", "XH1", "2", "XT-07", at(kXmlDay, "10:00:00"), {}, false);    // no charges
        claim("XG1", "XH1", "2", "XT-08", at(kXmlDay, "10:00:00"), "XPKG-0");     // case type 0
        claim("XG2", "XH1", "2", "XT-09", at(kXmlDay, "10:00:00"), QString(""));  // no package
        claim("XG3", "XH1", "2", "XT-11", at(kXmlDay, "10:00:00"), "NO-SUCH");    // unknown one
        claim("XI1", "XH2", "2", QString(""), at(kXmlDay, "10:00:00"));           // empty number
        claim("XJ1", "XH3", "2", QVariant(), at(kXmlDay, "10:00:00"));            // NULL number
        claim("XI2", "XH3", "2", QString(""), QVariant());  // empty, never sent
    }
    const QSet<QString> kBatchesOfTheDay = {"|XT-01", "|XT-02", "|XT-03"};
    const QSet<QString> kClaimsOfXT01 = {"XA1|DELA CRUZ, JUAN S", "XA2|REYES, ANA B",
                                         "XA3|SANTOS, PEDRO L", "XA4|DELA CRUZ, JUAN S"};
    const QSet<QString> kClaimsWithoutNumber = {"XI1|REYES, ANA B", "XI2|SANTOS, PEDRO L"};
};

TEST_F(XmlWindowLists, TheBatchesOfTheDayAndMemberTypeComeOnceEachWithTheClaimsOfTheFirst) {
    addClaims();
    frmXML& w = load(1, kXmlDay.toString("MM/dd/yyyy"));  // member-type code 2
    EXPECT_EQ(rowSet(*w.grdBatch), kBatchesOfTheDay);
    EXPECT_EQ(header(*w.grdBatch), (QStringList{"", "Transmittal #"}));
    EXPECT_EQ(w.grdBatch->colWidth(0), 90);  // 100 twips, to the pixel
    EXPECT_EQ(header(*w.grdPatient), (QStringList{"Admission #", "Patient"}));
    EXPECT_GE(w.grdPatient->colWidth(0), 990);

    // The first row is chosen and its claims listed, also those that bring no batch of
    // their own.
    EXPECT_EQ(w.grdBatch->Row(), 1);
    EXPECT_EQ(w.selectedTransmittal(), w.grdBatch->TextMatrix(1, 1));
    const int xt01 = rowOf(*w.grdBatch, 1, "XT-01");
    ASSERT_GT(xt01, 0);
    clickRow(*w.grdBatch, xt01);
    EXPECT_EQ(w.selectedTransmittal(), "XT-01");
    EXPECT_EQ(rowSet(*w.grdPatient), kClaimsOfXT01);
    EXPECT_EQ(w.grdPatient->Row(), 0) << "no claim looks chosen before it is clicked";

    clickRow(*w.grdBatch, rowOf(*w.grdBatch, 1, "XT-02"));
    EXPECT_EQ(rowSet(*w.grdPatient), (QSet<QString>{"XB1|REYES, ANA B", "XB2|SANTOS, PEDRO L"}));
    EXPECT_FALSE(ui().anyShown());

    // Member-type code 1 on the same day.
    frmXML::release();
    frmXML& other = load(0, kXmlDay.toString("MM/dd/yyyy"));
    EXPECT_EQ(rowSet(*other.grdBatch), (QSet<QString>{"|XT-10"}));
    EXPECT_EQ(rowSet(*other.grdPatient), (QSet<QString>{"XE2|DELA CRUZ, JUAN S"}));
}

TEST_F(XmlWindowLists, ADayWithoutBatchesListsTheClaimsWithAnEmptyTransmittalNumber) {
    addClaims();
    for (const QString& day : {kXmlDay.addDays(2).toString("MM/dd/yyyy"), QString("")}) {
        frmXML& w = load(1, day);
        expectEmpty(*w.grdBatch);
        EXPECT_EQ(w.selectedTransmittal(), "") << day;
        EXPECT_EQ(rowSet(*w.grdPatient), kClaimsWithoutNumber) << day;
        EXPECT_EQ(header(*w.grdPatient), (QStringList{"Admission #", "Patient"})) << day;
        frmXML::release();
    }
    // The empty date is 1 January 1900: a batch of that day is listed as any other.
    claim("XK1", "XH1", "2", "XT-1900", "1900-01-01 10:00:00");
    EXPECT_EQ(rowSet(*load(1, "").grdBatch), (QSet<QString>{"|XT-1900"}));
    EXPECT_FALSE(ui().anyShown());
}

TEST_F(XmlWindowLists, AFailingStatementIsShownAndLeavesItsGridEmpty) {
    addClaims();
    // A stored date that is no date fails the batch list, never drops its row unseen; the
    // claims of the empty number are still listed.
    claim("XL1", "XH1", "2", "XT-12", "NOT A DATE");
    frmXML& w = load(1, kXmlDay.toString("MM/dd/yyyy"));
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().icon, platform::ui::Icon::Critical);
    EXPECT_TRUE(ui().last().text.contains("NOT A DATE")) << ui().last().text;
    expectEmpty(*w.grdBatch);
    EXPECT_EQ(rowSet(*w.grdPatient), kClaimsWithoutNumber);
    conn->Execute("DELETE FROM MEDICARE.tbMedPatient WHERE IdNum = 'XL1'");

    // A date the host gave that is no date.
    ui().clear();
    frmXML::release();
    load(1, "31/31/2030");
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().icon, platform::ui::Icon::Critical);

    // The claims statement failing after a good batch list.
    ui().clear();
    frmXML::release();
    conn->InjectFailure("PATIENT_DATA.tbmaster", "claims list down");
    frmXML& third = load(1, kXmlDay.toString("MM/dd/yyyy"));
    EXPECT_EQ(rowSet(*third.grdBatch), kBatchesOfTheDay);
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_TRUE(ui().last().text.contains("claims list down")) << ui().last().text;
    expectEmpty(*third.grdPatient);
}

TEST_F(XmlWindowLists, HostModeOpensThroughTheEntryClassOnTheHostsDayAndMemberType) {
    addClaims();
    eclaims::InstallClaimDocumentWindows();
    eclaims::clsEClaims module;
    bool ran = false;
    testsupport::whenOpened<frmXML>(sandbox, [&](frmXML& w) {
        ran = true;
        EXPECT_EQ(w.windowTitle(), "XML for Claims");
        EXPECT_FALSE(w.fraSelection->isVisible());
        EXPECT_EQ(w.height(), eclaims::Twips(5910));
        EXPECT_EQ(rowSet(*w.grdBatch), kBatchesOfTheDay);
        EXPECT_EQ(w.selectedTransmittal(), w.grdBatch->TextMatrix(1, 1));
        const QMap<QString, QSet<QString>> claimsOf = {
            {"XT-01", kClaimsOfXT01},
            {"XT-02", {"XB1|REYES, ANA B", "XB2|SANTOS, PEDRO L"}},
            {"XT-03", {"XC1|DELA CRUZ, JUAN S"}}};
        EXPECT_EQ(rowSet(*w.grdPatient), claimsOf.value(w.selectedTransmittal()));
        EXPECT_FALSE(w.fraWait->isVisible());
        w.cmdClose->click();
        EXPECT_FALSE(w.isVisible());
    });
    module.OpeneClaimsXMLGenerator("1", kXmlDay.toString("MM/dd/yyyy"));
    EXPECT_TRUE(ran);
    EXPECT_EQ(sandbox.modal().ran(), (QStringList{"frmXML"}));
    EXPECT_FALSE(frmXML::exists());  // released once closed
    EXPECT_FALSE(ui().anyShown());

    // A host that handed over no member types: the load fails to the host, nothing is shown.
    eclaims::gMedicareType.reset();
    EXPECT_THROW(module.OpeneClaimsXMLGenerator("1", kXmlDay.toString("MM/dd/yyyy")),
                 eclaims::AutomationError);
    EXPECT_EQ(sandbox.modal().ran(), (QStringList{"frmXML"}));
    EXPECT_FALSE(frmXML::exists());
}

TEST_F(XmlWindowLists, MenuModeShowsTheSelectionAndListsWhatIsChosenOnDisplay) {
    addClaims();
    frmXML& w = load(0, "", true);
    EXPECT_FALSE(w.fraSelection->isHidden());
    EXPECT_EQ(w.height(), eclaims::Twips(5910 + 1080));
    EXPECT_EQ(w.lblClaim[0]->text(), "Transmittal Date : ");
    EXPECT_EQ(w.lblClaim[1]->text(), "Member Type : ");
    QStringList types;
    for (int i = 0; i < w.cmbMemberType->count(); ++i) types << w.cmbMemberType->itemText(i);
    const auto all = hospital.memberTypes->AllTypes();
    QStringList hosts;
    for (int i = 1; i <= all->count(); ++i) hosts << all->item(i)->TypeName();
    EXPECT_EQ(types, hosts);
    EXPECT_GE(types.size(), 2);
    EXPECT_EQ(w.cmbMemberType->currentIndex(), 0);
    EXPECT_EQ(w.dtpTransmittalDate->date(), kXmlToday);
    // Filled before the date was set: the empty date.
    expectEmpty(*w.grdBatch);
    EXPECT_EQ(rowSet(*w.grdPatient), kClaimsWithoutNumber);

    // The second member type (code 2) on the tests' day.
    w.dtpTransmittalDate->setDate(kXmlDay);
    w.cmbMemberType->setCurrentIndex(1);
    w.cmdDisplay->click();
    EXPECT_EQ(rowSet(*w.grdBatch), kBatchesOfTheDay);
    EXPECT_EQ(w.selectedTransmittal(), w.grdBatch->TextMatrix(1, 1));
    // The first member type (code 1).
    w.cmbMemberType->setCurrentIndex(0);
    w.cmdDisplay->click();
    EXPECT_EQ(rowSet(*w.grdBatch), (QSet<QString>{"|XT-10"}));
    EXPECT_EQ(rowSet(*w.grdPatient), (QSet<QString>{"XE2|DELA CRUZ, JUAN S"}));
    EXPECT_FALSE(ui().anyShown());

    // Loading again does not add the member types twice.
    w.LoadMemberTypes();
    EXPECT_EQ(w.cmbMemberType->count(), hosts.size());
}

TEST_F(XmlWindowLists, AClickedRowChoosesTheBatchOrTheClaim) {
    addClaims();
    frmXML& w = load(1, kXmlDay.toString("MM/dd/yyyy"));
    testsupport::showActive(w);
    const int xt01 = rowOf(*w.grdBatch, 1, "XT-01");
    ASSERT_GT(xt01, 0);
    auto click = [](eclaims::FlexGrid& grid, int row, int col) {
        const QRect cell = grid.visualItemRect(grid.item(row - 1, col));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    };
    click(*w.grdBatch, xt01, 1);
    EXPECT_EQ(w.selectedTransmittal(), "XT-01");
    EXPECT_EQ(rowSet(*w.grdPatient), kClaimsOfXT01);
    EXPECT_EQ(w.selectedAdmission(), "");
    click(*w.grdPatient, 2, 1);
    EXPECT_EQ(w.selectedAdmission(), w.grdPatient->TextMatrix(2, 0));
    EXPECT_FALSE(w.selectedAdmission().isEmpty());
}

}  // namespace
