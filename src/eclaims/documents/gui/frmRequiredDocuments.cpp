/*
 * Lists the required documents of a claim that still wait for submission and sends them as one XML
 * fragment under the claim series. idNum is the key for the list, the missing-documents check, the
 * fragment and the marking, so InitializeWindow settles its value before anything is loaded. A
 * submission goes through the online check, the optional question about missing documents, the
 * build, the log entry and the send. Only after a successful send are the records marked and the
 * list reloaded.
 */
#include "eclaims/documents/gui/frmRequiredDocuments.h"

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/hospitaldb/patientfiles.h"
#include "eclaims/hospitaldb/supportingdocs.h"
#include "eclaims/hospitaldb/transmissions.h"
#include "eclaims/hospitaldb/userlog.h"
#include "eclaims/webservice/claim_document_builder.h"
#include "eclaims/webservice/clsServiceFacade.h"
#include "eclaims/widgets/lookup_window.h"
#include "platform/ui/ui.h"
#include "ui_frmRequiredDocuments.h"

namespace eclaims {

namespace db = modLocalDBData;

namespace {

// A switch is on when its setting exists; no value is looked at here.
bool switchOn(const char* id) {
    return ProgramSettings().IsProgramSettingExists(QString::fromLatin1(id));
}

const char* const kGridFormat = "<|<Code|<Document URL|<Submitted?";

}  // namespace

frmRequiredDocuments::frmRequiredDocuments(QWidget* parent)
    : ModalWindow("frmRequiredDocuments", "Submission of Additional Required Documents",
                  kWidthTwips, kHeightTwips, parent),
      ui(std::make_unique<Ui::frmRequiredDocuments>()) {
    ui->setupUi(this);
    txtPatInfo = {ui->txtPatInfo_0, ui->txtPatInfo_1, ui->txtPatInfo_2};
    fraList = ui->fraList;
    grdRequirements = ui->grdRequirements;
    // Slot 0 stays null so that the Action values, which start at 1, can index the array directly.
    // Loops over the buttons must therefore start at kSubmit.
    cmdAction = {nullptr, ui->cmdAction_1, ui->cmdAction_2, ui->cmdAction_3};
    fraWait = new WaitFrame(this, QPoint(4080, 8280));
    cmdAction[kAddDocuments]->setVisible(false);
    for (int i = kSubmit; i <= kAddDocuments; ++i)
        connectGuarded(cmdAction[size_t(i)], this, &frmRequiredDocuments::cmdAction_Click, i);
}

frmRequiredDocuments::~frmRequiredDocuments() = default;

void frmRequiredDocuments::Form_Load() {
    InitializeWindow();
}

void frmRequiredDocuments::InitializeWindow() {
    txtPatInfo[0]->setText(ClaimSeriesLhio);
    txtPatInfo[1]->setText(PatientName);
    txtPatInfo[2]->setText(ConfinementPeriod);
    if (idNum.isEmpty()) {
        // A claim of another provider: its documents are kept under the claim series.
        cmdAction[kAddDocuments]->setVisible(true);
        // Must come before the load: with an empty idNum the query would not look under the claim
        // series.
        idNum = ClaimSeriesLhio;
    }
    LoadRequiredDocuments();
}

void frmRequiredDocuments::FormatRequirementsGrid() {
    grdRequirements->resetLookup(QString::fromLatin1(kGridFormat), {300, 800, 6500, 1200});
}

void frmRequiredDocuments::LoadRequiredDocuments() {
    FormatRequirementsGrid();
    const QList<SupportingDocumentRecord> rows =
        db::GetSupportingDocuments(idNum, true, true, QString());
    // Without the switch the button is left as it is even for an empty list, and
    // SubmitRequiredDocuments then stops at the empty fragment.
    if (switchOn(RequiredDocumentsCheckSwitch)) cmdAction[kSubmit]->setEnabled(!rows.isEmpty());
    // The status is a fixed "NO" because the query asks only for documents not yet submitted.
    for (const SupportingDocumentRecord& r : rows)
        grdRequirements->appendLookupRow({QString(), r.DocumentCode, r.DocumentUrl, "NO"});
}

// Queries the database again instead of reading the grid, so the check uses the records as they
// are at the moment of submission.
QString frmRequiredDocuments::GetMissingDocuments() const {
    return MissingRefileDocuments(db::GetSupportingDocuments(idNum, true, true, QString()),
                                  db::GetDocumentCodesToValidate(true));
}

void frmRequiredDocuments::ShowWaitFrame() {
    fraWait->showWait();
}

void frmRequiredDocuments::HideWaitFrame() {
    fraWait->hideWait();
}

void frmRequiredDocuments::cmdAction_Click(int Index) {
    switch (Index) {
        case kSubmit:
            SubmitRequiredDocuments();
            break;
        case kClose:
            close();
            break;
        case kAddDocuments:
            AddDocuments();
            break;
        default:
            break;
    }
}

void frmRequiredDocuments::AddDocuments() {
    // The button shows only for a claim of another provider, whose idNum is its series.
    SupportingDocumentsWindow.Open({idNum, QString(), QString(), ClaimSeriesLhio, true, false});
    // Open returns only after the modal window has closed, so this load picks up what was added
    // there.
    LoadRequiredDocuments();
}

void frmRequiredDocuments::SubmitRequiredDocuments() {
    if (!PassesOnlineCheck(*fraWait)) return;
    // Up until the end of the submission, its messages included.
    WaitScope wait(*fraWait);
    if (switchOn(RequiredDocumentsCheckSwitch)) {
        const QString missing = GetMissingDocuments();
        // The question is asked only when something is missing. An answer other than Yes leaves
        // before anything is built, logged or sent.
        if (!missing.isEmpty() &&
            platform::ui::message(
                "Some documents are missing. Would you like to proceed?\r\n" + missing,
                platform::ui::Icon::Exclamation,
                platform::ui::Buttons::YesNo) != platform::ui::Answer::Yes)
            return;
    }
    const QString fragment = NewClaimDocumentBuilder()->GenerateRequiredDocumentsXml(idNum);
    if (fragment.isEmpty()) {
        platform::ui::information("There's no available document to submit!");
        return;
    }
    // Written before the send, so a submission that the service then refuses is in the log as
    // well.
    db::InsertUserLog(db::kLogAddRequiredDocuments, "patIdNum: " + idNum + " " + fragment);
    if (!ServiceFacade().AddRequiredDocument(ClaimSeriesLhio, fragment)) {
        platform::ui::information("Submission of the required document has been failed!");
        return;
    }
    // Reached only when the service call succeeded. After a failure the documents keep their
    // unsubmitted state, stay in the list and can be sent again.
    db::MarkClaimRefiled(idNum);
    // Only what the fragment sent: under a patient problem the admission has required
    // documents that were not in it.
    db::MarkDocumentsSubmitted(idNum, true, DocumentsOfFragment(fragment));
    platform::ui::information(
        "Submission of the required document has been completed successfully!");
    // The documents just marked drop out of the list, since it holds only unsubmitted ones.
    LoadRequiredDocuments();
    // The earlier returns skip this, so a cancelled or failed submission keeps its dump files.
    if (switchOn(DocumentDumpSwitch)) modUtils::DeleteDumpFiles(idNum);
}

void frmRequiredDocuments::Open(const RequiredDocumentsInput& in) {
    ReleaseOnExit<frmRequiredDocuments> releaseAfter;
    frmRequiredDocuments& w = instance();
    // All four fields must be set before ShowModal, because loading the window fills the boxes and
    // runs the query from them.
    w.idNum = in.idNum;
    w.ClaimSeriesLhio = in.ClaimSeriesLhio;
    w.PatientName = in.PatientName;
    w.ConfinementPeriod = in.ConfinementPeriod;
    w.ShowModal();
}

}  // namespace eclaims
