#include "eclaims/common/value_text.h"

#include <QDate>
#include <QDateTime>
#include <QVariantList>

#include "components/progid.h"

namespace eclaims {

QString ValueText(const QVariant& value, const QString& what) {
    if (!value.isValid() || value.isNull()) return QString("");
    switch (value.metaType().id()) {
        case QMetaType::Bool:
            return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case QMetaType::QDate:
            return value.toDate().toString("MM/dd/yyyy");
        case QMetaType::QDateTime: {
            const QDateTime dt = value.toDateTime();
            if (dt.time() == QTime(0, 0)) return dt.date().toString("MM/dd/yyyy");
            return dt.toString("MM/dd/yyyy HH:mm:ss");
        }
        case QMetaType::Double:
        case QMetaType::Float:
            return QString::number(value.toDouble(), 'g', 15);
        default:
            break;
    }
    if (value.metaType() == QMetaType::fromType<components::ObjectPtr>() ||
        value.metaType() == QMetaType::fromType<QVariantList>())
        throw components::AutomationError(QStringLiteral("Type mismatch: %1").arg(what));
    return value.toString();
}

std::optional<bool> ValueBoolean(const QVariant& value) {
    switch (value.metaType().id()) {
        case QMetaType::Bool:
            return value.toBool();
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Double:
            return value.toDouble() != 0;
        case QMetaType::QString: {
            const QString s = value.toString().trimmed();
            if (s.compare("true", Qt::CaseInsensitive) == 0) return true;
            if (s.compare("false", Qt::CaseInsensitive) == 0) return false;
            bool ok = false;
            const double n = s.toDouble(&ok);
            if (ok) return n != 0;
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace eclaims
