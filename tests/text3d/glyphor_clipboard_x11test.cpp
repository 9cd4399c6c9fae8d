// Copying the picture to the system clipboard, read back by another program (xclip).

#include "support/xclip.h"
#include "window_fixture.h"

using namespace glyphortest;

namespace {

class ClipboardTest : public WindowTest {
protected:
    // Skipping before WindowTest::SetUp means no window is built where xclip cannot reach an X
    // clipboard.
    void SetUp() override {
        const std::string why = testsupport::sharedClipboardUnavailable();
        if (!why.empty()) GTEST_SKIP() << why;
        WindowTest::SetUp();
    }
    QImage clipboardPicture() {
        QImage image;
        // If xclip returns no loadable PNG the image stays null, which the tests assert against;
        // conversion to RGB32 lets firstDifference compare it with persistent().
        image.loadFromData(testsupport::readClipboardWithXclip("image/png"));
        return image.convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(ClipboardTest, AnotherProgramReadsThePicture) {
    click(window.CmdClipboard[0]);
    const QImage read = clipboardPicture();
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(firstDifference(read, persistent()), "");
}

// A box drag in progress puts a preview on screen that differs from the persistent picture; the
// menu's copy must still yield the persistent one.
TEST_F(ClipboardTest, APreviewOnScreenIsNotCopied) {
    click(window.CmdSpezials);
    click(window.CmdBox);
    press({10, 10});
    move({300, 100});
    ASSERT_NE(firstDifference(shown(), persistent()), "");
    window.MnuCopy->trigger();
    const QImage read = clipboardPicture();
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(firstDifference(read, persistent()), "");
}

} // namespace
