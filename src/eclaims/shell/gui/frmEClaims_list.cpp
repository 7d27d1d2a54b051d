// The main window's patient list: the search by admission date or, in advanced search, by
// admission number and names, the hints of the empty search boxes, the grid's fill and the
// XML submenu that follows the current row's admission.

#include <QKeyEvent>
#include <functional>

#include "eclaims/common/clsProgramSettings.h"
#include "eclaims/common/globals.h"
#include "eclaims/common/modUtils.h"
#include "eclaims/hospitaldb/confinement.h"
#include "eclaims/hospitaldb/patients.h"
#include "eclaims/shell/gui/frmEClaims.h"
#include "eclaims/widgets/hint_filter.h"
#include "eclaims/widgets/modControlUtility.h"
#include "eclaims/widgets/modal_window.h"
#include "eclaims/widgets/window_common.h"
#include "platform/os/os.h"

namespace eclaims {

namespace {

constexpr int kEnter = 13;
constexpr const char* kDateForm = "MM/dd/yyyy";

// "mm/dd/yyyy" of a stored date text; "" for an empty text or one that is not a date.
QString shortDate(const QString& stored) {
    const QDateTime d = modUtils::ParseDateText(stored);
    return d.isValid() ? d.toString(kDateForm) : QString();
}

}  // namespace

QLineEdit* frmEClaims::searchBox(int box) const {
    switch (box) {
        case kKeyBox:
            return txtAdmNumber;
        case kFirstNameBox:
            return txtFirstName;
        case kMiddleNameBox:
            return txtMiddleName;
        default:
            return nullptr;
    }
}

int frmEClaims::searchBoxIndex(QObject* watched) const {
    for (int b = kKeyBox; b <= kMiddleNameBox; ++b)
        if (watched == searchBox(b)) return b;
    return -1;
}

bool frmEClaims::showsHint(int box) const {
    const HintFilter* hint = HintFilter::of(searchBox(box));
    return hint && hint->showsHint();
}

void frmEClaims::chkByAdmNum_Click() {
    const bool ticked = chkByAdmNum->isChecked();
    for (QLineEdit* box : {txtAdmNumber, txtFirstName, txtMiddleName}) box->setEnabled(ticked);
    dtpAdmitted->setEnabled(!ticked);
    AdvancedSearch_ = ticked;
    if (ticked) {
        txtAdmNumber->setFocus();
    } else {
        for (QLineEdit* box : {txtAdmNumber, txtFirstName, txtMiddleName}) box->clear();
    }
    dtpAdmitted->setDate(platform::os::today());
}

void frmEClaims::LoadPatientList() {
    const qint32 descending = optOrderBy[0]->isChecked() ? 0 : 1;
    qint32 sortBy = 0;
    for (int i = 0; i < 3; ++i)
        if (optCriteria[size_t(i)]->isChecked()) sortBy = i;

    auto given = [this](int box) {
        const QString text = searchBox(box)->text();
        return text == SearchHint(box) ? QString() : text;
    };
    if (AdvancedSearch_) {
        bool any = false;
        for (int b = kKeyBox; b <= kMiddleNameBox; ++b)
            if (!given(b).isEmpty()) any = true;
        if (!any) return;
    }
    const QString key = given(kKeyBox);
    const QString first = given(kFirstNameBox);
    const QString middle = given(kMiddleNameBox);

    {
        WaitScope wait(*fraWait);
        InitPatientGrid();

        const QList<PatientInfo> found = modLocalDBData::SearchAdmissions(
            AdvancedSearch_, qint16(cmbPatientType->currentIndex()),
            dtpAdmitted->date().toString(kDateForm), key, sortBy, descending, first, middle);

        int row = 1;
        for (const PatientInfo& p : found) {
            // A cell that cannot be written stays empty; the fill goes on.
            auto cell = [&](int column, const std::function<QString()>& text) {
                try {
                    grdPatientList->setTextMatrix(row, column, text());
                } catch (...) {
                }
            };
            QString last = p.Patient.LastName;
            QString firstName = p.Patient.FirstName;
            QString suffix = modUtils::SplitNameSuffix(last, true);
            if (suffix.isEmpty()) suffix = modUtils::SplitNameSuffix(firstName, true);
            cell(kAdmission, [&] { return p.IdNum; });
            cell(kPatientName, [&] {
                return modUtils::BuildFullName(firstName, p.Patient.MiddleName, last, suffix);
            });
            cell(kConfinement, [&] {
                return shortDate(p.Confinement.AdmissionDate) + " - " +
                       shortDate(p.Confinement.DischargeDate);
            });
            cell(kHospNum, [&] { return p.HospNum; });
            grdPatientList->setRows(grdPatientList->Rows() + 1);
            ++row;
        }
    }
    // A column too narrow for what it lists is widened to show it whole.
    for (int c = kAdmission; c <= kConfinement; ++c) {
        int needed = 0;
        for (int r = 1; r < grdPatientList->Rows(); ++r)
            needed = qMax(needed, grdPatientList->fontMetrics().horizontalAdvance(
                                      grdPatientList->TextMatrix(r, c)));
        needed += 12;
        if (grdPatientList->columnWidth(c) < needed) grdPatientList->setColumnWidth(c, needed);
    }
    // The first admission listed is current (none in an empty list), and the XML submenu
    // follows it.
    grdPatientList->chooseRow(1);
}

void frmEClaims::ShowSearchHints() {
    for (int b = kKeyBox; b <= kMiddleNameBox; ++b) HintFilter::of(searchBox(b))->showHint();
}

void frmEClaims::searchBox_KeyPress(int, int& KeyAscii) {
    if (KeyAscii == kEnter) LoadPatientList();
}

bool frmEClaims::eventFilter(QObject* watched, QEvent* event) {
    const int box = searchBoxIndex(watched);
    if (box < 0) return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress: {
            int code = modControlUtility::KeyAsciiOf(*static_cast<QKeyEvent*>(event));
            if (code != 0) Guarded([&] { searchBox_KeyPress(box, code); });
            break;
        }
        default:
            break;
    }
    return false;
}

void frmEClaims::grdPatientList_Click() {
    mnuXml->menuAction()->setVisible(false);
    mnuESOA->setVisible(false);
    const QString idNum = currentCell(kAdmission);
    if (idNum.isEmpty()) return;
    const bool cf4 = ProgramSettings().IsProgramSettingExists(Cf4Switch);
    const bool esoa = ProgramSettings().IsProgramSettingExists(EsoaSwitch);
    if (!cf4 && !esoa) return;
    // A start date that was never set lets every admission whose date is known through.
    const QDateTime admitted = modLocalDBData::GetAdmissionDate(idNum);
    auto laterThan = [&admitted](const QDate& from) {
        if (!admitted.isValid()) return false;
        return !from.isValid() || admitted > QDateTime(from, QTime(0, 0));
    };
    if (cf4) mnuXml->menuAction()->setVisible(laterThan(gCf4RequiredFrom));
    if (esoa) mnuESOA->setVisible(laterThan(gEsoaRequiredFrom));
}

}  // namespace eclaims
