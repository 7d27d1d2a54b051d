// The claim signature form window over the sample hospital: the admission search, the chosen
// patient, and the upload of a form through the upload pipeline with a stand-in encryptor and
// storage, each uploaded patient listed on the right.

#include <QDate>

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/documents/gui/frmClaimSummaryUpload.h"
#include "eclaims/documents/upload_fixture.h"
#include "support/gui/window.h"

namespace {

using eclaims::frmClaimSummaryUpload;
using W = frmClaimSummaryUpload;

// Drives the claim signature form window as a user would: search for an admission, click its row,
// set a file path and press upload. The helpers wrap these steps and read the two patient grids
// back, while the fixture's upload counters, records and messages show what reached the pipeline.
// The window is a single shared instance, so each test loads it first and it is released
// afterwards. A search must come before a row is chosen, and a chosen row before an upload can
// succeed.
struct ClaimSummaryUploadWindow : testsupport::UploadFixture {
    void TearDown() override {
        // The window is released while the fixture it works on is still set up; the next test then
        // starts with a fresh instance.
        W::release();
        UploadFixture::TearDown();
    }
    W& load() {
        W& w = W::instance();
        w.Load();
        return w;
    }
    void search(W& w, const QString& key, bool outPatient = false) {
        w.optPatientType[outPatient ? 1 : 0]->setChecked(true);
        w.txtSearchKey->setText(key);
        w.cmdFetch->click();
    }
    // Searches for the admission and clicks its row.
    void choose(W& w, const QString& admission) {
        // Searches among the patients of option 0, so an out-patient's number would find no row
        // here.
        search(w, admission);
        ASSERT_EQ(w.grdLeftPatientList->lookupRowCount(), 1) << admission;
        w.grdLeftPatientList->setRow(1);
        // Setting the row from code is not a click, so the handler is called directly to make the
        // row the chosen patient.
        w.grdLeftPatientList_Click();
    }
    QStringList leftColumn(W& w, int col) {
        QStringList out;
        // Row 0 holds the headings and the last row is empty, so both are left out. With one match
        // Rows() is 3 and only row 1 is read; with none it is 2 and the list stays empty.
        for (int r = 1; r < w.grdLeftPatientList->Rows() - 1; ++r)
            out << w.grdLeftPatientList->TextMatrix(r, col);
        return out;
    }
    QStringList uploadedList(W& w) {
        QStringList out;
        for (int r = 1; r < w.grdRightPatientList->Rows() - 1; ++r)
            out << w.grdRightPatientList->TextMatrix(r, W::kAdmissionColumn);
        return out;
    }
    QString pdf(const QString& name) {
        const QString path = scratch(name);
        testsupport::writeFile(path, testsupport::pdfBytes(0, "signed form"));
        return path;
    }
    // Puts the path straight into the box, which passes over the file picker.
    void upload(W& w, const QString& path) {
        w.txtInfo[W::kFilePath]->setText(path);
        w.cmdAction[W::kUpload]->click();
    }
};

TEST_F(ClaimSummaryUploadWindow, SearchesByAdmissionNumberOrLastNameAmongTheChosenPatientType) {
    W& w = load();
    EXPECT_EQ(w.windowTitle(), "Upload - Claim Summary Form");
    EXPECT_EQ(w.grdLeftPatientList->Rows(), 2);
    EXPECT_EQ(w.grdLeftPatientList->TextMatrix(0, 1), "Admission#");
    // The hospital number is kept in a column of zero width: hidden from the user, yet still
    // readable from the grid.
    EXPECT_EQ(w.grdLeftPatientList->colWidth(W::kHospNumColumn), 0);
    EXPECT_TRUE(w.optPatientType[0]->isChecked());

    // A number finds exactly that admission, only among its own kind of patients.
    search(w, idNum);
    EXPECT_EQ(leftColumn(w, W::kAdmissionColumn), QStringList{idNum});
    EXPECT_EQ(leftColumn(w, W::kHospNumColumn), QStringList{hospNum});
    const QStringList period = leftColumn(w, W::kConfinementColumn);
    EXPECT_TRUE(period[0].startsWith(
        QDate::fromString(admittedOn, "yyyyMMdd").toString("MM/dd/yyyy") + " - "))
        << period[0];
    // The same number under the other patient type must find nothing, which shows that the type
    // limits number searches too.
    search(w, idNum, true);
    EXPECT_EQ(w.grdLeftPatientList->lookupRowCount(), 0);
    const QString outPatient =
        scalar("SELECT IdNum FROM PATIENT_DATA.tbOutPatient ORDER BY IdNum LIMIT 1");
    search(w, outPatient, true);
    EXPECT_EQ(leftColumn(w, W::kAdmissionColumn), QStringList{outPatient});

    // A name finds the last names beginning with it, sorted by last name.
    const QString last = scalar(
        "SELECT m.LastName FROM PATIENT_DATA.tbpatient p JOIN "
        "PATIENT_DATA.tbmaster m ON m.HospNum = p.HospNum "
        "WHERE p.IdNum = ?",
        {idNum});
    search(w, last.left(3));
    const QStringList names = leftColumn(w, W::kNameColumn);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& n : names) EXPECT_TRUE(n.startsWith(last.left(3))) << n;
    QStringList lastNames;
    // Names read "LAST, FIRST MIDDLE", so the part before the first ", " is the last name the
    // order is checked on.
    for (const QString& n : names) lastNames << n.section(", ", 0, 0);
    QStringList sorted = lastNames;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(lastNames, sorted);

    // Enter in the key box moves on and does not search.
    testsupport::showActive(w);
    w.txtSearchKey->setFocus();
    w.txtSearchKey->setText("zz");
    // The grid still holds the matches of the name search; an unchanged row count after Enter
    // shows that "zz" was not searched for.
    const int listed = w.grdLeftPatientList->Rows();
    QTest::keyClick(w.txtSearchKey, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.grdLeftPatientList->Rows(), listed);
    EXPECT_NE(QApplication::focusWidget(), w.txtSearchKey);
}

TEST_F(ClaimSummaryUploadWindow, NamesCarryTheSuffixFoundOnTheLastOrTheFirstName) {
    conn->Execute(
        "UPDATE PATIENT_DATA.tbmaster SET LastName = 'REYES JR.', FirstName = 'PEDRO', "
        "MiddleName = 'CRUZ' WHERE HospNum = ?",
        {hospNum});
    W& w = load();
    // Both switches are on before the searches, as the names are put together when the grid is
    // filled.
    eclaims::gSuffixForPatient = true;
    eclaims::gPatientHasSuffix = true;
    search(w, idNum);
    // A suffix already on the last name stays where it is and is not added a second time.
    EXPECT_EQ(leftColumn(w, W::kNameColumn), QStringList{"REYES JR., PEDRO CRUZ"});
    conn->Execute(
        "UPDATE PATIENT_DATA.tbmaster SET LastName = 'REYES', FirstName = 'PEDRO III' "
        "WHERE HospNum = ?",
        {hospNum});
    search(w, idNum);
    // "III" moves from the end of the first name to behind the last name: "REYES" and "PEDRO III"
    // become "REYES III, PEDRO CRUZ".
    EXPECT_EQ(leftColumn(w, W::kNameColumn), QStringList{"REYES III, PEDRO CRUZ"});
}

TEST_F(ClaimSummaryUploadWindow, BrowseFillsThePathAndCancellingEmptiesIt) {
    W& w = load();
    ui().queueChoice("/scans/form.pdf");
    w.cmdAction[W::kBrowse]->click();
    EXPECT_EQ(w.txtInfo[W::kFilePath]->text(), "/scans/form.pdf");
    // Only one choice was queued and the first click used it, so this second click acts as a
    // cancelled picker.
    w.cmdAction[W::kBrowse]->click();
    EXPECT_EQ(w.txtInfo[W::kFilePath]->text(), "");
    // An empty path: the upload does nothing at all.
    choose(w, idNum);
    w.cmdAction[W::kUpload]->click();
    EXPECT_FALSE(ui().anyShown());
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(uploadsMade, 0);
    // No series row either: the empty path is noticed before the form is given a number.
    EXPECT_EQ(seriesRows(), 0);
}

TEST_F(ClaimSummaryUploadWindow, AFormIsNotUploadedWithoutAChosenPatient) {
    W& w = load();
    search(w, idNum);
    // One match gives three rows: headings, the match and the empty last row, which carries no
    // admission.
    w.grdLeftPatientList->setRow(2);  // the empty last row
    w.grdLeftPatientList_Click();
    upload(w, pdf("form.pdf"));
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().text, "Please select patient!");
    EXPECT_EQ(uploadsMade, 0);
    // Without a patient the admission number would be empty, so no series may have been started
    // under an empty IdNum.
    EXPECT_EQ(count("MEDICARE.tbMedSupportingDocumentSeries", "IdNum = ''"), 0);
    EXPECT_EQ(uploadedList(w), QStringList{});
}

TEST_F(ClaimSummaryUploadWindow, EachUploadedPatientIsListedAndTheSamePatientTwiceGetsTwoForms) {
    turnOn(eclaims::DocumentDumpSwitch);
    // Two further admissions with a hospital number, since the stored copies are filed by that
    // number.
    const QStringList others = rows(
        "SELECT p.IdNum FROM PATIENT_DATA.tbpatient p WHERE p.IdNum <> ? AND "
        "COALESCE(p.HospNum, '') <> '' ORDER BY p.IdNum LIMIT 2",
        {idNum});
    ASSERT_EQ(others.size(), 2);
    W& w = load();
    // The first admission returns at the end, after two others, so its second form must continue
    // its own numbering and not that of the run.
    const QStringList order = {idNum, others[0], others[1], idNum};
    for (const QString& admission : order) {
        choose(w, admission);
        upload(w, pdf("form " + admission + ".pdf"));
    }
    // Under DocumentDumpSwitch each form's copy is stored in the patient files.
    ASSERT_EQ(ui().shown().size(), 4);
    for (const auto& m : ui().shown()) EXPECT_EQ(m.text, "Import RawPDFData Successfully");
    EXPECT_EQ(uploadedList(w), order);
    EXPECT_EQ(w.grdRightPatientList->TextMatrix(1, W::kHospNumColumn), hospNum);
    // Every upload encrypted, under "SCF", never a required document.
    EXPECT_EQ(records(), (QStringList{
                             "SCF|http://127.0.0.1:9/storage/files/1|" + base("SCF", 1) + "|PDF|0",
                             "SCF|http://127.0.0.1:9/storage/files/4|" + base("SCF", 2) + "|PDF|0",
                         }));
    // The encrypted copy in the Dump folder is what goes to the storage, while the patient files
    // hold the form under its plain ".PDF" name.
    EXPECT_EQ(uploadedPaths().first(), dump(base("SCF", 1) + ".PDF.enc"));
    EXPECT_EQ(scalar("SELECT Description FROM MEDICARE.tbMedEClaimsUserLogs ORDER BY rowid"),
              "patIdNum: " + idNum + " DocumentCode SCF RawFileName " + base("SCF", 1) + " ");
    EXPECT_EQ(count("Patient_Files.tbPatientEClaimsDocs", "HospNum = ? AND FileName = ?",
                    {hospNum, base("SCF", 2) + ".PDF"}),
              1);
    EXPECT_FALSE(w.fraWait->isWaiting());
    w.show();
    EXPECT_FALSE(testsupport::saveScreenshot(&w, "frmClaimSummaryUpload").isEmpty());
}

TEST_F(ClaimSummaryUploadWindow, AnotherKindOfFileIsRefusedBeforeItIsNumberedOrCopied) {
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedElectronicClaims (IdNum, ClaimSeriesLhio) VALUES "
        "(?, 'RETURNED-1')",
        {idNum});
    W& w = load();
    choose(w, idNum);
    const QString scan = scratch("form.tif");
    testsupport::writeFile(scan, "II*\0 scanned");
    upload(w, scan);
    // The form goes up as a PDF, so it must be one the insurer can open.
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_TRUE(ui().last().text.startsWith("The file form.tif is not a readable PDF."))
        << ui().last().text;
    // The name is the one the form would have had as number 1, so a copy made too early would be
    // found here.
    EXPECT_FALSE(QFile::exists(dump(base("SCF", 1) + ".PDF")));
    EXPECT_EQ(seriesRows(), 0);
    EXPECT_TRUE(records().isEmpty());
}

TEST_F(ClaimSummaryUploadWindow, ARefusedUploadIsShownAloneAndListsNobody) {
    uploadAnswer = [](int) { return QString("THE STORAGE IS FULL"); };
    W& w = load();
    choose(w, idNum);
    upload(w, pdf("form.pdf"));
    ASSERT_EQ(ui().shown().size(), 1);
    EXPECT_EQ(ui().last().text, "THE STORAGE IS FULL");
    EXPECT_EQ(ui().last().icon, platform::ui::Icon::None);
    EXPECT_TRUE(records().isEmpty());
    EXPECT_EQ(logRows(), 0);
    // Unlike a file that is no PDF, this form was numbered before the storage refused it, so its
    // series row remains although no record or log entry does.
    EXPECT_EQ(seriesRows(), 1);  // the number is used up
    EXPECT_EQ(uploadedList(w), QStringList{});
    EXPECT_FALSE(QFile::exists(eclaims::StorageErrorFilePath()));
}

}  // namespace
