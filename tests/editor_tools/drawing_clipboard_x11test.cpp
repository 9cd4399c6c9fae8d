// The editor's selection and the system clipboard shared with other programs on a real X
// server: a copied selection is read by xclip, and a picture xclip offers is pasted.

#include "editor/tools/tool_table.h"
#include "platform/clipboard.h"
#include "support/xclip.h"
#include "window_fixture.h"

namespace {

using namespace toolstest;
using platform::Black;
using platform::White;

namespace clip = platform::clipboard;

class DrawingClipboardX11 : public WindowFixture {
protected:
    // GTEST_SKIP in SetUp skips the test body when the helper gives a reason why no shared
    // clipboard is available.
    void SetUp() override {
        const std::string why = testsupport::sharedClipboardUnavailable();
        if (!why.empty()) GTEST_SKIP() << why;
    }

    // Offers data on the clipboard through xclip for the paste test; as a member it lives until
    // the test ends.
    testsupport::XclipServers xclip;
};

// Red drawn in cells (2,2) and (3,2) and green in (5,3) sit inside a selection dragged from pixel
// (26,26) to (74,50). That selection covers cells 2 to 5 across and 2 to 3 down, so the copied
// bitmap is 4 by 2 and cell (5,3) lands at (3,1).
TEST_F(DrawingClipboardX11, ACopiedSelectionIsABitmapAnotherProgramReads) {
    load();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor()));
    // Document colours keep red in the low byte, so 0x0000FF here is read back from the PNG as
    // 0xFF0000.
    doc.DrawColor = {0x0000FF, 0x00FF00};
    // Red on the left, green on the right, with transparent cells between.
    stroke(canvas(), 1, {centre(2, 2), centre(3, 2)});
    stroke(canvas(), 2, {centre(5, 3)});
    clickTool(lumisk::ToolSelect);
    stroke(canvas(), 1, {QPoint(2 * 12 + 2, 2 * 12 + 2), QPoint(6 * 12 + 2, 4 * 12 + 2)});
    ASSERT_TRUE(doc.SelectionPlaced);
    edit(4);

    const QByteArray png = testsupport::readClipboardWithXclip("image/png");
    const QImage read = QImage::fromData(png, "PNG");
    ASSERT_FALSE(read.isNull()) << "xclip got " << png.size() << " bytes";
    ASSERT_EQ(read.size(), QSize(4, 2));
    // The mask drops the alpha byte, so only the RGB channels of each read pixel are compared.
    auto at = [&](int x, int y) { return read.pixel(x, y) & 0xFFFFFF; };
    EXPECT_EQ(at(0, 0), 0xFF0000u);
    EXPECT_EQ(at(1, 0), 0xFF0000u);
    EXPECT_EQ(at(3, 1), 0x00FF00u);
    EXPECT_EQ(at(2, 0), 0xFFFFFFu) << "a transparent pixel is white";
    EXPECT_EQ(at(0, 1), 0xFFFFFFu);
}

// A 5 by 3 white picture with two coloured pixels is offered by xclip, pasted as a floating
// selection, then put into the planes by edit(9).
TEST_F(DrawingClipboardX11, APictureAnotherProgramOffersIsPasted) {
    load();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor()));
    QImage picture(5, 3, QImage::Format_RGB32);
    picture.fill(qRgb(255, 255, 255));
    picture.setPixel(1, 1, qRgb(10, 20, 30));
    picture.setPixel(4, 2, qRgb(200, 100, 0));
    const QByteArray png = testsupport::pngBytes(picture);
    ASSERT_FALSE(png.isEmpty());

    // Text goes on the clipboard first, so hasBitmap() only turns true once xclip's picture has
    // replaced it.
    clip::setText("before");
    ASSERT_TRUE(xclip.offer("image/png", png));
    ASSERT_TRUE(testsupport::waitUntil([] { return clip::hasBitmap(); }))
        << "the offered picture never showed";
    edit(5);
    ASSERT_TRUE(doc.SelectionFloating);
    ASSERT_EQ(doc.PicSelImage.width(), 5);
    ASSERT_EQ(doc.PicSelImage.height(), 3);
    edit(9);
    EXPECT_EQ(doc.PicImage.GetPixel(1, 1), platform::rgb(10, 20, 30));
    EXPECT_EQ(doc.PicMask.GetPixel(1, 1), Black);
    EXPECT_EQ(doc.PicImage.GetPixel(4, 2), platform::rgb(200, 100, 0));
    // A pixel of pure white becomes transparent: the mask is white and the colour plane black.
    EXPECT_EQ(doc.PicMask.GetPixel(0, 0), White) << "pure white pastes transparent";
    EXPECT_EQ(doc.PicImage.GetPixel(0, 0), Black);
}

} // namespace
