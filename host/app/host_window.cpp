/*
 * Builds the host's main window and turns each menu entry into a call on the claims module that
 * the job owns. The constructor fills the labels from the job's hospital and options, then creates
 * the actions through item(), which wraps every callback so that an exception becomes a message
 * box. Entries that need input first go through ask(), which a replacement asker can answer
 * instead of a dialog. Closing runs the other way: closeEvent closes the module's visible main
 * windows first and emits closed() only when none has refused.
 */
#include "host/app/host_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputDialog>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>
#include <exception>

#include "eclaims/claimdoc/claimdoc_windows.h"
#include "eclaims/shell/clsEClaims.h"
#include "eclaims/shell/gui/frmEClaims.h"
#include "eclaims/shell/gui/frmEncrypt.h"
#include "host/app/host_objects.h"
#include "host/app/main_job.h"
#include "platform/os/os.h"
#include "platform/ui/ui.h"

namespace host {

HostWindow::HostWindow(MainJob& job, QWidget* parent) : QMainWindow(parent), job_(job) {
    setObjectName("HostWindow");
    setWindowTitle(kTitle);
    resize(720, 360);

    auto* client = new QWidget(this);
    auto* layout = new QVBoxLayout(client);
    lblAbout = new QLabel(client);
    lblAbout->setObjectName("lblAbout");
    lblAbout->setTextInteractionFlags(Qt::TextSelectableByMouse);
    const Hospital& h = job_.hospital();
    // The label below is rich text, so database and option values are escaped first; a company
    // name such as "A & B <C>" would otherwise be read as markup.
    auto text = [](const QString& t) { return t.toHtmlEscaped(); };
    // All five values go into one arg() call, which substitutes them in a single pass, so a value
    // that itself contains "%2" is not expanded again. Without a user the first three stay empty.
    lblAbout->setText(QString("<b>%1</b><br>%2<br><br>Logged in as %3.<br>Claims component "
                              "folder: %4<br>Stand-in insurer: %5<br><br>The claims module is "
                              "reached from the <i>eClaims</i> menu.")
                          .arg(text(h.user ? h.user->CompanyName() : QString()),
                               text(h.user ? h.user->CompanyAddress() : QString()),
                               text(h.user ? h.user->EmployeeCode() : QString()),
                               text(job_.options().componentFolder), text(job_.insurerAddress())));
    lblAbout->setWordWrap(true);
    layout->addWidget(lblAbout);
    lblLastAnswer = new QLabel(client);
    lblLastAnswer->setObjectName("lblLastAnswer");
    lblLastAnswer->setWordWrap(true);
    layout->addWidget(lblLastAnswer);
    layout->addStretch(1);
    setCentralWidget(client);
    statusBar()->showMessage(job_.insurerAddress());

    // The callbacks capture the module object itself, not this local name, so they stay valid
    // after the constructor returns for as long as the job keeps the module.
    eclaims::clsEClaims& m = job_.module();
    QMenu* menu = menuBar()->addMenu("&eClaims");
    menu->setObjectName("mnuEClaims");
    actOpenModule = item(menu, "eClaims &Module", "actOpenModule", [&m] { m.OpeneClaims(); });
    actSettings = item(menu, "&Settings", "actSettings", [&m] { m.OpenEClaimSettings(); });
    menu->addSeparator();
    actCaseRateSearch = item(menu, "&Case Rate Search", "actCaseRateSearch", [this, &m] {
        const QStringList chosen = m.OpenCaseRateSearch();
        // A list that holds only empty texts counts as no choice, just like an empty list: joining
        // {"", ""} gives "".
        const bool any = !chosen.join(QString()).isEmpty();
        lblLastAnswer->setText(any ? "Case rate chosen: " + chosen.join(" | ")
                                   : "No case rate was chosen.");
    });
    actEligibilityCheck = item(menu, "&Eligibility Check...", "actEligibilityCheck", [this, &m] {
        // An empty number registers the patient first.
        if (auto number = ask("Admission number (empty: register a patient first):"))
            m.OpenEligibilityCheck(number->trimmed());
    });
    actPatientRegistration =
        item(menu, "Patient &Registration", "actPatientRegistration", [&m] { m.AddPatient(); });
    actXmlGenerator = item(menu, "&XML Generator...", "actXmlGenerator", [this, &m] {
        QStringList types;
        const Hospital& hospital = job_.hospital();
        if (hospital.memberTypes) {
            const auto all = hospital.memberTypes->AllTypes();
            // The collection counts from 1 while the list built here counts from 0, so item(1)
            // ends up at index 0.
            for (int i = 1; i <= all->count(); ++i) types << all->item(i)->TypeName();
        }
        const auto chosen = ask("Member type:", types);
        if (!chosen) return;
        // The generator receives the position in the list, not the name: the third type gives "2".
        // With no member types loaded, ask() takes free text, which is not found, and the -1
        // becomes 0.
        const int index = types.indexOf(*chosen);
        m.OpeneClaimsXMLGenerator(QString::number(index < 0 ? 0 : index),
                                  platform::os::today().toString("MM/dd/yyyy"));
    });
    menu->addSeparator();
    actSubmission = item(menu, "Electronic Claim S&ubmission", "actSubmission",
                         [&m] { m.OpenElectronicClaimSubmission(); });
    actMigrationImport = item(menu, "&Migration Import", "actMigrationImport",
                              [] { eclaims::MigrateWindow.Open(); });
    actClaimStatus = item(menu, "Claim S&tatus", "actClaimStatus", [&m] { m.OpenClaimStatus(); });
    actVoucherDetails =
        item(menu, "&Voucher Details", "actVoucherDetails", [&m] { m.OpenVoucherDetails(); });
    actSupportingDocuments =
        item(menu, "Supporting &Documents...", "actSupportingDocuments", [this, &m] {
            const auto number = ask("Admission number:");
            // Cancelling and a blank number both do nothing here, unlike the eligibility check,
            // where a blank number is a valid answer.
            if (number && !number->trimmed().isEmpty())
                m.OpenSupportingDocuments(number->trimmed());
        });
    menu->addSeparator();
    // The module offers the encryption tool no opener of its own; the host does.
    actEncryptionTool =
        item(menu, "Encryption &Tool", "actEncryptionTool", [] { eclaims::OpenEncryptionTool(); });
    menu->addSeparator();
    actExit = item(menu, "E&xit", "actExit", [this] { close(); });
}

QAction* HostWindow::item(QMenu* menu, const QString& caption, const QString& name,
                          std::function<void()> run) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    // The callback is copied into the connection, and the window as context ends the connection
    // when it is destroyed, so no callback runs on a dead window. Exceptions are caught here
    // because Qt does not support them passing out of a slot into its event loop.
    connect(a, &QAction::triggered, this, [run] {
        // The module's members leave their failures to the host, which shows them.
        try {
            run();
        } catch (const std::exception& e) {
            platform::ui::critical(QString::fromUtf8(e.what()));
        } catch (...) {
            platform::ui::critical("Unexpected error");
        }
    });
    return a;
}

std::optional<QString> HostWindow::ask(const QString& label, const QStringList& choices) {
    if (ask_) return ask_(label, choices);
    bool ok = false;
    // Without choices any text can be typed; with choices the list is not editable, so the answer
    // is one of them.
    const QString answer =
        choices.isEmpty()
            ? QInputDialog::getText(this, kTitle, label, QLineEdit::Normal, QString(), &ok)
            : QInputDialog::getItem(this, kTitle, label, choices, 0, false, &ok);
    // Only cancelling gives nullopt. An empty text confirmed with OK is returned as an empty
    // string, and callers rely on that difference.
    if (!ok) return std::nullopt;
    return answer;
}

void HostWindow::closeEvent(QCloseEvent* event) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* main = qobject_cast<eclaims::frmEClaims*>(w);
        // Hidden module windows are skipped. The first visible one that refuses stops the loop,
        // the host stays open and closed() is not emitted; windows closed before it stay closed.
        if (main && main->isVisible() && !main->close()) {
            event->ignore();
            return;
        }
    }
    event->accept();
    QMainWindow::closeEvent(event);
    // The program turns off quitting on the last closed window and connects this signal to quit,
    // so without it the event loop would keep running.
    emit closed();
}

}  // namespace host
