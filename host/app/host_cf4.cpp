// The host's CF4 entry window, as the host's class library shows it.

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "host/app/host_objects.h"
#include "platform/ui/modal.h"

namespace host {

// The setters only store a value and append a "name=value" line to recorded_, so the recording
// keeps the order of the caller's calls. ShowEntry reads the stored values once, while it builds
// the window, so a value set later does not reach a window already open.
void Cf4Entry::setIdNum(const QString& idNum) {
    recorded_ << "idNum=" + idNum;
    idNum_ = idNum;
}

void Cf4Entry::setStationID(const QString& stationId) {
    recorded_ << "StationID=" + stationId;
    stationId_ = stationId;
}

void Cf4Entry::setTitle(const QString& title) {
    recorded_ << "Title=" + title;
    title_ = title;
}

void Cf4Entry::setNonmodal(bool nonmodal) {
    recorded_ << QString("nonmodal=%1").arg(nonmodal ? "True" : "False");
    nonmodal_ = nonmodal;
}

void Cf4Entry::ShowEntry() {
    recorded_ << "ShowEntry";
    auto* w = new QWidget(nullptr, Qt::Window);
    w->setObjectName("frmCf4Entry");
    // The window has no parent that would delete it, so closing it is what frees it.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(title_);
    auto* layout = new QVBoxLayout(w);
    auto* form = new QFormLayout;
    form->addRow("Admission No.:", new QLabel(idNum_, w));
    form->addRow("Station:", new QLabel(stationId_, w));
    layout->addLayout(form);
    layout->addWidget(new QLabel("The host's CF4 entries of the admission.", w));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, w);
    QObject::connect(buttons, &QDialogButtonBox::rejected, w, &QWidget::close);
    layout->addWidget(buttons);
    w->resize(480, 200);
    // A modeless window outlives this call, so nothing here may touch it after it is shown.
    if (nonmodal_) {
        platform::ui::showModeless(w);
        return;
    }
    platform::ui::runModal(w);
    w->close();
}

}  // namespace host
