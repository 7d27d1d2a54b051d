/*
 * Shows the documents recorded for an admission or claim series and keeps track of the document
 * type chosen for new ones. SetUpWindow decides from the feature switches and the admission date
 * which buttons appear, then fills the type box and loads the list. From then on two selections
 * drive the buttons: the type box sets selectedCode_ and the upload buttons, and the current grid
 * row sets remove and view. The "For RTH" box reloads the list for the other kind of document, and
 * the matched-type box locks the type box.
 */
#include "eclaims/documents/gui/frmSupportingDocuments.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/globals.h"
#include "eclaims/hospitaldb/patients.h"
#include "platform/ui/ui.h"
#include "ui_frmSupportingDocuments.h"

namespace eclaims {

namespace {

bool switchOn(const char* id) {
    return ProgramSettings().IsProgramSettingExists(QString::fromLatin1(id));
}

// The order must match the rows built in LoadDocumentList and the widths in FormatDocumentGrid.
// grdSupportDocList_Click reads "Submitted?" by its number, 3, so moving that column means
// changing it there too.
const char* const kGridFormat =
    "<|<Document Code|<Document Url|<Submitted?|<RawFileName|<FileType|<DatabaseName|<TableName";

}  // namespace

frmSupportingDocuments::frmSupportingDocuments(QWidget* parent)
    : ModalWindow("frmSupportingDocuments", "Supporting Documents", kWidthTwips, kHeightTwips,
                  parent),
      ui(std::make_unique<Ui::frmSupportingDocuments>()) {
    ui->setupUi(this);
    Label1 = ui->Label1;
    cmbDocumentType = ui->cmbDocumentType;
    chkForRth = ui->chkForRth;
    chkMatchedDocType = ui->chkMatchedDocType;
    cmdAction = {ui->cmdAction_0, ui->cmdAction_1, ui->cmdAction_2, ui->cmdAction_3,
                 ui->cmdAction_4, ui->cmdAction_5, ui->cmdAction_6, ui->cmdAction_7};
    fraUpper = ui->fraUpper;
    fraList = ui->fraList;
    grdSupportDocList = ui->grdSupportDocList;
    lblWarningMessage = ui->lblWarningMessage;
    Text1 = ui->Text1;
    fraWait = new WaitFrame(this, QPoint(4080, 8280));
    // A child of the wait frame, so it is visible only while the frame is and is deleted with it.
    lblCounter = new QLabel(fraWait);
    lblCounter->setObjectName("lblProcessing_2");
    lblCounter->setAlignment(Qt::AlignCenter);
    fraWait->layout()->addWidget(lblCounter);
    cmdAction[kView]->setVisible(false);

    for (int i = 0; i < int(cmdAction.size()); ++i)
        connectGuarded(cmdAction[i], this, &frmSupportingDocuments::cmdAction_Click, i);
    // The activated signal comes only from a choice by the user, not from setCurrentIndex. Code
    // that moves the selection therefore calls cmbDocumentType_Click itself.
    connect(cmbDocumentType, qOverload<int>(&QComboBox::activated), this,
            [this](int) { Guarded([&] { cmbDocumentType_Click(); }); });
    cmbDocumentType->installEventFilter(this);
    // In an editable box the inner line edit can receive the focus events, so it is watched too;
    // lineEdit() is null when the box is not editable.
    if (cmbDocumentType->lineEdit()) cmbDocumentType->lineEdit()->installEventFilter(this);
    connectGuarded(chkForRth, this, &frmSupportingDocuments::chkForRth_Click);
    connectGuarded(chkMatchedDocType, this, &frmSupportingDocuments::chkMatchedDocType_Click);
    // The buttons follow the current row, however it was reached.
    connectGuarded(grdSupportDocList, &FlexGrid::CurrentRowChanged, this,
                   &frmSupportingDocuments::grdSupportDocList_Click);
}

frmSupportingDocuments::~frmSupportingDocuments() = default;

bool frmSupportingDocuments::eventFilter(QObject* watched, QEvent* event) {
    // Leaving the box selects the entry typed into it; a focus move inside the box (its own
    // line edit) is not leaving it.
    if (event->type() == QEvent::FocusOut &&
        (watched == cmbDocumentType || watched == cmbDocumentType->lineEdit())) {
        QWidget* next = QApplication::focusWidget();
        if (next != cmbDocumentType && next != cmbDocumentType->lineEdit())
            Guarded([&] { cmbDocumentType_LostFocus(); });
    }
    // The event is passed on in every case, so the box still does its own focus handling.
    return ModalWindow::eventFilter(watched, event);
}

void frmSupportingDocuments::Form_Load() {
    SetUpWindow();
}

void frmSupportingDocuments::SetUpWindow() {
    const QDateTime admitted = modLocalDBData::GetAdmissionDate(idNum);
    // The admission's date and time strictly later than the start date (its midnight): an
    // admission at midnight of the start date has no CF4 upload, one later that day has. The
    // zero date of an unknown admission is never later; a start date never set lets every
    // known admission through.
    auto laterThan = [&admitted](const QDate& from) {
        return admitted.isValid() && (!from.isValid() || admitted > QDateTime(from, QTime(0, 0)));
    };
    cf4On_ = switchOn(Cf4Switch);
    cf4Due_ = laterThan(gCf4RequiredFrom);
    esoaOn_ = switchOn(EsoaSwitch);
    esoaDue_ = laterThan(gEsoaRequiredFrom);
    cf5On_ = switchOn(Cf5Switch);
    matchedMode_ = false;

    cmdAction[kView]->setVisible(switchOn(DocumentDumpSwitch));
    // This button and the one for kAutoEsoa need both their switch and a late enough admission.
    // The one for kAutoCf5 depends on its switch alone.
    cmdAction[kAutoCf4]->setVisible(cf4On_ && cf4Due_);
    cmdAction[kImport]->setVisible(switchOn(DocumentImportSwitch));
    cmdAction[kAutoEsoa]->setVisible(esoaOn_ && esoaDue_);
    cmdAction[kAutoCf5]->setVisible(cf5On_);
    chkMatchedDocType->setVisible(switchOn(MatchedDocumentTypeSwitch));

    if (FromOtherProvider) {
        chkForRth->setChecked(true);
        // Called for the titles and for disabling remove and view. The list it loads is loaded
        // once more at the end of the setup.
        chkForRth_Click();
        chkForRth->setEnabled(false);
    }
    if (ViewOnly) cmbDocumentType->setEnabled(false);

    types_ = modLocalDBData::GetDocumentTypes();
    FillDocumentTypes();
    // With an empty type list FillDocumentTypes never runs the click handler that would disable
    // these buttons, so it is done here for that case.
    EnableFileButtons(false);
    {
        // The inner block ends the wait as soon as the list is loaded, before the window is
        // resized for the warning.
        WaitScope wait(*fraWait);
        LoadDocumentList();
    }
    if (!PPCode.isEmpty()) {
        // Makes the window taller, from 6660 to 7550 twips, to give the warning line room.
        resize(width(), Twips(kProblemHeightTwips));
        lblWarningMessage->setText("Patient's Problem : [" + PPCode + "] " + PPDescription);
        lblWarningMessage->setVisible(true);
    }
}

void frmSupportingDocuments::FillDocumentTypes() {
    cmbDocumentType->clear();
    for (const DocumentType& t : types_) cmbDocumentType->addItem(t.Description);
    if (!types_.isEmpty()) {
        cmbDocumentType->setCurrentIndex(0);
        // Called by hand because setCurrentIndex does not raise activated; without it
        // selectedCode_ and the buttons would not follow the first entry.
        cmbDocumentType_Click();
    } else {
        cmbDocumentType->setCurrentIndex(-1);
    }
}

void frmSupportingDocuments::EnableFileButtons(bool enable) {
    cmdAction[kBrowse]->setEnabled(enable);
    cmdAction[kImport]->setEnabled(enable);
}

void frmSupportingDocuments::FormatDocumentGrid() {
    grdSupportDocList->resetLookup(QString::fromLatin1(kGridFormat),
                                   {300, 1500, 8500, 1000, 0, 0, 0, 0});
}

void frmSupportingDocuments::LoadDocumentList() {
    FormatDocumentGrid();
    // The false asks for submitted documents as well, unlike the query in frmRequiredDocuments, so
    // each row shows its own state.
    const QList<SupportingDocumentRecord> rows =
        modLocalDBData::GetSupportingDocuments(idNum, chkForRth->isChecked(), false, PPCode);
    int n = 0;
    for (const SupportingDocumentRecord& r : rows)
        grdSupportDocList->appendLookupRow({QString::number(++n), r.DocumentCode, r.DocumentUrl,
                                            r.IsSubmitted, r.RawFileName, r.FileType,
                                            r.DatabaseName, r.TableName});
}

void frmSupportingDocuments::ShowWaitFrame() {
    fraWait->showWait();
}

void frmSupportingDocuments::HideWaitFrame() {
    fraWait->hideWait();
}

void frmSupportingDocuments::cmbDocumentType_Click() {
    const int position = cmbDocumentType->currentIndex();
    selectedCode_ = DocumentCodeAtPosition(types_, position, selectedCode_);
    cmdAction[kAutoCf4]->setEnabled(selectedCode_ == QLatin1String("CF4"));
    cmdAction[kAutoEsoa]->setEnabled(selectedCode_ == QLatin1String("ESA"));
    cmdAction[kAutoCf5]->setEnabled(selectedCode_ == QLatin1String("CF5"));
    // Position 0, the entry selected at the start, and -1, no entry, both leave browse and import
    // disabled; they are enabled from position 1 on. The automatic uploads above go by the code
    // instead, and at most one of them is enabled at a time.
    EnableFileButtons(position > 0);
}

void frmSupportingDocuments::cmbDocumentType_LostFocus() {
    SelectDocumentTypeByText();
}

void frmSupportingDocuments::SelectDocumentTypeByText() {
    // Only the typed text is put in upper case, and it must then equal an entry's whole text:
    // "abc" finds "ABC", but "ab" does not. Of equal entries the first one is taken.
    const QString typed = cmbDocumentType->currentText().toUpper();
    for (int i = 0; i < cmbDocumentType->count(); ++i) {
        if (cmbDocumentType->itemText(i) == typed) {
            cmbDocumentType->setCurrentIndex(i);
            cmbDocumentType_Click();
            return;
        }
    }
    platform::ui::information("**" + typed + "**" + " doesn't exists.", "Document Type");
    // Brings the user back to the box after the message, so that the next attempt to leave it
    // checks the text again.
    cmbDocumentType->setFocus();
}

void frmSupportingDocuments::grdSupportDocList_Click() {
    const int row = grdSupportDocList->Row();
    // With no current row the text is empty, which disables both buttons. A row with "NO" allows
    // remove and view; a row with another non-empty state allows view only.
    const QString submitted = row > 0 ? grdSupportDocList->TextMatrix(row, 3) : QString();
    cmdAction[kRemove]->setEnabled(submitted == QLatin1String("NO"));
    cmdAction[kView]->setEnabled(!submitted.isEmpty());
}

void frmSupportingDocuments::chkForRth_Click() {
    WaitScope wait(*fraWait);
    LoadDocumentList();
    if (chkForRth->isChecked()) {
        setWindowTitle("REQUIRED DOCUMENTS");
        fraList->setTitle("LIST OF REQUIRED DOCUMENTS (FOR RTH)");
        // Must follow LoadDocumentList: refilling the grid may change the current row, and that
        // handler could switch the buttons on again. A row chosen later decides about them anew.
        cmdAction[kRemove]->setEnabled(false);
        cmdAction[kView]->setEnabled(false);
    } else {
        setWindowTitle("SUPPORTING DOCUMENTS");
        fraList->setTitle("LIST OF SUPPORTING DOCUMENTS");
    }
}

void frmSupportingDocuments::chkMatchedDocType_Click() {
    if (!types_.isEmpty()) cmbDocumentType->setCurrentIndex(0);
    // Has to run before the lines below, since at position 0 it disables browse and import.
    // Ticking the box then gives browse enabled, import disabled and the type box locked; in the
    // opposite order browse would end up disabled. Unticking leaves both buttons disabled and
    // unlocks the type box.
    cmbDocumentType_Click();
    matchedMode_ = chkMatchedDocType->isChecked();
    cmdAction[kBrowse]->setEnabled(matchedMode_);
    cmbDocumentType->setEnabled(!matchedMode_);
}

void frmSupportingDocuments::Open(const SupportingDocumentsInput& in) {
    ReleaseOnExit<frmSupportingDocuments> releaseAfter;
    frmSupportingDocuments& w = instance();
    // The fields must be filled before ShowModal, because SetUpWindow reads them for the admission
    // date, the modes, the list and the warning.
    w.idNum = in.idNum;
    w.HospNum = in.HospNum;
    w.PPCode = in.PPCode;
    w.PPDescription = in.PPDescription;
    w.FromOtherProvider = in.FromOtherProvider;
    w.ViewOnly = in.ViewOnly;
    w.ShowModal();
}

}  // namespace eclaims
