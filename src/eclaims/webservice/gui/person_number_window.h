#pragma once
// The pattern of the two windows that ask the insurer for a person's number from the person's
// names and birth date (a member's PIN, a doctor's accreditation number): a frame of name boxes
// and a birth-date picker that follow the window's record, a Get button, a Cancel button and the
// wait frame. A numeric answer is stored without dashes and closes the window; anything else is
// shown and the window stays open. Each window's form makes its controls; this class gives them
// their behaviour.

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <functional>

#include "eclaims/widgets/modal_window.h"

namespace eclaims {

class WaitFrame;

class PersonNumberWindow : public ModalWindow {
    Q_OBJECT
  public:
    // The birth date as the picker hands it to the record.
    static constexpr const char* kDateForm = "MM/dd/yyyy";
    // What the picker shows until it is given a birth date it can take.
    static QDate firstBirthDate() { return QDate(1970, 1, 1); }

  protected:
    // The window's controls as its form made them.
    struct Controls {
        QList<QLineEdit*> boxes;  // the control array of text boxes, by index
        QList<int> numberBoxes;   // the boxes whose key filter takes numbers only
        QDateEdit* picker = nullptr;
    };

    PersonNumberWindow(const QString& objectName, const QString& caption,
                       QWidget* parent = nullptr);

    // Run once after the form has made the controls: the key filters, the record's side of the
    // boxes and the picker, and the wait frame.
    void bind(const Controls& controls);

    // The record's side of the boxes and the picker: each change is copied into the record.
    virtual void boxChanged(int box, const QString& text) = 0;
    virtual void birthDateChanged(const QString& text) = 0;

    // Fills the boxes and sets the picker from a birth-date text. A text that is no date
    // leaves the picker at firstBirthDate() and the record's birth date as it was given.
    void fill(const QStringList& boxTexts, const QString& birthDate);

    // The Get step: the first exactly empty box of `required` gets the focus and nothing is
    // sent; the online check when asked; the question to the insurer under the wait frame. A
    // numeric answer, without dashes, goes to `store` and closes the window; otherwise the
    // answer without dashes (or emptyAnswer when nothing remains) is shown.
    void runGet(const QList<int>& required, bool onlineCheck, const std::function<QString()>& ask,
                const std::function<void(const QString&)>& store, const QString& emptyAnswer);
    // The first exactly empty box of `required` gets the focus; false then.
    bool validate(const QList<int>& required);

    QList<QLineEdit*> boxes_;
    QDateEdit* picker_ = nullptr;
    WaitFrame* wait_ = nullptr;
};

}  // namespace eclaims
