/*
 * Turns focus and key events of a field into colouring, selection and filtered characters.
 * FieldBehaviour::eventFilter is the centre: focus events change the palette, while key presses go
 * through EnterToTab and FilterKeyAscii, which both reach SendKeys for the Tab. A character
 * travels as an int passed by reference, where 0 means discarded. The free functions can also be
 * called without the filter, and then their AutomationError reaches the caller.
 */
#include "eclaims/widgets/modControlUtility.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <stdexcept>

#include "eclaims/common/globals.h"
#include "eclaims/common/host_objects.h"
#include "platform/ui/ui.h"

namespace eclaims::modControlUtility {

namespace {

// These are character codes, not Qt::Key values, so a key event has to be translated before it is
// compared with them.
constexpr int kEnter = 13;
constexpr int kBackspace = 8;

// The value is cut to an int, so " 1.9 " gives 1. A text that is not numeric leaves number
// untouched; a null number only asks whether the text is numeric.
bool modeNumber(const QString& mode, int* number) {
    bool ok = false;
    const double n = mode.trimmed().toDouble(&ok);
    if (ok && number) *number = int(n);
    return ok;
}

void setBackground(QWidget* control, const QColor& colour) {
    QPalette p = control->palette();
    p.setColor(QPalette::Base, colour);
    control->setPalette(p);
}

void sendKey(QWidget* target, int key, const QString& text, bool wait) {
    if (!target) return;
    auto press = new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text);
    auto release = new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text);
    if (wait) {
        // sendEvent does not take ownership, so both events are deleted here; postEvent below does
        // take it, and the event queue deletes them.
        QCoreApplication::sendEvent(target, press);
        QCoreApplication::sendEvent(target, release);
        delete press;
        delete release;
    } else {
        QCoreApplication::postEvent(target, press);
        QCoreApplication::postEvent(target, release);
    }
}

// Where a Tab that moves the focus goes. A date picker takes a Tab for a move between its own
// sections, so the Tab goes to the picker's window, which moves the focus to the next control.
QWidget* tabTarget(QWidget* focused) {
    // The walk starts at the focused widget and climbs its parents, so an editor inside a picker
    // counts as the picker.
    for (QWidget* w = focused; w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<QDateTimeEdit*>(w)) return w->window();
    return focused;
}

}  // namespace

void SelectAllText(QWidget* control) {
    if (auto* e = qobject_cast<QLineEdit*>(control)) {
        e->setSelection(0, int(e->text().size()));
    } else if (auto* t = qobject_cast<QTextEdit*>(control)) {
        t->selectAll();
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(control)) {
        p->selectAll();
    } else if (auto* s = qobject_cast<QAbstractSpinBox*>(control)) {
        // Date and time pickers are handled here too, since QDateTimeEdit derives from
        // QAbstractSpinBox.
        s->selectAll();
    } else if (auto* c = qobject_cast<QComboBox*>(control); c && c->lineEdit()) {
        c->lineEdit()->selectAll();
    } else {
        // A null control and a combo box that is not editable end here as well.
        throw AutomationError("Object doesn't support this property or method");
    }
}

void HighlightOnFocus(QWidget* control) {
    // Selecting comes first, so a control without text throws before its background is changed.
    SelectAllText(control);
    setBackground(control, kFocusBackground);
}

void RestoreOnLostFocus(QWidget* control) {
    // The colour comes from the application's palette for this kind of widget, not from a value
    // remembered at focus time, so a Base colour set on the control itself does not come back.
    setBackground(control, QApplication::palette(control).color(QPalette::Base));
}

int KeyAsciiOf(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return kEnter;
    // A text of two UTF-16 units, such as an emoji, counts as typing nothing.
    return key.text().size() == 1 ? key.text().at(0).unicode() : 0;
}

void EnterToTab(int& keyCode) {
    if (keyCode != kEnter) return;
    // Without wait the Tab is only queued, so the Enter now being handled is finished before the
    // focus moves.
    bool wait = false;
    SendKeys("{TAB}", wait);
}

void FilterKeyAscii(int& keyAscii, const QString& mode, bool& toUpper) {
    if (keyAscii == kEnter) {
        bool wait = false;
        SendKeys("{TAB}", wait);
        return;
    }
    // Backspace passes in each mode, and the mode text is not even read for it or for Enter.
    if (keyAscii != kBackspace) {
        int kind = 0;
        if (!modeNumber(mode, &kind)) throw AutomationError("Type mismatch");
        const int k = keyAscii;
        if (kind == 1) {
            const bool digit = k >= '0' && k <= '9';
            if (k != '.' && !digit) keyAscii = 0;
        } else if (kind == 2) {
            // The gaps in these ranges are what passes: 45 is the hyphen, 65 to 90 and 97 to 122
            // are the letters. Digits fall inside 46 to 64, so '7' (55) becomes 0, while codes
            // below 33 or above 126, such as 'é', are kept.
            const bool punctuation = (k >= 33 && k <= 44) || (k >= 46 && k <= 64) ||
                                     (k >= 91 && k <= 96) || (k >= 123 && k <= 126);
            if (punctuation) keyAscii = 0;
        }
    }
    // Runs after the filter, so a discarded 0 stays 0; 'a' (97) becomes 65.
    if (toUpper && keyAscii > 0) keyAscii = int(QChar(char16_t(keyAscii)).toUpper().unicode());
}

void SendKeys(const QString& keys, bool& wait) {
    // Read once, so the whole string goes to the widget focused at the start, even when a "{TAB}"
    // within it moves the focus.
    QWidget* target = QApplication::focusWidget();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys.at(i) == '{') {
            const qsizetype close = keys.indexOf('}', i + 1);
            // A '{' without a closing brace is sent as a plain character. A closed name other than
            // TAB or ENTER is skipped and sends nothing.
            if (close > i) {
                const QString name = keys.mid(i + 1, close - i - 1).toUpper();
                if (name == "TAB")
                    sendKey(tabTarget(target), Qt::Key_Tab, "\t", wait);
                else if (name == "ENTER")
                    sendKey(target, Qt::Key_Return, "\r", wait);
                i = close;
                continue;
            }
        }
        const QChar c = keys.at(i);
        sendKey(target, 0, QString(c), wait);
    }
}

QString BrowseForFolder(QWidget* owner, QString& initialFolder, QString& title, bool& includeFiles,
                        bool& newDialogStyle) {
    (void)owner;
    (void)includeFiles;
    (void)newDialogStyle;
    QString startAt;
    if (!initialFolder.isEmpty()) {
        gBrowseInitialFolder = initialFolder;
        startAt = gBrowseInitialFolder;
    }
    try {
        const QString chosen = platform::ui::service().chooseFolder(title, startAt);
        // A cancel returns before the separator is added; otherwise the caller would get a lone
        // separator instead of an empty text.
        if (chosen.isEmpty()) return QString("");
        return QDir::toNativeSeparators(chosen) + QDir::separator();
    } catch (...) {
        return QString("");  // the chooser reports nothing: a failure is a cancel
    }
}

// ---- FieldBehaviour ---------------------------------------------------------------------------

FieldBehaviour::FieldBehaviour(QWidget* field, const Options& options)
    : QObject(field), options_(options) {}

FieldBehaviour* FieldBehaviour::install(QWidget* field, const Options& options) {
    if (!field) throw std::invalid_argument("FieldBehaviour::install: no field");
    // Checked at installation because eventFilter swallows exceptions: with a bad mode
    // FilterKeyAscii would throw on each typed character, and the key would reach the field
    // unfiltered.
    if (options.filterKeys && !modeNumber(options.mode, nullptr))
        throw std::invalid_argument("FieldBehaviour::install: the key mode is not a number");
    auto* behaviour = new FieldBehaviour(field, options);
    field->installEventFilter(behaviour);
    return behaviour;
}

bool FieldBehaviour::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QWidget*>(watched);
    if (!field) return false;
    try {
        switch (event->type()) {
            case QEvent::FocusIn:
                if (options_.highlight) {
                    setBackground(field, kFocusBackground);
                    // Selected once the field has handled its own focus (a click places the
                    // cursor after the focus arrives).
                    QPointer<QWidget> guard(field);
                    // The focus may have moved on by the time the timer fires, so it is tested
                    // again, and the guard covers a field deleted meanwhile.
                    QTimer::singleShot(0, field, [guard] {
                        if (guard && guard->hasFocus()) {
                            try {
                                SelectAllText(guard);
                            } catch (...) {
                                // A field without text has nothing to select.
                            }
                        }
                    });
                }
                return false;
            case QEvent::FocusOut:
                if (options_.highlight) RestoreOnLostFocus(field);
                return false;
            case QEvent::KeyPress: {
                auto* key = static_cast<QKeyEvent*>(event);
                // Tab and Backtab move the focus; no key filter may swallow them (Enter moves
                // on by sending a Tab to the field it leaves).
                if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
                const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
                // Key-down: Enter moves on, and the same Enter still reaches the key-press
                // filter and the field.
                if (enter && options_.enterToTab) {
                    int code = kEnter;
                    EnterToTab(code);
                }
                // Keys that type nothing, such as the arrows, go to the field unfiltered.
                if (!options_.filterKeys || key->text().size() != 1) return false;
                int code = key->text().at(0).unicode();
                if (enter) code = kEnter;
                const int typed = code;
                bool upper = options_.toUpper;
                FilterKeyAscii(code, options_.mode, upper);
                if (code == typed) return false;
                if (code == 0) return true;  // discarded
                // The field receives the changed character in place of the typed one.
                QKeyEvent changed(QEvent::KeyPress, key->key(), key->modifiers(),
                                  QString(QChar(char16_t(code))), key->isAutoRepeat());
                // The new event passes through this filter again. That ends after one round,
                // because upper-casing 'A' changes nothing: 'a' is replaced by 'A', which comes
                // back equal to what was typed and goes on to the field. Returning true then drops
                // the original 'a'.
                QCoreApplication::sendEvent(field, &changed);
                return true;
            }
            default:
                return false;
        }
    } catch (...) {
        return false;  // nothing leaves an event handler
    }
}

}  // namespace eclaims::modControlUtility
