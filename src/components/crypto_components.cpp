/*
 * Makes three components available for creation by ProgID and turns late-bound arguments into
 * typed values. A member checks the number of arguments first and then reads each by index, an
 * order that matters because the readers do no range check of their own. A failed check throws an
 * AutomationError naming the component and the member.
 */
#include "components/crypto_components.h"

#include <QMetaType>

#include "components/pdfcrypt.h"
#include "components/pdfstorage.h"
#include "components/progid.h"
#include "components/xmlcrypt.h"

namespace components {

void registerCryptoComponents() {
    registerProgId(PdfCryptObject::kProgId, [] { return std::make_shared<PdfCryptObject>(); });
    registerProgId(PdfStorageObject::kProgId, [] { return std::make_shared<PdfStorageObject>(); });
    registerProgId(XmlCryptObject::kProgId, [] { return std::make_shared<XmlCryptObject>(); });
}

namespace args {

namespace {
// Callers pass a zero-based index; the message counts from one, so index 0 is reported as argument
// 1.
[[noreturn]] void typeMismatch(const QString& progId, const QString& member, int index) {
    throw AutomationError(
        QStringLiteral("Type mismatch: argument %1 of %2.%3").arg(index + 1).arg(progId, member));
}

// An empty or null value counts as a scalar, so a caller that needs a real value must refuse it
// itself. An unlisted type, such as a date, is refused even if QVariant could turn it into text.
bool isScalar(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return true;
    switch (v.metaType().id()) {
        case QMetaType::QString:
        case QMetaType::QByteArray:
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Double:
        case QMetaType::QChar:
            return true;
        default:
            return false;
    }
}
}  // namespace

void expectCount(const QString& progId, const QString& member, const QVariantList& args,
                 int count) {
    if (args.size() != count)
        throw AutomationError(
            QStringLiteral("Wrong number of arguments or invalid property assignment: %1.%2 "
                           "takes %3, %4 given")
                .arg(progId, member)
                .arg(count)
                .arg(args.size()));
}

QString text(const QString& progId, const QString& member, const QVariantList& args, int index) {
    const QVariant& v = args.at(index);
    if (!isScalar(v)) typeMismatch(progId, member, index);
    if (!v.isValid() || v.isNull()) return QString();
    return v.toString();
}

int integer(const QString& progId, const QString& member, const QVariantList& args, int index) {
    const QVariant& v = args.at(index);
    if (!isScalar(v) || !v.isValid() || v.isNull()) typeMismatch(progId, member, index);
    bool ok = false;
    // Text may have spaces around it: " 2 " gives 2, while "2.5" or "" leaves ok false and ends as
    // a type mismatch.
    int n =
        v.metaType().id() == QMetaType::QString ? v.toString().trimmed().toInt(&ok) : v.toInt(&ok);
    if (!ok) typeMismatch(progId, member, index);
    return n;
}

}  // namespace args
}  // namespace components
