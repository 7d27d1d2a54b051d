// The module's start as the user meets it: Initialize over the sample hospital, then the main
// window opened until its first paint. Two insurers: the stand-in insurer answering, and one
// that takes the connection and never answers (the token is asked for after the first paint,
// so it must not show here).
//
// The floor is the same window built and painted with every value it shows known in advance:
// the form made, its captions, texts, shown and hidden controls and sizes set straight from the
// module's window, shown and painted. No start-up, no database, no gateway: whatever start-up
// the module does, it cannot open its window faster than it can build and paint it. Before the
// timing the floor's window is checked to render to the same pixels as the module's.
//
// Each case runs module and floor in turn, pair after pair, and prints the median of each, the
// median ratio module/floor and the smallest and largest ratio of the pairs.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "components/components.h"
#include "eclaims/common/globals.h"
#include "eclaims/shell/clsEClaims.h"
#include "eclaims/shell/gui/frmEClaims.h"
#include "eclaims/shell/gui/install.h"
#include "eclaims/transmission/claimstatus_sync.h"
#include "host/app/host_objects.h"
#include "host/app/insurer_link.h"
#include "host/app/main_job.h"
#include "host/app/module_startup.h"
#include "host/app/open_hospital.h"
#include "host/db/hospital.h"
#include "insurer/server.h"
#include "platform/os/os.h"
#include "platform/ui/scripted_ui.h"
#include "tests/support/silent_insurer.h"

namespace {

using eclaims::frmEClaims;

constexpr int kPairs = 40;

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "bench_first_paint: %s\n", why.c_str());
    std::exit(1);
}

// Notes the first paint of the one window it watches.
struct PaintWatch : QObject {
    const QObject* target = nullptr;
    bool painted = false;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == target && e->type() == QEvent::Paint) painted = true;
        return false;
    }
    void await() {
        QElapsedTimer limit;
        limit.start();
        while (!painted) {
            QCoreApplication::processEvents();
            if (limit.elapsed() > 5000) fail("the window was not painted within 5 s");
        }
    }
};

struct World {
    QTemporaryDir dir;
    QString components = dir.filePath("components");
    QString insurerFolder = dir.filePath("insurer");
    host::Hospital hospital;
    std::unique_ptr<insurer::Server> server;
    testsupport::SilentInsurer silent;
    PaintWatch watch;

    World() {
        QDir().mkpath(components);
        QDir().mkpath(insurerFolder);
        platform::os::setComponentFolder(components);
        host::freshHospitalCopy(dir.filePath("hospital"));
        hospital = host::openHospital(dir.filePath("hospital"));
        components::registerStandardComponents();
        // The claim-status program the start-up runs, built beside the host program.
        const QString sync = QDir(QCoreApplication::applicationDirPath())
                                 .filePath(QString("../host/") + eclaims::kClaimStatusSyncProgram);
        if (!QFile::copy(sync, QDir(components).filePath(eclaims::kClaimStatusSyncProgram)))
            fail("cannot copy " + sync.toStdString() + " (build the host first)");
        QFile::setPermissions(QDir(components).filePath(eclaims::kClaimStatusSyncProgram),
                              QFileInfo(sync).permissions());
        host::installComponentFiles(components);
        host::installModuleResources(components, insurerFolder);
        server = std::make_unique<insurer::Server>(dir.filePath("insurer/state"));
        const int port = server->start(0);
        host::pointAtInsurer(*hospital.connection, components,
                             QString("http://127.0.0.1:%1").arg(port));
        eclaims::InstallModuleWindows();
        qApp->installEventFilter(&watch);
    }
    void answering() {
        host::pointAtInsurer(*hospital.connection, components,
                             QString("http://127.0.0.1:%1").arg(server->port()));
    }
    void silentInsurer() {
        if (!silent.listening() || !insurer::writeGatewayConfig(components, silent.address()))
            fail("cannot write the gateway configuration");
    }
};

World& world() {
    static World w;
    return w;
}

void dispose(QWidget* w) {
    w->hide();
    // Deleted before any further event is handled: the token call the first paint queued goes
    // with it, so a silent insurer never holds the next pair.
    delete w;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The module: Initialize, then the main window opened and painted once.
struct ModuleRun {
    std::unique_ptr<eclaims::clsEClaims> module;
    frmEClaims* window = nullptr;
    double ms = 0;
};
ModuleRun runModule() {
    World& w = world();
    ModuleRun r;
    QElapsedTimer t;
    t.start();
    r.module = std::make_unique<eclaims::clsEClaims>();
    eclaims::clsEClaims& m = *r.module;
    m.setMyQueltaUser(w.hospital.user);
    m.setMyMedicareType(w.hospital.memberTypes);
    m.setMyZipCode(w.hospital.zipCode);
    m.setMyMemberList(w.hospital.memberList);
    m.setMyMedicare(w.hospital.medicare);
    m.setMyListZipCode(w.hospital.listZipCode);
    m.setMyQueltaClass(w.hospital.reports);
    m.setMyEmployerList(w.hospital.employerList);
    m.setMyIcd10(w.hospital.icd10);
    m.setMyDoctorList(w.hospital.doctorList);
    m.setMyDoctor(w.hospital.doctor);
    m.setMyLinkedMode(false);
    if (!m.Initialize()) fail("Initialize failed");
    r.window = &frmEClaims::instance();
    w.watch.target = r.window;
    w.watch.painted = false;
    frmEClaims::Open();
    w.watch.await();
    r.ms = double(t.nsecsElapsed()) / 1e6;
    return r;
}

// What the floor copies from the module's window: every control's state and every text shown.
struct Look {
    QString title;
    QStringList panels;
    QDate day;
    QSize size;
    std::map<QString, std::pair<bool, bool>> widgets;  // hidden, enabled
    std::map<QString, QSize> minimum, maximum;
    std::map<QString, std::pair<bool, bool>> actions;  // visible, enabled
};
Look lookOf(frmEClaims& w) {
    Look l;
    l.title = w.windowTitle();
    for (QLabel* p : w.statPanel) l.panels << p->text();
    l.day = w.dtpAdmitted->date();
    l.size = w.size();
    for (QWidget* c : w.findChildren<QWidget*>()) {
        if (c->objectName().isEmpty()) continue;
        l.widgets[c->objectName()] = {c->isHidden(), c->isEnabled()};
        l.minimum[c->objectName()] = c->minimumSize();
        l.maximum[c->objectName()] = c->maximumSize();
    }
    for (QAction* a : w.findChildren<QAction*>())
        if (!a->objectName().isEmpty())
            l.actions[a->objectName()] = {a->isVisible(), a->isEnabled()};
    return l;
}

// The floor: the same window built, given the look and painted.
struct FloorRun {
    frmEClaims* window = nullptr;
    double ms = 0;
};
FloorRun runFloor(const Look& look) {
    World& w = world();
    FloorRun r;
    QElapsedTimer t;
    t.start();
    r.window = new frmEClaims();
    frmEClaims& f = *r.window;
    f.setWindowTitle(look.title);
    for (int i = 0; i < 3; ++i) f.statPanel[size_t(i)]->setText(look.panels[i]);
    f.dtpAdmitted->setDate(look.day);
    f.cmbPatientType->addItem("IN-PATIENT");
    f.cmbPatientType->addItem("OUT-PATIENT");
    for (QWidget* c : f.findChildren<QWidget*>()) {
        const auto s = look.widgets.find(c->objectName());
        if (s == look.widgets.end()) continue;
        c->setHidden(s->second.first);
        c->setEnabled(s->second.second);
        c->setMinimumSize(look.minimum.at(c->objectName()));
        c->setMaximumSize(look.maximum.at(c->objectName()));
    }
    for (QAction* a : f.findChildren<QAction*>()) {
        const auto s = look.actions.find(a->objectName());
        if (s == look.actions.end()) continue;
        a->setVisible(s->second.first);
        a->setEnabled(s->second.second);
    }
    f.setFixedSize(look.size);
    w.watch.target = r.window;
    w.watch.painted = false;
    f.show();
    f.raise();
    f.activateWindow();
    w.watch.await();
    r.ms = double(t.nsecsElapsed()) / 1e6;
    return r;
}

struct Result {
    std::vector<double> module, floor, ratio;
};
std::map<std::string, Result>& results() {
    static std::map<std::string, Result> r;
    return r;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty()
               ? 0
               : (v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2);
}

void runCase(benchmark::State& state, const std::string& name, bool silent) {
    World& w = world();
    silent ? w.silentInsurer() : w.answering();
    platform::ui::ScopedScriptedUi ui;

    // The floor must paint what the module paints.
    Look look;
    {
        ModuleRun m = runModule();
        look = lookOf(*m.window);
        const QImage expected = m.window->grab().toImage();
        dispose(m.window);
        FloorRun f = runFloor(look);
        const QImage got = f.window->grab().toImage();
        dispose(f.window);
        if (expected.isNull() || expected != got) {
            expected.save(w.dir.filePath("module.png"));
            got.save(w.dir.filePath("floor.png"));
            fail("the floor's window does not render as the module's (" + name + ")");
        }
        if (!ui->shown().empty())
            fail("the start-up showed a message: " + ui->shown().front().text.toStdString());
    }

    Result& r = results()[name];
    for (auto _ : state) {
        // Which side goes first alternates; the floor paints the look the module showed last.
        const bool floorFirst = r.module.size() % 2 == 1;
        FloorRun f;
        if (floorFirst) {
            f = runFloor(look);
            dispose(f.window);
        }
        ModuleRun m = runModule();
        look = lookOf(*m.window);
        dispose(m.window);
        m.module.reset();
        if (!floorFirst) {
            f = runFloor(look);
            dispose(f.window);
        }
        r.module.push_back(m.ms);
        r.floor.push_back(f.ms);
        r.ratio.push_back(m.ms / f.ms);
        state.SetIterationTime(m.ms / 1000);
    }
    if (!ui->shown().empty())
        fail("the start-up showed a message: " + ui->shown().front().text.toStdString());
}

void FirstPaintAnsweringInsurer(benchmark::State& state) {
    runCase(state, "answering insurer", false);
}
void FirstPaintSilentInsurer(benchmark::State& state) {
    runCase(state, "silent insurer", true);
}
BENCHMARK(FirstPaintAnsweringInsurer)
    ->Iterations(kPairs)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FirstPaintSilentInsurer)
    ->Iterations(kPairs)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform says so at every raise of a window; nothing else is dropped.
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& m) {
        if (m == "This plugin does not support raise()") return;
        if (previous) previous(type, context, m);
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\n%-18s %12s %12s %8s %8s %8s\n", "case", "module ms", "floor ms", "ratio", "min",
                "max");
    for (const auto& [name, r] : results()) {
        if (r.ratio.empty()) continue;
        std::printf("%-18s %12.2f %12.2f %8.2f %8.2f %8.2f\n", name.c_str(), median(r.module),
                    median(r.floor), median(r.ratio),
                    *std::min_element(r.ratio.begin(), r.ratio.end()),
                    *std::max_element(r.ratio.begin(), r.ratio.end()));
    }
    benchmark::Shutdown();
    eclaims::UninstallModuleWindows();
    eclaims::UnloadModule();
    world().server->stop();
    return 0;
}
