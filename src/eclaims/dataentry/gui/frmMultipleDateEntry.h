#pragma once
// "Multiple Date Entry": the treatment dates of one special consideration, added with the
// picker and removed from the list, handed back as one "mm-dd-yyyy;" text. Cancel and the
// close box give back the previous text unchanged.

#include <QDateEdit>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <array>
#include <memory>

#include "eclaims/widgets/modal_window.h"

namespace Ui {
class frmMultipleDateEntry;
}

namespace eclaims {

class frmMultipleDateEntry : public ModalWindow, public SharedWindow<frmMultipleDateEntry> {
    Q_OBJECT
  public:
    // Indices of cmdAction.
    enum Action { kOk = 0, kCancel = 1, kAdd = 2, kRemove = 3 };

    explicit frmMultipleDateEntry(QWidget* parent = nullptr);
    ~frmMultipleDateEntry() override;

    void setPrevResult(const QString& prevResult) { PrevResult_ = prevResult; }
    QString result() const { return result_; }

    // The picker on now, then the dates of PrevResult in the list.
    void Form_Load() override;
    void cmdAction_Click(int Index);
    void lstBoxMultipleDate_Click();

    // Opens the dialog over the list so far and answers the list to keep.
    static QString Open(const QString& PrevResult);

    QDateEdit* dtpDate = nullptr;
    QListWidget* lstBoxMultipleDate = nullptr;
    std::array<QPushButton*, 4> cmdAction{};

  protected:
    // Cancel and the close box: the previous list.
    void reject() override;

  private:
    void AddDate(const QString& text);

    std::unique_ptr<Ui::frmMultipleDateEntry> ui;
    QString PrevResult_;
    QString result_;
};

}  // namespace eclaims
