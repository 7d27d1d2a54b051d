// Test entry of a program with windows: a QApplication on the offscreen platform, so that
// windows can be built and rendered without a display, and every sandbox with the scripted
// modal runner.
#include <gtest/gtest.h>
#include <QApplication>

#include "support/gui/window.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("eclaims-tests");
    testsupport::useScriptedModalRunner();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
