#pragma once
// User interaction for code that has no widget of its own: message boxes, file and folder
// choosers and the wait cursor. The widget implementation lives in the gui library; tests
// install the scripted one.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace platform::ui {

enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Buttons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class Answer { Ok, Cancel, Abort, Retry, Ignore, Yes, No };

class Service {
  public:
    virtual ~Service() = default;
    // Shows a message box; an empty title means the application title.
    virtual Answer message(const QString& text, Icon icon, Buttons buttons,
                           const QString& title) = 0;
    // File chooser: returns the chosen path, "" when cancelled. filter as Qt filters.
    virtual QString openFile(const QString& caption, const QString& folder,
                             const QString& filter) = 0;
    virtual QString saveFile(const QString& caption, const QString& suggestedPath,
                             const QString& filter) = 0;
    virtual QString chooseFolder(const QString& caption, const QString& folder) = 0;
    // Hourglass pointer on or off (nested calls count).
    virtual void setWaitCursor(bool on) = 0;
};

// The application title that message boxes without a title show.
QString applicationTitle();
void setApplicationTitle(const QString& title);

// The installed service (a console fallback when none was installed: it writes the message
// to standard error and answers the first button).
Service& service();
void install(std::shared_ptr<Service> s);

// A step run before every message box is shown (one for the program; an empty one removes it):
// the window kit puts its wait frames out of the way of the message this way.
void setBeforeMessage(std::function<void()> step);

// Shorthands.
Answer message(const QString& text, Icon icon = Icon::None, Buttons buttons = Buttons::Ok,
               const QString& title = {});
inline void critical(const QString& text, const QString& title = {}) {
    message(text, Icon::Critical, Buttons::Ok, title);
}
inline void information(const QString& text, const QString& title = {}) {
    message(text, Icon::Information, Buttons::Ok, title);
}
inline void exclamation(const QString& text, const QString& title = {}) {
    message(text, Icon::Exclamation, Buttons::Ok, title);
}
inline bool askYesNo(const QString& text, const QString& title = {}) {
    return message(text, Icon::Question, Buttons::YesNo, title) == Answer::Yes;
}

}  // namespace platform::ui
