// The stand-in report engine keeps every report it wrote: a second print of a report gets a
// numbered name beside the first, which stays as it was. A written report is opened with the
// desktop's PDF viewer, or, where there is none, a message says where it is.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "host/app/host_objects.h"
#include "platform/os/os.h"
#include "support/support.h"

using host::QueltaClass;

namespace {

QString documents() {
    return platform::os::specialFolder(platform::os::SpecialFolder::Documents);
}

TEST(ReportFiles, ASecondPrintKeepsTheFirstReport) {
    testsupport::Sandbox sandbox;
    QStringList opened;
    platform::os::setDesktopOpener([&](const QString& path) {
        opened << path;
        return true;
    });
    QueltaClass reports;
    QStringList first{"", "", "Unpaid Claims", "BAYANIHAN", "ADDRESS", "01/01/2026", "01/31/2026"};
    reports.OpenMainReport("Unpaid_Claims.rpt", first);
    const QString firstPath = QDir(documents()).filePath("Unpaid_Claims.pdf");
    ASSERT_EQ(reports.lastReportPath(), firstPath);
    const QByteArray firstBytes = testsupport::readFile(firstPath);
    ASSERT_TRUE(firstBytes.startsWith("%PDF-"));

    QStringList second = first;
    second[6] = "02/28/2026";
    reports.OpenMainReport("Unpaid_Claims.rpt", second);
    QueltaClass another;  // a new engine finds the names taken just as well
    another.OpenMainReport("Unpaid_Claims.rpt", second);

    const QString secondPath = QDir(documents()).filePath("Unpaid_Claims (2).pdf");
    const QString thirdPath = QDir(documents()).filePath("Unpaid_Claims (3).pdf");
    EXPECT_EQ(reports.lastReportPath(), secondPath);
    EXPECT_EQ(another.lastReportPath(), thirdPath);
    EXPECT_EQ(testsupport::readFile(firstPath), firstBytes) << "the first report is kept";
    EXPECT_TRUE(testsupport::readFile(secondPath).startsWith("%PDF-"));
    EXPECT_TRUE(testsupport::readFile(thirdPath).startsWith("%PDF-"));
    EXPECT_EQ(opened, (QStringList{firstPath, secondPath, thirdPath}));
    EXPECT_FALSE(sandbox.ui().anyShown());
}

TEST(ReportFiles, WithoutAPdfViewerAMessageSaysWhereTheReportIs) {
    testsupport::Sandbox sandbox;
    platform::os::setDesktopOpener([](const QString&) { return false; });
    QueltaClass reports;
    QStringList args{"", "", "A VALUE"};
    reports.OpenMainReport("PROCESSED.rpt", args);
    const QString path = QDir(documents()).filePath("PROCESSED.pdf");
    EXPECT_TRUE(QFileInfo(path).size() > 0);
    ASSERT_EQ(sandbox.ui().shown().size(), 1);
    EXPECT_EQ(sandbox.ui().last().text,
              "No PDF viewer could be opened. The report was written to " + path);
    EXPECT_EQ(sandbox.ui().last().icon, platform::ui::Icon::Information);
}

}  // namespace
