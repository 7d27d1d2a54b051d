#include "eclaims/webservice/gui/frmCaseRateSearch.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QVBoxLayout>
#include <stdexcept>

#include "eclaims/widgets/lookup_window.h"
#include "eclaims/widgets/modControlUtility.h"
#include "eclaims/widgets/window_common.h"
#include "eclaims/webservice/clsServiceFacade.h"

namespace eclaims {

namespace {

const LookupLayout kCaseRateGrid{
    "<|<Case Rate Code|<Case Rate Description|<Item Code|<Item Description|<HCI Fee|<Prof Fee"
    "|<Case Rate|<Effective Date|<Effective End Date",
    {300, 1300, 2600, 1000, 3000, 1000, 1000, 1000, 2000, 2000}};

}  // namespace

frmCaseRateSearch::frmCaseRateSearch(QWidget* parent)
    : ModalWindow("frmCaseRateSearch", "Search Case Rate", 12600, 8400, parent),
      result_(kResultTexts, QString()) {
    auto* layout = new QVBoxLayout(this);

    fraSearchEntry = new QGroupBox("SEARCH ENTRY", this);
    fraSearchEntry->setObjectName("fraSearchEntry");
    auto* entry = new QGridLayout(fraSearchEntry);

    lblSearchBy = new QLabel("Search by : ", fraSearchEntry);
    lblSearchBy->setObjectName("lblSearchBy");
    auto* options = new QHBoxLayout();
    const char* captions[3] = {"ICD10 Code", "RVS Code", "Case Rate Description"};
    for (int i = 0; i < 3; ++i) {
        optSearchBy[i] = new QRadioButton(captions[i], fraSearchEntry);
        optSearchBy[i]->setObjectName(QString("optSearchBy_%1").arg(i));
        options->addWidget(optSearchBy[i]);
    }
    options->addStretch();

    lblKeywords = new QLabel("Keywords : ", fraSearchEntry);
    lblKeywords->setObjectName("lblKeywords");
    txtValue = new QLineEdit(fraSearchEntry);
    txtValue->setObjectName("txtValue");
    lblKeywords->setBuddy(txtValue);

    lblEffectDate = new QLabel("Effectivity Date:", fraSearchEntry);
    lblEffectDate->setObjectName("lblEffectDate");
    txtEffectDate = new QLineEdit("Ex. 02-14-2024", fraSearchEntry);
    txtEffectDate->setObjectName("txtEffectDate");
    txtEffectDate->setMaximumWidth(Twips(2400));
    lblEffectDate->setBuddy(txtEffectDate);

    cmdAction[kSearch] = Button("S&earch", "cmdAction_0", fraSearchEntry);

    entry->addWidget(lblSearchBy, 0, 0);
    entry->addLayout(options, 0, 1, 1, 2);
    entry->addWidget(lblKeywords, 1, 0);
    entry->addWidget(txtValue, 1, 1);
    entry->addWidget(cmdAction[kSearch], 1, 2);
    entry->addWidget(lblEffectDate, 2, 0);
    entry->addWidget(txtEffectDate, 2, 1, Qt::AlignLeft);
    entry->setColumnStretch(1, 1);
    layout->addWidget(fraSearchEntry);

    grdCaseRateList = new FlexGrid(this);
    grdCaseRateList->setObjectName("grdCaseRateList");
    PrepareLookupGrid(*grdCaseRateList);
    layout->addWidget(grdCaseRateList, 1);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    cmdAction[kSelect] = Button("&Select", "cmdAction_1", this);
    cmdAction[kCancel] = Button("&Cancel", "cmdAction_2", this);
    buttons->addWidget(cmdAction[kSelect]);
    buttons->addWidget(cmdAction[kCancel]);
    layout->addLayout(buttons);

    fraWait = new WaitFrame(this, QPoint(4080, 9000));

    setTabOrder(optSearchBy[0], optSearchBy[1]);
    setTabOrder(optSearchBy[1], optSearchBy[2]);
    setTabOrder(optSearchBy[2], txtValue);
    setTabOrder(txtValue, cmdAction[kSearch]);
    setTabOrder(cmdAction[kSearch], txtEffectDate);
    setTabOrder(txtEffectDate, grdCaseRateList);
    setTabOrder(grdCaseRateList, cmdAction[kSelect]);
    setTabOrder(cmdAction[kSelect], cmdAction[kCancel]);

    // The keyword box: upper case, Enter to the next control, highlighted while focused. The
    // date box has no behaviour of its own.
    modControlUtility::FieldBehaviour::install(
        txtValue, {.mode = modControlUtility::kAnyKeys, .toUpper = true});

    for (int i = 0; i < 3; ++i)
        connectGuarded(cmdAction[i], this, &frmCaseRateSearch::cmdAction_Click, i);
}

void frmCaseRateSearch::InitCaseRateGrid() {
    LayOutLookupGrid(*grdCaseRateList, kCaseRateGrid);
    // The grid, and with it the window, is wide enough to show every column without scrolling
    // sideways, also when a long answer brings the vertical scroll bar.
    FlexGrid& g = *grdCaseRateList;
    const int scrollBar = g.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &g);
    const int rowHeader = g.verticalHeader()->isVisible() ? g.verticalHeader()->width() : 0;
    g.setMinimumWidth(g.horizontalHeader()->length() + rowHeader + scrollBar + 2 * g.frameWidth());
}

void frmCaseRateSearch::Form_Load() {
    InitCaseRateGrid();
    if (SearchType_ < 0 || SearchType_ >= qint16(optSearchBy.size()))
        throw std::out_of_range(
            QString("Control array element '%1' doesn't exist").arg(SearchType_).toStdString());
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
        const QString icd = optSearchBy[0]->isChecked() ? keywords : QString();
        const QString rvs = optSearchBy[1]->isChecked() ? keywords : QString();
        const QString description = optSearchBy[2]->isChecked() ? keywords : QString();
        answer_ = ServiceFacade().SearchCaseRate(icd, rvs, description, txtEffectDate->text());

        // One row per amount; the case rate's own columns repeat on each of its rows.
        QList<QStringList> rows;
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
    for (int i = 0; i < kResultTexts; ++i)
        result_[i] = row >= 1 ? grdCaseRateList->TextMatrix(row, i + 1) : QString();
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
    return {w.result(), w.IsCancelled()};
}

}  // namespace eclaims
