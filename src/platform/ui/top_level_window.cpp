#include "platform/ui/top_level_window.h"

#include <QApplication>
#include <QMetaObject>
#include <QWidget>

namespace platform::ui {

QWidget* findTopLevelWindow(const QString& title) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isWindow() && w->windowTitle() == title) return w;
    return nullptr;
}

bool closeTopLevelWindow(const QString& title) {
    QWidget* w = findTopLevelWindow(title);
    if (!w) return false;
    // Queued, so that the caller finishes its own work before the host starts closing.
    QMetaObject::invokeMethod(w, &QWidget::close, Qt::QueuedConnection);
    return true;
}

}  // namespace platform::ui
