// "XML for Claims" with the module's own document builder: the preview file of a sample batch
// and of a sample claim lands in the documents folder.

#include <QDir>
#include <QFileInfo>

#include "eclaims/claimdoc/claimdoc.h"
#include "platform/xml/xml.h"
#include "xmlwindow_fixture.h"

namespace {

using eclaims::frmXML;

struct XmlWindowBuilder : testsupport::XmlWindowFixture {
    void SetUp() override {
        XmlWindowFixture::SetUp();
        eclaims::InstallClaimDocumentBuilder();
    }
    void TearDown() override {
        eclaims::SetClaimDocumentBuilderFactory({});
        XmlWindowFixture::TearDown();
    }
    static QString documents() {
        return platform::os::specialFolder(platform::os::SpecialFolder::Documents);
    }
    // The preview file the writer names after the batch or the admission and today.
    static QString previewOf(const QString& name) {
        return QDir(documents())
            .filePath(name + testsupport::kXmlToday.toString("MMddyyyy") + ".xml");
    }
};

TEST_F(XmlWindowBuilder, ThePreviewOfASampleBatchAndOfASampleClaimIsWritten) {
    // The sample's batch with the most claims, on its day and member type.
    const QStringList busiest = rows(
        "SELECT substr(p.TransDate, 1, 10), p.MemberType, p.TransmittalNum, COUNT(*) "
        "FROM MEDICARE.tbMedPatient p "
        "JOIN MEDICARE.tbMedActual a ON a.IdNum = p.IdNum "
        "JOIN MEDICARE.tbMedPackage k ON k.packageID = a.PackageId "
        "WHERE COALESCE(p.TransmittalNum, '') <> '' AND k.CaseType <> '0' "
        "GROUP BY 1, 2, 3 ORDER BY 4 DESC, 3 LIMIT 1");
    ASSERT_EQ(busiest.size(), 1);
    const QStringList parts = busiest[0].split('|');
    const QDate day = QDate::fromString(parts[0], "yyyy-MM-dd");
    const QString batch = parts[2];

    frmXML& w = load(qint16(parts[1].toInt() - 1), day.toString("MM/dd/yyyy"));
    clickRow(*w.grdBatch, rowOf(*w.grdBatch, 1, batch));
    ASSERT_EQ(w.selectedTransmittal(), batch);
    const int claims = w.grdPatient->Rows() - 1;
    ASSERT_GE(claims, 2);

    w.cmdGenerateXML->click();
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
    ASSERT_TRUE(QFileInfo::exists(previewOf(batch))) << previewOf(batch);
    const auto batchDoc = platform::xml::Document::load(previewOf(batch));
    EXPECT_EQ(batchDoc.root().name(), "eCLAIMS");
    EXPECT_EQ(batchDoc.root().attribute("pUserPassword"), "");  // a preview never holds it
    // One claim for each claim the window listed.
    QSet<QString> listed, written;
    for (int r = 1; r < w.grdPatient->Rows(); ++r)
        listed.insert("CLM-" + w.grdPatient->TextMatrix(r, 0));
    for (const auto& c : batchDoc.root().select("eTRANSMITTAL/CLAIM"))
        written.insert(c.attribute("pClaimNumber"));
    EXPECT_EQ(written, listed);

    clickRow(*w.grdPatient, 2);
    const QString idNum = w.selectedAdmission();
    w.cmdPerClaim->click();
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
    ASSERT_TRUE(QFileInfo::exists(previewOf(idNum))) << previewOf(idNum);
    const auto claimDoc = platform::xml::Document::load(previewOf(idNum));
    const auto inClaim = claimDoc.root().select("eTRANSMITTAL/CLAIM");
    ASSERT_EQ(inClaim.size(), 1u);
    EXPECT_EQ(inClaim[0].attribute("pClaimNumber"), "CLM-" + idNum);
    EXPECT_TRUE(w.isEnabled());
    EXPECT_TRUE(w.cmdGenerateXML->isEnabled());
}

}  // namespace
