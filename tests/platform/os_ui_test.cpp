/*
 * Exercises the system and window services through their visible effects: folders, settings, child
 * processes, message boxes and a real widget. Tests that build a Sandbox get folders below its own
 * root, a scripted UI that answers from a queue and records what was shown, and a modal runner
 * that calls the script registered under a window's object name. Answers and scripts have to be in
 * place before the call that uses them. The process tests build no Sandbox and start real
 * programs, so they need a Unix system with a shell, and the zombie check needs /proc.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QWidget>

#include "platform/os/os.h"
#include "platform/ui/modal.h"
#include "platform/ui/scripted_ui.h"
#include "support/gui/window.h"
#include "support/support.h"

namespace os = platform::os;
namespace ui = platform::ui;

TEST(OsServices, FoldersClockAndSettingsCanBeRedirected) {
    testsupport::Sandbox sandbox;
    EXPECT_EQ(os::componentFolder(), sandbox.componentFolder());
    EXPECT_TRUE(os::specialFolder(os::SpecialFolder::Documents).startsWith(sandbox.root()));
    os::setClock(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    EXPECT_EQ(os::today(), QDate(2026, 1, 2));
    os::setUserSetting("ECLAIMS", "FormState", "DASHBOARD");
    EXPECT_EQ(os::userSetting("ECLAIMS", "FormState").toString(), "DASHBOARD");
    // The third argument comes back for a key that has no value.
    EXPECT_EQ(os::userSetting("ECLAIMS", "Missing", "x").toString(), "x");
}

// The names are compared exactly, so the replacement is fixed as well as the absence of a path. In
// "../../etc/passwd" the two ".." and the two slashes before "etc" account for the four leading
// underscores. An empty name still gives "_", so a caller has something to create.
TEST(OsServices, FileNamesFromDataStayInTheirFolder) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"DELA CRUZ, JUAN", "DELA CRUZ, JUAN"},
                 {"../../etc/passwd", "____etc_passwd"},
                 {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
                 {"..", "_"},
                 {"", "_"}};
    for (const auto& c : cases) {
        const QString got = os::safeFileName(c.in);
        EXPECT_FALSE(got.contains('/')) << c.in;
        EXPECT_FALSE(got.contains("..")) << c.in;
        EXPECT_EQ(got, QString(c.out)) << c.in;
    }
}

TEST(OsServices, ProgramsTakeArgumentListsAndTimeOut) {
    // The blanks and the $( ) reach echo untouched because no shell reads the arguments. Echo
    // joins the two with one blank and adds the line end that trimmed() drops.
    auto r = os::run("/bin/echo", {"one arg with blanks", "$(not expanded)"}, 5000);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(r.output).trimmed(), "one arg with blanks $(not expanded)");
    // Sleeping 5 s against a limit of 200 ms gives the middle state, started but not finished,
    // which callers must tell apart from a program that could not start.
    auto slow = os::run("/bin/sleep", {"5"}, 200);
    EXPECT_TRUE(slow.started);
    EXPECT_FALSE(slow.finished);
    EXPECT_FALSE(os::run("/no/such/program", {}, 1000).started);
}

// A child started with input outlives its start, is never waited for and leaves no zombie
// behind; the input is its standard input only, in neither its arguments nor its environment.
TEST(OsServices, ADetachedStartHandsItsInputOnStandardInputOnly) {
    testsupport::TempDir dir;
    const QString program = dir.path() + "/child.sh";
    const QString seen = dir.path() + "/seen.txt";
    // The report is written under a temporary name and moved into place, so the wait below cannot
    // read half of it. The cat ends at end of input, so the report appears only if the starter
    // closes the child's standard input.
    testsupport::writeFile(program, QString("#!/bin/sh\n"
                                            "{ echo \"args:$*\"; env; printf 'stdin:'; cat; echo\n"
                                            "  echo \"parent:$PPID\"; } > '%1.tmp'\n"
                                            "mv '%1.tmp' '%1'\n")
                                        .arg(seen)
                                        .toUtf8());
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(os::startDetachedWithInput(program, {"A", "B C"}, dir.path(), "se cret"));
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(seen) && t.elapsed() < 10000) QThread::msleep(20);
    const QString text = QString::fromUtf8(testsupport::readFile(seen));
    EXPECT_TRUE(text.startsWith("args:A B C\n")) << text.toStdString();
    // The arguments and the whole environment are in the report too, so a second copy of the input
    // in either would make the count 2.
    EXPECT_EQ(text.count("se cret"), 1) << text.toStdString();
    EXPECT_TRUE(text.contains("stdin:se cret\n")) << text.toStdString();
    // Not our child: it was handed on, so nothing here has to wait for it.
    EXPECT_FALSE(text.contains(QString("parent:%1\n").arg(::getpid()))) << text.toStdString();
    // Gives the finished child time to turn up as a zombie if nobody collected it.
    QThread::msleep(100);
    const QDir proc("/proc");
    for (const QString& pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString stat = QString::fromUtf8(testsupport::readFile("/proc/" + pid + "/stat"));
        // A program name in the stat line may hold blanks or brackets, so the fields are counted
        // from behind the last ')'. "12 (a b) S 7 ..." leaves "S" as f[0], the state, and "7" as
        // f[1], the parent's process id.
        const QStringList f = stat.section(')', -1).split(' ', Qt::SkipEmptyParts);
        if (f.size() > 1 && f[1] == QString::number(::getpid())) {
            EXPECT_NE(f[0], "Z") << "a zombie child " << pid.toStdString();
        }
    }
    // A program that cannot be started is reported to the caller even though the start is
    // detached.
    EXPECT_FALSE(os::startDetachedWithInput(dir.path() + "/missing", {}, dir.path(), "x"));
}

TEST(UiServices, ScriptedServiceRecordsMessagesAndAnswersFromItsQueue) {
    testsupport::Sandbox sandbox;
    ui::setApplicationTitle("eClaims");
    // One answer serves one question: the first takes the No, and the second finds the queue empty
    // and gets Yes.
    sandbox.ui().queueAnswer(ui::Answer::No);
    EXPECT_FALSE(ui::askYesNo("Exit?"));
    EXPECT_TRUE(ui::askYesNo("Again?")) << "an empty queue answers the first button";
    ui::critical("boom");
    ASSERT_EQ(sandbox.ui().shown().size(), 3);
    EXPECT_EQ(sandbox.ui().last().icon, ui::Icon::Critical);
    EXPECT_EQ(sandbox.ui().last().title, "eClaims");
    EXPECT_EQ(sandbox.ui().shown()[0].buttons, ui::Buttons::YesNo);
    ui::service().setWaitCursor(true);
    EXPECT_EQ(sandbox.ui().waitDepth(), 1);
    ui::service().setWaitCursor(false);
    EXPECT_EQ(sandbox.ui().waitDepth(), 0);
}

TEST(UiServices, ScriptedModalRunnerRunsTheWindowsScript) {
    testsupport::Sandbox sandbox;
    QWidget w;
    w.setObjectName("frmSample");
    bool scripted = false;
    // The script is found by object name and runs inside runModal, so both the name and the script
    // must be set before that call.
    sandbox.modal().onRun("frmSample", [&](QWidget* win) {
        scripted = win->isVisible() || true;
        win->setWindowTitle("touched");
    });
    ui::runModal(&w);
    EXPECT_TRUE(scripted);
    EXPECT_EQ(w.windowTitle(), "touched");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(sandbox.modal().ran(), QStringList({"frmSample"}));
}
