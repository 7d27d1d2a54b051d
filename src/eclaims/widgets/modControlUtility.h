#pragma once
// The keyboard and focus behaviour every window of the module shares, and the folder chooser.
// A field gets its behaviour from a FieldBehaviour event filter: focus selects the text and
// gives a light yellow background, leaving restores the window background, Enter moves to the
// next control, and typed characters are filtered per field kind and can be upper-cased.

#include <QColor>
#include <QObject>
#include <QString>

class QWidget;

class QKeyEvent;

namespace eclaims::modControlUtility {

// Background of the field that has the focus (light yellow).
inline const QColor kFocusBackground = QColor(0xFF, 0xFF, 0xC0);

// Key filter modes of FilterKeyAscii.
inline constexpr const char* kAnyKeys = "0";
inline constexpr const char* kNumberKeys = "1";  // digits and the point
inline constexpr const char* kNameKeys = "2";    // letters, the blank and the hyphen

// Selects the text and sets the focus background. Throws AutomationError for a control
// that has no text.
void HighlightOnFocus(QWidget* control);
// Gives the control the window background back.
void RestoreOnLostFocus(QWidget* control);
// Selects the control's whole text. Throws AutomationError for a control that has no text.
void SelectAllText(QWidget* control);
// Enter (13) sends Tab to the focused control, so the focus moves on; the key stays as it is.
void EnterToTab(int& keyCode);
// The character code a key press types, as key-press handlers take it: 13 for Enter (either
// Enter key), the character for a key that types one, 0 for a key that types nothing.
int KeyAsciiOf(const QKeyEvent& key);
// Filters a typed character code by mode (a numeric text) and upper-cases it when toUpper.
// A discarded character becomes 0. Enter (13) sends Tab and stays 13. Throws AutomationError
// (type mismatch) when the mode is not numeric.
void FilterKeyAscii(int& keyAscii, const QString& mode, bool& toUpper);
// Sends keystrokes to the focused control: "{TAB}", "{ENTER}" or plain characters. With wait
// the keys are handled before the call returns, otherwise they are queued. "{TAB}" moves the
// focus to the next control, also from a date picker (where a typed Tab moves between the
// picker's sections).
void SendKeys(const QString& keys, bool& wait);
// The ui service's folder chooser, opened at initialFolder when one is given (it is kept in
// gBrowseInitialFolder). The chosen folder with a separator at its end, "" on cancel.
// includeFiles and newDialogStyle choose the platform chooser's look and have no effect here.
QString BrowseForFolder(QWidget* owner, QString& initialFolder, QString& title, bool& includeFiles,
                        bool& newDialogStyle);

// The behaviour of one field, installed as its event filter (and owned by it).
class FieldBehaviour : public QObject {
    Q_OBJECT
  public:
    struct Options {
        bool highlight = true;    // select and colour on focus, restore on leaving
        bool enterToTab = false;  // Enter on key-down moves to the next control
        bool filterKeys = true;   // the key-press filter below
        QString mode = kAnyKeys;
        bool toUpper = true;
    };
    // Throws std::invalid_argument when options.mode is not numeric.
    static FieldBehaviour* install(QWidget* field, const Options& options);
    static FieldBehaviour* install(QWidget* field) { return install(field, Options{}); }

    const Options& options() const { return options_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    FieldBehaviour(QWidget* field, const Options& options);
    Options options_;
};

}  // namespace eclaims::modControlUtility
