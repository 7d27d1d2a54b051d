// "XML for Claims": the batch list takes the chosen day's rows from the statement, so that a
// stored date that is no date fails only the list that would hold it; the claims list keeps a
// patient's name when a part of it is missing.

#include "xmlwindow_fixture.h"

namespace {

using eclaims::frmXML;
using testsupport::kXmlDay;

struct XmlWindowDayRows : testsupport::XmlWindowFixture {
    // Every message shown, for a failure's description.
    QString shownTexts() {
        QStringList out;
        for (const auto& m : ui().shown()) out << m.text;
        return out.join("\n");
    }
};

TEST_F(XmlWindowDayRows, AnUnreadableDateOnAnotherDayLeavesTheDaysListWhole) {
    patient("XH1", "DELA CRUZ", "JUAN", "SANTOS");
    claim("XA1", "XH1", "2", "XT-01", at(kXmlDay, "10:00:00"));
    claim("XC1", "XH1", "2", "XT-03", "01/15/2030 02:30:00 PM");  // another stored layout
    claim("XZ1", "XH1", "2", "XT-99", "2019-13-45 99:99");        // no date, in 2019's place

    frmXML& w = load(1, kXmlDay.toString("MM/dd/yyyy"));
    EXPECT_EQ(rowSet(*w.grdBatch), (QSet<QString>{"|XT-01", "|XT-03"}));
    EXPECT_FALSE(ui().anyShown()) << shownTexts();

    // On the day it would fall on, the same kind of text fails the list, naming itself.
    frmXML::release();
    claim("XZ2", "XH1", "2", "XT-98", at(kXmlDay, "99:99"));
    frmXML& failed = load(1, kXmlDay.toString("MM/dd/yyyy"));
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().icon, platform::ui::Icon::Critical);
    EXPECT_TRUE(ui().last().text.contains("2030-01-15 99:99")) << shownTexts();
    expectEmpty(*failed.grdBatch);
}

TEST_F(XmlWindowDayRows, APatientWithoutAMiddleNameKeepsTheRestOfTheName) {
    patient("XH1", "DELA CRUZ", "JUAN", QVariant());
    conn->Execute(
        "INSERT INTO PATIENT_DATA.tbmaster (HospNum, LastName, FirstName, MiddleName) "
        "VALUES ('XH2', 'REYES', NULL, 'BAUTISTA')");
    claim("XA1", "XH1", "2", "XT-01", at(kXmlDay, "10:00:00"));
    claim("XA2", "XH2", "2", "XT-01", at(kXmlDay, "11:00:00"));
    frmXML& w = load(1, kXmlDay.toString("MM/dd/yyyy"));
    EXPECT_EQ(rowSet(*w.grdPatient), (QSet<QString>{"XA1|DELA CRUZ, JUAN ", "XA2|REYES,  B"}));
    EXPECT_FALSE(ui().anyShown()) << shownTexts();
}

}  // namespace
