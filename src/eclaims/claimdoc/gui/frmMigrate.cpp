/*
 * Lets the user import an encrypted claims file and lists the claims already imported. Import
 * decrypts and parses the chosen file, asks before repeating a known series, saves the embedded
 * documents and a copy of the XML in a folder, and then hands the whole text to the database. The
 * series box links the two halves: Import fills it, and LoadImportedClaims passes its text as the
 * parameter of the list call. Failures thrown on the way are shown by the click handler or by
 * Form_Load. Open runs the window modally.
 */
#include "eclaims/claimdoc/gui/frmMigrate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QSaveFile>
#include <exception>

#include "components/progid.h"
#include "eclaims/documents/gui/frmImportEClaimsXML.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "eclaims/widgets/window_common.h"
#include "platform/os/os.h"
#include "platform/ui/ui.h"
#include "platform/xml/xml.h"
#include "ui_frmMigrate.h"

namespace eclaims {

namespace db = modLocalDBData;

namespace {

// Twips are 1440 to the inch, so at 96 dots per inch the window is 640 by 420 pixels.
constexpr int kWidthTwips = 9600;
constexpr int kHeightTwips = 6300;

// The empty list: a fixed column without caption, then the twelve kept values.
const QString kGridFormat =
    "|<ClaimSeriesLhio #|<ClaimNumber |<HospitalCode |<HospTransmittal #|<Member #"
    "|<Member Last Name |<Member First Name |Patient #|<Patient Last Name "
    "|<Patient First Name |<ICD CODE |<RVS CODE";
// At 96 dots per inch this is about 13 pixels, and the 1500 below is 100.
constexpr int kFixedColumnTwips = 200;
constexpr int kColumnTwips = 1500;

// Raised when an attribute is missing or a folder cannot be made. It leaves Import at once and is
// shown by cmdImport_Click.
class ImportError : public std::runtime_error {
  public:
    explicit ImportError(const QString& m) : std::runtime_error(m.toStdString()) {}
};

void ShowImportError(const QString& description) {
    platform::ui::message("Error: " + description, platform::ui::Icon::Critical,
                          platform::ui::Buttons::Ok, "Error");
}

// The attribute's value; a missing one fails the import.
QString Required(const platform::xml::Element& e, const QString& name) {
    // Only absence fails; an attribute that is present but empty is returned as "".
    if (!e.hasAttribute(name))
        throw ImportError(QString("The %1 element has no attribute %2.").arg(e.name(), name));
    return e.attribute(name);
}

// mkdir makes one level only, so the parent must exist already; Import therefore makes IMPORT
// before the folder inside it. A plain file of that name also ends in the error.
void MakeFolder(const QString& path) {
    if (!QFileInfo(path).isDir() && !QDir().mkdir(path))
        throw ImportError(QString("Path not found: %1").arg(path));
}

}  // namespace

frmMigrate::frmMigrate(QWidget* parent)
    : ModalWindow("frmMigrate", "Migration Import", kWidthTwips, kHeightTwips, parent),
      ui(std::make_unique<Ui::frmMigrate>()) {
    // The widgets exist only after setupUi, so the member pointers are taken from ui afterwards.
    ui->setupUi(this);
    resize(Twips(kWidthTwips), Twips(kHeightTwips));
    Label1 = ui->Label1;
    Label2 = ui->Label2;
    txtImportFile = ui->txtImportFile;
    cmdBrowse = ui->cmdBrowse;
    Label4 = ui->Label4;
    txtCipherKey = ui->txtCipherKey;
    cmdImport = ui->cmdImport;
    Label3 = ui->Label3;
    txtClaimSeriesLhio = ui->txtClaimSeriesLhio;
    cmdClose = ui->cmdClose;
    Label5 = ui->Label5;
    grdImportList = ui->grdImportList;
    // The series box shows a value it was given, in the colours of a box one cannot type in.
    txtClaimSeriesLhio->setFocusPolicy(Qt::NoFocus);
    txtClaimSeriesLhio->setBackgroundRole(QPalette::Window);
    QPalette grey = txtClaimSeriesLhio->palette();
    // Typed text is drawn on the Base colour, so Base is given the Window colour.
    grey.setColor(QPalette::Base, grey.color(QPalette::Window));
    txtClaimSeriesLhio->setPalette(grey);

    // The fixed column is narrower than a header section usually allows.
    grdImportList->horizontalHeader()->setMinimumSectionSize(1);

    connectGuarded(cmdBrowse, this, &frmMigrate::cmdBrowse_Click);
    connectGuarded(cmdImport, this, &frmMigrate::cmdImport_Click);
    connectGuarded(cmdClose, this, &frmMigrate::cmdClose_Click);
    // Enter in the key box only moves the focus to the Import button; it does not start the
    // import.
    connectGuarded(txtCipherKey, &QLineEdit::returnPressed, this,
                   &frmMigrate::txtCipherKey_KeyPress);
}

frmMigrate::~frmMigrate() = default;

void frmMigrate::Form_Load() {
    // The empty grid is set up first, so that its headings are there even if loading fails.
    SetupImportGrid();
    try {
        LoadImportedClaims();
    } catch (...) {
        ShowImportError(db::DescribeException(std::current_exception()));
    }
}

void frmMigrate::ClearImportInputs() {
    txtImportFile->clear();
    txtClaimSeriesLhio->clear();
    txtCipherKey->clear();
}

void frmMigrate::cmdBrowse_Click() {
    // Key and series belong to the file chosen before, so they are cleared together with its path.
    ClearImportInputs();
    txtImportFile->setText(frmImportEClaimsXML::BrowseFile());
}

void frmMigrate::txtCipherKey_KeyPress() {
    cmdImport->setFocus();
}

void frmMigrate::cmdClose_Click() {
    close();
}

void frmMigrate::SetupImportGrid() {
    grdImportList->Clear();
    // One row is the heading row alone. The format string then gives thirteen columns, the fixed
    // one and twelve values, and the width loop counts on that number.
    grdImportList->setRows(1);
    grdImportList->setFormatString(kGridFormat);
    grdImportList->setColWidth(0, kFixedColumnTwips);
    for (int c = 1; c < grdImportList->Cols(); ++c) grdImportList->setColWidth(c, kColumnTwips);
}

void frmMigrate::LoadImportedClaims() {
    platform::db::Recordset rs =
        db::Db().CallProcedure("medicare..LoadImportClaimsList", {txtClaimSeriesLhio->text()});
    // Without rows the standard headings come back, replacing those of an earlier result.
    if (rs.eof()) {
        SetupImportGrid();
        return;
    }
    // The rows and columns as the list gives them, behind the fixed column.
    grdImportList->Clear();
    grdImportList->setRows(1);
    // Field 0 goes to column 1 because column 0 is the fixed one; twelve fields make thirteen
    // columns.
    grdImportList->setCols(rs.fieldCount() + 1);
    grdImportList->setTextMatrix(0, 0, QString());
    for (int c = 0; c < rs.fieldCount(); ++c)
        grdImportList->setTextMatrix(0, c + 1, rs.fieldName(c));
    for (int row = 1; !rs.eof(); rs.moveNext(), ++row) {
        // Row 0 holds the headings, so data row 1 needs two rows, and the grid grows by one with
        // each record.
        grdImportList->setRows(row + 1);
        for (int c = 0; c < rs.fieldCount(); ++c) {
            const QVariant v = rs.value(c);
            grdImportList->setTextMatrix(row, c + 1, v.isNull() ? QString() : v.toString());
        }
    }
}

// Makes the parser's message end in exactly one full stop and a space, so the next sentence can
// follow: "Bad tag.." becomes "Bad tag. ". Blanks are trimmed first, as they would hide the stops.
QString frmMigrate::ParseReason(const QString& reason) {
    QString out = reason.trimmed();
    while (out.endsWith('.')) out.chop(1);
    return out + ". ";
}

bool frmMigrate::ImportAgain(const QString& series) {
    // A series with no rows in the list is new and needs no question. Otherwise only Yes lets the
    // import go on.
    if (db::Db().CallProcedure("medicare..LoadImportClaimsList", {series}).eof()) return true;
    return platform::ui::message("The claims of ClaimSeries Lhio " + series +
                                     " were imported before.\r\nImport the file again?",
                                 platform::ui::Icon::Question, platform::ui::Buttons::YesNo,
                                 "Migration Import") == platform::ui::Answer::Yes;
}

void frmMigrate::cmdImport_Click() {
    try {
        Import();
    } catch (...) {
        ShowImportError(db::DescribeException(std::current_exception()));
    }
}

// The steps run from harmless to lasting: input checks, decryption, parsing and the question about
// a repeat come before anything is written. Files are saved next, and the database import comes
// last, so a file that fails to save keeps the claims from being imported. Files saved before a
// failure stay on disk.
void frmMigrate::Import() {
    const components::ObjectPtr crypt = components::createObject("QueltaXmlCrypt");
    if (txtImportFile->text().isEmpty()) {
        platform::ui::critical("Please click Browse and select the file you want to import!");
        cmdBrowse->setFocus();
        return;
    }
    if (txtCipherKey->text().isEmpty()) {
        platform::ui::critical(
            "Please type the correct cipher key of the file you want to import!");
        txtCipherKey->setFocus();
        return;
    }

    const QString chosen = txtImportFile->text();
    const QString envelope = ReadFile(chosen);
    // NULs and surrounding blanks go before anything reads the text: the parser refuses a
    // text holding a NUL, and the copy and the claim import take the cleaned text.
    const QString plain =
        StripNulls(crypt->call("DecryptXmlPayLoad", {txtCipherKey->text(), envelope}).toString());
    // The extension of the copy is worked out from the envelope as read, not from the decrypted
    // text.
    const QString copyExtension = CopyExtension(envelope);

    platform::xml::Document doc;
    try {
        // The document embeds every scan of its claims; entity declarations stay refused.
        doc = platform::xml::Document::parseLarge(plain);
    } catch (const platform::xml::XmlError& e) {
        // Decrypting with a wrong key can yield text that is not XML, hence the hint about the
        // key. Exceptions other than XmlError go on to cmdImport_Click.
        platform::ui::critical("Error parsing XML: " + ParseReason(e.message()) +
                               "Please Double Check your cipher key");
        return;
    }
    // The first CLAIM in document order speaks for the whole file: its series fills the box, is
    // checked for a repeat, and serves documents that have none of their own.
    const platform::xml::Element first = doc.selectSingle("//CLAIM");
    if (!first) {
        platform::ui::critical("CLAIM node not found!");
        return;
    }
    const QString series = Required(first, "pClaimSeriesLhio");
    txtClaimSeriesLhio->setText(series);
    // A file taken over before is not stored again unless the user asks for it.
    if (!ImportAgain(series)) return;

    const QString root = platform::os::joinPath(platform::os::componentFolder(), "IMPORT");
    MakeFolder(root);
    // Each import file has a folder named after it. A folder left from an earlier import is used
    // again, and GetUniqueFileName picks the file names within it.
    const QString folder = platform::os::joinPath(root, GetBaseName(chosen));
    MakeFolder(folder);
    for (const platform::xml::Element& d : doc.select("//OFFLINEDOCUMENT")) {
        const QString mimeType = Required(d, "pMimeType");
        const QString type = Required(d, "pDocumentType");
        // Each document is filed under the series of its own claim, so that no document of a
        // batch lands under another claim's number.
        const platform::xml::Element claim = d.selectSingle("ancestor::CLAIM[1]");
        // The ancestor axis counts outwards, so [1] is the nearest enclosing CLAIM. A document
        // outside any claim, or in one without a series, takes the first claim's series.
        const QString own = claim && claim.hasAttribute("pClaimSeriesLhio")
                                ? claim.attribute("pClaimSeriesLhio")
                                : series;
        // Series 1001 and type CSF give a name built from "1001_CSF" plus the extension for the
        // MIME type.
        const QString path = GetUniqueFileName(platform::os::joinPath(
            folder,
            ImportFileName(FileNamePart(own) + "_" + FileNamePart(type) + ExtensionOf(mimeType))));
        SaveBase64ToFile(d.text(), path);
    }

    // The copy never keeps the password; the claim import is given the document whole.
    const QString copyPath = GetUniqueFileName(platform::os::joinPath(
        folder, ImportFileName("Data_Migration_" + GetBaseName(chosen) + copyExtension)));
    // This changes the parsed document only; plain is a separate text and goes to the database
    // call below unaltered.
    doc.root().setAttribute("pUserPassword", QString());
    WriteTextFile(copyPath, doc.toString(false, false));
    db::Db().CallProcedure("medicare..importclaimsList", {plain});

    platform::ui::message("All supporting documents imported successfully!\r\nSaved to: " + folder,
                          platform::ui::Icon::Information, platform::ui::Buttons::Ok,
                          "Import Complete");
    // The series box now holds the imported series, so the list is loaded with that as its
    // parameter.
    LoadImportedClaims();
    platform::os::openWithDesktop(folder);
}

void frmMigrate::Open() {
    // Declared before ShowModal, so its destructor runs once the modal call has ended, also when
    // that ends by an exception.
    ReleaseOnExit<frmMigrate> release;
    instance().ShowModal();
}

}  // namespace eclaims
