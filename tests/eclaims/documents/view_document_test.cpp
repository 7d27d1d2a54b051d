// A document's copy opens with the desktop's viewer; where none can open it, a message says
// so and names the file.

#include <gtest/gtest.h>

#include "eclaims/documents/documents.h"
#include "platform/os/os.h"
#include "support/support.h"

namespace {

TEST(ViewDocument, WithoutAViewerTheMessageNamesTheFile) {
    testsupport::Sandbox sandbox;
    const QString copy = sandbox.root() + "/component/Dump/300571_OPR_R1.pdf";
    testsupport::writeFile(copy, "%PDF-1.4\n");
    QStringList opened;
    platform::os::setDesktopOpener([&](const QString& path) {
        opened << path;
        return false;
    });
    EXPECT_FALSE(eclaims::ViewDocumentFile(copy));
    EXPECT_EQ(opened, QStringList{copy});
    ASSERT_EQ(sandbox.ui().shown().size(), 1);
    EXPECT_EQ(sandbox.ui().last().icon, platform::ui::Icon::Exclamation);
    EXPECT_TRUE(sandbox.ui().last().text.startsWith("No viewer for this document is installed"));
    EXPECT_TRUE(sandbox.ui().last().text.endsWith("The document was saved as " + copy));

    sandbox.ui().clear();
    platform::os::setDesktopOpener([](const QString&) { return true; });
    EXPECT_TRUE(eclaims::ViewDocumentFile(copy));
    EXPECT_FALSE(sandbox.ui().anyShown());
}

}  // namespace
