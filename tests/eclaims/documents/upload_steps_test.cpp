// The Dump copy's name and the size limit of an upload.

#include <gtest/gtest.h>

#include "eclaims/documents/documents.h"
#include "support/support.h"

namespace {

// Only the last suffix counts and it is put in capitals: bill.v2.pdf gives .PDF. The time of
// admission is dropped, and a missing date becomes 18991230.
TEST(UploadSteps, TheDumpCopyIsNamedByHospitalAdmissionDateCodeAndSeries) {
    const QDateTime admitted(QDate(2024, 3, 2), QTime(14, 30));
    EXPECT_EQ(eclaims::DumpCopyName("A", "12345", admitted, "SOA", "3", "/home/u/bill.v2.pdf"),
              "A;12345;20240302;SOA;3.PDF");
    EXPECT_EQ(eclaims::DumpCopyName("A", "12345", QDateTime(), "CF4", "1", "/tmp/x.Xml"),
              "A;12345;18991230;CF4;1.XML");
}

// A megabyte is 1,000,000 bytes here, so 2 allows exactly 2,000,000.
TEST(UploadSteps, OnlyAFileStrictlyAboveTheLimitIsSplit) {
    EXPECT_FALSE(eclaims::ExceedsSizeLimit(2000000, 2));
    EXPECT_TRUE(eclaims::ExceedsSizeLimit(2000001, 2));
    EXPECT_FALSE(eclaims::ExceedsSizeLimit(0, 1));
}

TEST(UploadSteps, ALimitThatIsNoWholeNumberAboveZeroIsNamedAndEndsTheUpload) {
    testsupport::Sandbox sandbox;
    // Blanks around the number are accepted.
    EXPECT_EQ(eclaims::DocumentSizeLimitMb("2"), std::optional<qint16>(2));
    EXPECT_EQ(eclaims::DocumentSizeLimitMb(" 10 "), std::optional<qint16>(10));
    EXPECT_FALSE(sandbox.ui().anyShown());
    // The last value is a whole number above zero but does not fit a qint16, which ends at 32767.
    // Each bad value brings exactly one message naming the setting.
    for (const char* bad : {"", "0", "-1", "2.5", "two", "40000"}) {
        SCOPED_TRACE(bad);
        sandbox.ui().clear();
        EXPECT_EQ(eclaims::DocumentSizeLimitMb(bad), std::nullopt);
        ASSERT_EQ(sandbox.ui().shown().size(), 1);
        EXPECT_TRUE(sandbox.ui().last().text.contains("DOCUMENTSIZELIMIT"));
        EXPECT_EQ(sandbox.ui().last().icon, platform::ui::Icon::Critical);
    }
}

}  // namespace
