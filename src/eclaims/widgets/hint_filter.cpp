/*
 * Shows a hint inside a line edit as its actual text, in the disabled text colour, and removes it
 * when the user starts typing. The filter is a child of its box, which is how it is found again
 * and when it is deleted. While the hint is up the box's text() returns it, so showsHint must be
 * asked before that text is taken as input.
 */
#include "eclaims/widgets/hint_filter.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QTimer>
#include <stdexcept>

#include "eclaims/widgets/modal_window.h"

namespace eclaims {

namespace {

void setTextColour(QLineEdit* box, const QColor& colour) {
    QPalette p = box->palette();
    p.setColor(QPalette::Active, QPalette::Text, colour);
    p.setColor(QPalette::Inactive, QPalette::Text, colour);
    box->setPalette(p);
}

}  // namespace

HintFilter::HintFilter(QLineEdit* box, const QString& hint) : QObject(box), box_(box), hint_(hint) {
    setObjectName(QStringLiteral("hintFilter"));
    // Once the text has been anything else, the hint is gone until showHint puts it back.
    connect(box_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text != hint_) shown_ = false;
    });
}

HintFilter* HintFilter::install(QLineEdit* box, const QString& hint) {
    if (!box) throw std::invalid_argument("HintFilter::install: no box");
    auto* filter = new HintFilter(box, hint);
    box->installEventFilter(filter);
    return filter;
}

HintFilter* HintFilter::of(const QLineEdit* box) {
    return box ? box->findChild<HintFilter*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Text other than blanks is left alone. The flag is set after setText because the textChanged
// handler may clear it on the way.
void HintFilter::showHint() {
    box_->setToolTip(hint_);
    if (!box_->text().trimmed().isEmpty()) return;
    setTextColour(box_, QApplication::palette().color(QPalette::Disabled, QPalette::Text));
    box_->setText(hint_);
    shown_ = true;
}

// Both tests are needed: a user may type the very words of the hint, and then shown_ is false.
bool HintFilter::showsHint() const {
    return shown_ && box_->text() == hint_;
}

void HintFilter::clearHint() {
    if (!showsHint()) return;
    box_->clear();
    setTextColour(box_, Qt::black);
    shown_ = false;
}

bool HintFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box_) return false;
    switch (event->type()) {
        case QEvent::FocusIn:
            Guarded([this] {
                if (onFocus_)
                    onFocus_();
                else
                    showHint();
            });
            break;
        case QEvent::MouseButtonRelease:
            // After the selection that the focus highlight makes once the click has been handled.
            if (showsHint()) {
                QTimer::singleShot(0, box_, [this] {
                    if (!showsHint()) return;
                    box_->deselect();
                    box_->setCursorPosition(0);
                });
            }
            break;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            // The filter runs before the box handles the key, so typing "a" over the hint leaves
            // just "a". Arrow keys carry no text and leave the hint standing.
            if (key->text().size() == 1 || enter) Guarded([this] { clearHint(); });
            break;
        }
        default:
            break;
    }
    return false;
}

}  // namespace eclaims
