// What the user is shown for an upload's answer, and what is kept in "error.txt".

#include <gtest/gtest.h>

#include <QFile>

#include "eclaims/documents/documents.h"
#include "support/support.h"

namespace {

using eclaims::HandleStorageAnswer;
using eclaims::StorageAnswer;
using testsupport::readFile;

// Checks how an upload's answer is sorted into an address, nothing, a known code or something
// unexpected, and what each leaves behind. handle() passes the answer on with a callback that
// collects what would go into the answer box, while the sandbox records the messages and holds
// error.txt. Only an unexpected answer reaches the box and the file; a known code is shown as its
// message, and an address or an empty answer shows nothing.
struct StorageAnswers : ::testing::Test {
    testsupport::Sandbox sandbox;
    QStringList answerBox;
    StorageAnswer handle(const QString& answer) {
        return HandleStorageAnswer(answer, [&](const QString& a) { answerBox << a; });
    }
};

TEST_F(StorageAnswers, TheNineteenCodesAreTestedWholeAndInTheirOrder) {
    const auto& codes = eclaims::StorageResultCodes();
    ASSERT_EQ(codes.size(), 19);
    EXPECT_STREQ(codes.front().code, "G01_1_4_00000");
    // Position and number do not agree: index 7 holds the code ending in 00006. The list keeps its
    // own order and must not be sorted or indexed by number.
    EXPECT_STREQ(codes[7].code, "G01_1_4_00006");
    EXPECT_STREQ(codes.back().code, "G01_1_4_10007");
    EXPECT_EQ(eclaims::StorageResultMessage("G01_1_4_00004"),
              "Cloud container container cannot be deleted");
    EXPECT_EQ(eclaims::StorageResultMessage("G01_1_4_00012"),
              "Documents are still registered to this users (as editor)");
    // This number is not in the list, and an unlisted code gives an empty message instead of an
    // error.
    EXPECT_EQ(eclaims::StorageResultMessage("G01_1_4_00005"), "");
}

// Codes and the address prefix are matched exactly: a lower-case g, a trailing space or an
// upper-case HTTP makes the answer unrecognised. Such an answer is shown and kept unchanged, space
// included.
TEST_F(StorageAnswers, EachAnswerIsClassifiedShownAndKeptAsItShouldBe) {
    const struct {
        const char* answer;
        StorageAnswer kind;
        const char* shown;  // nullptr: nothing shown
        bool kept;          // in the answer box and error.txt
    } cases[] = {
        {"http://store/doc/1", StorageAnswer::Stored, nullptr, false},
        {"", StorageAnswer::Empty, nullptr, false},
        {"G01_1_4_00008", StorageAnswer::KnownCode, "Cannot upload document", false},
        {"G01_1_4_00000", StorageAnswer::KnownCode, "Cloud Access Denied", false},
        {"g01_1_4_00008", StorageAnswer::Unrecognised, "g01_1_4_00008", true},
        {"G01_1_4_00008 ", StorageAnswer::Unrecognised, "G01_1_4_00008 ", true},
        {"HTTP://store/doc/1", StorageAnswer::Unrecognised, "HTTP://store/doc/1", true},
        {"G01_1_4_99999", StorageAnswer::Unrecognised, "G01_1_4_99999", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        sandbox.ui().clear();
        answerBox.clear();
        // The file outlives each case, so one left by an earlier answer would make a case that
        // keeps nothing look as if it had.
        QFile::remove(eclaims::StorageErrorFilePath());
        EXPECT_EQ(handle(c.answer), c.kind);
        if (c.shown) {
            ASSERT_EQ(sandbox.ui().shown().size(), 1);
            EXPECT_EQ(sandbox.ui().last().text, c.shown);
            EXPECT_EQ(sandbox.ui().last().icon, platform::ui::Icon::None);
            EXPECT_EQ(sandbox.ui().last().buttons, platform::ui::Buttons::Ok);
        } else {
            EXPECT_FALSE(sandbox.ui().anyShown());
        }
        EXPECT_EQ(answerBox, c.kept ? QStringList{c.answer} : QStringList{});
        EXPECT_EQ(QFile::exists(eclaims::StorageErrorFilePath()), c.kept);
        if (c.kept) {
            // The file holds the answer between double quotes and ends with CR LF.
            EXPECT_EQ(readFile(eclaims::StorageErrorFilePath()),
                      "\"" + QByteArray(c.answer) + "\"\r\n");
        }
    }
}

TEST_F(StorageAnswers, ErrorFileHoldsTheLastAnswerOnlyWithItsQuotesUnchanged) {
    // Longer than the second answer on purpose: if the file were overwritten without being cut
    // short, the tail of this one would still be there.
    handle("first unexpected answer, longer than the second");
    handle("Server said \"no\"");
    // Quotes inside the answer are neither doubled nor escaped, so the line ends in two quotes:
    // the answer's own and the closing one.
    EXPECT_EQ(readFile(eclaims::StorageErrorFilePath()), "\"Server said \"no\"\"\r\n");
}

TEST_F(StorageAnswers, AnErrorFileThatCannotBeWrittenIsReportedAndEndsTheAction) {
    // A folder of that name makes opening the file for writing fail on any platform, without
    // touching permissions.
    QDir().mkpath(eclaims::StorageErrorFilePath());  // a folder where the file should be
    EXPECT_EQ(handle("unexpected"), StorageAnswer::Failed);
    // Two messages are shown, and the last is the critical one about error.txt. The result is
    // Failed instead of Unrecognised, so a caller can tell that the action has ended.
    ASSERT_EQ(sandbox.ui().shown().size(), 2);
    EXPECT_EQ(sandbox.ui().last().icon, platform::ui::Icon::Critical);
    EXPECT_TRUE(sandbox.ui().last().text.contains("error.txt"))
        << sandbox.ui().last().text.toStdString();
}

}  // namespace
