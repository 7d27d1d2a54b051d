#pragma once
// The discharge diagnoses as the data entry grid holds them: which rows are kept, how they are
// numbered and what their Left / Right / Both marks store, and the save of the whole list.

#include <QList>
#include <QString>
#include <QStringList>

#include "eclaims/hospitaldb/claimforms.h"

namespace eclaims::dataentry {

// Grid columns of a diagnosis row.
enum DiagnosisColumn {
    kDiagNo = 0,
    kDiagText = 1,
    kDiagIcd = 2,
    kDiagProcedure = 3,
    kDiagRvs = 4,
    kDiagDate = 5,
    kDiagLeft = 6,
    kDiagRight = 7,
    kDiagBoth = 8,
    kDiagColumns = 9
};
inline constexpr int kDiagnosisRows = 30;  // the header row and 29 diagnoses

// "L", "R" or "B" from the marks of columns 6 to 8 of a row (the last "X" wins); "" when none.
QString LateralityOfRow(const QStringList& cells);
// The mark column of a stored laterality; -1 for any other code.
int LateralityColumn(const QString& laterality);

// The lines to store from the grid rows 1 onward (each row's cells from column 0): a row is
// kept when its ICD or RVS code is not empty, and the kept rows are numbered 1, 2, 3 ... in
// grid order. Texts are kept as they stand.
QList<Diagnosis> DiagnosesFromRows(const QList<QStringList>& rows);

// Replaces the admission's stored diagnoses by the lines given, in one chain: when the delete
// or an insert fails (its message shown), the stored diagnoses stay as they were. False then.
bool ReplaceDiagnoses(const QString& idNum, const QList<Diagnosis>& lines);

}  // namespace eclaims::dataentry
