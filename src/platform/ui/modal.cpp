/*
 * Blocks the caller while a window is open, or plays a script in its place. modalRunner picks the
 * runner at each call: the installed one, else a built-in Qt runner. Both runners take a null
 * window as nothing to do and watch for windows that are deleted while they run.
 */
#include "platform/ui/modal.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QMutex>
#include <QPointer>
#include <QWidget>

namespace platform::ui {

namespace {
std::shared_ptr<ModalRunner>& installed() {
    static std::shared_ptr<ModalRunner> r;
    return r;
}

// Ends a local event loop when the watched window is hidden or destroyed.
class CloseWatcher : public QObject {
  public:
    CloseWatcher(QWidget* w, QEventLoop* loop) : loop_(loop) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide || e->type() == QEvent::Close) loop_->quit();
        // Only observes; the window still handles the event itself.
        return false;
    }

  private:
    QEventLoop* loop_;
};
}  // namespace

ModalRunner& modalRunner() {
    static QtModalRunner qt;
    // Installing null brings the Qt runner back. The reference is valid only until the next
    // install, so it should not be kept.
    if (installed()) return *installed();
    return qt;
}

void installModalRunner(std::shared_ptr<ModalRunner> r) {
    installed() = std::move(r);
}

int QtModalRunner::run(QWidget* w) {
    if (!w) return 0;
    if (auto* d = qobject_cast<QDialog*>(w)) return d->exec();
    QPointer<QWidget> guard(w);
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    QEventLoop loop;
    CloseWatcher watcher(w, &loop);
    QObject::connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
    // Code run by show() may already have hidden the window. No Hide event would then come to end
    // the loop, and exec would not return.
    if (guard && guard->isVisible()) loop.exec();
    return 0;
}

void QtModalRunner::show(QWidget* w) {
    if (w) w->show();
}

int ScriptedModalRunner::run(QWidget* w) {
    if (!w) return 0;
    // The script may delete the window; the guard then turns null and the result stays 0.
    QPointer<QWidget> guard(w);
    ran_ << w->objectName();
    auto it = scripts_.find(w->objectName());
    // The window is not shown before its script runs. One without a script is only recorded and
    // hidden.
    if (it != scripts_.end()) it->second(w);
    int result = 0;
    if (guard) {
        if (auto* d = qobject_cast<QDialog*>(guard.data())) result = d->result();
        guard->hide();
    }
    return result;
}

void ScriptedModalRunner::show(QWidget* w) {
    if (!w) return;
    modeless_ << w->objectName();
    w->show();
}

}  // namespace platform::ui
