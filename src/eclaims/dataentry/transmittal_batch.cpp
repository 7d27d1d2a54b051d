#include "eclaims/dataentry/transmittal_batch.h"

#include "eclaims/dataentry/confinement_codes.h"
#include "eclaims/hospitaldb/transmissions.h"

namespace eclaims::dataentry {

QString SaveTransmittalBatch(const QString& IdNum, const QString& ShownNumber,
                             const QDate& BatchDate) {
    const QString date = BatchDate.toString(kShortDate);
    if (!modLocalDBData::GetTransmittalNumber(IdNum).isEmpty()) {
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

}  // namespace eclaims::dataentry
