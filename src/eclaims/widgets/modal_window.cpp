/*
 * Takes a dialog through load, modal run and close, with three flags keeping the steps in order.
 * loaded_ stops showEvent from loading again after ShowModal has done so, closing_ blocks a nested
 * close, and closeKept_ carries the outcome of done() back to closeEvent.
 */
#include "eclaims/widgets/modal_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>

#include "eclaims/widgets/window_common.h"
#include "platform/ui/modal.h"
#include "platform/ui/ui.h"

namespace eclaims {

void ReportWindowError(const std::exception& e) {
    platform::ui::critical(QString::fromUtf8(e.what()));
}

void ReportWindowError() {
    platform::ui::critical(QStringLiteral("Unexpected error"));
}

ModalWindow::ModalWindow(const QString& objectName, const QString& caption, int widthTwips,
                         int heightTwips, QWidget* parent)
    : QDialog(parent) {
    setObjectName(objectName);
    setWindowTitle(caption);
    resize(Twips(widthTwips), Twips(heightTwips));
}

void ModalWindow::Load() {
    // Set before Form_Load runs, so a show triggered from inside it does not load a second time.
    loaded_ = true;
    Form_Load();
}

int ModalWindow::ShowModal() {
    Load();
    const int result = platform::ui::runModal(this);
    loaded_ = false;  // a window opened again loads again
    return result;
}

void ModalWindow::done(int result) {
    if (closing_) return;  // a close step that closes again closes once
    closing_ = true;
    bool close = true;
    if (result != QDialog::Accepted) {
        // Starts as false so that a Form_QueryUnload that throws leaves the window open.
        close = false;
        Guarded([&] { close = Form_QueryUnload(); });
    }
    if (close) Guarded([this] { Form_Unload(); });
    closing_ = false;
    closeKept_ = !close;
    if (close) QDialog::done(result);
}

void ModalWindow::showEvent(QShowEvent* event) {
    if (!loaded_) Guarded([this] { Load(); });
    QDialog::showEvent(event);
}

void ModalWindow::closeEvent(QCloseEvent* event) {
    // QDialog::reject() calls done(), which has set closeKept_ by the next line.
    reject();
    event->setAccepted(!closeKept_);
}

void ModalWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier) {
        if (auto* b = qobject_cast<QPushButton*>(focusWidget()); b && b->isEnabled()) {
            // Returning after the click keeps QDialog from also pressing the default button.
            b->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

}  // namespace eclaims
