/*
 * Edits a list of dates that the caller keeps as one text. Open stores the previous text before it
 * shows the shared window, because Form_Load fills the list from it. The buttons then change only
 * the list box, and nothing reaches the result until OK joins the items again. Every other way out
 * goes through reject, which puts the previous text back.
 */
#include "eclaims/dataentry/gui/frmMultipleDateEntry.h"

#include "eclaims/common/modUtils.h"
#include "eclaims/dataentry/date_list.h"
#include "platform/os/os.h"
#include "ui_frmMultipleDateEntry.h"

namespace eclaims {

frmMultipleDateEntry::frmMultipleDateEntry(QWidget* parent)
    : ModalWindow("frmMultipleDateEntry", "Multiple Date Entry", 4800, 4200, parent),
      ui(std::make_unique<Ui::frmMultipleDateEntry>()) {
    ui->setupUi(this);
    dtpDate = ui->dtpDate;
    lstBoxMultipleDate = ui->lstBoxMultipleDate;
    // The order has to match the Action enum, since the array index is what cmdAction_Click
    // switches on.
    cmdAction = {ui->cmdAction_0, ui->cmdAction_1, ui->cmdAction_2, ui->cmdAction_3};
    dtpDate->setMinimumDate(dataentry::kEarliestListDate);
    for (int i = 0; i < int(cmdAction.size()); ++i)
        connectGuarded(cmdAction[size_t(i)], this, &frmMultipleDateEntry::cmdAction_Click, i);
    connectGuarded(lstBoxMultipleDate, &QListWidget::itemClicked, this,
                   &frmMultipleDateEntry::lstBoxMultipleDate_Click);
}

// Defined here because the header only forward-declares the Ui class, and unique_ptr needs the
// complete type to delete it.
frmMultipleDateEntry::~frmMultipleDateEntry() = default;

void frmMultipleDateEntry::Form_Load() {
    dtpDate->setDateTime(platform::os::now());
    const dataentry::DateListStart start = dataentry::ReadDateList(PrevResult_);
    for (const QString& item : start.items) AddDate(item);
    // Replaces only the date part; without a valid date from the list the picker stays on today.
    if (start.picker.isValid()) dtpDate->setDate(start.picker);
}

void frmMultipleDateEntry::AddDate(const QString& text) {
    lstBoxMultipleDate->addItem(text);
}

void frmMultipleDateEntry::lstBoxMultipleDate_Click() {
    if (lstBoxMultipleDate->currentRow() >= 0) cmdAction[kRemove]->setEnabled(true);
}

void frmMultipleDateEntry::cmdAction_Click(int Index) {
    switch (Index) {
        case kAdd: {
            const QString text = modUtils::FormatDashDate(dtpDate->date().toString("MM/dd/yyyy"));
            // A date already in the list is not added twice; the comparison is on the formatted
            // text.
            if (lstBoxMultipleDate->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive)
                    .isEmpty())
                AddDate(text);
            dtpDate->setFocus();
            break;
        }
        case kRemove:
            // takeItem hands the item over to the caller, so it must be deleted here. The
            // selection is then dropped and Remove disabled, so that another date goes only after
            // a new click.
            delete lstBoxMultipleDate->takeItem(lstBoxMultipleDate->currentRow());
            lstBoxMultipleDate->setCurrentRow(-1);
            cmdAction[kRemove]->setEnabled(false);
            break;
        case kOk: {
            QStringList items;
            for (int i = 0; i < lstBoxMultipleDate->count(); ++i)
                items << lstBoxMultipleDate->item(i)->text();
            // Set before the dialog closes, as Open reads it right after ShowModal returns.
            result_ = dataentry::WriteDateList(items);
            accept();
            break;
        }
        case kCancel:
            reject();
            break;
        default:
            break;
    }
}

void frmMultipleDateEntry::reject() {
    result_ = PrevResult_;
    ModalWindow::reject();
}

QString frmMultipleDateEntry::Open(const QString& PrevResult) {
    // Declared first so that it is destroyed last, after the result has been copied out of the
    // window.
    ReleaseOnExit<frmMultipleDateEntry> release;
    frmMultipleDateEntry& w = instance();
    w.setPrevResult(PrevResult);
    w.ShowModal();
    return w.result();
}

}  // namespace eclaims
