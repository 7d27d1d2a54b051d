#include <gtest/gtest.h>

#include "eclaims/common/window_registry.h"
#include "support/support.h"

using namespace eclaims;

namespace {
struct EchoIn {
    QString idNum;
};
struct EchoOut {
    QString idNum;
};
}  // namespace

TEST(WindowSlot, AMissingWindowSaysItIsNotInstalledAndAnInstalledOneOpensWithItsRecord) {
    testsupport::Sandbox sandbox;
    WindowSlot<EchoIn, EchoOut> slot{"frmNotYetBuilt"};
    EXPECT_FALSE(slot.IsInstalled());
    EXPECT_TRUE(slot.Open({"100"}).idNum.isEmpty());
    ASSERT_EQ(sandbox.ui().shown().size(), 1);
    EXPECT_EQ(sandbox.ui().last().icon, platform::ui::Icon::Information);
    EXPECT_EQ(sandbox.ui().last().text, "The window \"frmNotYetBuilt\" is not installed.");

    slot.Install([](const EchoIn& in) { return EchoOut{in.idNum + "-done"}; });
    EXPECT_EQ(slot.Open({"100"}).idNum, "100-done");
    EXPECT_EQ(sandbox.ui().shown().size(), 1);
    slot.Uninstall();
    EXPECT_FALSE(slot.IsInstalled());
    EXPECT_TRUE(slot.Open({"100"}).idNum.isEmpty());
    EXPECT_EQ(sandbox.ui().shown().size(), 2);
}
