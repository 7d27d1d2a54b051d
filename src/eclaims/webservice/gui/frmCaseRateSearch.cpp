/*
 * Runs the case rate lookup window: the opener's search type and keywords go into the entry
 * controls, a search sends them to the web service, and the chosen grid row goes back as nine
 * texts. Open() sets the inputs before showing the window because Form_Load() reads them and may
 * search at once. The column order of the grid ties search(), which fills it, to select(), which
 * reads it by position.
 */
#include "eclaims/webservice/gui/frmCaseRateSearch.h"

#include <QHeaderView>
#include <QStyle>
#include <stdexcept>

#include "eclaims/webservice/clsServiceFacade.h"
#include "eclaims/widgets/lookup_window.h"
#include "eclaims/widgets/modControlUtility.h"
#include "eclaims/widgets/window_common.h"
#include "ui_frmCaseRateSearch.h"

namespace eclaims {

namespace {

// Ten titles and ten widths, in the order of the cells that search() builds. Column 0 has no title
// and stays blank; select() copies columns 1 to 9, so a column moved here must move in both
// methods.
const LookupLayout kCaseRateGrid{
    "<|<Case Rate Code|<Case Rate Description|<Item Code|<Item Description|<HCI Fee|<Prof Fee"
    "|<Case Rate|<Effective Date|<Effective End Date",
    {300, 1300, 2600, 1000, 3000, 1000, 1000, 1000, 2000, 2000}};

}  // namespace

// result_ starts with nine empty texts, so select() can assign by index and an opener can read all
// nine after a cancel.
frmCaseRateSearch::frmCaseRateSearch(QWidget* parent)
    : ModalWindow("frmCaseRateSearch", "Search Case Rate", 12600, 8400, parent),
      ui(std::make_unique<Ui::frmCaseRateSearch>()),
      result_(kResultTexts, QString()) {
    ui->setupUi(this);
    fraSearchEntry = ui->fraSearchEntry;
    lblSearchBy = ui->lblSearchBy;
    optSearchBy = {ui->optSearchBy_0, ui->optSearchBy_1, ui->optSearchBy_2};
    lblKeywords = ui->lblKeywords;
    txtValue = ui->txtValue;
    lblEffectDate = ui->lblEffectDate;
    txtEffectDate = ui->txtEffectDate;
    cmdAction = {ui->cmdAction_0, ui->cmdAction_1, ui->cmdAction_2};
    grdCaseRateList = ui->grdCaseRateList;
    PrepareLookupGrid(*grdCaseRateList);
    fraWait = new WaitFrame(this, QPoint(4080, 9000));

    // The keyword box: upper case, Enter to the next control, highlighted while focused. The
    // date box has no behaviour of its own.
    modControlUtility::FieldBehaviour::install(
        txtValue, {.mode = modControlUtility::kAnyKeys, .toUpper = true});

    for (int i = 0; i < 3; ++i)
        connectGuarded(cmdAction[i], this, &frmCaseRateSearch::cmdAction_Click, i);
}

frmCaseRateSearch::~frmCaseRateSearch() = default;

void frmCaseRateSearch::InitCaseRateGrid() {
    LayOutLookupGrid(*grdCaseRateList, kCaseRateGrid);
    // The grid, and with it the window, is wide enough to show every column without scrolling
    // sideways, also when a long answer brings the vertical scroll bar.
    FlexGrid& g = *grdCaseRateList;
    const int scrollBar = g.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &g);
    const int rowHeader = g.verticalHeader()->isVisible() ? g.verticalHeader()->width() : 0;
    // Sections 900 pixels long, a hidden row header, a 17 pixel scroll bar and a 1 pixel frame
    // give 900 + 0 + 17 + 2 = 919.
    g.setMinimumWidth(g.horizontalHeader()->length() + rowHeader + scrollBar + 2 * g.frameWidth());
}

void frmCaseRateSearch::Form_Load() {
    InitCaseRateGrid();
    // Only 0, 1 and 2 name an option; -1 or 3 throws here, before the array is indexed.
    if (SearchType_ < 0 || SearchType_ >= qint16(optSearchBy.size()))
        throw std::out_of_range(
            QString("Control array element '%1' doesn't exist").arg(SearchType_).toStdString());
    // Checked before the search below, because search() reads the option buttons and not
    // SearchType_.
    optSearchBy[size_t(SearchType_)]->setChecked(true);
    txtValue->setText(KeyWords_);
    if (!txtValue->text().isEmpty()) cmdAction_Click(kSearch);
}

void frmCaseRateSearch::cmdAction_Click(int Index) {
    switch (Index) {
        case kSearch:
            search();
            break;
        case kSelect:
            select();
            break;
        case kCancel:
            // Only this branch sets the flag. A window closed without Select or Cancel leaves both
            // flags false, so an opener can tell the three endings apart.
            IsCancelled_ = true;
            reject();
            break;
        default:
            break;
    }
}

void frmCaseRateSearch::search() {
    SearchIntoGrid(*grdCaseRateList, kCaseRateGrid, *fraWait, [this] {
        const QString keywords = txtValue->text();
        // The checked option decides which argument carries the keywords; the others stay empty.
        // With option 1 and "123" the call gets an empty icd, "123" as rvs and an empty
        // description.
        const QString icd = optSearchBy[0]->isChecked() ? keywords : QString();
        const QString rvs = optSearchBy[1]->isChecked() ? keywords : QString();
        const QString description = optSearchBy[2]->isChecked() ? keywords : QString();
        answer_ = ServiceFacade().SearchCaseRate(icd, rvs, description, txtEffectDate->text());

        // One row per amount; the case rate's own columns repeat on each of its rows.
        QList<QStringList> rows;
        // A case rate with two amounts fills two rows, and one with no amounts does not appear in
        // the grid, though it is still in answer_.
        for (const CaseRateInfo& c : answer_.CaseRates)
            for (const CaseRateAmount& a : c.amount)
                rows << QStringList{QString(),           c.caseRateCode,    c.CaseRateDescription,
                                    c.ItemCode,          c.ItemDescription, a.PrimaryHCIFee,
                                    a.PrimaryProfFee,    a.PrimaryCaseRate, c.EffectivityDate,
                                    c.EffectivityEndDate};
        return rows;
    });
}

void frmCaseRateSearch::select() {
    const int row = grdCaseRateList->Row();
    // Text i comes from column i + 1, so text 0 is the code in column 1. A row below 1 is no data
    // row and gives nine empty texts.
    for (int i = 0; i < kResultTexts; ++i)
        result_[i] = row >= 1 ? grdCaseRateList->TextMatrix(row, i + 1) : QString();
    Selected_ = true;
    accept();
}

frmCaseRateSearch::Choice frmCaseRateSearch::Open(qint16 SearchType, const QString& KeyWords,
                                                  bool viewOnly) {
    ReleaseOnExit<frmCaseRateSearch> release;
    frmCaseRateSearch& w = instance();
    w.setSearchType(SearchType);
    w.setKeyWords(KeyWords);
    w.cmdAction[kSelect]->setVisible(!viewOnly);
    w.ShowModal();
    // The choice is built before release goes out of scope, while the window still exists.
    return {w.result(), w.IsCancelled(), w.Selected()};
}

}  // namespace eclaims
