/*
 * Turns the diagnosis grid into numbered lines and stores them in place of the admission's old
 * ones. DiagnosesFromRows filters and numbers the rows, and its result is what ReplaceDiagnoses
 * takes; cells missing from a short row read as empty.
 */
#include "eclaims/dataentry/diagnosis_lines.h"

#include "eclaims/hospitaldb/save_chain.h"

namespace eclaims::dataentry {

QString LateralityOfRow(const QStringList& cells) {
    QString laterality;
    if (cells.value(kDiagLeft) == "X") laterality = "L";
    if (cells.value(kDiagRight) == "X") laterality = "R";
    if (cells.value(kDiagBoth) == "X") laterality = "B";
    return laterality;
}

int LateralityColumn(const QString& laterality) {
    if (laterality == "L") return kDiagLeft;
    if (laterality == "R") return kDiagRight;
    if (laterality == "B") return kDiagBoth;
    return -1;
}

QList<Diagnosis> DiagnosesFromRows(const QList<QStringList>& rows) {
    QList<Diagnosis> lines;
    qint16 n = 1;
    for (const QStringList& cells : rows) {
        // A row with only a text or a procedure is dropped. If rows 1 and 3 have codes and row 2
        // has none, they are stored as 1 and 2.
        if (cells.value(kDiagIcd).isEmpty() && cells.value(kDiagRvs).isEmpty()) continue;
        lines.append({n, cells.value(kDiagText), cells.value(kDiagIcd), cells.value(kDiagProcedure),
                      cells.value(kDiagRvs), cells.value(kDiagDate), LateralityOfRow(cells)});
        ++n;
    }
    return lines;
}

bool ReplaceDiagnoses(const QString& idNum, const QList<Diagnosis>& lines) {
    // Opened before the delete so that the delete and the inserts stand or fall together.
    modLocalDBData::SaveChain chain;
    modLocalDBData::DeleteDiagnoses(idNum);
    for (const Diagnosis& d : lines) {
        if (chain.Failed() || modLocalDBData::SaveChain::Broken()) break;
        modLocalDBData::SaveDiagnosis(idNum, d.DiagId, d.DiagnosisText, d.IcdCode,
                                      d.RelatedOperation, d.RvsCode, d.DateOfOperation,
                                      d.Laterality);
    }
    return chain.Commit();
}

}  // namespace eclaims::dataentry
