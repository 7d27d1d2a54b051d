#include "eclaims/widgets/password_box.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>

namespace eclaims {

namespace {

// The application's style with "*" for the password character.
class AsteriskPasswordStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QStyle* asteriskPasswordStyle() {
    // One instance for every box, owned by the application (a widget does not own its style).
    static QPointer<QStyle> style;
    if (!style) {
        style = new AsteriskPasswordStyle();
        style->setParent(qApp);
    }
    return style;
}

}  // namespace

void MakePasswordBox(QLineEdit* box) {
    if (!box) return;
    box->setEchoMode(QLineEdit::Password);
    box->setStyle(asteriskPasswordStyle());
}

}  // namespace eclaims
