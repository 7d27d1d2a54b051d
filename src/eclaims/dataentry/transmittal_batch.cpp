#include "eclaims/dataentry/transmittal_batch.h"

#include "eclaims/common/modUtils.h"
#include "eclaims/dataentry/confinement_codes.h"
#include "eclaims/hospitaldb/save_chain.h"
#include "eclaims/hospitaldb/transmissions.h"

namespace eclaims::dataentry {

namespace {

QString SaveTransmittalBatchInChain(const QString& IdNum, const QString& ShownNumber,
                                    const QDate& BatchDate) {
    const QString date = BatchDate.toString(kShortDate);
    const QString stored = modLocalDBData::GetTransmittalNumber(IdNum);
    if (!stored.isEmpty()) {
        // The batch and day the admission already has: its stored date and time stay as
        // they are.
        if (stored == ShownNumber &&
            modUtils::ParseDateText(modLocalDBData::GetTransmittalDate(IdNum)).date() == BatchDate)
            return ShownNumber;
        modLocalDBData::UpdateTransmittalNumber(IdNum, ShownNumber, date);
        return ShownNumber;
    }
    // The draw refuses an empty counter by breaking the chain, which would undo the rest of the
    // save; without a counter the admission keeps an empty number instead. The draw reads the
    // counter again inside its write.
    if (modLocalDBData::GetTransmittalCounter().trimmed().isEmpty()) {
        modLocalDBData::UpdateTransmittalNumber(IdNum, QString(), date);
        return QString();
    }
    return modLocalDBData::AssignTransmittalNumber(IdNum, date);
}

}  // namespace

QString SaveTransmittalBatch(const QString& IdNum, const QString& ShownNumber,
                             const QDate& BatchDate) {
    // Whether the admission is in a batch yet is asked inside the same write as the draw: two
    // workstations saving it at once would otherwise both find it in none and both draw.
    modLocalDBData::SaveChain chain;
    const QString stored = SaveTransmittalBatchInChain(IdNum, ShownNumber, BatchDate);
    return chain.Commit() ? stored : QString();
}

}  // namespace eclaims::dataentry
