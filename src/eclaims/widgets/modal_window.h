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

#include <QDialog>
#include <QPointer>
#include <QString>
#include <exception>
#include <utility>

class QPushButton;
class QKeyEvent;
class QShowEvent;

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

// The base of the module's dialogs. Sizes are given in twips.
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

    // A button that Enter alone never presses: in these windows Enter moves to the next field.
    static QPushButton* Button(const QString& caption, const QString& objectName, QWidget* parent);

  protected:
    // A window shown without ShowModal (rendered for a picture, shown by hand) loads here.
    void showEvent(QShowEvent* event) override;
    // Enter presses the button that has the focus, and no other.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool loaded_ = false;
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
