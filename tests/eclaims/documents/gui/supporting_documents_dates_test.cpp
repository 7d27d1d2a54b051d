// The supporting-documents window compares the admission's date and time with the CF4 and
// eSOA start dates, and "&Close", like every button, makes the Dump folder.

#include <QDir>
#include <QFileInfo>

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/globals.h"
#include "eclaims/documents/gui/frmSupportingDocuments.h"
#include "eclaims/hospital_fixture.h"
#include "eclaims/hospitaldb/patientfiles.h"
#include "support/gui/window.h"

namespace {

using eclaims::frmSupportingDocuments;
using W = frmSupportingDocuments;

// Checks when the CF4 and eSOA buttons appear for an admission, and that closing the window
// creates the Dump folder. Each test loads the shared window for the first patient in the sample
// database. The start dates are globals read by the window, so they are set before load(), and the
// window is released between cases.
struct SupportingDocumentsDates : testsupport::HospitalFixture {
    QString idNum;
    void SetUp() override {
        testsupport::HospitalFixture::SetUp();
        idNum = scalar("SELECT IdNum FROM PATIENT_DATA.tbpatient ORDER BY IdNum LIMIT 1");
        ASSERT_NE(idNum, "<none>");
    }
    void TearDown() override {
        W::release();
        // The global outlives the test, so an invalid date is put back to keep this start date
        // from reaching the next one.
        eclaims::gEsoaRequiredFrom = {};
        testsupport::HospitalFixture::TearDown();
    }
    W& load() {
        W& w = W::instance();
        w.idNum = idNum;
        w.Load();
        return w;
    }
};

TEST_F(SupportingDocumentsDates, AnAdmissionLaterOnTheStartDayItselfIsDue) {
    turnOn(eclaims::Cf4Switch);
    turnOn(eclaims::EsoaSwitch);
    // Due means later than midnight of the start day: on 1 March 00:00:01 is due and 00:00:00 is
    // not. Comparing dates alone would miss the 08:30 admission.
    const struct {
        const char* admitted;
        QDate from;
        bool due;
    } cases[] = {
        {"2026-03-01 08:30:00", QDate(2026, 3, 1), true},
        {"2026-03-01 00:00:01", QDate(2026, 3, 1), true},
        {"2026-03-01 00:00:00", QDate(2026, 3, 1), false},
        {"2026-03-01 23:59:59", QDate(2026, 3, 2), false},
        {"2026-03-02 00:00:00", QDate(2026, 3, 1), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.admitted);
        conn->Execute("UPDATE PATIENT_DATA.tbpatient SET AdmDate = ? WHERE IdNum = ?",
                      {QString(c.admitted), idNum});
        eclaims::gCf4RequiredFrom = c.from;
        eclaims::gEsoaRequiredFrom = c.from;
        W& w = load();
        EXPECT_EQ(w.cmdAction[W::kAutoCf4]->isVisibleTo(&w), c.due);
        EXPECT_EQ(w.cmdAction[W::kAutoEsoa]->isVisibleTo(&w), c.due);
        W::release();
    }
}

TEST_F(SupportingDocumentsDates, CloseMakesTheDumpFolderLikeEveryPress) {
    W& w = load();
    const QString dump = eclaims::modLocalDBData::DumpFolder();
    // Removes the folder after load(), so that only the press can have made it again.
    QDir(dump).removeRecursively();
    w.cmdAction_Click(W::kClose);
    EXPECT_TRUE(QFileInfo(dump).isDir());
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
}

}  // namespace
