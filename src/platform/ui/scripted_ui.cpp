/*
 * Answers message boxes without showing anything, so that code which asks the user can run
 * unattended. ScopedScriptedUi shares ownership of the service it installs, which lets a test
 * queue answers and read the records through it.
 */
#include "platform/ui/scripted_ui.h"

namespace platform::ui {

Answer ScriptedService::firstButton(Buttons b) {
    switch (b) {
        case Buttons::Ok:
        case Buttons::OkCancel:
            return Answer::Ok;
        case Buttons::AbortRetryIgnore:
            return Answer::Abort;
        case Buttons::YesNoCancel:
        case Buttons::YesNo:
            return Answer::Yes;
        case Buttons::RetryCancel:
            return Answer::Retry;
    }
    return Answer::Ok;
}

Answer ScriptedService::message(const QString& text, Icon icon, Buttons buttons,
                                const QString& title) {
    // Recorded before the answer is picked, so unanswered messages are listed too.
    shown_.append({text, icon, buttons, title.isEmpty() ? applicationTitle() : title});
    if (answers_.empty()) return firstButton(buttons);
    Answer a = answers_.front();
    // Each queued answer serves one message and is not checked against its buttons.
    answers_.pop_front();
    return a;
}

ScopedScriptedUi::ScopedScriptedUi() : svc_(std::make_shared<ScriptedService>()) {
    install(svc_);
}
ScopedScriptedUi::~ScopedScriptedUi() {
    install(nullptr);
}

}  // namespace platform::ui
