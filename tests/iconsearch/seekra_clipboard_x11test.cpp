// Copied icons on a real X server: another program (xclip) reads the 32 x 32 picture the main
// window and the viewer put on the clipboard.

#include "iconsearch/ui/frm_bit.h"
#include "support/xclip.h"
#include "window_fixture.h"

using namespace seekratest;

namespace {

class SeekraClipboardX11 : public WindowTest {
protected:
    void SetUp() override {
        const std::string why = testsupport::sharedClipboardUnavailable();
        if (!why.empty()) GTEST_SKIP() << why;
        WindowTest::SetUp();
    }
};

QImage readCopied() {
    return QImage::fromData(testsupport::readClipboardWithXclip("image/png"), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

TEST_F(SeekraClipboardX11, TheCopiedIconIsThePictureAnotherProgramReads) {
    Tree t;
    t.file("a.exe", 3);
    searchIn(t.root());
    window->lvIcons->setSelected(2, true);
    window->mnuCopy->trigger();
    const QImage copied = readCopied();
    ASSERT_EQ(copied.size(), QSize(32, 32));
    EXPECT_EQ(copied, window->images().image(2).picture);

    window->mnuBitmap->trigger();
    seekra::frmBit* viewer = window->viewer();
    ASSERT_NE(viewer, nullptr);
    viewer->mnuNext->trigger(); // from 2 to 3
    viewer->mnuCopy->trigger();
    EXPECT_EQ(readCopied(), window->images().image(3).picture);
    EXPECT_EQ(readCopied().pixel(31, 31), platform::toQRgb(colourOf(t.path("a.exe"), 2)));
    viewer->close();
}

} // namespace
