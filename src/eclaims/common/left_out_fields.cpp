#include "eclaims/common/left_out_fields.h"

namespace eclaims {

QString LeftOutField(const platform::xml::LeftOut& place) {
    if (place.attribute.isEmpty()) return QStringLiteral("the text of ") + place.element;
    return place.attribute + QStringLiteral(" of ") + place.element;
}

void CollectLeftOutFields(const platform::xml::Document& doc, qsizetype from, const QString& owner,
                          QStringList& fields) {
    const QList<platform::xml::LeftOut> places = doc.leftOut();
    for (qsizetype i = qMax<qsizetype>(from, 0); i < places.size(); ++i) {
        const QString field = owner + QStringLiteral(": ") + LeftOutField(places[i]);
        if (!fields.contains(field)) fields.append(field);
    }
}

QString LeftOutMessage(const QStringList& fields) {
    if (fields.isEmpty()) return QString();
    return QStringLiteral(
               "These values hold characters that an XML document cannot carry; the document "
               "was written without them. Correct the stored values:\r\n") +
           fields.join(QStringLiteral("\r\n"));
}

}  // namespace eclaims
