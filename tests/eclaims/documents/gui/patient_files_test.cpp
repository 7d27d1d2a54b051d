// The patient-files picker over the sample hospital: the listed files and their legend, select
// mode handing a freshly written Dump file back, import mode uploading and recording, and the
// supporting-documents window's roads through it (Browse, Import).

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/documents/gui/frmPatientFiles.h"
#include "eclaims/documents/gui/frmSupportingDocuments.h"
#include "eclaims/documents/gui/install.h"
#include "eclaims/documents/upload_fixture.h"
#include "support/gui/window.h"

namespace {

using eclaims::frmPatientFiles;
using eclaims::frmSupportingDocuments;
using P = frmPatientFiles;
using W = frmSupportingDocuments;

// Runs the patient-files picker on six stored files of one admission, one of them filed under
// another hospital number, and follows a picked file to its end: a path handed back, a file opened
// on the desktop, or an upload with its record. Most tests either load the window directly and
// call its click handlers, or register a script under the window's name and let the opening call
// run it. The windows are shared instances, so they are released before the base teardown. Opened
// paths are collected in a list instead of reaching the desktop.
struct PatientFiles : testsupport::UploadFixture {
    QStringList opened;
    void SetUp() override {
        testsupport::UploadFixture::SetUp();
        // The admission's sample files are removed, so the grid rows are known exactly: row 1 is
        // the CBC file, row 2 "chest" and row 3 "ghost.pdf".
        conn->Execute("DELETE FROM Patient_Files.tbPatientDocs WHERE IDNum = ?", {idNum});
        const struct {
            const char *hosp, *type, *content, *name, *bytes;
        } files[] = {
            {"", "LAB", "CBC", "CBC_2026.01.05.pdf", "%PDF cbc"},
            {"", "RADIOLOGY", "CHEST PA", "chest", "%PDF chest"},
            {"", "PDF", "ANY", "plain.pdf", "%PDF"},
            {"", "XML", "ANY", "doc.xml", "<a/>"},
            {"", "PHIC Docs", "ANY", "own.PDF", "%PDF"},
            {"OTHER-HOSP", "LAB", "URINALYSIS", "ghost.pdf", "%PDF other patient"},
        };
        // An empty hospital number in the table stands for the patient's own; "ghost.pdf" keeps
        // "OTHER-HOSP" but shares the admission number. It is therefore listed with the others,
        // yet cannot be read for this patient.
        for (const auto& f : files)
            conn->Execute(
                "INSERT INTO Patient_Files.tbPatientDocs (HospNum, IDNum, DocType, LabExam, "
                "FileName, FileType, FileData, ConversionTime) VALUES (?, ?, ?, ?, ?, '.pdf', ?, "
                "'2026-01-05 10:00:00')",
                {*f.hosp ? QString(f.hosp) : hospNum, idNum, QString(f.type), QString(f.content),
                 QString(f.name), testsupport::pdfBytes(0, f.bytes)});
        // Records the path and reports success, so that a view counts as opened without starting a
        // program.
        platform::os::setDesktopOpener([this](const QString& p) {
            opened << p;
            return true;
        });
        eclaims::InstallDocumentsWindows();
    }
    void TearDown() override {
        eclaims::UninstallDocumentsWindows();
        platform::os::setDesktopOpener({});
        P::release();
        W::release();
        testsupport::UploadFixture::TearDown();
    }
    // The inputs are set before Load, which builds the grid and the buttons from them. Left-out
    // raw names mean that no file can match an imported one.
    P& load(bool import, qint16 forRth = 0, QStringList raw = {}) {
        P& p = P::instance();
        p.HospNum = hospNum;
        p.idNum = idNum;
        p.IsImport = import;
        p.DocumentCode = "LAB";
        p.ForRth = forRth;
        p.RawFileNames = raw;
        p.Load();
        return p;
    }
    // Clicks the grid row whose stored name is `name`.
    static void click(P& p, const QString& name) {
        // Row 0 holds the headings, so the search starts at 1. An empty name also accepts the last
        // row, the blank one that ends the grid.
        for (int r = 1; r < p.grdPatientDocs->Rows(); ++r)
            if (p.grdPatientDocs->TextMatrix(r, P::kFileName) == name ||
                (name.isEmpty() && r == p.grdPatientDocs->Rows() - 1)) {
                p.grdPatientDocs->setRow(r);
                p.grdPatientDocs_Click();
                return;
            }
        FAIL() << "no row " << name.toStdString();
    }
    static QStringList column(P& p, int col) {
        QStringList out;
        // Stops one short of the last row, so the blank row does not turn up as an extra empty
        // text.
        for (int r = 1; r < p.grdPatientDocs->Rows() - 1; ++r)
            out << p.grdPatientDocs->TextMatrix(r, col);
        return out;
    }
    static bool legend(P& p, int row, int index) {
        // Grid rows count the heading and table items do not: grid row 1 is item row 0. Icons are
        // compared by cache key, which is equal when both share the same image.
        QTableWidgetItem* cell = p.grdPatientDocs->item(row - 1, P::kLegend);
        return cell && cell->icon().cacheKey() == p.imgLegend[index].cacheKey();
    }
};

TEST_F(PatientFiles, SelectModeListsTheAdmissionsOwnKindsOfFilesWithoutLegend) {
    P& p = load(false);
    EXPECT_EQ(p.windowTitle(), "Patient Files (Admission# : " + idNum + ")");
    EXPECT_EQ(p.cmdAction[P::kSelect]->text(), "&Select");
    // The PDF, XML and PHIC Docs entries are left out, whatever their file names; the three that
    // remain are of the types LAB and RADIOLOGY.
    EXPECT_EQ(column(p, P::kFileName), (QStringList{"CBC_2026.01.05.pdf", "chest", "ghost.pdf"}));
    EXPECT_EQ(column(p, P::kIsImported), (QStringList{"N", "N", "N"}));
    EXPECT_EQ(p.grdPatientDocs->TextMatrix(0, P::kFileContent), "File Content");
    // Both columns have no width: they carry values for the code to read and are not shown to the
    // user.
    for (int c : {P::kFileName, P::kIsImported}) EXPECT_EQ(p.grdPatientDocs->colWidth(c), 0);
    for (int r = 1; r <= 3; ++r) EXPECT_FALSE(legend(p, r, 0) || legend(p, r, 1));

    // Nothing is picked after loading, so the button stays disabled until a row with a file is
    // clicked.
    EXPECT_FALSE(p.cmdAction[P::kSelect]->isEnabled());
    click(p, "chest");
    EXPECT_TRUE(p.cmdAction[P::kSelect]->isEnabled());
    EXPECT_TRUE(p.cmdAction[P::kView]->isEnabled());
    click(p, "");  // the trailing empty row
    EXPECT_FALSE(p.cmdAction[P::kSelect]->isEnabled());
    EXPECT_FALSE(p.cmdAction[P::kView]->isEnabled());
    p.show();
    EXPECT_FALSE(testsupport::saveScreenshot(&p, "frmPatientFiles").isEmpty());
}

TEST_F(PatientFiles, SelectHandsBackOnlyAFileTheExportHasJustWritten) {
    const struct {
        const char* row;
        const char* path;  // in the Dump folder; "" for none
        const char* name;
    } cases[] = {
        {"CBC_2026.01.05.pdf", "CBC_2026.01.05.pdf", "CBC_2026"},
        {"chest", "chest", "chest"},  // no point: the whole name
        // Another patient's file of that name: the stale copy in the folder is not taken.
        {"ghost.pdf", "", ""},
    };
    QDir().mkpath(eclaims::modLocalDBData::DumpFolder());
    // A file of the same name already lies in the folder. If the picker merely looked for the name
    // there, it would hand back these bytes.
    testsupport::writeFile(dump("ghost.pdf"), "stale copy of someone else");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // The script must be registered before the window is opened, because Open returns only
        // after the window has been closed from inside it.
        sandbox.modal().onRun("frmPatientFiles", [&](QWidget* w) {
            P& p = *static_cast<P*>(w);
            click(p, c.row);
            p.cmdAction_Click(P::kSelect);
        });
        const eclaims::PatientFilesResult r =
            eclaims::PatientFilesWindow.Open({hospNum, idNum, false, {}, 0, {}});
        // The path keeps the full stored name, while the returned name ends before its first
        // point: "CBC_2026.01.05.pdf" gives "CBC_2026".
        EXPECT_EQ(r.filePath, *c.path ? dump(c.path) : QString());
        EXPECT_EQ(r.fileName, c.name);
    }
    EXPECT_EQ(testsupport::readFile(dump("CBC_2026.01.05.pdf")),
              testsupport::pdfBytes(0, "%PDF cbc"));

    // View then Close returns nothing; View of the other patient's name opens nothing.
    sandbox.modal().onRun("frmPatientFiles", [&](QWidget* w) {
        P& p = *static_cast<P*>(w);
        click(p, "chest");
        p.cmdAction_Click(P::kView);
        click(p, "ghost.pdf");
        p.cmdAction_Click(P::kView);
        p.cmdAction_Click(P::kClose);
    });
    const eclaims::PatientFilesResult closed =
        eclaims::PatientFilesWindow.Open({hospNum, idNum, false, {}, 0, {}});
    EXPECT_EQ(closed.filePath, "");
    EXPECT_EQ(closed.fileName, "");
    // Viewing "chest" writes it to the Dump folder and opens it from there; "ghost.pdf" must not
    // be opened although its stale copy is still in that folder.
    EXPECT_EQ(opened, QStringList{dump("chest")});
    // The file the store does not give for this patient is named, at Select and at View.
    ASSERT_EQ(ui().shown().size(), 2);
    for (const auto& m : ui().shown()) EXPECT_TRUE(m.text.contains("ghost.pdf")) << m.text;
}

TEST_F(PatientFiles, ImportUploadsRecordsAndMarksTheFileEachTime) {
    // A name with several points counts as imported only when its raw name + ".PDF" is it.
    P& p = load(true, 1, {"CBC_2026", "Ghost", ""});
    EXPECT_EQ(p.cmdAction[P::kSelect]->text(), "&Import");
    // "CBC_2026" with ".PDF" is not "CBC_2026.01.05.pdf", so row 1 stays N. "Ghost" with ".PDF"
    // equals "ghost.pdf" when letter case is ignored, so row 3 is Y.
    EXPECT_EQ(column(p, P::kIsImported), (QStringList{"N", "N", "Y"}));
    EXPECT_TRUE(legend(p, 1, 0));
    EXPECT_TRUE(legend(p, 2, 0));
    EXPECT_TRUE(legend(p, 3, 1));

    click(p, "chest");
    p.cmdAction_Click(P::kSelect);
    // The same file is imported a second time on purpose: being marked as imported does not block
    // it.
    p.cmdAction_Click(P::kSelect);
    EXPECT_FALSE(ui().anyShown()) << ui().last().text;
    EXPECT_EQ(uploadedPaths(), (QStringList{dump("chest.enc"), dump("chest.enc")}));
    EXPECT_EQ(testsupport::texts(storage->argsOf("UploadEncryptedFile")).mid(4),
              (QStringList{"LAB", "", idNum, "PDF"}));
    // Each upload gets its own address and its own row, with files/1 and files/2 here. The final 1
    // marks the document as required, as this window was loaded with ForRth 1.
    EXPECT_EQ(records(), (QStringList{"LAB|http://127.0.0.1:9/storage/files/1|chest|PDF|1",
                                      "LAB|http://127.0.0.1:9/storage/files/2|chest|PDF|1"}));
    // The row is marked at once in the open window, in the hidden column as well as by its icon,
    // without another load.
    EXPECT_EQ(p.grdPatientDocs->TextMatrix(2, P::kIsImported), "Y");
    EXPECT_TRUE(legend(p, 2, 1));
    p.show();
    EXPECT_FALSE(testsupport::saveScreenshot(&p, "frmPatientFiles_import").isEmpty());
    EXPECT_EQ(seriesRows(), 0);  // this road has no series number and no log row
    EXPECT_EQ(logRows(), 0);
}

TEST_F(PatientFiles, ImportRecordsARequiredDocumentOnlyForATickedBox) {
    // -1 is a ticked box as True, which the picker takes for "not required".
    for (qint16 forRth : {0, 1, 2, -1}) {
        SCOPED_TRACE(forRth);
        // Earlier passes have left their record, and one record per pass is expected below.
        conn->Execute("DELETE FROM MEDICARE.tbMedSupportingDocuments WHERE IdNum = ?", {idNum});
        P& p = load(true, forRth, {"", ""});
        click(p, "chest");
        p.cmdAction_Click(P::kSelect);
        ASSERT_EQ(records().size(), 1);
        // The fifth field is the required mark. Of the four values 1 alone sets it; 0, 2 and -1
        // are all recorded as 0.
        EXPECT_EQ(records()[0].section('|', 4), forRth == 1 ? "1" : "0");
        P::release();
    }
    // These are the numbers the supporting-documents window passes on for its box, so a ticked box
    // reaches the picker as 1 and not as -1.
    EXPECT_EQ(eclaims::ForRthValue(Qt::Unchecked), 0);
    EXPECT_EQ(eclaims::ForRthValue(Qt::Checked), 1);
    EXPECT_EQ(eclaims::ForRthValue(Qt::PartiallyChecked), 2);
}

TEST_F(PatientFiles, ARefusedImportRecordsNothingAndLeavesTheRowUnmarked) {
    // The first answer is shown as a different text, the second word for word, and the empty one
    // without a message. In all three cases nothing may be recorded.
    const struct {
        const char* answer;
        int messages;
        const char* shown;
    } cases[] = {{"G01_1_4_00000", 1, "Cloud Access Denied"},
                 {"Service Unavailable", 1, "Service Unavailable"},
                 {"", 0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        ui().clear();
        uploadAnswer = [&](int) { return QString(c.answer); };
        P& p = load(true, 0, {"", ""});
        click(p, "chest");
        p.cmdAction_Click(P::kSelect);
        ASSERT_EQ(ui().shown().size(), c.messages);
        if (c.messages) {
            EXPECT_EQ(ui().last().text, c.shown);
            EXPECT_EQ(ui().last().icon, platform::ui::Icon::None);
        }
        EXPECT_TRUE(records().isEmpty());
        EXPECT_EQ(p.grdPatientDocs->TextMatrix(2, P::kIsImported), "N");
        // The waiting panel has to end on the failing road too, otherwise the window would keep
        // looking busy after the refusal.
        EXPECT_FALSE(p.fraWait->isWaiting());
        P::release();
    }
}

// ---- the supporting-documents window's roads through the picker -------------------------------

struct PickerRoads : PatientFiles {
    // Opens the supporting-documents window for the same admission and picks its second document
    // type. The code is kept in chosenCode, because the tests compare it with what the picker
    // receives and with the uploaded file's name.
    W& window() {
        W& w = W::instance();
        w.idNum = idNum;
        w.HospNum = hospNum;
        w.Load();
        const QString code = w.DocumentTypes().value(1).DocumentCode;
        w.cmbDocumentType->setCurrentIndex(1);
        w.cmbDocumentType_Click();
        chosenCode = code;
        return w;
    }
    QString chosenCode;
};

TEST_F(PickerRoads, ImportWithForRthTickedRecordsRequiredDocuments) {
    W& w = window();
    w.chkForRth->setChecked(true);
    w.chkForRth_Click();
    // Counts the list rows below the heading before the import, as the base for both the raw names
    // handed over and the growth of the list.
    const int listed = w.grdSupportDocList->Rows() - 1;
    eclaims::PatientFilesInput seen;
    sandbox.modal().onRun("frmPatientFiles", [&](QWidget* widget) {
        P& p = *static_cast<P*>(widget);
        // The inputs are copied while the picker is open and checked after it has closed.
        seen = {p.HospNum, p.idNum, p.IsImport, p.DocumentCode, p.ForRth, p.RawFileNames};
        click(p, "chest");
        p.cmdAction_Click(P::kSelect);
    });
    w.cmdAction_Click(W::kImport);
    EXPECT_TRUE(seen.IsImport);
    EXPECT_EQ(seen.ForRth, 1);
    EXPECT_EQ(seen.DocumentCode, chosenCode);
    // One name more than the listed rows is passed, and the last two are empty. With one listed
    // row that makes two names, both empty.
    EXPECT_EQ(seen.RawFileNames.size(), listed + 1);
    EXPECT_EQ(seen.RawFileNames.mid(listed - 1), (QStringList{"", ""}));
    ASSERT_EQ(records().size(), 1);
    EXPECT_TRUE(records()[0].endsWith("|chest|PDF|1")) << records()[0];
    // The list was reloaded: the required document is listed.
    EXPECT_EQ(w.grdSupportDocList->Rows() - 1, listed + 1);
}

TEST_F(PickerRoads, BrowseOffersThePatientFilesAndUploadsThePickedOneWithoutStoringItAgain) {
    turnOn(eclaims::PatientFilesBrowseSwitch);
    turnOn(eclaims::DocumentDumpSwitch);
    W& w = window();
    // Counted after the window has loaded and before the upload. With the dump switch on an upload
    // could add a row, but a file that came from the patient files must not be stored twice.
    const int stored = count("Patient_Files.tbPatientEClaimsDocs");
    sandbox.modal().onRun("frmPatientFiles", [&](QWidget* widget) {
        P& p = *static_cast<P*>(widget);
        EXPECT_FALSE(p.IsImport);
        click(p, "CBC_2026.01.05.pdf");
        p.cmdAction_Click(P::kSelect);
    });
    // The answer is queued before the click, since the question is asked and answered within it.
    ui().queueAnswer(platform::ui::Answer::Yes);
    w.cmdAction_Click(W::kBrowse);
    ASSERT_GE(ui().shown().size(), 1);
    EXPECT_EQ(ui().shown()[0].text, "Would you like to browse the Patient files?");
    EXPECT_EQ(ui().shown()[0].icon, platform::ui::Icon::Question);
    EXPECT_EQ(ui().shown().size(), 1) << ui().last().text;
    // The upload goes under a name built from the document code and series number 1, not under the
    // picked file's own name; the bytes checked next are still those of the CBC file.
    EXPECT_EQ(uploadedPaths(), QStringList{dump(base(chosenCode, 1) + ".PDF.enc")});
    EXPECT_EQ(testsupport::readFile(dump(base(chosenCode, 1) + ".PDF")),
              testsupport::pdfBytes(0, "%PDF cbc"));
    EXPECT_EQ(records().size(), 1);
    EXPECT_EQ(count("Patient_Files.tbPatientEClaimsDocs"), stored);

    // No: the open-file dialog, whose cancel uploads nothing.
    ui().clear();
    ui().queueAnswer(platform::ui::Answer::No);
    w.cmdAction_Click(W::kBrowse);
    EXPECT_EQ(ui().shown().size(), 1);
    // The one path is from the first round. No file choice was queued for the dialog, so it counts
    // as cancelled.
    EXPECT_EQ(uploadedPaths().size(), 1);
}

}  // namespace
