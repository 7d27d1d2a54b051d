#pragma once
// The PDF encryptor ("QueltaeClaimsPDF"), the cloud storage client ("QueltaPdfStorage") and the
// XML payload encryptor ("QueltaXmlCrypt"), and the argument checks their late-bound members
// share.

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace components {

// Registers the three components under their ProgIDs.
void registerCryptoComponents();

namespace args {

// Raises AutomationError unless exactly `count` arguments were passed.
void expectCount(const QString& progId, const QString& member, const QVariantList& args, int count);
// Argument `index` as text: an empty value reads as "", numbers and Booleans as their text;
// an object or a list raises "Type mismatch".
QString text(const QString& progId, const QString& member, const QVariantList& args, int index);
// Argument `index` as a whole number ("2" and 2 alike); anything else raises "Type mismatch".
int integer(const QString& progId, const QString& member, const QVariantList& args, int index);

}  // namespace args
}  // namespace components
