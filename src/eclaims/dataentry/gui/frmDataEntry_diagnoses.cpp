// The discharge diagnoses grid and the two case rates of the claim data entry.

#include "eclaims/dataentry/diagnosis_lines.h"
#include "eclaims/dataentry/gui/frmDataEntry.h"
#include "eclaims/webservice/webservice.h"
#include "eclaims/widgets/CellEditSheet.h"

namespace eclaims {

using namespace dataentry;

namespace {

// A leading "<" or ">" in each part sets how that column is aligned, and "|" parts the columns, so
// the order here has to follow the kDiag column constants.
const char* const kDiagnosisHeaders =
    "<No. |<Final Diagnosis |<ICD Code |<Related Procedures |<RVS Code |<Date of Procedure "
    "|<Left |<Right |<Both";
constexpr int kDiagnosisWidths[kDiagColumns] = {500, 10700, 1500, 5000, 1500, 2000, 700, 700, 700};
// The texts of the chosen case rate that the data entry reads.
constexpr int kItemCode = 2;
constexpr int kItemDescription = 3;

}  // namespace

void frmDataEntry::connectDiagnoses() {
    connectGuarded(grdDiagnosis, &CellEditSheet::CellClicked, this,
                   &frmDataEntry::grdDiagnosis_CellClicked);
    // The key travels by reference through the lambda, so the handler gets the grid's own variable
    // and not a copy.
    connect(grdDiagnosis, &CellEditSheet::KeyPressed, this,
            [this](int& key) { Guarded([&] { grdDiagnosis_KeyPressed(key); }); });
    // The loop index is bound to its button, which is how the shared click handler knows which
    // rate box to fill.
    for (int i = 0; i < int(cmdAddCaseRate.size()); ++i)
        connectGuarded(cmdAddCaseRate[size_t(i)], this, &frmDataEntry::cmdAddCaseRate_Click, i);
}

void frmDataEntry::InitGridDiagnosis() {
    CellEditSheet& g = *grdDiagnosis;
    g.setColumnCount(8);
    g.setRowCount(kDiagnosisRows);
    g.setFixedRowCount(1);
    g.setFixedColumnCount(1);
    g.setHeaderLayout(kDiagnosisHeaders);
    for (int c = 0; c < kDiagColumns; ++c) g.setColumnWidth(c, kDiagnosisWidths[c]);
    // Row 0 is the header, so the numbers start at 1 and equal the grid row, the same number
    // LoadDiagnoses takes from DiagId.
    for (int r = 1; r < kDiagnosisRows; ++r) g.setCellText(r, kDiagNo, QString::number(r));
    // The side columns are locked; their X is written by LoadDiagnoses and ToggleLaterality.
    for (int c : {kDiagLeft, kDiagRight, kDiagBoth}) g.SetColumnLocked(c, true);
    for (int c = kDiagText; c <= kDiagLeft; ++c) g.SetColumnKind(c, 1);
}

// DiagId is the row itself: a line stored as 3 goes to row 3 even when 1 and 2 are missing, and
// those rows stay blank.
void frmDataEntry::LoadDiagnoses() {
    CellEditSheet& g = *grdDiagnosis;
    for (const Diagnosis& d : modLocalDBData::GetDiagnoses(idNum_)) {
        const int r = d.DiagId;
        // A line numbered outside the grid's rows is not shown.
        if (r < 1 || r >= g.RowCount()) continue;
        g.setCellText(r, kDiagText, d.DiagnosisText);
        g.setCellText(r, kDiagIcd, d.IcdCode);
        g.setCellText(r, kDiagProcedure, d.RelatedOperation);
        g.setCellText(r, kDiagRvs, d.RvsCode);
        g.setCellText(r, kDiagDate, d.DateOfOperation);
        // A negative column means the laterality has no cell to mark.
        if (const int mark = LateralityColumn(d.Laterality); mark >= 0) g.setCellText(r, mark, "X");
    }
}

// Hands over every data row, blank ones included, so that list position 0 is grid row 1. SaveAll
// runs this inside its save chain.
bool frmDataEntry::AddDiagnosis() {
    const CellEditSheet& g = *grdDiagnosis;
    QList<QStringList> rows;
    for (int r = 1; r < g.RowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < kDiagColumns; ++c) cells << g.CellText(r, c);
        rows << cells;
    }
    return ReplaceDiagnoses(idNum_, DiagnosesFromRows(rows));
}

void frmDataEntry::grdDiagnosis_CellClicked() {
    ToggleLaterality();
}

// Keeps at most one X in the row. With Left marked, a click on Right clears Left and marks Right;
// a second click on Right leaves all three blank. Column and row are read first because the loop
// moves the current column.
void frmDataEntry::ToggleLaterality() {
    CellEditSheet& g = *grdDiagnosis;
    const int c = g.CurrentColumn();
    const int r = g.CurrentRow();
    if (c != kDiagLeft && c != kDiagRight && c != kDiagBoth) return;
    for (int k : {kDiagLeft, kDiagRight, kDiagBoth}) {
        g.setCurrentColumn(k);
        if (k == c)
            g.setCellText(r, k, g.CellText(r, k) == "X" ? QString() : QString("X"));
        else
            g.setCellText(r, k, QString());
    }
}

// Enter in a code cell starts a search, but only while the description paired with that code is
// blank.
void frmDataEntry::grdDiagnosis_KeyPressed(int& KeyAscii) {
    if (KeyAscii != 13) return;
    CellEditSheet& g = *grdDiagnosis;
    const int c = g.CurrentColumn();
    if (c != kDiagIcd && c != kDiagRvs) return;
    // The ICD code is paired with the final diagnosis, the RVS code with the related procedure.
    const int d = c == kDiagIcd ? kDiagText : kDiagProcedure;
    const int r = g.CurrentRow();
    // A description already there is never replaced by a search.
    if (!g.CellText(r, d).trimmed().isEmpty()) return;
    const CaseRateSearchOutput choice =
        CaseRateSearchWindow.Open({qint16(c == kDiagIcd ? 0 : 1), g.EditText()});
    // Only a choice made with Select changes the cells: Cancel and the close box leave the typed
    // code as it is.
    if (choice.IsCancelled || !choice.Selected) return;
    // The description goes into its own cell, the code into the text being edited, since the
    // cursor is still in the code cell.
    g.setCellText(r, d, choice.result.value(kItemDescription));
    g.setEditText(choice.result.value(kItemCode));
}

void frmDataEntry::cmdAddCaseRate_Click(int Index) {
    const CaseRateSearchOutput choice = CaseRateSearchWindow.Open();
    if (choice.IsCancelled || !choice.Selected) return;
    txtPHICBenefits[size_t(Index)]->setText(choice.result.value(kItemCode));
    // The second rate depends on the first: its button is enabled only when the first box holds a
    // code, and an empty first code also clears the second box. A cancelled search returns earlier
    // and leaves both as they were.
    if (Index == 0) {
        cmdAddCaseRate[1]->setEnabled(false);
        if (!txtPHICBenefits[0]->text().isEmpty())
            cmdAddCaseRate[1]->setEnabled(true);
        else
            txtPHICBenefits[1]->clear();
    }
}

}  // namespace eclaims
