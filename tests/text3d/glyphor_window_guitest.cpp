// The glyphor window: start-up, the size fields, the two states, the settings panel's rules and
// the dialogs.

#include "support/file_size_limit.h"
#include "text3d/filters.h"
#include "text3d/render_text.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>

using namespace glyphortest;

namespace {

// In the start-up state both texture lists show the two seed pictures, and each texture slot holds
// the first one. The size fields read 704 by 156, only the first layer's frame is usable, and the
// design panel is hidden.
TEST_F(WindowTest, StartsWithTheDefaultsAndTheFirstTexture) {
    EXPECT_EQ(window.windowTitle(), "Vantorel3D文字编辑器 V 1.0  Build 0601");
    EXPECT_EQ(window.PicFolder, data.path() + "/Vantorel/glyphor/pic/");
    EXPECT_EQ(window.File[0]->count(), 2);
    EXPECT_EQ(window.File[0]->item(0)->text(), "a-first.bmp");
    EXPECT_EQ(window.File[1]->item(1)->text(), "b-second.bmp");
    EXPECT_TRUE(QFile::exists(window.PicFolder + "b-second.bmp"));
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(window.picture.PicTexture[k].width(), 3);
        EXPECT_EQ(at(window.picture.PicTexture[k].image(), 2, 1), platform::rgb(80, 60, 90));
    }
    EXPECT_EQ(window.TxtSizeX->text(), "704");
    EXPECT_EQ(window.TxtSizeY->text(), "156");
    // The size spinner holds the negated width, so stepping it up (towards smaller values) widens
    // the picture: 704 is shown as -704.
    EXPECT_EQ(window.VscrX->value(), -704);
    EXPECT_EQ(window.picture.width(), 704);
    EXPECT_EQ(window.Pic1->size(), QSize(704, 156));
    // The picture box starts at y 280, just below the 280-high top panel, because no scroll bar is
    // showing.
    EXPECT_EQ(window.Pic1->pos(), QPoint(0, 280));
    EXPECT_TRUE(window.HScrPic->isHidden());
    EXPECT_TRUE(window.VScrPic->isHidden());
    EXPECT_EQ(window.CboSize->currentText(), "36");
    EXPECT_EQ(window.CboSize->count(), 16);
    EXPECT_EQ(window.CboName->currentText(), "DejaVu Sans"); // selected, not applied
    EXPECT_EQ(window.Text1->text(), "Vantorel图标工作室");
    EXPECT_FALSE(window.FraLayer[1]->isEnabled());
    EXPECT_FALSE(window.VScroll1->isEnabled());
    EXPECT_FALSE(window.ChkTile->isEnabled());
    EXPECT_FALSE(window.CmdToTex[0]->isEnabled());
    EXPECT_TRUE(window.DesignPanel->isHidden());
}

// The design panel is widened to the client's 706 pixels while the text panel keeps 713. The
// horizontal bar starts at x 16, and the vertical bar starts at y 296, which is 280 plus 16. The
// magnifier's 204 pixels minus a 2-pixel frame on each side leave 200 for content.
TEST_F(WindowTest, PartsSitWhereTheWindowDesignPutsThem) {
    EXPECT_EQ(window.Client->size(), QSize(706, 496));
    EXPECT_EQ(window.TextPanel->geometry(), QRect(0, 0, 713, 280));
    EXPECT_EQ(window.DesignPanel->geometry(), QRect(0, 0, 706, 280)); // widened to the window
    EXPECT_EQ(window.HScrPic->geometry().topLeft(), QPoint(16, 280));
    EXPECT_EQ(window.HScrPic->height(), 17);
    EXPECT_EQ(window.VScrPic->geometry().topLeft(), QPoint(0, 296));
    EXPECT_EQ(window.VScrPic->width(), 17);
    EXPECT_EQ(window.HScrPic->pageStep(), 5);
    EXPECT_EQ(window.Label2->geometry(), QRect(0, 304, 609, 73));
    EXPECT_TRUE(window.Label2->font().bold());
    EXPECT_EQ(window.Label2->font().pointSize(), 24);
    EXPECT_EQ(window.Credits->geometry(), QRect(0, 440, 705, 57));
    EXPECT_EQ(window.PicMagnify->size(), QSize(204, 204));
    EXPECT_EQ(window.PicMagnify->contentsRect().size(), QSize(200, 200));
    EXPECT_EQ(window.Client->palette().color(QPalette::Window), QColor(0xFF, 0xC0, 0x80));
}

// Form_Load applies size 36 to both the picture font and layer 0's font, but keeps the font family
// the picture already had.
TEST(WindowStartUp, AppliesSize36ToTheDefaultFontOnly) {
    QTemporaryDir seeds, data;
    testsupport::ScopedEnv dataHome("XDG_DATA_HOME", data.path().toUtf8());
    testsupport::ScriptedPrompter prompter;
    glyphor::FrmLogoEditor window(makeSeeds(seeds));
    const QString defaultFamily = window.picture.font().family();
    window.Form_Load();
    EXPECT_EQ(window.picture.font().pointSize(), 36);
    EXPECT_EQ(window.picture.Pic[0].font.pointSize(), 36);
    EXPECT_EQ(window.picture.font().family(), defaultFamily);
    // The text was drawn: the picture is not blank.
    int drawn = 0;
    // Row 78 is the middle of the 156-high picture. More than 20 non-white pixels there show that
    // text was drawn.
    for (int x = 0; x < 704; ++x)
        drawn += at(window.picture.Pic[1].image(), x, 78) != platform::White;
    EXPECT_GT(drawn, 20);
}

// A seed folder that does not exist leaves both lists empty and no texture loaded, yet the
// per-user folder is still created.
TEST(WindowStartUp, AMissingSeedFolderLeavesEmptyListsAndNoTexture) {
    QTemporaryDir data;
    testsupport::ScopedEnv dataHome("XDG_DATA_HOME", data.path().toUtf8());
    testsupport::ScriptedPrompter prompter;
    glyphor::FrmLogoEditor window(data.filePath("no-seeds"));
    window.Form_Load();
    EXPECT_EQ(window.File[0]->count(), 0);
    EXPECT_TRUE(window.picture.PicTexture[0].isNull());
    EXPECT_TRUE(QDir(window.PicFolder).exists());
}

// One typed entry for the width box. The name field becomes the suffix of the generated test name.
struct SizeCase {
    const char* name;
    const char* typed;
    int width;           // the image width after typing
    const char* showing; // the box afterwards
};

class SizeTyping : public WindowTest, public testing::WithParamInterface<SizeCase> {};

// Values from 20 to 2000 set the width of the picture, of layers 0 and 2, of the box and of the
// spinner. Values below 20 and non-numbers change nothing and stay in the box as typed. The height
// stays at 156 throughout.
TEST_P(SizeTyping, AppliesTwentyToTwoThousand) {
    typeInto(window.TxtSizeX, QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(window.picture.width(), GetParam().width);
    EXPECT_EQ(window.picture.Pic[0].width(), GetParam().width);
    EXPECT_EQ(window.picture.Pic[2].width(), GetParam().width);
    EXPECT_EQ(window.Pic1->width(), GetParam().width);
    EXPECT_EQ(window.TxtSizeX->text(), QString::fromUtf8(GetParam().showing));
    EXPECT_EQ(window.VscrX->value(), -GetParam().width);
    EXPECT_EQ(window.picture.height(), 156);
}

// The cases cover both bounds. 19 and abc keep the start-up width of 704, and 2500 is clamped to
// 2000, with the box rewritten to show it.
INSTANTIATE_TEST_SUITE_P(Sizes, SizeTyping,
                         testing::Values(SizeCase{"NineteenIgnored", "19", 704, "19"},
                                         SizeCase{"TwentyApplied", "20", 20, "20"},
                                         SizeCase{"Applied", "333", 333, "333"},
                                         SizeCase{"TwoThousandApplied", "2000", 2000, "2000"},
                                         SizeCase{"AboveIsTwoThousand", "2500", 2000, "2000"},
                                         SizeCase{"LettersIgnored", "abc", 704, "abc"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Once the picture is taller or wider than the client, a scroll bar appears and the picture is
// pushed past it.
TEST_F(WindowTest, SpinnersResizeAndLargePicturesGetScrollBars) {
    window.VscrY->setValue(-1000);
    EXPECT_EQ(window.TxtSizeY->text(), "1000");
    EXPECT_EQ(window.picture.height(), 1000);
    // Taller than the window: the vertical bar shows along the left, the picture moves right.
    EXPECT_FALSE(window.VScrPic->isHidden());
    // The vertical bar is 17 wide and sits on the left, so the picture's x becomes 17.
    EXPECT_EQ(window.Pic1->pos(), QPoint(17, 280));
    // Now wider too: the horizontal bar shows along the top, and the picture moves down.
    window.VscrX->setValue(-1500);
    EXPECT_FALSE(window.HScrPic->isHidden());
    // The horizontal bar is 17 high and sits above the picture, so y becomes 280 plus 17, which is
    // 297.
    EXPECT_EQ(window.Pic1->pos(), QPoint(17, 297));
    // Each maximum is the picture's offset plus its size minus the client's size. At the start-up
    // client of 706 by 496, this gives 17+1500-706 = 811 across and 297+1000-496 = 801 down.
    EXPECT_EQ(window.HScrPic->maximum(), 17 + 1500 - window.Client->width());
    EXPECT_EQ(window.VScrPic->maximum(), 297 + 1000 - window.Client->height());
    window.HScrPic->setValue(100);
    // Scrolling by 100 moves the picture 100 to the left of its 17-pixel offset.
    EXPECT_EQ(window.Pic1->x(), -100 + 17);
    window.VScrPic->setValue(50);
    // Scrolling by 50 moves the picture up from 297 to 247.
    EXPECT_EQ(window.Pic1->y(), 280 - 50 + 17);
    // Back to a small picture: both bars go.
    window.VscrX->setValue(-100);
    window.VscrY->setValue(-100);
    EXPECT_TRUE(window.HScrPic->isHidden());
    EXPECT_TRUE(window.VScrPic->isHidden());
    EXPECT_EQ(window.Pic1->pos(), QPoint(0, 280));
}

// The frame does not shrink below 612 by 384. After growing, the panels match the client's width,
// the horizontal bar is 16 narrower than the client, and the vertical bar fills the height below
// 296.
TEST_F(WindowTest, WindowDoesNotShrinkBelowItsMinimum) {
    window.resize(300, 200);
    QTest::qWait(50);
    EXPECT_EQ(window.frameGeometry().size(), QSize(612, 384)); // the outer size
    window.resize(1000, 700);
    QTest::qWait(50);
    EXPECT_EQ(window.size(), QSize(1000, 700));
    EXPECT_EQ(window.TextPanel->width(), window.Client->width());
    EXPECT_EQ(window.DesignPanel->width(), window.Client->width());
    EXPECT_EQ(window.HScrPic->width(), window.Client->width() - 16);
    EXPECT_EQ(window.VScrPic->height(), window.Client->height() - 296);
}

// The design state hides the text panel, shows a cross cursor and turns off autoRedraw on layer 1.
// Applying a filter from CboFX changes the picture and resets the combo to no selection.
TEST_F(WindowTest, StateSwitchAndTheReturnQuestion) {
    click(window.CmdSpezials);
    EXPECT_TRUE(window.TextPanel->isHidden());
    EXPECT_FALSE(window.DesignPanel->isHidden());
    EXPECT_EQ(window.Pic1->cursor().shape(), Qt::CrossCursor);
    EXPECT_FALSE(window.picture.Pic[1].autoRedraw);

    const QImage text = persistent().copy();
    window.CboFX->setCurrentIndex(0);
    emit window.CboFX->activated(0);
    EXPECT_EQ(window.CboFX->currentIndex(), -1);
    EXPECT_NE(firstDifference(persistent(), text), "");

    // A cancelled answer to the warning keeps the design state. Returning through backToText
    // restores the text panel, autoRedraw, the arrow cursor and the unfiltered picture.
    prompter.answer(platform::Answer::Cancel);
    click(window.CmdText);
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0].title, "返回文字状态");
    EXPECT_EQ(prompter.messages[0].text, "所有设置将被取消\n确认需要返回吗?");
    EXPECT_EQ(prompter.messages[0].buttons, platform::Buttons::OkCancel);
    EXPECT_EQ(prompter.messages[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(prompter.messages[0].defaultButton, 1);
    EXPECT_TRUE(window.TextPanel->isHidden()); // cancelled: still designing

    backToText();
    EXPECT_FALSE(window.TextPanel->isHidden());
    EXPECT_TRUE(window.DesignPanel->isHidden());
    EXPECT_TRUE(window.picture.Pic[1].autoRedraw);
    EXPECT_EQ(window.Pic1->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(firstDifference(persistent(), text), ""); // the filter is gone
}

// The solid and gradient boxes exclude each other. Unchecking gradient drops layer 0 back to
// texture mode, which brings back its preview.
TEST_F(WindowTest, FillModeBoxesExcludeEachOther) {
    click(window.ChkCol[0]);
    EXPECT_TRUE(window.ChkCol[0]->isChecked());
    EXPECT_TRUE(window.ImgPrev[0]->isHidden());
    click(window.ChkGrad[0]);
    EXPECT_TRUE(window.ChkGrad[0]->isChecked());
    EXPECT_FALSE(window.ChkCol[0]->isChecked());
    EXPECT_EQ(window.picture.layer[0].mode(), glyphor::FillMode::Gradient);
    EXPECT_TRUE(window.ImgPrev[0]->isHidden());
    click(window.ChkGrad[0]);
    EXPECT_EQ(window.picture.layer[0].mode(), glyphor::FillMode::Texture);
    EXPECT_FALSE(window.ImgPrev[0]->isHidden());

    // Picking a gradient style turns the gradient on; swapping exchanges the colours.
    window.CboGrStyle[0]->setCurrentIndex(2);
    emit window.CboGrStyle[0]->activated(2);
    EXPECT_TRUE(window.ChkGrad[0]->isChecked());
    EXPECT_EQ(window.picture.layer[0].CboGrStyle, glyphor::Vertikal);
    click(window.CmdSwapColors[0]);
    EXPECT_EQ(window.picture.layer[0].CmdGrCol1, 0x0000FF);
    EXPECT_EQ(window.picture.layer[0].CmdGrCol2, 0xC00000);
}

// A cancelled colour dialog changes neither the layer nor its boxes. An answered gradient colour
// checks the gradient box, and an answered solid colour checks the solid box and unchecks the
// gradient.
TEST_F(WindowTest, ColourDialogsApplyOnlyWhenAnswered) {
    prompter.cancelColour();
    click(window.CmdGrCol1[0]);
    EXPECT_FALSE(window.ChkGrad[0]->isChecked());
    EXPECT_EQ(window.picture.layer[0].CmdGrCol1, 0xC00000);

    prompter.answerColour(platform::rgb(1, 2, 3));
    click(window.CmdGrCol1[0]);
    EXPECT_TRUE(window.ChkGrad[0]->isChecked());
    EXPECT_EQ(window.picture.layer[0].CmdGrCol1, platform::rgb(1, 2, 3));

    prompter.answerColour(platform::rgb(9, 8, 7));
    click(window.CmdSolCol[0]);
    EXPECT_TRUE(window.ChkCol[0]->isChecked());
    EXPECT_FALSE(window.ChkGrad[0]->isChecked());
    EXPECT_EQ(window.picture.layer[0].CmdSolCol, platform::rgb(9, 8, 7));

    const QImage before = persistent().copy();
    prompter.cancelColour();
    click(window.CmdBackcolor);
    EXPECT_EQ(window.picture.backgroundColour(), platform::White);
    EXPECT_EQ(firstDifference(persistent(), before), "");
    prompter.answerColour(platform::rgb(0, 90, 0));
    click(window.CmdBackcolor);
    EXPECT_EQ(at(persistent(), 1, 1), platform::rgb(0, 90, 0));
    // No reply is left unused, so each click opened exactly one colour dialog.
    EXPECT_EQ(prompter.unusedReplies(), 0u);
}

// A text box left empty falls back to "No Text" once it loses focus. A size of 0 is ignored and
// keeps pixel size 24, and the size box shows 12 after focus leaves it.
TEST_F(WindowTest, TextBoxesFallBackWhenLeftEmpty) {
    typeInto(window.Text1, "A");
    EXPECT_EQ(window.picture.text, "A");
    window.Text1->clear();
    window.CboSize->setFocus(); // leaves the text box
    EXPECT_EQ(window.Text1->text(), "No Text");

    window.CboSize->lineEdit()->setFocus();
    window.CboSize->setEditText("0");
    EXPECT_EQ(window.picture.font().pixelSize(), 24); // 0 is ignored
    window.Text1->setFocus();
    EXPECT_EQ(window.CboSize->currentText(), "12");
}

// The border box enables layer 1's frame and the thickness spinner. The spinner is negated, so -6
// means a 6-pixel outline. Unchecking the box disables layer 1's list and load button again.
TEST_F(WindowTest, OutlineControlsFollowTheBorderBox) {
    click(window.ChkBorder);
    EXPECT_TRUE(window.FraLayer[1]->isEnabled());
    EXPECT_TRUE(window.VScroll1->isEnabled());
    EXPECT_TRUE(window.picture.ChkBorder);
    window.VScroll1->setValue(-6); // up: thicker
    EXPECT_EQ(window.TxtBordersize->text(), "6");
    EXPECT_EQ(window.picture.borderSize, 6);
    click(window.ChkBorder);
    EXPECT_FALSE(window.File[1]->isEnabled());
    EXPECT_FALSE(window.CmdLoad[1]->isEnabled());
}

// The test image's pixel (x, y) is rgb(x*8, y*12, 5), so (2,3) is rgb(16,36,5). In plain mode the
// picture shows that colour at the same point.
TEST_F(WindowTest, BackgroundControlsEnableByTheirRules) {
    const QString back = data.filePath("back.bmp");
    picture(30, 20, [](int x, int y) { return platform::rgb(x * 8, y * 12, 5); }).save(back);

    prompter.cancelFile();
    click(window.CmdBackground);
    EXPECT_FALSE(window.picture.BackgroundSet);
    EXPECT_FALSE(window.ChkTile->isEnabled());

    prompter.answerFile(back);
    click(window.CmdBackground);
    EXPECT_TRUE(window.picture.BackgroundSet);
    for (QWidget* w : std::initializer_list<QWidget*>{window.ChkTile, window.ChkStretch,
                                                      window.ChkShrink, window.CmdClearBack})
        EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(at(persistent(), 2, 3), platform::rgb(16, 36, 5));

    // Tiling disables the stretch box but leaves its check mark. Tiling the 30 by 20 image repeats
    // it: (32,23) maps to (32 mod 30, 23 mod 20) = (2,3).
    click(window.ChkStretch);
    click(window.ChkTile);
    EXPECT_FALSE(window.ChkStretch->isEnabled());
    EXPECT_TRUE(window.ChkStretch->isChecked());                   // the check mark stays
    EXPECT_EQ(at(persistent(), 32, 23), platform::rgb(16, 36, 5)); // tiled

    // Clearing the background disables the mode boxes but keeps their check marks, and the picture
    // goes back to white.
    click(window.CmdClearBack);
    EXPECT_FALSE(window.picture.BackgroundSet);
    EXPECT_FALSE(window.ChkTile->isEnabled());
    EXPECT_TRUE(window.ChkTile->isChecked());
    EXPECT_EQ(at(persistent(), 2, 3), platform::White);

    // Loaded again while tiling is on: only the tile box and the clear button wake up.
    prompter.answerFile(back);
    click(window.CmdBackground);
    EXPECT_TRUE(window.ChkTile->isEnabled());
    EXPECT_TRUE(window.CmdClearBack->isEnabled());
    EXPECT_FALSE(window.ChkStretch->isEnabled());
    EXPECT_FALSE(window.ChkShrink->isEnabled());
    // The background dialog keeps the last name; the open dialog for it was not cleared.
    EXPECT_EQ(prompter.files.last().fileName, back);
    EXPECT_EQ(prompter.files.last().filter, "图像文件|*.bmp;*.jpg;*.gif;*.wmf;.emf");
}

// The metafile is played at its own 380 by 230 size into Pic[3]. The check samples every third
// pixel of the visible 380 by 156 area and needs more than 100 non-white samples to match.
TEST_F(WindowTest, AMetafileBackgroundIsPlayedAtItsNaturalSize) {
    prompter.answerFile(dataPath("wmf_shapes.wmf"));
    click(window.CmdBackground);
    ASSERT_TRUE(window.picture.BackgroundSet);
    EXPECT_EQ(window.picture.Pic[3].image().size(), QSize(380, 230));
    // Plain mode: the played picture from the top-left corner, cut to the image.
    int drawn = 0;
    for (int y = 0; y < 156; y += 3)
        for (int x = 0; x < 380; x += 3) {
            const Colour c = at(persistent(), x, y);
            if (c == at(window.picture.Pic[3].image(), x, y) && c != platform::White) ++drawn;
        }
    EXPECT_GT(drawn, 100);
}

// An oversized gif is refused both as a texture and as a background: the 3-pixel start-up texture
// stays and no background is set. A 1 by 1 gif is accepted, and stretched it covers both corners
// of the 704 by 156 picture.
TEST_F(WindowTest, PicturesBeyondTheLoaderCapsAreRefusedAndOnePixelIsTaken) {
    prompter.answerFile(dataPath("huge-10000.gif"));
    click(window.CmdLoad[0]);
    EXPECT_EQ(window.picture.PicTexture[0].width(), 3); // the start-up texture stays
    EXPECT_FALSE(window.CmdToTex[0]->isEnabled());
    prompter.answerFile(dataPath("huge-10000.gif"));
    click(window.CmdBackground);
    EXPECT_FALSE(window.picture.BackgroundSet);

    prompter.answerFile(dataPath("tiny-1x1.gif"));
    click(window.CmdLoad[0]);
    EXPECT_EQ(window.picture.PicTexture[0].image().size(), QSize(1, 1));
    prompter.answerFile(dataPath("tiny-1x1.gif"));
    click(window.CmdBackground);
    click(window.ChkStretch);
    for (const QPoint& p : {QPoint(0, 0), QPoint(703, 155)})
        EXPECT_EQ(at(persistent(), p.x(), p.y()), platform::rgb(200, 10, 10));
}

// The texture saved here is 2 by 1: dark at x 0 and white at x 1.
TEST_F(WindowTest, TexturesLoadPrepareAndCopyIntoTheFolder) {
    const QString mine = data.filePath("mine.bmp");
    picture(2, 1, [](int x, int) {
        return x ? platform::White : platform::rgb(5, 5, 5);
    }).save(mine);
    click(window.ChkCol[0]);

    // Cancelled: nothing loads, but the layer still goes to texture mode.
    prompter.cancelFile();
    click(window.CmdLoad[0]);
    EXPECT_FALSE(window.ChkCol[0]->isChecked());
    EXPECT_FALSE(window.CmdToTex[0]->isEnabled());
    EXPECT_EQ(window.picture.PicTexture[0].width(), 3);

    prompter.answerFile(mine);
    click(window.CmdLoad[0]);
    // The texture dialog's file name is cleared after each load, unlike the background dialog's.
    EXPECT_TRUE(prompter.files.last().fileName.isEmpty());
    EXPECT_EQ(window.picture.PicTexture[0].width(), 2);
    // The loaded texture is prepared, so its white pixel is read back as rgb(254,255,255) rather
    // than pure white.
    EXPECT_EQ(at(window.picture.PicTexture[0].image(), 1, 0), platform::rgb(254, 255, 255));
    ASSERT_TRUE(window.CmdToTex[0]->isEnabled());
    // Copying into the folder disables the button again and adds the file to the other list, which
    // grows from 2 entries to 3.
    click(window.CmdToTex[0]);
    EXPECT_FALSE(window.CmdToTex[0]->isEnabled());
    EXPECT_TRUE(QFile::exists(window.PicFolder + "mine.bmp"));
    EXPECT_EQ(window.File[1]->count(), 3);

    // An entry of the list loads and prepares too; a broken file changes nothing.
    QFile broken(window.PicFolder + "broken.gif");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("GIF89a broken");
    broken.close();
    window.File[0]->clear();
    window.File[0]->addItems({"b-second.bmp", "broken.gif"});
    emit window.File[0]->itemClicked(window.File[0]->item(0));
    // Clicking a list entry loads that file from the folder. A file that fails to decode keeps the
    // previous texture, so the pixel at (1,1) stays rgb(200,10,0).
    EXPECT_EQ(window.picture.PicTexture[0].width(), 2);
    EXPECT_EQ(at(window.picture.PicTexture[0].image(), 1, 1), platform::rgb(200, 10, 0));
    emit window.File[0]->itemClicked(window.File[0]->item(1));
    EXPECT_EQ(at(window.picture.PicTexture[0].image(), 1, 1), platform::rgb(200, 10, 0));
}

// A save writes the persistent picture, never the rubber band showing on screen. The saved file
// must match the persistent picture pixel for pixel.
TEST_F(WindowTest, SavingWritesThePersistentPictureWithoutThePreview) {
    click(window.CmdSpezials);
    click(window.CmdLine);
    press({10, 10});
    move({200, 120});
    ASSERT_NE(firstDifference(shown(), persistent()), ""); // the rubber band is on screen

    const QString path = data.filePath("logo.bmp");
    prompter.answerFile(path);
    click(window.CmdSave[1]);
    const QImage saved(path);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.depth(), 32); // Qt reads the 24-bit file into 32-bit pixels
    EXPECT_EQ(firstDifference(saved.convertToFormat(QImage::Format_RGB32), persistent()), "");
    EXPECT_EQ(prompter.files.last().filter, "位图文件|*.bmp");
    EXPECT_EQ(prompter.files.last().kind, platform::FileRequest::Kind::Save);

    // A later save does not offer the earlier name; a cancelled one writes nothing.
    prompter.cancelFile();
    window.MnuSave->trigger();
    EXPECT_TRUE(prompter.files.last().fileName.isEmpty());
    EXPECT_EQ(prompter.files.last().filter, "Windows位图文件|*.bmp");
    EXPECT_EQ(QDir(data.path()).entryList(QDir::Files), QStringList{"logo.bmp"});
}

// The disk filling up halfway through the bitmap: the old file stays whole and the user is told,
// from either state's save button.
TEST_F(WindowTest, ASaveFailingMidwayIsToldAndKeepsTheOldFile) {
    const QByteArray old(8192, 'o');
    QTemporaryDir out;
    const QString path = out.filePath("logo.bmp");
    // The picture's 3 bytes per pixel exceed the 4096-byte cap, so the write is sure to fail
    // partway through.
    ASSERT_GT(qint64(persistent().width()) * persistent().height() * 3, 4096);
    // The loop runs the text state's save button, then the design state's, writing the old file
    // again before each round.
    for (const bool designState : {false, true}) {
        SCOPED_TRACE(designState);
        if (designState) click(window.CmdSpezials);
        ASSERT_TRUE(testsupport::writeOldFile(path, old));
        prompter.messages.clear();
        prompter.answerFile(path).answer(platform::Answer::Ok);
        {
            // The cap is scoped to the click, so the checks afterwards run without it.
            const testsupport::FileSizeLimit limit(4096);
            ASSERT_TRUE(limit.active());
            click(window.CmdSave[designState ? 1 : 0]);
        }
        ASSERT_EQ(prompter.messages.size(), 1);
        EXPECT_EQ(prompter.messages[0].text, "无法保存图像 " + path);
        EXPECT_EQ(prompter.messages[0].title, "Vantorel3D文字编辑器");
        EXPECT_EQ(prompter.messages[0].icon, platform::MessageIcon::Warning);
        // The old bytes are intact and the folder holds only logo.bmp, so the failed save left no
        // partial file.
        EXPECT_EQ(testsupport::fileBytes(path), old);
        EXPECT_EQ(testsupport::folderEntries(out.path()), QStringList{"logo.bmp"});
    }
}

// The point tool shows the magnifier and sets one pixel per press or drag event. Dragging from 5
// to 8 to 12 colours only those x positions, leaving 10 white.
TEST_F(WindowTest, FreehandToolsDrawIntoThePicture) {
    click(window.CmdSpezials);
    prompter.answerColour(platform::rgb(0, 0, 200));
    click(window.CmdDrawColor);
    EXPECT_EQ(window.design.PenColour, platform::rgb(0, 0, 200));

    click(window.CmdPoint);
    EXPECT_FALSE(window.PicMagnify->isHidden());
    press({5, 6});
    EXPECT_EQ(at(persistent(), 5, 6), platform::rgb(0, 0, 200));
    move({8, 6}, Qt::LeftButton); // dragging leaves separate dots
    move({12, 6}, Qt::LeftButton);
    EXPECT_EQ(at(persistent(), 8, 6), platform::rgb(0, 0, 200));
    EXPECT_EQ(at(persistent(), 12, 6), platform::rgb(0, 0, 200));
    EXPECT_EQ(at(persistent(), 10, 6), platform::White);

    // The box tool's first press only marks a corner, and the second press draws a filled box.
    // (25,22) lies inside the box from (20,20) to (30,25), yet it is coloured.
    click(window.CmdBox);
    press({20, 20});
    EXPECT_EQ(at(persistent(), 22, 22), platform::White); // the first press only marks
    press({30, 25});
    for (const QPoint& p : {QPoint(20, 20), QPoint(25, 22), QPoint(30, 25)})
        EXPECT_EQ(at(persistent(), p.x(), p.y()), platform::rgb(0, 0, 200)) << p.x();

    // The line tool's rubber band exists only on screen, as the persistent colour XORed with
    // white. The pipette reads the shown image, so it picks up the band's colour.
    click(window.CmdLine);
    press({40, 140});
    move({90, 140});
    const Colour band = at(shown(), 60, 140);
    EXPECT_EQ(band, at(persistent(), 60, 140) ^ 0xFFFFFF); // the inverted white band
    click(window.CmdPip);
    press({60, 140}); // the pick sees the band on screen
    EXPECT_EQ(window.design.PenColour, band);
}

// The magnifier shows a 20-pixel square around the pointer at ten times size. A picture point (px,
// py) lands at ((px-45)*10, (py-35)*10), so (50,40) becomes block (50,50) and the pointer (55,45)
// becomes block (100,100).
TEST_F(WindowTest, MagnifierShowsTenfoldTheSquareAroundThePointer) {
    click(window.CmdSpezials);
    EXPECT_TRUE(window.PicMagnify->isHidden());
    click(window.CmdPoint);
    prompter.answerColour(platform::rgb(0, 150, 0));
    click(window.CmdDrawColor);
    press({50, 40}); // a dot to find again, enlarged
    move({55, 45});
    const QImage view = window.magnifierSurface.image();
    // (55, 45) is the block at (100, 100), framed in white; (50, 40) is the block at (50, 50).
    for (int y = 50; y < 60; ++y)
        for (int x = 50; x < 60; ++x)
            ASSERT_EQ(at(view, x, y), platform::rgb(0, 150, 0)) << x << "," << y;
    // The pointer's block has a white frame at its edges, 100 and 110, while its middle at 105
    // shows the real pixel.
    EXPECT_EQ(at(view, 100, 100), platform::White);
    EXPECT_EQ(at(view, 110, 105), platform::White);
    EXPECT_EQ(at(view, 105, 105), at(persistent(), 55, 45));
    EXPECT_EQ(at(view, 5, 5), at(persistent(), 45, 35));
    // Near the corner the square reaches past the picture: the window's colour shows there.
    move({2, 2});
    EXPECT_EQ(at(window.magnifierSurface.image(), 5, 5), glyphor::FrmLogoEditor::WindowColour);
    EXPECT_EQ(at(window.magnifierSurface.image(), 85, 85), at(persistent(), 0, 0));
}

// A right-click in the design state redraws the text picture, even with no tool chosen. It also
// undoes a filter and any drawing, both in the persistent picture and on screen.
TEST_F(WindowTest, RightClickDiscardsTheDesignWork) {
    const QImage text = persistent().copy();
    click(window.CmdSpezials);
    press({3, 3}, Qt::RightButton); // no tool chosen: still redraws
    EXPECT_EQ(firstDifference(persistent(), text), "");
    window.applyFilter(glyphor::FilterMonochrome);
    click(window.CmdPoint);
    press({5, 5});
    ASSERT_NE(firstDifference(persistent(), text), "");
    press({5, 5}, Qt::RightButton);
    EXPECT_EQ(firstDifference(persistent(), text), "");
    EXPECT_EQ(firstDifference(shown(), text), "");
}

// Mouse presses are ignored in the text state, even when a freehand tool is set.
TEST_F(WindowTest, MousePressesInTheTextStateDoNothing) {
    const QImage text = persistent().copy();
    window.design.FreehandTool = glyphor::PointTool;
    press({5, 5});
    EXPECT_EQ(firstDifference(persistent(), text), "");
}

// Cancelling the question keeps DesignMode at 0. After Ok, mode 2 previews the bend on screen
// only, while (352,78), the middle of the picture, stays white in the persistent picture. The
// press commits the bend and returns the mode to 0.
TEST_F(WindowTest, BendAsksPreviewsAndCommits) {
    click(window.ChkCol[0]); // solid face
    click(window.CmdSpezials);
    prompter.answer(platform::Answer::Cancel);
    click(window.CmdBend[1]);
    EXPECT_EQ(window.design.DesignMode, 0);
    EXPECT_EQ(prompter.messages.last().title, "3D设置");
    EXPECT_EQ(prompter.messages.last().text, "所有设置将被取消才能进行此次操作\n确定继续吗?");
    EXPECT_EQ(prompter.messages.last().icon, platform::MessageIcon::Information);

    const QImage text = persistent().copy();
    prompter.answer(platform::Answer::Ok);
    click(window.CmdBend[1]);
    EXPECT_EQ(window.design.DesignMode, 2);
    const glyphor::TextBox box = glyphor::textBox(window.picture);
    move({300, box.T + 30});
    // The preview is on screen only; the picture holds the background.
    EXPECT_NE(firstDifference(shown(), text), "");
    EXPECT_EQ(at(persistent(), 352, 78), platform::White);
    press({300, box.T + 30});
    EXPECT_EQ(window.design.DesignMode, 0);
    EXPECT_NE(firstDifference(persistent(), text), "");
    EXPECT_EQ(firstDifference(persistent(), shown()), "");
}

} // namespace
