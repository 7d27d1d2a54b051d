#pragma once
// Running a window modally. Lives in the gui library. The Qt runner shows the window and
// waits until it closes; the scripted runner (tests) hands the window to a script
// registered under its objectName and returns when the script is done.

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

class QWidget;

namespace platform::ui {

class ModalRunner {
  public:
    virtual ~ModalRunner() = default;
    // Shows `w` modally; returns when it is closed (a QDialog's result, else 0).
    virtual int run(QWidget* w) = 0;
    // Shows `w` modeless (it stays open on its own).
    virtual void show(QWidget* w) = 0;
};

ModalRunner& modalRunner();
void installModalRunner(std::shared_ptr<ModalRunner> r);
inline int runModal(QWidget* w) {
    return modalRunner().run(w);
}
inline void showModeless(QWidget* w) {
    modalRunner().show(w);
}

// Qt implementation (the default): QDialog::exec for dialogs, a local event loop otherwise.
class QtModalRunner : public ModalRunner {
  public:
    int run(QWidget* w) override;
    void show(QWidget* w) override;
};

// Test implementation: records the objectName of every window run, calls the script for
// it (which may fill fields and press buttons), then makes sure the window is hidden.
class ScriptedModalRunner : public ModalRunner {
  public:
    using Script = std::function<void(QWidget*)>;
    void onRun(const QString& objectName, Script s) { scripts_[objectName] = std::move(s); }
    int run(QWidget* w) override;
    void show(QWidget* w) override;
    const QStringList& ran() const { return ran_; }
    const QStringList& shownModeless() const { return modeless_; }

  private:
    std::map<QString, Script> scripts_;
    QStringList ran_;
    QStringList modeless_;
};

}  // namespace platform::ui
