/*
 * Turns the ui service's calls into Qt dialogs that block until the user answers, placed over the
 * active window. message maps the service's icon and buttons to Qt's, and the pressed button back
 * to an Answer. setWaitCursor and message share waitDepth_, which counts the wait cursors this
 * service has put on Qt's override cursor stack.
 */
#include "platform/ui/qt_ui.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "platform/ui/modal.h"

namespace platform::ui {

namespace {
QMessageBox::StandardButtons toQt(Buttons b) {
    switch (b) {
        case Buttons::Ok:
            return QMessageBox::Ok;
        case Buttons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case Buttons::AbortRetryIgnore:
            return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
        case Buttons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case Buttons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case Buttons::RetryCancel:
            return QMessageBox::Retry | QMessageBox::Cancel;
    }
    // Reached only by a value outside the enum; the box still gets a button to close it with.
    return QMessageBox::Ok;
}

QMessageBox::Icon toQt(Icon i) {
    switch (i) {
        case Icon::None:
            return QMessageBox::NoIcon;
        case Icon::Critical:
            return QMessageBox::Critical;
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::Exclamation:
            return QMessageBox::Warning;
        case Icon::Information:
            return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

Answer fromQt(int b) {
    switch (b) {
        case QMessageBox::Cancel:
            return Answer::Cancel;
        case QMessageBox::Abort:
            return Answer::Abort;
        case QMessageBox::Retry:
            return Answer::Retry;
        case QMessageBox::Ignore:
            return Answer::Ignore;
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        // Ok lands here, together with any result that has no case of its own.
        default:
            return Answer::Ok;
    }
}
}  // namespace

Answer QtService::message(const QString& text, Icon icon, Buttons buttons, const QString& title) {
    QMessageBox box(toQt(icon), title.isEmpty() ? applicationTitle() : title, text, toQt(buttons),
                    QApplication::activeWindow());
    // A message must be readable even while the wait cursor is on.
    const bool waiting = waitDepth_ > 0;
    // Override cursors form a stack: the arrow goes on top and is taken off after exec, which
    // uncovers the wait cursor again. `waiting` is kept from before exec so that the pop matches
    // the push even if waitDepth_ changes while the box is open.
    if (waiting) QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int r = box.exec();
    if (waiting) QApplication::restoreOverrideCursor();
    return fromQt(r);
}

QString QtService::openFile(const QString& caption, const QString& folder, const QString& filter) {
    // Cancelling gives an empty string, as in the other two choosers.
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, folder, filter);
}

QString QtService::saveFile(const QString& caption, const QString& suggestedPath,
                            const QString& filter) {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, suggestedPath,
                                        filter);
}

QString QtService::chooseFolder(const QString& caption, const QString& folder) {
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), caption, folder);
}

void QtService::setWaitCursor(bool on) {
    if (on) {
        // Calls nest: on, on, off leaves a depth of 1 and the wait cursor still showing.
        ++waitDepth_;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (waitDepth_ > 0) {
        // An "off" without an "on" is ignored, since restoring then could remove an override
        // cursor set elsewhere.
        --waitDepth_;
        QApplication::restoreOverrideCursor();
    }
}

void installQtUi() {
    // Messages and choosers go through the service, other windows through the runner, so both are
    // replaced together.
    install(std::make_shared<QtService>());
    installModalRunner(std::make_shared<QtModalRunner>());
}

}  // namespace platform::ui
