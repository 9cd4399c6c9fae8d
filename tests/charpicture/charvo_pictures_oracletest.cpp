// The bitmaps charvo writes, read by an independent reader (Pillow): the stereogram in its
// colours and the exported grid, pixel for pixel.

#include "charpicture/grid_bitmap.h"
#include "charpicture/stereo_render.h"
#include "charpicture/stereo_text.h"
#include "charvo_test_support.h"
#include "support/pillow.h"

#include <QTemporaryDir>

using namespace charvo;
using namespace charvotest;

namespace {

using testsupport::readWithPillow;

// The stereogram BMP on disk, decoded by Pillow, must match pixel for pixel the image
// RenderStereoImage builds in memory. Both random sources use seed 10, so both renders draw the
// same random colours.
TEST(CharvoPicturesOracle, PillowReadsTheStereogramAndTheGrid) {
    QTemporaryDir dir;
    DepthGrid grid = randomGrid(8);
    SeededRandom random(9);
    const QString text = BuildStereoText(grid, random);
    StereoStyle style;
    style.ColourMode = RandomColours;
    // RandomColours on a non-white back checks the colour path, not only black on white.
    style.BackColour = platform::rgb(250, 240, 230);

    const QString stereo = dir.filePath("stereo.bmp");
    SeededRandom first(10), second(10);
    ASSERT_TRUE(RenderStereoBitmap(stereo, text, grid, style, first));
    const QImage expected = RenderStereoImage(text, grid, style, second);
    const testsupport::PillowView stereoView = readWithPillow(stereo);
    EXPECT_EQ(stereoView.description, "BMP RGB 581x244") << stereoView.error.toStdString();
    const QImage& read = stereoView.rgb;
    ASSERT_EQ(read.size(), expected.size());
    for (int y = 0; y < read.height(); ++y)
        for (int x = 0; x < read.width(); ++x)
            ASSERT_EQ(read.pixel(x, y), expected.pixel(x, y)) << x << "," << y;

    const QString exported = dir.filePath("grid.bmp");
    ASSERT_TRUE(ExportGridBitmap(grid, exported));
    const testsupport::PillowView gridView = readWithPillow(exported);
    EXPECT_EQ(gridView.description, "BMP RGB 80x30") << gridView.error.toStdString();
    const QImage& cells = gridView.rgb;
    ASSERT_EQ(cells.size(), QSize(80, 30));
    // The exported grid is one pixel per cell, row by row, 80 wide. Cell i sits at (i % 80, i /
    // 80); for example, cell 85 is at (5, 1).
    for (int i = 0; i < CellCount; ++i)
        ASSERT_EQ(platform::fromQRgb(cells.pixel(i % 80, i / 80)), grid.colour(i)) << i;
}

} // namespace
