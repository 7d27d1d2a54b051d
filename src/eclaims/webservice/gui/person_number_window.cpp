#include "eclaims/webservice/gui/person_number_window.h"

#include <QSignalBlocker>

#include "eclaims/common/modUtils.h"
#include "eclaims/widgets/lookup_window.h"
#include "eclaims/widgets/modControlUtility.h"
#include "eclaims/widgets/window_common.h"
#include "platform/ui/ui.h"

namespace eclaims {

PersonNumberWindow::PersonNumberWindow(const QString& objectName, const QString& caption,
                                       QWidget* parent)
    : ModalWindow(objectName, caption, 6000, 4800, parent) {}

void PersonNumberWindow::bind(const Controls& controls) {
    namespace mcu = modControlUtility;
    boxes_ = controls.boxes;
    picker_ = controls.picker;
    for (int i = 0; i < int(boxes_.size()); ++i) {
        const bool numbers = controls.numberBoxes.contains(i);
        mcu::FieldBehaviour::install(
            boxes_[i], {.mode = numbers ? mcu::kNumberKeys : mcu::kAnyKeys, .toUpper = true});
    }
    // The picker: Enter moves on; its text is neither filtered nor highlighted.
    mcu::FieldBehaviour::install(picker_,
                                 {.highlight = false, .enterToTab = true, .filterKeys = false});

    wait_ = new WaitFrame(this);

    for (int i = 0; i < int(boxes_.size()); ++i)
        connect(boxes_[i], &QLineEdit::textChanged, this,
                [this, i](const QString& t) { boxChanged(i, t); });
    connect(picker_, &QDateEdit::dateChanged, this,
            [this](const QDate& d) { birthDateChanged(d.toString(kDateForm)); });
}

void PersonNumberWindow::fill(const QStringList& boxTexts, const QString& birthDate) {
    for (int i = 0; i < int(boxes_.size()) && i < int(boxTexts.size()); ++i)
        boxes_[i]->setText(boxTexts[i]);
    {
        // Each opening starts from the picker's first date, so that a window kept between
        // openings never shows the previous person's birth date; the record is not touched.
        const QSignalBlocker quiet(picker_);
        picker_->setDate(firstBirthDate());
    }
    const QDateTime date = modUtils::ParseDateText(birthDate);
    if (!date.isValid()) return;
    picker_->setDate(date.date());
    // The record holds the date as the picker shows it, also when the picker already showed it.
    birthDateChanged(picker_->date().toString(kDateForm));
}

bool PersonNumberWindow::validate(const QList<int>& required) {
    for (int box : required) {
        if (boxes_[box]->text().isEmpty()) {
            boxes_[box]->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

void PersonNumberWindow::runGet(const QList<int>& required, bool onlineCheck,
                                const std::function<QString()>& ask,
                                const std::function<void(const QString&)>& store,
                                const QString& emptyAnswer) {
    if (!validate(required)) return;
    if (onlineCheck && !PassesOnlineCheck(*wait_)) return;
    QString answer;
    {
        WaitScope wait(*wait_);
        answer = ask();
        answer.remove(QLatin1Char('-'));
    }
    if (IsNumericAnswer(answer)) {
        store(answer);
        accept();
        return;
    }
    platform::ui::information(answer.isEmpty() ? emptyAnswer : answer);
}

}  // namespace eclaims
