/*
 * Runs uploads of signature forms one after another through a single set of text boxes. A search
 * fills the left grid, and the current row there is copied into the boxes. The upload reads both
 * the patient and the file path back from those boxes and hands them to SupportingDocumentUpload.
 * When that reports a stored document, the boxes are copied once more, into the next free row of
 * the right grid. A patient must therefore be current and a file browsed before an upload can
 * start.
 */
#include "eclaims/documents/gui/frmClaimSummaryUpload.h"

#include <QDate>

#include "eclaims/common/modUtils.h"
#include "eclaims/documents/documents.h"
#include "eclaims/hospitaldb/modLocalDBData.h"
#include "eclaims/hospitaldb/patientfiles.h"
#include "eclaims/hospitaldb/patients.h"
#include "eclaims/widgets/modControlUtility.h"
#include "platform/os/os.h"
#include "platform/ui/ui.h"
#include "ui_frmClaimSummaryUpload.h"

namespace eclaims {

namespace db = modLocalDBData;
namespace mcu = modControlUtility;

namespace {

// The columns stand in the order of the Column enum, after an unlabelled column 0, and kGridWidths
// needs one width for each. HospNum has width 0: the user does not see it, but
// grdLeftPatientList_Click still reads it for the upload.
const char* const kGridFormat = "<|<Admission#|<Patient Name|<Confinement Period|<HospNum";
const QList<int> kGridWidths = {300, 1500, 3600, 2300, 0};
constexpr const char* kDateForm = "MM/dd/yyyy";

// A text that gives no valid date becomes an empty string, so an admission without a usable
// discharge date is listed as "03/05/2024 - ".
QString shortDate(const QString& stored) {
    const QDateTime d = modUtils::ParseDateText(stored);
    return d.isValid() ? d.toString(kDateForm) : QString();
}

}  // namespace

frmClaimSummaryUpload::frmClaimSummaryUpload(QWidget* parent)
    : ModalWindow("frmClaimSummaryUpload", "Upload - Claim Summary Form", kWidthTwips, kHeightTwips,
                  parent),
      ui(std::make_unique<Ui::frmClaimSummaryUpload>()) {
    ui->setupUi(this);
    // The position matters: cmdFetch_Click passes 1 to the search when the second button is
    // checked and 0 otherwise.
    optPatientType = {ui->optPatientType_0, ui->optPatientType_1};
    txtSearchKey = ui->txtSearchKey;
    cmdFetch = ui->cmdFetch;
    grdLeftPatientList = ui->grdLeftPatientList;
    grdRightPatientList = ui->grdRightPatientList;
    // The null entries keep each position equal to its Info value, so the boxes can be indexed by
    // the enum. Entries 0 and 2 must not be dereferenced.
    txtInfo = {nullptr,       ui->txtInfo_1, nullptr,      ui->txtInfo_3,
               ui->txtInfo_4, ui->txtInfo_5, ui->txtInfo_6};
    cmdAction = {ui->cmdAction_0, ui->cmdAction_1, ui->cmdAction_2, nullptr, ui->cmdAction_4};
    fraWait = new WaitFrame(this, QPoint(4080, 8280));
    cmdFetch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));

    // Enter moves on and never searches.
    mcu::FieldBehaviour::install(txtSearchKey, {.mode = mcu::kAnyKeys, .toUpper = true});
    connectGuarded(cmdFetch, this, &frmClaimSummaryUpload::cmdFetch_Click);
    // The boxes show the current row, however it was reached.
    connectGuarded(grdLeftPatientList, &FlexGrid::CurrentRowChanged, this,
                   &frmClaimSummaryUpload::grdLeftPatientList_Click);
    // The indexes are listed one by one because cmdAction[3] is null; a plain loop over the array
    // would connect a null button.
    for (int i : {kBrowse, kClose, kView, kUpload})
        connectGuarded(cmdAction[size_t(i)], this, &frmClaimSummaryUpload::cmdAction_Click, i);
}

frmClaimSummaryUpload::~frmClaimSummaryUpload() = default;

// The right grid and uploadedRow_ are reset together, since the counter points into that grid. Row
// 1 is the first row below the heading.
void frmClaimSummaryUpload::Form_Load() {
    FormatPatientListGrid();
    FormatUploadedListGrid();
    uploadedRow_ = 1;
}

void frmClaimSummaryUpload::FormatPatientListGrid() {
    grdLeftPatientList->resetLookup(QString::fromLatin1(kGridFormat), kGridWidths);
}

void frmClaimSummaryUpload::FormatUploadedListGrid() {
    grdRightPatientList->resetLookup(QString::fromLatin1(kGridFormat), kGridWidths);
}

void frmClaimSummaryUpload::ShowWaitFrame() {
    fraWait->showWait();
}

void frmClaimSummaryUpload::HideWaitFrame() {
    fraWait->hideWait();
}

void frmClaimSummaryUpload::cmdFetch_Click() {
    // The search runs before the grid is cleared, so if it throws, the earlier list is still
    // there.
    const QList<PatientInfo> found =
        db::SearchAdmissions(true, optPatientType[1]->isChecked() ? 1 : 0,
                             platform::os::now().date().toString(kDateForm), txtSearchKey->text(),
                             0, 0, QString(), QString());
    FormatPatientListGrid();
    QList<QStringList> rows;
    for (const PatientInfo& p : found) {
        QString last = p.Patient.LastName;
        QString first = p.Patient.FirstName;
        // The suffix is looked for in the last name first; the first name is tried only when that
        // gave none.
        QString suffix = modUtils::SplitNameSuffix(last, true);
        if (suffix.isEmpty()) suffix = modUtils::SplitNameSuffix(first, true);
        // The cells follow the Column enum, with an empty one for column 0. A change of order here
        // would put wrong values into the boxes and so into the upload.
        rows.append({QString(), p.IdNum,
                     modUtils::BuildFullName(first, p.Patient.MiddleName, last, suffix),
                     shortDate(p.Confinement.AdmissionDate) + " - " +
                         shortDate(p.Confinement.DischargeDate),
                     p.HospNum});
    }
    grdLeftPatientList->appendLookupRows(rows);
}

// Row 0 is the heading, so without a patient row every box is emptied. UploadSignatureForm relies
// on this: an empty admission box is its sign that no patient is chosen.
void frmClaimSummaryUpload::grdLeftPatientList_Click() {
    const int row = grdLeftPatientList->Row();
    auto cell = [&](int col) {
        return row > 0 ? grdLeftPatientList->TextMatrix(row, col) : QString();
    };
    txtInfo[kHospNum]->setText(cell(kHospNumColumn));
    txtInfo[kAdmission]->setText(cell(kAdmissionColumn));
    txtInfo[kFullName]->setText(cell(kNameColumn));
    txtInfo[kConfinement]->setText(cell(kConfinementColumn));
}

void frmClaimSummaryUpload::cmdAction_Click(int Index) {
    if (!EnsureDumpFolder()) return;
    switch (Index) {
        case kBrowse:
            txtInfo[kFilePath]->setText(BrowseSignatureForm());
            break;
        case kUpload:
            UploadSignatureForm();
            break;
        case kClose:
            close();
            break;
        default:
            break;  // "&View" has no action of its own
    }
}

// A failure of the dialog is shown here and gives an empty path. cmdAction_Click writes that into
// the file box, and a later upload then returns at once.
QString frmClaimSummaryUpload::BrowseSignatureForm() {
    try {
        return platform::ui::service().openFile("Open Claim Signature Form", QString(),
                                                "Pdf Files (*.pdf)");
    } catch (...) {
        platform::ui::critical(db::DescribeException(std::current_exception()));
        return QString();
    }
}

void frmClaimSummaryUpload::UploadSignatureForm() {
    const QString path = txtInfo[kFilePath]->text();
    if (path.isEmpty()) return;
    // Without a chosen patient the form would be filed under no admission.
    if (txtInfo[kAdmission]->text().isEmpty()) {
        platform::ui::information("Please select patient!");
        return;
    }
    UploadTarget target;
    target.idNum = txtInfo[kAdmission]->text();
    target.HospNum = txtInfo[kHospNum]->text();
    UploadCallbacks callbacks;
    // Both callbacks use this window while Run is working, so it has to outlive the call. The
    // stored callback reads the boxes at that moment, when they still hold the patient being
    // uploaded.
    callbacks.wait = [this](bool shown) { shown ? ShowWaitFrame() : HideWaitFrame(); };
    callbacks.stored = [this] { AddUploadedPatient(); };
    // The result of Run is not needed: it shows its own messages, and the right grid grows only
    // through the stored callback.
    SupportingDocumentUpload(UploadRoad::SignatureForm, target, callbacks)
        .Run({{path, QString::fromLatin1(SignatureFormDocumentCode), QString()}});
}

void frmClaimSummaryUpload::AddUploadedPatient() {
    grdRightPatientList->setTextMatrix(uploadedRow_, kAdmissionColumn, txtInfo[kAdmission]->text());
    grdRightPatientList->setTextMatrix(uploadedRow_, kNameColumn, txtInfo[kFullName]->text());
    grdRightPatientList->setTextMatrix(uploadedRow_, kConfinementColumn,
                                       txtInfo[kConfinement]->text());
    grdRightPatientList->setTextMatrix(uploadedRow_, kHospNumColumn, txtInfo[kHospNum]->text());
    // The row count before growing is the index of the row about to be added. With 2 rows,
    // uploadedRow_ becomes 2 and the grid then gets 3 rows, 0 to 2, so the next patient goes into
    // the blank last one. Growing first would leave the index one past the end.
    uploadedRow_ = qint16(grdRightPatientList->Rows());
    grdRightPatientList->setRows(grdRightPatientList->Rows() + 1);
}

void frmClaimSummaryUpload::Open() {
    ReleaseOnExit<frmClaimSummaryUpload> releaseAfter;
    instance().ShowModal();
}

}  // namespace eclaims
