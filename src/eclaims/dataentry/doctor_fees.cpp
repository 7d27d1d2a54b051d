/*
 * Maps rows of the professional-fee grid to doctor categories and back, and reads and writes its
 * cells. The whole layout rests on DoctorCategory: categories repeat every five rows, so stepping
 * by kDoctorCategories stays within one. PlaceDoctorLines uses this when stored lines are loaded,
 * DoctorRowsToSave when rows are collected for saving.
 */
#include "eclaims/dataentry/doctor_fees.h"

#include "eclaims/common/modUtils.h"
#include "eclaims/hospitaldb/modLocalDBData.h"

namespace eclaims::dataentry {

namespace {

const char* const kTypeCodes[kDoctorCategories] = {"P", "S", "C", "A", "O"};
const char* const kLabels[kDoctorCategories] = {"Physician ", "Surgeon ", "Cardiologist ",
                                                "Anesthesiologist ", "Obstetrician "};

}  // namespace

// Rows 1 to 5 give 1 to 5, and row 6 starts again at 1. The row must be at least 1.
int DoctorCategory(int row) {
    return (row - 1) % kDoctorCategories + 1;
}

QString DoctorTypeCode(int category) {
    return category >= 1 && category <= kDoctorCategories ? kTypeCodes[category - 1] : "";
}

QString DoctorRowLabel(int row) {
    if (row < 1 || row > kLabelledDoctorRows) return QString();
    // Row 7 is category 2 in the second group, hence "Surgeon 2".
    return kLabels[DoctorCategory(row) - 1] + QString::number((row - 1) / kDoctorCategories + 1);
}

double FeeAmount(const QString& text) {
    QString bare = text;
    bare.remove(' ');
    return modLocalDBData::LeadingNumber(bare);
}

QString FormatFee(double value) {
    return QString::number(value, 'f', 2);
}

QString DateSignedCell(const QString& stored) {
    const QDateTime when = modUtils::ParseDateText(stored);
    // Text that does not parse as a date is returned unchanged.
    if (when.isValid() && when.date() == QDate(1900, 1, 1)) return QString();
    return stored;
}

QList<int> PlaceDoctorLines(const QList<std::pair<int, int>>& lines) {
    QList<int> rows;
    // Indexed by row number; entry 0 belongs to the header and is not used.
    QList<bool> taken(kDoctorRows, false);
    for (const auto& [category, docCount] : lines) {
        int placed = 0;
        if (category >= 1 && category <= kDoctorCategories) {
            const bool own =
                docCount >= 1 && docCount < kDoctorRows && DoctorCategory(docCount) == category;
            // The category's rows from the saved one on, then from its first.
            const int from = own ? docCount : category;
            // Two surgeon lines both saved from row 7 land in rows 7 and 12. For a line saved from
            // row 57 when that is taken, the first pass runs off the grid, and the second starts
            // again at row 2.
            for (int pass = 0; pass < 2 && placed == 0; ++pass)
                for (int r = pass == 0 ? from : category; r < kDoctorRows && placed == 0;
                     r += kDoctorCategories)
                    if (!taken[r]) placed = r;
        }
        if (placed > 0) taken[placed] = true;
        rows << placed;
    }
    return rows;
}

QList<DoctorRow> DoctorRowsToSave(const QList<QStringList>& cells) {
    QList<DoctorRow> out;
    const int rows = int(cells.size());
    // Gives rows 1, 6, 11 and so on, then 2, 7, 12, so the output is not in plain grid order.
    for (int c = 1; c <= kDoctorCategories; ++c) {
        for (int r = c; r <= rows; r += kDoctorCategories) {
            const QStringList& x = cells[r - 1];
            if (x.value(kDocCode).isEmpty()) continue;
            out << DoctorRow{r,
                             c,
                             x.value(kDocCode),
                             x.value(kDocServices),
                             x.value(kDocDateSigned),
                             x.value(kDocActual),
                             x.value(kDocDiscount),
                             x.value(kDocPhilHealth),
                             x.value(kDocPatient)};
        }
    }
    return out;
}

}  // namespace eclaims::dataentry
