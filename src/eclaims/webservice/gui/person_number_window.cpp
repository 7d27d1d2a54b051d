#include "eclaims/webservice/gui/person_number_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "eclaims/widgets/lookup_window.h"
#include "eclaims/widgets/modControlUtility.h"
#include "eclaims/common/modUtils.h"
#include "eclaims/widgets/window_common.h"
#include "platform/ui/ui.h"

namespace eclaims {

PersonNumberWindow::PersonNumberWindow(const Design& design, QWidget* parent)
    : ModalWindow(design.objectName, design.caption, 6000, 4800, parent) {
    namespace mcu = modControlUtility;
    auto* layout = new QVBoxLayout(this);

    frame_ = new QGroupBox(design.frameTitle, this);
    frame_->setObjectName("fraInfo");
    auto* grid = new QGridLayout(frame_);
    for (int i = 0; i < design.boxCount; ++i) {
        auto* box = new QLineEdit(frame_);
        box->setObjectName(QString("%1_%2").arg(design.boxName).arg(i));
        boxes_ << box;
    }
    picker_ = new QDateEdit(frame_);
    picker_->setObjectName(design.pickerName);
    picker_->setDisplayFormat(kDateForm);
    picker_->setCalendarPopup(true);
    picker_->setDate(firstBirthDate());

    QWidget* previous = nullptr;
    for (const Row& row : design.rows) {
        QWidget* field = row.box < 0 ? static_cast<QWidget*>(picker_) : boxes_[row.box];
        auto* label = new QLabel(row.label, frame_);
        label->setObjectName(QString("lblInfo_%1").arg(labels_.size()));
        label->setBuddy(field);
        const int r = int(labels_.size());
        labels_ << label;
        grid->addWidget(label, r, 0);
        grid->addWidget(field, r, 1);
        if (row.box >= 0) {
            mcu::FieldBehaviour::install(
                field, {.mode = row.numbers ? mcu::kNumberKeys : mcu::kAnyKeys, .toUpper = true});
        } else {
            // The picker: Enter moves on; its text is neither filtered nor highlighted.
            mcu::FieldBehaviour::install(
                field, {.highlight = false, .enterToTab = true, .filterKeys = false});
        }
        if (previous) setTabOrder(previous, field);
        previous = field;
    }
    grid->setColumnStretch(1, 1);
    layout->addWidget(frame_);

    required_ = new QLabel("Fields with (*) are required.", this);
    required_->setObjectName("lblRequired");
    layout->addWidget(required_);
    layout->addStretch();

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    get_ = Button(design.getCaption, design.getName, this);
    cancel_ = Button("&Cancel", "cmdCancel", this);
    buttons->addWidget(get_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    if (previous) setTabOrder(previous, get_);
    setTabOrder(get_, cancel_);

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
