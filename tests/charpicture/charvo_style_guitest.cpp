// The picture options: colours through the colour dialog, the pattern bitmap with its size
// check, OK and Cancel; and the choices reaching the rendered picture.

#include "charpicture/ui/frm_style.h"
#include "charvo_test_support.h"
#include "platform/pictures.h"
#include "support/scripted_prompter.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace charvo;
using namespace charvotest;

namespace {

// Each test gets a fresh temporary folder, a prompter that plays back queued answers and records
// each prompt, and a default style.
class StyleTest : public testing::Test {
protected:
    // Saves a bitmap whose pixel (x, y) is (10x, 5y, 200), so a pixel read back shows where it
    // came from.
    QString picture(const char* name, int w, int h) {
        QImage image(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.setPixel(x, y, qRgb(10 * x, 5 * y, 200));
        const QString path = dir.filePath(name);
        EXPECT_TRUE(platform::pictures::saveBitmap(image, path));
        return path;
    }
    // Pressing the pattern option is what opens the file prompt.
    void pressPatternOption(FrmStyle& dialog) {
        QTest::mousePress(dialog.OptFont[2], Qt::LeftButton);
        QTest::mouseRelease(dialog.OptFont[2], Qt::LeftButton);
    }

    QTemporaryDir dir;
    testsupport::ScriptedPrompter prompter;
    StereoStyle style;
};

TEST_F(StyleTest, ShowsTheCurrentChoicesAndOkTakesTheNewOnes) {
    FrmStyle dialog(style);
    EXPECT_EQ(dialog.windowTitle(), "图形选项");
    EXPECT_EQ(dialog.backColour(), platform::White);
    EXPECT_EQ(dialog.textColour(), platform::Black);
    EXPECT_TRUE(dialog.OptFont[0]->isChecked());

    // Answers are used in order: the first for the back colour button, the second for the text
    // colour button.
    prompter.answerColour(platform::rgb(1, 2, 3)).answerColour(platform::rgb(200, 0, 0));
    QTest::mouseClick(dialog.BckColor, Qt::LeftButton);
    QTest::mouseClick(dialog.FntColor, Qt::LeftButton);
    ASSERT_EQ(prompter.colours.size(), 2);
    EXPECT_EQ(prompter.colours[0].initial, platform::Black);
    EXPECT_EQ(dialog.BckColor->property("colour").toInt(), platform::rgb(1, 2, 3));
    QTest::mouseClick(dialog.OptFont[1], Qt::LeftButton, {}, QPoint(6, 11));
    // Only OK copies the dialog's choices into the style.
    QTest::mouseClick(dialog.CmdOk, Qt::LeftButton);
    EXPECT_EQ(style.BackColour, platform::rgb(1, 2, 3));
    EXPECT_EQ(style.TextColour, platform::rgb(200, 0, 0));
    EXPECT_EQ(style.ColourMode, RandomColours);
}

TEST_F(StyleTest, CancelAndACancelledColourChangeNothing) {
    FrmStyle dialog(style);
    prompter.cancelColour();
    QTest::mouseClick(dialog.BckColor, Qt::LeftButton);
    // A cancelled colour prompt keeps white on the back button.
    EXPECT_EQ(dialog.backColour(), platform::White);
    prompter.answerColour(platform::rgb(9, 9, 9));
    QTest::mouseClick(dialog.FntColor, Qt::LeftButton);
    QTest::mouseClick(dialog.OptFont[1], Qt::LeftButton, {}, QPoint(6, 11));
    // Cancel drops the new text colour and the random mode, leaving the style at its unset colours
    // and one-colour mode.
    QTest::mouseClick(dialog.CmdCancel, Qt::LeftButton);
    EXPECT_EQ(style.BackColour, platform::NoColour);
    EXPECT_EQ(style.TextColour, platform::NoColour);
    EXPECT_EQ(style.ColourMode, OneColour);
}

TEST_F(StyleTest, OnlyASixteenByThirtyBitmapServesAsPattern) {
    FrmStyle dialog(style);
    // The 32×32 picture is queued with an Ok answer for the warning that follows.
    prompter.answerFile(picture("big.bmp", 32, 32)).answer(platform::Answer::Ok);
    pressPatternOption(dialog);
    ASSERT_EQ(prompter.files.size(), 1);
    EXPECT_EQ(prompter.files[0].title, "请选择位图作为背景");
    EXPECT_EQ(prompter.files[0].filter, "位图格式(*.bmp)|*.bmp");
    // Exactly one warning is shown, with the size rule, and the pattern option stays unchecked.
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0].text, "图片大小必须是16px宽 30px高");
    EXPECT_EQ(prompter.messages[0].title, "请更正！");
    EXPECT_EQ(prompter.messages[0].icon, platform::MessageIcon::Warning);
    EXPECT_FALSE(dialog.OptFont[2]->isChecked());

    // Neither a missing file nor a cancelled prompt checks the option. The message count stays at
    // 1, so neither case warns.
    prompter.answerFile(dir.filePath("gone.bmp"));
    pressPatternOption(dialog);
    EXPECT_FALSE(dialog.OptFont[2]->isChecked());
    prompter.cancelFile();
    pressPatternOption(dialog);
    EXPECT_FALSE(dialog.OptFont[2]->isChecked());

    prompter.answerFile(picture("pattern.bmp", 16, 30));
    pressPatternOption(dialog);
    EXPECT_TRUE(dialog.OptFont[2]->isChecked());
    EXPECT_FALSE(dialog.OptFont[0]->isChecked());
    EXPECT_EQ(prompter.messages.size(), 1);
    QTest::mouseClick(dialog.CmdOk, Qt::LeftButton);
    EXPECT_EQ(style.ColourMode, PatternColours);
    ASSERT_EQ(style.PatternPicture.size(), QSize(16, 30));
    // Pixel (3, 4) was saved as (10 × 3, 5 × 4, 200) = (30, 20, 200).
    EXPECT_EQ(style.PatternPicture.pixel(3, 4), qRgb(30, 20, 200));
}

TEST_F(StyleTest, NoOptionSelectedMeansOneColour) {
    style.ColourMode = PatternColours;
    FrmStyle dialog(style);
    EXPECT_TRUE(dialog.OptFont[2]->isChecked());
    // Starting in pattern mode, a rejected 17×30 picture leaves no option checked. selectedMode
    // then reads 0, and OK saves one colour.
    prompter.answerFile(picture("wide.bmp", 17, 30)).answer(platform::Answer::Ok);
    pressPatternOption(dialog);
    EXPECT_EQ(dialog.selectedMode(), 0);
    QTest::mouseClick(dialog.CmdOk, Qt::LeftButton);
    EXPECT_EQ(style.ColourMode, OneColour);
}

} // namespace
