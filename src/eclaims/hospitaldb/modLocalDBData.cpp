/*
 * Supplies the steps the module's statements go through: getting the host's connection, running
 * the query, reading a field as text, and turning an exception into a message and an empty result.
 * GetScalarValue shows the whole path, from Db through ReadText to LeadingNumber and NumberText.
 * Db throws when the host gives no connection, so calls to it belong inside Guarded or another
 * catch.
 */
#include "eclaims/hospitaldb/modLocalDBData.h"

#include <QRegularExpression>
#include <cmath>

#include "eclaims/common/globals.h"
#include "eclaims/common/modUtils.h"
#include "eclaims/hospitaldb/save_chain.h"
#include "platform/ui/ui.h"

namespace eclaims::modLocalDBData {

platform::db::Connection& Db() {
    auto conn = requireHost(gQueltaUser).SQLConnection();
    if (!conn) throw AutomationError("Object variable or With block variable not set");
    // The host keeps the connection alive for the life of its user object.
    return *conn;
}

QString CurrentEmployeeCode() {
    return requireHost(gQueltaUser).EmployeeCode();
}

void ReportFailure(const QString& description) {
    platform::ui::message(description, platform::ui::Icon::Critical, platform::ui::Buttons::Ok);
    // What a chain does after a failed step rests on an empty result (a reader's "" or False),
    // so a failure of any procedure inside an open chain breaks it.
    SaveChain::MarkFailed();
}

QString DescribeException(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return QString::fromUtf8(ex.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

bool GuardedWrite(const std::function<void()>& body) {
    return Guarded<bool>([&] {
        body();
        return true;
    });
}

QString ReadText(const Recordset& rs, const QString& column) {
    return modUtils::NullToString(rs.value(column), true);
}

QString ReadTextKeepCase(const Recordset& rs, const QString& column) {
    return modUtils::NullToString(rs.value(column), false);
}

// Only the start of the trimmed text counts: " 12.5 kg" gives 12.5, "1e5" gives 1 and "B7" gives
// 0.
double LeadingNumber(const QString& text) {
    static const QRegularExpression re(R"(^[+-]?(\d+\.?\d*|\.\d+))");
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch()) return 0.0;
    return m.captured(0).toDouble();
}

QString NumberText(double value) {
    // The bound keeps the cast within qint64, and the finite test keeps infinity and NaN away from
    // it. 7.0 becomes "7"; 7.25 stays "7.25".
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 15);
}

QString GetScalarValue(const QString& Sql, const Params& params, bool AddOne, bool AsText) {
    return Guarded<QString>(
        [&]() -> QString {
            Recordset rs = Db().OpenClient(Sql, params);
            if (rs.recordCount() == 0) return QString("");
            const QString text = ReadText(rs, "Value");
            // AddOne has no effect on a text result. As a number, "9" with AddOne gives "10"; a
            // NULL value reads as "" and so counts as 0.
            if (AsText) return text;
            double n = LeadingNumber(text);
            if (AddOne) n += 1;
            return NumberText(n);
        },
        QString(""));
}

}  // namespace eclaims::modLocalDBData
