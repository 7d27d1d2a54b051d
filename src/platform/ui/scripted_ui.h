#pragma once
// A ui service for tests: records every message and chooser call, answers from queues.

#include <QList>
#include <deque>

#include "platform/ui/ui.h"

namespace platform::ui {

struct ShownMessage {
    QString text;
    Icon icon;
    Buttons buttons;
    QString title;  // as shown: the application title when none was given
};

class ScriptedService : public Service {
  public:
    // Next answers to message boxes; when the queue is empty the first button answers
    // (Ok, Abort, Yes, Retry).
    void queueAnswer(Answer a) { answers_.push_back(a); }
    // Next results of the file and folder choosers; "" (cancel) when the queue is empty.
    void queueChoice(const QString& path) { choices_.push_back(path); }

    const QList<ShownMessage>& shown() const { return shown_; }
    const ShownMessage& last() const { return shown_.back(); }
    bool anyShown() const { return !shown_.isEmpty(); }
    void clear() { shown_.clear(); }
    int waitDepth() const { return wait_; }
    int waitCalls() const { return waitCalls_; }

    Answer message(const QString& text, Icon icon, Buttons buttons, const QString& title) override;
    QString openFile(const QString&, const QString&, const QString&) override { return next(); }
    QString saveFile(const QString&, const QString&, const QString&) override { return next(); }
    QString chooseFolder(const QString&, const QString&) override { return next(); }
    void setWaitCursor(bool on) override {
        wait_ += on ? 1 : -1;
        ++waitCalls_;
    }

    static Answer firstButton(Buttons b);

  private:
    QString next() {
        if (choices_.empty()) return {};
        QString c = choices_.front();
        choices_.pop_front();
        return c;
    }
    std::deque<Answer> answers_;
    std::deque<QString> choices_;
    QList<ShownMessage> shown_;
    int wait_ = 0;
    int waitCalls_ = 0;
};

// Installs a fresh scripted service for the scope of a test and restores the console
// fallback afterwards.
class ScopedScriptedUi {
  public:
    ScopedScriptedUi();
    ~ScopedScriptedUi();
    ScriptedService& operator*() { return *svc_; }
    ScriptedService* operator->() { return svc_.get(); }

  private:
    std::shared_ptr<ScriptedService> svc_;
};

}  // namespace platform::ui
