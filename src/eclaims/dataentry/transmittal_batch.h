#pragma once
// The transmittal batch an admission's claim goes into when its data entry is saved.

#include <QDate>
#include <QString>

namespace eclaims::dataentry {

// An admission that is in no batch yet draws the next number from the counter (the number the
// window showed is not used) and the counter moves on; the draw and the storing are one write,
// so two saves at the same time never take one number; whether the admission is in a batch yet
// is asked inside that same write. An admission already in a batch is moved
// into the batch typed (ShownNumber), the counter untouched. Without a counter the admission's
// number is stored empty and no counter is created, so that the next save draws again. Joins the
// caller's SaveChain. Returns the number stored.
QString SaveTransmittalBatch(const QString& IdNum, const QString& ShownNumber,
                             const QDate& BatchDate);

}  // namespace eclaims::dataentry
