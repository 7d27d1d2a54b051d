#pragma once
// The professional-fee grid of the claim data entry: ten columns, 60 data rows in groups of five,
// one row per doctor category in each group (physician, surgeon, cardiologist,
// anesthesiologist, obstetrician), so that every category has twelve rows.

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

#include "eclaims/hospitaldb/claimforms.h"

namespace eclaims::dataentry {

enum DoctorColumn {
    kDocLabel = 0,
    kDocCode = 1,
    kDocName = 2,
    kDocActual = 3,
    kDocDiscount = 4,
    kDocPhilHealth = 5,
    kDocPatient = 6,
    kDocServices = 7,
    kDocDatePerformed = 8,
    kDocDateSigned = 9,
    kDocColumns = 10,
};
inline constexpr int kDoctorRows = 61;  // the header row included
inline constexpr int kDoctorCategories = 5;
inline constexpr int kLabelledDoctorRows = 50;

// The category (1 to 5) of data row `row`.
int DoctorCategory(int row);
// "P", "S", "C", "A" or "O" of category 1 to 5.
QString DoctorTypeCode(int category);
// "Physician 1", "Surgeon 1" ... "Obstetrician 10" for rows 1 to 50; "" for the rest.
QString DoctorRowLabel(int row);

// An amount cell as a number: its leading number with blanks skipped, 0 when none.
double FeeAmount(const QString& text);
// A recalculated amount: no thousands separator, two decimals.
QString FormatFee(double value);

// The date-signed cell of a stored line: empty for the no-date value 01/01/1900.
QString DateSignedCell(const QString& stored);

// The grid row of each stored line, in the order given: (category, DocCount) pairs. A line goes
// to the row it was saved from (DocCount) when that row is in the grid, belongs to the line's
// category and is still free; otherwise to the next free row of its category after it, else
// the first free one, so that no line is hidden under another and a Save writes back every line
// it loaded. 0 for a line of a category without rows or whose category's rows are all taken.
QList<int> PlaceDoctorLines(const QList<std::pair<int, int>>& lines);

// A row to save, cells as typed.
struct DoctorRow {
    int row = 0;
    int category = 0;
    QString code, services, dateSigned, actual, discount, philHealth, patient;
    bool operator==(const DoctorRow&) const = default;
};
// The rows that hold a code, category after category and, within one, by row. `cells` holds
// every data row (row 1 first), each with its kDocColumns cells.
QList<DoctorRow> DoctorRowsToSave(const QList<QStringList>& cells);

}  // namespace eclaims::dataentry
