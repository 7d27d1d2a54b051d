#include "eclaims/common/service_error.h"

#include <exception>

#include "platform/ui/ui.h"

namespace eclaims::modUtils {

namespace {
ServiceErrorPresenter& presenter() {
    static ServiceErrorPresenter p;
    return p;
}
}  // namespace

QString CurrentErrorDescription() {
    const std::exception_ptr current = std::current_exception();
    if (!current) return QString("");
    try {
        std::rethrow_exception(current);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

void ShowServiceError(qint16 serverType) {
    ShowServiceError(serverType, CurrentErrorDescription());
}

void ShowServiceError(qint16 serverType, const QString& description) {
    if (presenter()) {
        presenter()(serverType, description);
        return;
    }
    platform::ui::critical(description);
}

void SetServiceErrorPresenter(ServiceErrorPresenter p) {
    presenter() = std::move(p);
}

}  // namespace eclaims::modUtils
