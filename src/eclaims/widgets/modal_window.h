#pragma once
// How the module's dialogs live: one shared instance per window class, created on first use;
// its opener sets the window's properties, shows it modally, reads the results back after it has
// closed and then releases the shared instance, so the next opening starts fresh.
//
//     frmX& w = frmX::instance();          // SharedWindow<frmX>
//     w.setSomething(...);
//     w.ShowModal();                        // Form_Load, then the modal run
//     const auto answer = w.something();
//     frmX::release();
//
// ShowModal runs Form_Load before the window appears, as a freshly loaded window does, so a
// load that fails reaches the opener and the window is never shown. Every handler connected to
// a widget runs through Guarded, so that no exception leaves a Qt slot: it is shown in the
// critical message box instead.

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

class QPushButton;
class QKeyEvent;
class QShowEvent;
class QCloseEvent;

namespace eclaims {

// Shows a failure the way windows of the module report their own errors: its text in the
// critical message box.
void ReportWindowError(const std::exception& e);
void ReportWindowError();

// Runs a handler, catching whatever it throws and reporting it.
template <class F>
void Guarded(F&& handler) noexcept {
    try {
        std::forward<F>(handler)();
    } catch (const std::exception& e) {
        ReportWindowError(e);
    } catch (...) {
        ReportWindowError();
    }
}

// Connects a signal to a handler through Guarded, so that nothing the handler throws leaves the
// slot. The handler is a member function of the receiver (called on it with the bound arguments)
// or any callable (called with the bound arguments); the signal's own arguments are dropped.
// The connection ends with the receiver.
//
//     connectGuarded(cmdFetch, &QPushButton::clicked, this, &frmX::cmdFetch_Click);
//     connectGuarded(cmdAction[i], this, &frmX::cmdAction_Click, i);   // a button's click
template <class Sender, class Signal, class Receiver, class Handler, class... Bound>
QMetaObject::Connection connectGuarded(
    Sender* sender, Signal signal, Receiver* receiver, Handler handler,
    Bound... bound) requires std::is_member_function_pointer_v<Signal> {
    return QObject::connect(sender, signal, receiver, [receiver, handler, bound...] {
        Guarded([&] {
            if constexpr (std::is_member_function_pointer_v<Handler>)
                std::invoke(handler, receiver, bound...);
            else
                std::invoke(handler, bound...);
        });
    });
}

// A button's click, or a menu item's choice, through Guarded.
template <class Receiver, class Handler, class... Bound>
QMetaObject::Connection connectGuarded(QAbstractButton* button, Receiver* receiver, Handler handler,
                                       Bound... bound) {
    return connectGuarded(button, &QAbstractButton::clicked, receiver, handler, bound...);
}
template <class Receiver, class Handler, class... Bound>
QMetaObject::Connection connectGuarded(QAction* action, Receiver* receiver, Handler handler,
                                       Bound... bound) {
    return connectGuarded(action, &QAction::triggered, receiver, handler, bound...);
}

// The base of the module's dialogs. Sizes are given in twips.
//
// Every way out of a window runs its own close step: its Close or Cancel button (reject() or
// close()), Escape and the title bar's close all come to Form_QueryUnload, which asks the
// window's questions and may keep it open; whichever way it closes, with an answer (accept())
// or without, Form_Unload then runs its clean-ups once.
class ModalWindow : public QDialog {
    Q_OBJECT
  public:
    ModalWindow(const QString& objectName, const QString& caption, int widthTwips, int heightTwips,
                QWidget* parent = nullptr);

    // The window's load step; the default has none.
    virtual void Form_Load() {}
    // Runs Form_Load for the coming show (once per show). Failures reach the caller.
    void Load();
    bool isLoaded() const { return loaded_; }

    // Loads the window and runs it modally through the ui service; returns when it has closed.
    int ShowModal();

    // The window's close step when it is closed without an answer (Close, Cancel, Escape, the
    // title bar): its questions, and what a cancel resets. False keeps the window open. The
    // default closes.
    virtual bool Form_QueryUnload() { return true; }
    // What the window cleans up when it closes, however it closes. The default has nothing.
    virtual void Form_Unload() {}

    // Closing goes through the two steps above; a close step that fails is reported and keeps
    // the window open, a failed clean-up is reported and the window closes.
    void done(int result) override;

  protected:
    // A window shown without ShowModal (rendered for a picture, shown by hand) loads here.
    void showEvent(QShowEvent* event) override;
    // Enter presses the button that has the focus, and no other.
    void keyPressEvent(QKeyEvent* event) override;
    // The title bar's close, and close() from the window's code, run the close step, also for
    // a window not shown yet.
    void closeEvent(QCloseEvent* event) override;

  private:
    bool loaded_ = false;
    bool closing_ = false;
    bool closeKept_ = false;  // the last close step kept the window open
};

// The shared instance of a window class, created on first use.
template <class T>
class SharedWindow {
  public:
    static T& instance() {
        QPointer<T>& w = slot();
        if (!w) w = new T();
        return *w;
    }
    static bool exists() { return !slot().isNull(); }
    // Drops the shared instance; the next instance() makes a fresh window.
    static void release() {
        QPointer<T>& w = slot();
        delete w.data();
        w.clear();
    }

  private:
    static QPointer<T>& slot() {
        static QPointer<T> w;
        return w;
    }
};

// Releases a window's shared instance when the opener's scope ends, however it ends.
template <class T>
class ReleaseOnExit {
  public:
    explicit ReleaseOnExit(bool release = true) : release_(release) {}
    ~ReleaseOnExit() {
        if (release_) SharedWindow<T>::release();
    }
    ReleaseOnExit(const ReleaseOnExit&) = delete;
    ReleaseOnExit& operator=(const ReleaseOnExit&) = delete;

  private:
    bool release_;
};

}  // namespace eclaims
