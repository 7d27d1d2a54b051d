#pragma once
// "Migration Import": takes over the claims of another site's migration file. The user
// chooses the file and types the exporting site's pass phrase (the cipher key); the window
// decrypts the file, writes every embedded supporting document into an import folder of its
// own (IMPORT under the component's folder, one folder per file), keeps a plain copy of the
// document there without its password, hands the whole document to the hospital database's
// claim import, lists the imported claims of the file's claim series and opens the folder.
//
// Opened through MigrateWindow (claimdoc_windows.h); nothing goes in or comes back.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <memory>

#include "eclaims/widgets/modal_window.h"

namespace Ui {
class frmMigrate;
}

namespace eclaims {

class FlexGrid;

class frmMigrate : public ModalWindow, public SharedWindow<frmMigrate> {
    Q_OBJECT
  public:
    explicit frmMigrate(QWidget* parent = nullptr);
    ~frmMigrate() override;

    // The empty grid, then the list of the (empty) series. A failing list is shown over the
    // empty grid.
    void Form_Load() override;
    // Empties the file, series and key boxes, then asks for the file.
    void cmdBrowse_Click();
    // The import; any failure is shown as "Error: " and its description, and ends it.
    void cmdImport_Click();
    void cmdClose_Click();
    // Enter in the key box moves to Import.
    void txtCipherKey_KeyPress();

    void ClearImportInputs();
    // Clears the grid and lays out its captions and widths.
    void SetupImportGrid();
    // The imported claims of the series in the series box; the empty layout when it has none.
    // Fails with the database's error.
    void LoadImportedClaims();

    // File helpers of the import; each fails with a description.
    // The file's whole content, read as UTF-8.
    static QString ReadFile(const QString& path);
    // The file's name without folder and without its last extension.
    static QString GetBaseName(const QString& path);
    // The path itself when no file has it; otherwise "." and a counter (1, 2, ...) inserted
    // before the path's last "." (appended when it has none). Fails ("Overflow") past 32,766.
    static QString GetUniqueFileName(const QString& path);
    // Decodes the Base64 text and writes the bytes to the path, replacing a file there; text
    // that is not Base64 fails.
    static void SaveBase64ToFile(const QString& content, const QString& path);
    // The text without NUL characters, then without leading and trailing blanks.
    static QString StripNulls(const QString& text);
    // Writes the text as UTF-8, replacing a file there.
    static void WriteTextFile(const QString& path, const QString& text);
    // The plain copy's extension chosen from the envelope: ".pdf" when it names only the
    // "application/pdf" docMimeType, ".xml" otherwise.
    static QString CopyExtension(const QString& envelope);
    // A document file's extension by its MIME type, compared in small letters.
    static QString ExtensionOf(const QString& mimeType);
    // A name part with every character a file name cannot hold turned into "_".
    static QString FileNamePart(const QString& text);
    // A file name of the import folder made of such parts, fitted to the folder (no hidden
    // file, short enough in bytes) with room left for the counter of GetUniqueFileName.
    static QString ImportFileName(const QString& name);
    // The parser's reason, ended by ". " before the advice that follows it.
    static QString ParseReason(const QString& reason);

    // Opens the window modally and releases it after it has closed.
    static void Open();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtImportFile = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* txtCipherKey = nullptr;
    QPushButton* cmdImport = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtClaimSeriesLhio = nullptr;
    QPushButton* cmdClose = nullptr;
    QLabel* Label5 = nullptr;
    FlexGrid* grdImportList = nullptr;

  private:
    // True when the series has no imported claims yet, or the user asks to import the file
    // again after being told that it was imported before.
    bool ImportAgain(const QString& series);
    void Import();
    std::unique_ptr<Ui::frmMigrate> ui;
};

}  // namespace eclaims
