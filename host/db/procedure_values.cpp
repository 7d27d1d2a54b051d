/*
 * Turns the positional parameters of a stored procedure call into typed values, throwing DbError
 * for a wrong count or a text that does not convert. Nothing is kept between calls. A procedure
 * calls expectParams first, because the converters index the list with at(), which needs a valid
 * index. bit and amount parse what text returns, while date takes date values directly and hands
 * texts to parseDate.
 */
#include "host/db/procedure_values.h"

namespace host::proc {

using platform::db::DbError;
using platform::db::Params;

void expectParams(const QString& procedure, const Params& p, int count) {
    expectParams(procedure, p, count, count);
}

void expectParams(const QString& procedure, const Params& p, int least, int most) {
    if (p.size() >= least && p.size() <= most) return;
    // A fixed count reads "2" in the message, a range "2 to 3".
    const QString expected =
        least == most ? QString::number(least) : QString("%1 to %2").arg(least).arg(most);
    throw DbError(QString("Procedure or function %1 expects %2 parameters, got %3.")
                      .arg(procedure, expected)
                      .arg(p.size()));
}

QString text(const Params& p, int index) {
    const QVariant& v = p.at(index);
    if (v.isNull()) return QString("");
    // QVariant's own toString would give lowercase "true" and "false".
    if (v.metaType().id() == QMetaType::Bool) return v.toBool() ? "True" : "False";
    return v.toString();
}

QDateTime parseDate(const QString& text) {
    const QString s = text.trimmed();
    QDateTime dt = platform::db::toDateTime(s);
    if (dt.isValid()) return dt;
    // Tried in order, and a format must match the whole text: "3/4/2024 8:05" fails the first for
    // lack of seconds, then matches the second as 4 March.
    for (const char* f : {"M/d/yyyy H:mm:ss", "M/d/yyyy H:mm", "M/d/yyyy", "MM-dd-yyyy", "M-d-yyyy",
                          "yyyy-MM-dd H:mm"}) {
        dt = QDateTime::fromString(s, f);
        if (dt.isValid()) return dt;
        const QDate d = QDate::fromString(s, f);
        if (d.isValid()) return QDateTime(d, QTime(0, 0));
    }
    return {};
}

QVariant date(const Params& p, int index, const QVariant& blank) {
    const QVariant& v = p.at(index);
    if (v.isNull()) return blank;
    if (v.metaType().id() == QMetaType::QDateTime || v.metaType().id() == QMetaType::QDate)
        return platform::db::toStorage(v);
    const QString s = v.toString().trimmed();
    if (s.isEmpty()) return blank;
    const QDateTime dt = parseDate(s);
    if (!dt.isValid())
        throw DbError("Conversion failed when converting date and/or time from character string.");
    return platform::db::formatStoredDate(dt);
}

QVariant zeroDate() {
    return QString("1900-01-01 00:00:00");
}

int bit(const Params& p, int index) {
    const QVariant& v = p.at(index);
    if (v.isNull()) return 0;
    // A boolean arrives as "True" or "False", which the comparisons below catch before the number
    // parse.
    const QString s = text(p, index).trimmed();
    if (s.isEmpty() || s.compare("false", Qt::CaseInsensitive) == 0) return 0;
    if (s.compare("true", Qt::CaseInsensitive) == 0) return 1;
    bool ok = false;
    const double d = s.toDouble(&ok);
    if (!ok)
        throw DbError(QString("Conversion failed when converting the varchar value '%1' to data "
                              "type bit.")
                          .arg(s));
    // Any nonzero number counts as set: "0.5" and "-2" give 1, "0.0" gives 0.
    return d != 0 ? 1 : 0;
}

double amount(const Params& p, int index) {
    const QString s = text(p, index).trimmed();
    if (s.isEmpty()) return 0.0;
    bool ok = false;
    const double d = s.toDouble(&ok);
    if (!ok) throw DbError("Error converting data type varchar to float.");
    return d;
}

}  // namespace host::proc
