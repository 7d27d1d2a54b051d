#pragma once
// The XML-for-claims window's test world: a fresh sample hospital with the host's member types
// handed over, claims of the tests' own on a day the sample never uses (their batches, charges
// rows and packages, and their patients), and a stand-in claim document builder that records
// each generation with the window's state while it runs.

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "eclaims/claimdoc/gui/frmXML.h"
#include "eclaims/claimdoc/gui/install.h"
#include "eclaims/common/globals.h"
#include "eclaims/hospital_fixture.h"
#include "eclaims/webservice/claim_document_builder.h"
#include "eclaims/widgets/window_common.h"
#include "platform/os/os.h"
#include "platform/ui/ui.h"
#include "support/gui/host_hospital.h"
#include "support/gui/window.h"

namespace testsupport {

// The tests' own day, and the day the clock says it is.
inline const QDate kXmlDay(2030, 1, 15);
inline const QDate kXmlToday(2030, 2, 1);

// One generation as the stand-in builder saw it.
struct XmlGeneration {
    QString member;  // "claim" or "batch"
    QString argument;
    qint16 memberType = 0;
    bool preview = false;
    // The window while it ran: the own enabled state of its buttons (leaving aside that the
    // whole window is disabled meanwhile), and whether the wait frame covered it.
    bool generateEnabled = true, closeEnabled = true, perClaimEnabled = false,
         displayEnabled = false, windowEnabled = true, waiting = false;
};

struct XmlBuilderLog {
    int built = 0;
    QList<XmlGeneration> generations;
    // Generations report a failure (a message, then the empty text), as the writer does.
    bool fail = false;
};

class XmlStandInBuilder : public eclaims::IClaimDocumentBuilder {
  public:
    explicit XmlStandInBuilder(XmlBuilderLog& log) : log_(log) { ++log_.built; }
    void setIsXmlForPreview(bool preview) override { preview_ = preview; }
    QString GenerateEClaimsXmlByClaim(const QString& idNum) override {
        return generate("claim", idNum, 0);
    }
    QString GenerateEClaimsXmlByTransmittal(const QString& number, qint16 memberType) override {
        return generate("batch", number, memberType);
    }

  private:
    QString generate(const QString& member, const QString& argument, qint16 memberType) {
        XmlGeneration g{member, argument, memberType, preview_};
        if (eclaims::frmXML::exists()) {
            eclaims::frmXML& w = eclaims::frmXML::instance();
            g.generateEnabled = w.cmdGenerateXML->isEnabledTo(&w);
            g.closeEnabled = w.cmdClose->isEnabledTo(&w);
            g.perClaimEnabled = w.cmdPerClaim->isEnabledTo(&w);
            g.displayEnabled = w.cmdDisplay->isEnabledTo(&w);
            g.windowEnabled = w.isEnabled();
            g.waiting = w.fraWait->isWaiting() && w.fraWait->isVisibleTo(&w);
        }
        log_.generations.append(g);
        if (log_.fail) {
            platform::ui::critical("Incomplete Data!");
            return QString();
        }
        return "<eCLAIMS/>";
    }
    XmlBuilderLog& log_;
    bool preview_ = false;
};

struct XmlWindowFixture : HospitalFixtureOver<HostHospital> {
    XmlBuilderLog builds;

    void SetUp() override {
        HospitalFixtureOver::SetUp();
        platform::os::setClock(QDateTime(kXmlToday, QTime(9, 30)));
        eclaims::gMedicareType = hospital.memberTypes;
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedPackage (packageID, CaseType) VALUES "
            "('XPKG-1', '1'), ('XPKG-2', '2'), ('XPKG-0', '0')");
    }
    void TearDown() override {
        eclaims::UninstallClaimDocumentWindows();  // a test that installed them
        eclaims::frmXML::release();
        HospitalFixtureOver::TearDown();
    }

    std::unique_ptr<eclaims::ScopedClaimDocumentBuilder> useStandInBuilder() {
        return std::make_unique<eclaims::ScopedClaimDocumentBuilder>(
            [this] { return std::make_unique<XmlStandInBuilder>(builds); });
    }

    // A patient of the tests' own.
    void patient(const QString& hospNum, const QString& last, const QString& first,
                 const QVariant& middle) {
        conn->Execute(
            "INSERT INTO PATIENT_DATA.tbmaster (HospNum, LastName, FirstName, MiddleName) "
            "VALUES (?, ?, ?, ?)",
            {hospNum, last, first, middle});
    }
    // A claim of the member-type code, its transmittal and the stored time it went out, and
    // the package of its charges row (none: no charges row at all).
    void claim(const QString& idNum, const QString& hospNum, const QString& memberType,
               const QVariant& transmittal, const QVariant& transDate,
               const QVariant& package = QString("XPKG-1"), bool charges = true) {
        conn->Execute(
            "INSERT INTO MEDICARE.tbMedPatient (IdNum, HospNum, MemberType, TransmittalNum, "
            "TransDate) VALUES (?, ?, ?, ?, ?)",
            {idNum, hospNum, memberType, transmittal, transDate});
        if (charges)
            conn->Execute(
                "INSERT INTO MEDICARE.tbMedActual (IdNum, HospNum, PackageId) VALUES (?, ?, ?)",
                {idNum, hospNum, package});
    }
    static QString at(const QDate& d, const char* time) {
        return d.toString("yyyy-MM-dd") + " " + time;
    }

    // The data rows of a grid, columns joined by "|", as a set: no order is asked for.
    static QSet<QString> rowSet(const eclaims::FlexGrid& grid) {
        QSet<QString> out;
        for (int r = 1; r < grid.Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid.Cols(); ++c) cells << grid.TextMatrix(r, c);
            out.insert(cells.join("|"));
        }
        return out;
    }
    // The captions as the header draws them.
    static QStringList header(const eclaims::FlexGrid& grid) {
        QStringList out;
        for (int c = 0; c < grid.Cols(); ++c)
            out << grid.model()->headerData(c, Qt::Horizontal).toString();
        return out;
    }
    // An empty grid: the header without captions and one empty row.
    static void expectEmpty(const eclaims::FlexGrid& grid) {
        EXPECT_EQ(grid.Rows(), 2);
        EXPECT_EQ(header(grid), (QStringList{"", ""}));
        EXPECT_EQ(rowSet(grid), (QSet<QString>{"|"}));
    }

    // The window loaded as an opener leaves it, not shown.
    eclaims::frmXML& load(qint16 medicType, const QString& transDate, bool linkedMode = false) {
        eclaims::frmXML& w = eclaims::frmXML::instance();
        w.setMedicType(medicType);
        w.setTransDate(transDate);
        w.setLinkedMode(linkedMode);
        w.Load();
        return w;
    }
    // A row of a grid clicked: it becomes the current row, then the grid's click runs.
    static void clickRow(eclaims::FlexGrid& grid, int row) {
        grid.chooseRow(row);  // as a click on the row
    }
    // The grid row (1-based) whose column holds the text; 0 when none does.
    static int rowOf(const eclaims::FlexGrid& grid, int column, const QString& text) {
        for (int r = 1; r < grid.Rows(); ++r)
            if (grid.TextMatrix(r, column) == text) return r;
        return 0;
    }
};

}  // namespace testsupport
