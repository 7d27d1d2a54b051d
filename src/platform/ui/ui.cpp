/*
 * Routes message boxes, file choosers and the wait cursor to one replaceable process-wide service,
 * with a console fallback. The service, the default title and the step run before messages share
 * one mutex, held just long enough to read or replace them.
 */
#include "platform/ui/ui.h"

#include <QMutex>
#include <cstdio>

#include "platform/ui/scripted_ui.h"

namespace platform::ui {

namespace {

// Used when no service was installed (a program without windows): the message goes to
// standard error and the first button answers.
class ConsoleService : public Service {
  public:
    Answer message(const QString& text, Icon, Buttons buttons, const QString& title) override {
        std::fprintf(stderr, "[%s] %s\n", qPrintable(title.isEmpty() ? applicationTitle() : title),
                     qPrintable(text));
        return ScriptedService::firstButton(buttons);
    }
    // An empty path is the interface's sign for a cancelled chooser, so callers take their cancel
    // route.
    QString openFile(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFile(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
    void setWaitCursor(bool) override {}
};

struct State {
    QMutex mutex;
    std::shared_ptr<Service> service;
    QString title = "eClaims";
    std::function<void()> beforeMessage;
};

// Built on first use, so even static initialisers elsewhere can call in.
State& state() {
    static State s;
    return s;
}

}  // namespace

QString applicationTitle() {
    QMutexLocker lock(&state().mutex);
    return state().title;
}

void setApplicationTitle(const QString& title) {
    QMutexLocker lock(&state().mutex);
    state().title = title;
}

Service& service() {
    static ConsoleService console;
    QMutexLocker lock(&state().mutex);
    if (state().service) return *state().service;
    return console;
}

// A null pointer brings the console fallback back.
void install(std::shared_ptr<Service> s) {
    QMutexLocker lock(&state().mutex);
    state().service = std::move(s);
}

void setBeforeMessage(std::function<void()> step) {
    QMutexLocker lock(&state().mutex);
    state().beforeMessage = std::move(step);
}

Answer message(const QString& text, Icon icon, Buttons buttons, const QString& title) {
    std::function<void()> before;
    {
        // Copied under the lock but run after it: QMutex is not recursive, so a step that calls
        // setBeforeMessage or applicationTitle would otherwise deadlock.
        QMutexLocker lock(&state().mutex);
        before = state().beforeMessage;
    }
    if (before) before();
    return service().message(text, icon, buttons, title);
}

}  // namespace platform::ui
