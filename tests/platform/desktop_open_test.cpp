// Opening a file with the desktop: false, and nothing started, where the desktop has no
// program for the file's type or no xdg-open at all; the file is handed to xdg-open as one
// argument where there is a program.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include "platform/os/os.h"
#include "support/support.h"

namespace {

// PATH pointed at a folder of stand-in desktop tools for the length of a test.
class DesktopTools {
  public:
    DesktopTools() : path_(qgetenv("PATH")) {
        platform::os::setDesktopOpener({});
        qputenv("PATH", dir_.path().toLocal8Bit());
    }
    ~DesktopTools() { qputenv("PATH", path_); }
    void add(const QString& name, const QByteArray& script) {
        const QString file = dir_.file(name);
        testsupport::writeFile(file, "#!/bin/sh\n" + script);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString file(const QString& name) const { return dir_.file(name); }

  private:
    testsupport::TempDir dir_;
    QByteArray path_;
};

TEST(DesktopOpen, NothingIsStartedWhereTheDesktopHasNoProgram) {
    testsupport::TempDir docs;
    const QString pdf = docs.file("Unpaid_Claims (2).pdf");
    testsupport::writeFile(pdf, "%PDF-1.4\n%%EOF\n");
    {
        DesktopTools tools;  // no xdg-open at all
        EXPECT_FALSE(platform::os::openWithDesktop(pdf));
    }
    {
        DesktopTools tools;  // xdg-open, but no application for PDF files
        tools.add("xdg-mime", "exit 0\n");
        tools.add("xdg-open", "echo \"$1\" > \"" + tools.file("opened").toLocal8Bit() + "\"\n");
        EXPECT_FALSE(platform::os::openWithDesktop(pdf));
        QThread::msleep(200);
        EXPECT_FALSE(QFile::exists(tools.file("opened")));
    }
    {
        DesktopTools tools;  // a viewer for PDF files: the path goes over as it stands
        tools.add("xdg-mime", "echo viewer.desktop\n");
        tools.add("xdg-open", "echo \"$1\" > \"" + tools.file("opened").toLocal8Bit() + "\"\n");
        EXPECT_TRUE(platform::os::openWithDesktop(pdf));
        QElapsedTimer clock;
        clock.start();
        while (!QFile::exists(tools.file("opened")) && clock.elapsed() < 5000) QThread::msleep(20);
        QThread::msleep(50);
        EXPECT_EQ(testsupport::readFile(tools.file("opened")).trimmed(), pdf.toLocal8Bit());
    }
}

}  // namespace
