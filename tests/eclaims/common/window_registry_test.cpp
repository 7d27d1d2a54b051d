#include <gtest/gtest.h>

#include "eclaims/common/window_registry.h"
#include "support/support.h"

using namespace eclaims;

TEST(WindowRegistry, AMissingWindowSaysItIsNotInstalledAndARegisteredOneOpens) {
    testsupport::Sandbox sandbox;
    EXPECT_TRUE(OpenWindow("frmNotYetBuilt", {{"idNum", "100"}}).isEmpty());
    ASSERT_EQ(sandbox.ui().shown().size(), 1);
    EXPECT_EQ(sandbox.ui().last().icon, platform::ui::Icon::Information);
    EXPECT_EQ(sandbox.ui().last().text, "The window \"frmNotYetBuilt\" is not installed.");

    RegisterWindow("frmEcho", [](const QVariantMap& in) {
        return QVariantMap{{"idNum", in.value("idNum").toString() + "-done"}};
    });
    EXPECT_EQ(OpenWindow("frmEcho", {{"idNum", "100"}}).value("idNum").toString(), "100-done");
    EXPECT_EQ(sandbox.ui().shown().size(), 1);
    UnregisterWindow("frmEcho");
    EXPECT_FALSE(IsWindowRegistered("frmEcho"));
}
