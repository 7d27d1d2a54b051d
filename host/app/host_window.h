#pragma once
// The stand-in host's main window "rAridurOro": a menu with the claims module's entry points,
// as a hospital information system offers them to its users.

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <optional>

namespace host {

class MainJob;

class HostWindow : public QMainWindow {
    Q_OBJECT
  public:
    // The title the module looks for when the user leaves it with Exit.
    static constexpr const char* kTitle = "rAridurOro";

    explicit HostWindow(MainJob& job, QWidget* parent = nullptr);

    // Asks the user for a text (an admission number, a member type); nullopt when cancelled.
    // Tests answer in place of the user.
    using Asker =
        std::function<std::optional<QString>(const QString& label, const QStringList& choices)>;
    void setAsker(Asker asker) { ask_ = std::move(asker); }

    QAction* actOpenModule = nullptr;
    QAction* actSettings = nullptr;
    QAction* actCaseRateSearch = nullptr;
    QAction* actEligibilityCheck = nullptr;
    QAction* actPatientRegistration = nullptr;
    QAction* actXmlGenerator = nullptr;
    QAction* actSubmission = nullptr;
    QAction* actMigrationImport = nullptr;
    QAction* actClaimStatus = nullptr;
    QAction* actVoucherDetails = nullptr;
    QAction* actSupportingDocuments = nullptr;
    QAction* actEncryptionTool = nullptr;
    QAction* actExit = nullptr;
    QLabel* lblAbout = nullptr;
    QLabel* lblLastAnswer = nullptr;

  signals:
    // The window has closed: the host ends.
    void closed();

  protected:
    // The module's windows are closed first (each may refuse); the host closes only when they
    // have.
    void closeEvent(QCloseEvent* event) override;

  private:
    QAction* item(QMenu* menu, const QString& caption, const QString& name,
                  std::function<void()> run);
    std::optional<QString> ask(const QString& label, const QStringList& choices = {});

    MainJob& job_;
    Asker ask_;
};

}  // namespace host
