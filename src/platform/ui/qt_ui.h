#pragma once
// The widget implementation of the ui service: QMessageBox, QFileDialog, the override cursor.

#include "platform/ui/ui.h"

class QWidget;

namespace platform::ui {

class QtService : public Service {
  public:
    Answer message(const QString& text, Icon icon, Buttons buttons, const QString& title) override;
    QString openFile(const QString& caption, const QString& folder, const QString& filter) override;
    QString saveFile(const QString& caption, const QString& suggestedPath,
                     const QString& filter) override;
    QString chooseFolder(const QString& caption, const QString& folder) override;
    void setWaitCursor(bool on) override;

  private:
    int waitDepth_ = 0;
};

// Installs the Qt service and the Qt modal runner (programs with windows call this once).
void installQtUi();

}  // namespace platform::ui
