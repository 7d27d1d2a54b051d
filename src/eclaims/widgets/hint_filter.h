#pragma once
// The grey hint that an empty search box shows, installed as the box's event filter (and owned
// by it). When the box gets the focus its tooltip becomes the hint and, if its text is blank,
// the hint is put into it in the system's grey-text colour; a click into the hint puts the caret
// at its start; the first key typed into it empties it and turns the text black before the key
// lands. What a search makes of a box that shows its hint is the window's business.
//
// Install the filter after the window's own filter on the box and before the box's key filter
// (FieldBehaviour): filters run last-installed first, so the hint sees the focus after the
// highlight and a key after the key filter, and the window sees the key with the hint gone.

#include <QObject>
#include <QString>
#include <functional>

class QLineEdit;

namespace eclaims {

class HintFilter : public QObject {
    Q_OBJECT
  public:
    // Throws std::invalid_argument when there is no box.
    static HintFilter* install(QLineEdit* box, const QString& hint);
    // The filter installed on a box; nullptr when it has none.
    static HintFilter* of(const QLineEdit* box);

    const QString& hint() const { return hint_; }
    // Sets the tooltip to the hint; a box whose text is blank shows the hint in grey.
    void showHint();
    // Whether the box shows the hint: put there by showHint, its text not changed since.
    bool showsHint() const;
    // What the focus runs; showHint unless a window whose boxes show their hints together gives
    // its own.
    void setOnFocus(std::function<void()> onFocus) { onFocus_ = std::move(onFocus); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    HintFilter(QLineEdit* box, const QString& hint);
    // Empties a box that shows the hint and gives it black text.
    void clearHint();

    QLineEdit* box_;
    QString hint_;
    bool shown_ = false;
    std::function<void()> onFocus_;
};

}  // namespace eclaims
