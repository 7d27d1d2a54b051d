// The supporting-documents window over the sample hospital: its modes and captions, the
// buttons the switches and the admission date show, the type box and the documents grid.

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/globals.h"
#include "eclaims/documents/gui/frmSupportingDocuments.h"
#include "eclaims/documents/gui/install.h"
#include "eclaims/hospital_fixture.h"
#include "eclaims/hospitaldb/patientfiles.h"
#include "eclaims/hospitaldb/patients.h"
#include "platform/os/os.h"
#include "support/gui/window.h"

namespace {

using eclaims::frmSupportingDocuments;
using W = frmSupportingDocuments;

// Checks the supporting-documents window from loading to closing: its captions, the buttons it
// shows or enables, the type box, and removing or viewing a document. SetUp picks an admission
// with at least one unsubmitted document, and load() copies an input into the window's fields
// before calling Load(). Most checks then set a control, run its handler and read the buttons or
// the grid. Switches, start dates and inserted rows have to be in place before load(). The last
// test goes through the module's opener instead of load().
struct SupportingDocumentsWindow : testsupport::HospitalFixture {
    QString idNum;
    void SetUp() override {
        testsupport::HospitalFixture::SetUp();
        // The sum counts the unsubmitted documents of each admission, with NULL as unsubmitted. At
        // least one is needed, or no row could enable the remove button.
        idNum = scalar(
            "SELECT d.IdNum FROM MEDICARE.tbMedSupportingDocuments d JOIN PATIENT_DATA.tbpatient p "
            "ON p.IdNum = d.IdNum GROUP BY d.IdNum HAVING SUM(CASE WHEN COALESCE(d.IsSubmitted, 0) "
            "= 0 THEN 1 ELSE 0 END) > 0 ORDER BY d.IdNum LIMIT 1");
        ASSERT_NE(idNum, "<none>");
    }
    void TearDown() override {
        W::release();
        testsupport::HospitalFixture::TearDown();
    }
    // Copies the input field by field, as a caller would pass it; HospNum is the fourth value in
    // the braces, after the problem's code and description.
    W& load(const eclaims::SupportingDocumentsInput& in) {
        W& w = W::instance();
        w.idNum = in.idNum;
        w.HospNum = in.HospNum;
        w.PPCode = in.PPCode;
        w.PPDescription = in.PPDescription;
        w.FromOtherProvider = in.FromOtherProvider;
        w.ViewOnly = in.ViewOnly;
        w.Load();
        return w;
    }
    W& load() { return load({idNum, {}, {}, {}, false, false}); }
    // Documents and required documents share one table, told apart by IsRequired; a window lists
    // one kind, depending on its mode.
    int documents(bool required) {
        return count("MEDICARE.tbMedSupportingDocuments", "IdNum = ? AND IsRequired = ?",
                     {idNum, required ? 1 : 0});
    }
};

TEST_F(SupportingDocumentsWindow, ListsTheAdmissionsDocumentsAndEndsWithAnEmptyRow) {
    W& w = load();
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
    const int n = documents(false);
    ASSERT_GT(n, 0);
    // One row more for the titles and one for the empty row at the end: three documents make five
    // rows.
    EXPECT_EQ(w.grdSupportDocList->Rows(), n + 2);
    EXPECT_EQ(w.grdSupportDocList->TextMatrix(0, 2), "Document Url");
    EXPECT_EQ(w.grdSupportDocList->TextMatrix(1, 0), "1");
    EXPECT_EQ(w.grdSupportDocList->TextMatrix(1, 2),
              scalar("SELECT DocumentUrl FROM MEDICARE.tbMedSupportingDocuments WHERE IdNum = ? "
                     "AND IsRequired = 0 ORDER BY rowid LIMIT 1",
                     {idNum}));
    // These columns are hidden by zero width but still hold values that the code reads from the
    // grid, such as those for the name of the local copy.
    for (int c : {4, 5, 6, 7}) EXPECT_EQ(w.grdSupportDocList->colWidth(c), 0);
    EXPECT_EQ(w.windowTitle(), "Supporting Documents");
    EXPECT_EQ(w.fraList->title(), "LIST OF SUPPORTING DOCUMENTS");
    // The placeholder is chosen: nothing can be uploaded yet.
    EXPECT_EQ(w.cmbDocumentType->currentText(), "- SELECT -");
    EXPECT_EQ(w.SelectedDocumentCode(), "NONE");
    EXPECT_FALSE(w.cmdAction[W::kBrowse]->isEnabled());
    EXPECT_FALSE(w.cmdAction[W::kImport]->isEnabled());
    EXPECT_FALSE(w.lblWarningMessage->isVisibleTo(&w));

    w.show();
    EXPECT_FALSE(testsupport::saveScreenshot(&w, "frmSupportingDocuments").isEmpty());
}

TEST_F(SupportingDocumentsWindow, GridClicksEnableRemoveForUnsubmittedRowsAndViewForAnyRow) {
    W& w = load();
    eclaims::FlexGrid* g = w.grdSupportDocList;
    // Starts below the titles and includes the empty last row, where neither button may be
    // enabled.
    for (int row = 1; row < g->Rows(); ++row) {
        SCOPED_TRACE(row);
        g->setRow(row);
        w.grdSupportDocList_Click();
        const QString submitted = g->TextMatrix(row, 3);
        // An unsubmitted row reads "NO". A submitted one can be viewed but no longer removed.
        EXPECT_EQ(w.cmdAction[W::kRemove]->isEnabled(), submitted == "NO");
        EXPECT_EQ(w.cmdAction[W::kView]->isEnabled(), !submitted.isEmpty());
    }
    EXPECT_EQ(g->TextMatrix(g->Rows() - 1, 3), "");  // the empty last row disables both
}

TEST_F(SupportingDocumentsWindow, FromAnotherProviderListsRequiredDocumentsAndLocksForRth) {
    // The last two values are FromOtherProvider and ViewOnly: the first chooses the required
    // documents and checks the RTH box, the second locks the type box.
    W& w = load({idNum, {}, {}, idNum, true, true});
    EXPECT_EQ(w.windowTitle(), "REQUIRED DOCUMENTS");
    EXPECT_EQ(w.fraList->title(), "LIST OF REQUIRED DOCUMENTS (FOR RTH)");
    EXPECT_TRUE(w.chkForRth->isChecked());
    EXPECT_FALSE(w.chkForRth->isEnabled());
    EXPECT_FALSE(w.cmbDocumentType->isEnabled());  // view only
    EXPECT_EQ(w.grdSupportDocList->Rows(), documents(true) + 2);
}

TEST_F(SupportingDocumentsWindow, PatientProblemMakesTheWindowTallerAndShowsTheProblem) {
    W& w = load({idNum, "PP1", "DENGUE", {}, false, false});
    EXPECT_TRUE(w.lblWarningMessage->isVisibleTo(&w));
    EXPECT_EQ(w.lblWarningMessage->text(), "Patient's Problem : [PP1] DENGUE");
}

TEST_F(SupportingDocumentsWindow, CF4UploadShowsOnlyForAdmissionsStrictlyAfterTheStartDate) {
    turnOn(eclaims::Cf4Switch);
    // Admitted at midnight: the start date's own midnight is not later.
    conn->Execute(
        "UPDATE PATIENT_DATA.tbpatient SET AdmDate = date(AdmDate) || ' 00:00:00' WHERE IdNum = ?",
        {idNum});
    const QDate admitted = eclaims::modLocalDBData::GetAdmissionDate(idNum).date();
    const struct {
        QDate from;
        // Equal midnights do not show the button; a start one day earlier does, and one day later
        // does not.
        bool shown;
    } cases[] = {{admitted, false}, {admitted.addDays(-1), true}, {admitted.addDays(1), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from.toString().toStdString());
        eclaims::gCf4RequiredFrom = c.from;
        W& w = load();
        EXPECT_EQ(w.cmdAction[W::kAutoCf4]->isVisibleTo(&w), c.shown);
        W::release();
    }
}

TEST_F(SupportingDocumentsWindow, ChoosingATypeTakesTheListEntryAtThatPositionWhateverItsId) {
    // Ids not 1 to n in the table's order: the entry chosen is the one whose code is used.
    conn->Execute("DELETE FROM MEDICARE.tbMedDocumentTypes");
    // The Ids differ from the positions on purpose: position 1 is CF4 with Id 5, while a lookup by
    // Id 1 would give SOA. Position 0 is the placeholder, so the table's entries start at 1.
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedDocumentTypes (Id, DocumentCode, Description) VALUES "
        "(5, 'CF4', 'CF4 DOCUMENT'), (1, 'SOA', 'STATEMENT OF ACCOUNT'), (2, 'CF5', 'CF5')");
    turnOn(eclaims::Cf4Switch);
    turnOn(eclaims::Cf5Switch);
    W& w = load();
    const struct {
        int position;
        const char* code;
        bool cf4, cf5;
    } cases[] = {{1, "CF4", true, false},
                 {2, "SOA", false, false},
                 {3, "CF5", false, true},
                 {0, "NONE", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        w.cmbDocumentType->setCurrentIndex(c.position);
        // The handler is called directly after the index is set, so the result does not depend on
        // which signals the box sends.
        w.cmbDocumentType_Click();
        EXPECT_EQ(w.SelectedDocumentCode(), c.code);
        EXPECT_EQ(w.cmdAction[W::kAutoCf4]->isEnabled(), c.cf4);
        EXPECT_EQ(w.cmdAction[W::kAutoCf5]->isEnabled(), c.cf5);
        EXPECT_EQ(w.cmdAction[W::kBrowse]->isEnabled(), c.position != 0);
    }
}

TEST_F(SupportingDocumentsWindow, TypedTypesAreMatchedInUpperCaseAndUnknownOnesReported) {
    W& w = load();
    // Typed in lower case to show that the text is turned into upper case before it is compared
    // with the descriptions.
    w.cmbDocumentType->setEditText(w.DocumentTypes()[2].Description.toLower());
    w.SelectDocumentTypeByText();
    EXPECT_EQ(w.SelectedDocumentCode(), w.DocumentTypes()[2].DocumentCode);
    EXPECT_FALSE(ui().anyShown());
    w.cmbDocumentType->setEditText("nothing like it");
    w.SelectDocumentTypeByText();
    ASSERT_TRUE(ui().anyShown());
    // The message repeats the typed text in upper case, the form in which it was looked up.
    EXPECT_EQ(ui().last().text, "**NOTHING LIKE IT** doesn't exists.");
    EXPECT_EQ(ui().last().title, "Document Type");
    // A failed lookup must not clear the choice: the type matched before stays selected.
    EXPECT_EQ(w.SelectedDocumentCode(), w.DocumentTypes()[2].DocumentCode);
}

TEST_F(SupportingDocumentsWindow, MatchedTypeModeEnablesBrowseAndLocksTheTypeBox) {
    turnOn(eclaims::MatchedDocumentTypeSwitch);
    W& w = load();
    EXPECT_TRUE(w.chkMatchedDocType->isVisibleTo(&w));
    // Chooses a real type first, so that the index 0 checked below proves that the mode resets the
    // box.
    w.cmbDocumentType->setCurrentIndex(1);
    w.cmbDocumentType_Click();
    w.chkMatchedDocType->setChecked(true);
    w.chkMatchedDocType_Click();
    EXPECT_TRUE(w.MatchedTypeMode());
    EXPECT_EQ(w.cmbDocumentType->currentIndex(), 0);
    // In this mode browsing is allowed although the box stands at the placeholder, which otherwise
    // disables it.
    EXPECT_TRUE(w.cmdAction[W::kBrowse]->isEnabled());
    EXPECT_FALSE(w.cmdAction[W::kImport]->isEnabled());
    EXPECT_FALSE(w.cmbDocumentType->isEnabled());
    w.chkMatchedDocType->setChecked(false);
    w.chkMatchedDocType_Click();
    // Leaving the mode does not bring the earlier type back; the box is still at the placeholder,
    // so browsing is off again.
    EXPECT_FALSE(w.cmdAction[W::kBrowse]->isEnabled());
    EXPECT_TRUE(w.cmbDocumentType->isEnabled());
}

TEST_F(SupportingDocumentsWindow, RemoveTakesTheUnsubmittedRowOffTheListAndViewOpensItsCopy) {
    turnOn(eclaims::DocumentDumpSwitch);
    // IsSubmitted is not given, and the grid shows such a row as "NO", which makes it removable.
    conn->Execute(
        "INSERT INTO MEDICARE.tbMedSupportingDocuments (IdNum, DocumentCode, DocumentUrl, "
        "IsRequired, RawFileName, FileType) VALUES (?, 'OPR', 'http://s/new', 0, 'R1', 'PDF')",
        {idNum});
    W& w = load();
    eclaims::FlexGrid* g = w.grdSupportDocList;
    // Stops at the empty last row if the URL is not found, so the check for "NO" then fails
    // instead of the loop running off the grid.
    int row = 1;
    while (row < g->Rows() - 1 && g->TextMatrix(row, 2) != "http://s/new") ++row;
    ASSERT_EQ(g->TextMatrix(row, 3), "NO");
    // Kept before the removal, because the grid row is gone by the time the database is checked.
    const QString url = g->TextMatrix(row, 2);
    // Builds the path with the function for local file names, from the raw name and type in the
    // hidden columns and the URL, and so expects the window to look for the copy there.
    const QString copy =
        eclaims::modLocalDBData::DumpFolder() + "/" +
        eclaims::LocalDocumentFileName(g->TextMatrix(row, 4), g->TextMatrix(row, 5), url);
    QDir().mkpath(eclaims::modLocalDBData::DumpFolder());
    testsupport::writeFile(copy, "copy");

    QStringList opened;
    // Takes the place of the desktop's opener, so that the test records the path and no program is
    // started.
    platform::os::setDesktopOpener([&](const QString& path) {
        opened << path;
        return true;
    });
    g->setRow(row);
    w.grdSupportDocList_Click();
    w.cmdAction[W::kView]->click();
    // Put back at once, since the function holds a reference to the local list and must not be
    // called after the test ends.
    platform::os::setDesktopOpener({});
    EXPECT_EQ(opened, QStringList{copy});

    // Removing has to take the row off the grid, delete it from the database and delete the local
    // copy.
    const int before = g->Rows();
    w.cmdAction[W::kRemove]->click();
    EXPECT_EQ(g->Rows(), before - 1);
    EXPECT_EQ(
        count("MEDICARE.tbMedSupportingDocuments", "IdNum = ? AND DocumentUrl = ?", {idNum, url}),
        0);
    EXPECT_FALSE(QFile::exists(copy));
    // After the removal no row counts as chosen, so both buttons wait for the next click on the
    // grid.
    EXPECT_FALSE(w.cmdAction[W::kRemove]->isEnabled());
    EXPECT_FALSE(w.cmdAction[W::kView]->isEnabled());
}

TEST_F(SupportingDocumentsWindow, TheModulesOpenerPassesTheNamedValues) {
    eclaims::InstallDocumentsWindows();
    QString seen;
    bool rth = false;
    // Has to be set up before Open(). It runs while the window is open, copies what the checks
    // need and closes the window, since the instance is gone afterwards.
    testsupport::whenOpened<W>(sandbox, [&](W& w) {
        seen = w.idNum;
        rth = w.chkForRth->isChecked();
        w.cmdAction_Click(W::kClose);
    });
    eclaims::SupportingDocumentsInput in;
    in.idNum = idNum;
    in.FromOtherProvider = true;
    eclaims::SupportingDocumentsWindow.Open(in);
    // Undoes the installation above, so that other tests do not find this module's windows
    // registered.
    eclaims::UninstallDocumentsWindows();
    EXPECT_EQ(seen, idNum);
    EXPECT_TRUE(rth);
    // Closing a window opened this way must also release the shared instance, without the help of
    // TearDown.
    EXPECT_FALSE(W::exists());
}

}  // namespace
