// The professional fees of the claim data entry: the doctors' grid, its look-ups of the host's
// doctor file and the split of each fee.

#include "eclaims/common/globals.h"
#include "eclaims/dataentry/doctor_fees.h"
#include "eclaims/dataentry/gui/frmDataEntry.h"
#include "eclaims/hospitaldb/claimforms.h"
#include "eclaims/widgets/CellEditSheet.h"
#include "platform/ui/ui.h"

namespace eclaims {

using namespace dataentry;

namespace {

const char* const kDoctorHeaders =
    "<Category |<Code |<Doctor's Name |>Actual |>Discount |>PhilHealth |>Patient |<Services "
    "Performed |<Date Performed |>Date Signed";

// The cast gives null both when no object is set and when it lacks this interface, so either case
// ends in the same error instead of a null dereference.
IHostDoctor& Doctor() {
    auto* d = dynamic_cast<IHostDoctor*>(gDoctor.get());
    if (!d) throw AutomationError("Object variable or With block variable not set");
    return *d;
}
IHostDoctorList& DoctorList() {
    auto* d = dynamic_cast<IHostDoctorList*>(gDoctorList.get());
    if (!d) throw AutomationError("Object variable or With block variable not set");
    return *d;
}

// Starts at the code column, so the category label survives, and puts the cursor back where a new
// code is typed.
void ClearDoctorRow(CellEditSheet& g, int r) {
    for (int c = kDocCode; c < g.ColumnCount(); ++c) g.setCellText(r, c, QString());
    g.setCurrentColumn(kDocCode);
}

}  // namespace

void frmDataEntry::connectFees() {
    connect(geDoctors, &CellEditSheet::KeyPressed, this,
            [this](int& key) { Guarded([&] { geDoctors_KeyPressed(key); }); });
    connectGuarded(geDoctors, &CellEditSheet::LookupRequested, this,
                   &frmDataEntry::geDoctors_LookupRequested);
}

void frmDataEntry::InitGridDoctors() {
    CellEditSheet& g = *geDoctors;
    g.setGridStyle(3);
    g.setGridMode(0);
    g.setColumnCount(kDocColumns);
    g.setRowCount(kDoctorRows);
    g.setFixedRowCount(1);
    g.setFixedColumnCount(1);
    g.setHeaderLayout(kDoctorHeaders);
    for (int c : {kDocCode, kDocActual, kDocDiscount, kDocPhilHealth, kDocPatient})
        g.SetColumnMaxLength(c, 10);
    g.SetColumnMaxLength(kDocServices, 0);
    g.SetColumnMaxLength(kDocDatePerformed, 0);
    g.SetColumnMaxLength(kDocDateSigned, 10);
    // One tenth of the grid's width; the label column takes twice column 1's starting width.
    const int c1 = g.ColumnWidth(kDocCode);
    // Worked through for a grid 800 wide: w is 1200, the name column 4 * 1200 - 275 = 4525 and the
    // date signed column 2400.
    const int w = qRound(g.width() * 15 / 10.0);
    g.setColumnWidth(kDocLabel, 2 * c1);
    g.setColumnWidth(kDocCode, w);
    g.setColumnWidth(kDocName, 4 * w - 275);
    for (int c = kDocActual; c <= kDocPatient; ++c) g.setColumnWidth(c, w);
    // Zero width hides these two columns but not their cells: the services text that
    // LoadDoctorFees puts there is still read by AddDoctors.
    g.setColumnWidth(kDocServices, 0);
    g.setColumnWidth(kDocDatePerformed, 0);
    g.setColumnWidth(kDocDateSigned, 2 * w);
    // Only the first kLabelledDoctorRows rows get a label; any rows after them keep an empty one.
    for (int r = 1; r <= kLabelledDoctorRows; ++r) g.setCellText(r, kDocLabel, DoctorRowLabel(r));
    g.SetColumnOption(kDocCode, 1);
    g.SetColumnKind(kDocCode, 1);
    g.SetColumnLocked(kDocName, true);
    for (int c = kDocActual; c <= kDocPatient; ++c) g.SetColumnKind(c, 2);
    g.SetColumnLocked(kDocServices, true);
    g.SetColumnLocked(kDocDatePerformed, true);
}

// Works in two passes: it first gathers the lines of all categories, then places them together,
// since a free row can only be chosen once every line is known. The lists fees, lines and placed
// share one index, so they must stay in step.
void frmDataEntry::LoadDoctorFees() {
    CellEditSheet& g = *geDoctors;
    QList<DoctorFee> fees;
    QList<std::pair<int, int>> lines;
    for (int c = 1; c <= kDoctorCategories; ++c) {
        for (const DoctorFee& f : modLocalDBData::GetDoctorFees(idNum_, DoctorTypeCode(c))) {
            fees << f;
            lines << std::pair{c, int(f.DocCount)};
        }
    }
    // Each line in a row of its own, so that a Save writes back every line it loaded.
    const QList<int> placed = PlaceDoctorLines(lines);
    for (qsizetype i = 0; i < fees.size(); ++i) {
        const DoctorFee& f = fees[i];
        const int r = placed[i];
        if (r < 1 || r >= g.RowCount()) {
            platform::ui::exclamation(
                QString("The %1 line of doctor %2 has no free row in the grid and is not shown; "
                        "the claim data cannot be saved from this window.")
                    .arg(DoctorTypeCode(lines[i].first), f.DocCode));
            // SaveAll refuses to save once this is set. It deletes the stored doctors and writes
            // back what the grid holds, so a line without a row would be lost.
            feesIncomplete_ = true;
            continue;
        }
        g.setCellText(r, kDocCode, f.DocCode);
        g.setCellText(r, kDocName, f.DoctorName);
        g.setCellText(r, kDocActual, f.ActualPf);
        g.setCellText(r, kDocDiscount, f.DiscountPf);
        g.setCellText(r, kDocPhilHealth, f.MedicarePF);
        g.setCellText(r, kDocPatient, f.PatientPf);
        g.setCellText(r, kDocServices, f.ServicePerformed);
        // The stored DatePerformed is shown in the date signed column, through DateSignedCell; the
        // hidden date performed column is not filled here.
        g.setCellText(r, kDocDateSigned, DateSignedCell(f.DatePerformed));
    }
}

// Writes the rows that DoctorRowsToSave picks out of the grid. SaveAll calls DeleteDoctors first,
// so these rows take the place of the stored ones. The grid row is saved with each line, which
// lets LoadDoctorFees ask for the same place again through DocCount.
void frmDataEntry::AddDoctors() {
    const CellEditSheet& g = *geDoctors;
    QList<QStringList> cells;
    for (int r = 1; r < g.RowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < kDocColumns; ++c) row << g.CellText(r, c);
        cells << row;
    }
    for (const DoctorRow& d : DoctorRowsToSave(cells))
        modLocalDBData::SaveDoctor(idNum_, d.code, d.services, d.dateSigned, d.actual, d.discount,
                                   d.philHealth, d.patient, QString::number(d.row),
                                   qint16(d.category));
}

// The search also makes the found doctor the current one, whose code and name are then read. A
// code that is not found leaves the row untouched. The code goes into both the edit text and the
// cell, so that the open editor and the stored cell agree.
void frmDataEntry::ShowDoctor(const QString& code) {
    CellEditSheet& g = *geDoctors;
    IHostDoctor& doctor = Doctor();
    if (!doctor.Search(code)) return;
    g.setEditText(doctor.DoctorCode());
    g.setCellText(g.CurrentRow(), kDocCode, doctor.DoctorCode());
    g.setCellText(g.CurrentRow(), kDocName, doctor.DoctorName());
}

// Enter completes the row from the cell it is pressed in: a code brings the doctor's name, an
// amount recalculates the figure that depends on it.
void frmDataEntry::geDoctors_KeyPressed(int& KeyAscii) {
    if (KeyAscii != 13) return;
    CellEditSheet& g = *geDoctors;
    const int r = g.CurrentRow();
    const auto cell = [&](int c) { return FeeAmount(g.CellText(r, c)); };
    switch (g.CurrentColumn()) {
        case kDocCode: {
            QString text = g.EditText();
            // Enter on an emptied code removes the doctor together with the fees, so no amounts
            // stay behind without a doctor.
            if (text.isEmpty()) {
                ClearDoctorRow(g, r);
                return;
            }
            // A code the doctor file does not know opens the pick list with what was typed.
            if (!Doctor().Search(text)) text = DoctorList().ShowList(text);
            ShowDoctor(text);
            break;
        }
        // The patient pays what is left: actual 5000, discount 1000 and PhilHealth 1500 give 2500.
        case kDocDiscount:
        case kDocPhilHealth:
            g.setCellText(r, kDocPatient,
                          FormatFee(cell(kDocActual) - cell(kDocDiscount) - cell(kDocPhilHealth)));
            break;
        // The reverse sum: a patient share typed as 3000 with discount 1000 and PhilHealth 1500
        // makes the actual fee 5500.
        case kDocPatient:
            g.setCellText(r, kDocActual,
                          FormatFee(cell(kDocPatient) + cell(kDocDiscount) + cell(kDocPhilHealth)));
            break;
        default:
            break;
    }
}

void frmDataEntry::geDoctors_LookupRequested() {
    CellEditSheet& g = *geDoctors;
    const int r = g.CurrentRow();
    // An empty editor over a cell that still holds a code means the code has just been erased, so
    // the row is cleared and no list opens.
    if (g.EditText().isEmpty() && !g.CellText(r, kDocCode).isEmpty()) {
        ClearDoctorRow(g, r);
        return;
    }
    QString none;
    ShowDoctor(DoctorList().ShowList(none));
}

}  // namespace eclaims
