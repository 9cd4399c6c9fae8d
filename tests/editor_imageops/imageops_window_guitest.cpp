// The image, colour and effect menus in the main window: the enable rules as the menu opens,
// the menus from the keyboard, and the dialogs FrmColAdj, FrmGrad, FrmTxt and FrmSnap answered
// as a user answers them.

#include "editor/canvas/canvas.h"
#include "editor/history/undo_redo.h"
#include "editor/imageops_ui/frm_col_adj.h"
#include "editor/imageops_ui/frm_grad.h"
#include "editor/imageops_ui/frm_snap.h"
#include "editor/imageops_ui/frm_txt.h"
#include "editor/imageops_ui/small_scroll_bar.h"
#include "editor/imageops_ui/surface_box.h"
#include "editor/selection/selection.h"
#include "editor_tools/window_fixture.h"
#include "imageops_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

using imageopstest::planes;
using platform::Black;
using platform::Colour;
using platform::White;
using testsupport::whenShown;

constexpr Colour Red = 0x0000FF;

class ImageOpsWindow : public toolstest::WindowFixture {
protected:
    // Key clicks sent to the window below rely on it being the active window, so each test waits
    // for activation before it starts.
    void SetUp() override {
        load();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Mask and colour side by side, so comparing two of these pictures compares both planes at
    // once.
    QImage icon() const { return planes(doc.PicMask, doc.PicImage); }
    // Counts the window's own undo stack, so each recorded operation adds exactly one.
    std::size_t snapshots() const { return window->UndoRedo.UndoStack.size(); }
    // Black in the mask makes the pixel opaque, so the colour written here shows in the icon.
    void put(int x, int y, Colour c) {
        doc.PicMask.SetPixelV(x, y, Black);
        doc.PicImage.SetPixelV(x, y, c);
    }
    // Marks icon pixels as a placed selection, as the select tool leaves one.
    void placeSelection(int x, int y, int w, int h) {
        // Selection coordinates are in canvas units, one cell per icon pixel. Icon rectangle (1,
        // 1, 3, 4) becomes the rectangle from (c, c) to (4c, 5c).
        const int c = doc.CellSize;
        doc.SelectionRect = {std::int16_t(x * c), std::int16_t(y * c), std::int16_t((x + w) * c),
                             std::int16_t((y + h) * c)};
        // The marquee is drawn before the region is copied into the selection planes. The flag is
        // set last, which leaves the selection placed but not floating.
        lumisk::DrawMarquee(doc);
        lumisk::CopyRegionToSelection(doc);
        doc.SelectionPlaced = true;
    }
    // Opens a menu of the bar with Alt and its access key, as a user does.
    QMenu* openWithAlt(Qt::Key key, const QString& name) {
        // Alt with the access key goes to the window, and the menu bar opens that entry. The menu
        // may show only after events run, hence the wait of up to 2000 ms.
        QTest::keyClick(window.get(), key, Qt::AltModifier);
        QMenu* menu = window->Submenu(name);
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
        return menu;
    }
    QAction* item(const QString& name) { return window->MenuItem(name); }
    // Focus comes first, so that each Up key steps this bar by one step rather than going to
    // another widget.
    void arrowUp(QScrollBar* bar, int clicks) {
        bar->setFocus();
        for (int i = 0; i < clicks; ++i)
            QTest::keyClick(bar, Qt::Key_Up);
    }
};

TEST_F(ImageOpsWindow, AltPOpensTheImageMenuWithItsFirstItemActiveAndTheMirrorsFollowTheSelection) {
    // A 3 by 4 selection, so a turn must swap its sides to 4 by 3.
    placeSelection(1, 1, 3, 4);
    QMenu* menu = openWithAlt(Qt::Key_P, QStringLiteral("MnuImage"));
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->activeAction(), item(QStringLiteral("MnuImageAction(0)")));
    // With a placed selection, items 6 and 7 are disabled as the menu opens, while 8, 9 and 4 stay
    // enabled.
    EXPECT_FALSE(item(QStringLiteral("MnuImageAction(6)"))->isEnabled());
    EXPECT_FALSE(item(QStringLiteral("MnuImageAction(7)"))->isEnabled());
    EXPECT_TRUE(item(QStringLiteral("MnuImageAction(8)"))->isEnabled());
    EXPECT_TRUE(item(QStringLiteral("MnuImageAction(9)"))->isEnabled());
    EXPECT_TRUE(item(QStringLiteral("MnuImageAction(4)"))->isEnabled());
    // The access key of "右转90°(&R)" turns the selection.
    QTest::keyClick(menu, Qt::Key_R);
    // Turning lifts the selection, leaving it floating, and its width and height trade places.
    EXPECT_TRUE(doc.SelectionFloating);
    EXPECT_EQ(doc.PicSelImage.width(), 4);
    EXPECT_EQ(doc.PicSelImage.height(), 3);
}

TEST_F(ImageOpsWindow, AltCAndEnterInvertsTheIconAndRecordsIt) {
    put(2, 2, Red);
    const std::size_t before = snapshots();
    QMenu* menu = openWithAlt(Qt::Key_C, QStringLiteral("MnuColor"));
    ASSERT_TRUE(menu->isVisible());
    // Return picks the active first item, the invert. It turns 0x0000FF into its 24-bit complement
    // 0xFFFF00 and records one snapshot.
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(doc.PicImage.GetPixel(2, 2), 0xFFFF00);
    EXPECT_EQ(snapshots(), before + 1);
}

TEST_F(ImageOpsWindow, ColourAdjustCancelledAfterThreeClicksLeavesTheIconAndTheHistory) {
    // Three Up clicks raise the first bar to 15, five per click. The preview then shows 100 + 15 =
    // 115 in every channel, and Cancel must change neither the icon nor the undo stack.
    put(3, 3, platform::rgb(100, 100, 100));
    const QImage before = icon();
    const std::size_t recorded = snapshots();
    bool shown = false;
    // The answer is set up before trigger opens the dialog. `shown` proves that the lambda
    // actually ran.
    whenShown<lumisk::FrmColAdj>([&](lumisk::FrmColAdj* dialog) {
        shown = true;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("色彩调节"));
        arrowUp(dialog->Vsb[0], 3);
        EXPECT_EQ(dialog->Lbl[0]->text(), QStringLiteral("15"));
        EXPECT_EQ(dialog->PicShadeSurface.GetPixel(3, 3), platform::rgb(115, 115, 115));
        dialog->CmdCancel->click();
    });
    trigger(QStringLiteral("MnuColorAction(2)"));
    EXPECT_TRUE(shown);
    EXPECT_EQ(icon(), before);
    EXPECT_EQ(snapshots(), recorded);
}

TEST_F(ImageOpsWindow, ColourAdjustOkAppliesTheShownColoursAndTheNextOpeningStartsAtZero) {
    put(3, 3, platform::rgb(100, 100, 100));
    put(4, 3, platform::rgb(250, 10, 0));
    const std::size_t recorded = snapshots();
    whenShown<lumisk::FrmColAdj>([&](lumisk::FrmColAdj* dialog) {
        // Six clicks add 30 to all channels. 100 becomes 130, 250 clamps to 255, 10 becomes 40 and
        // 0 becomes 30.
        arrowUp(dialog->Vsb[0], 6);
        dialog->CmdOk->click();
    });
    trigger(QStringLiteral("MnuColorAction(2)"));
    EXPECT_EQ(doc.PicImage.GetPixel(3, 3), platform::rgb(130, 130, 130));
    EXPECT_EQ(doc.PicImage.GetPixel(4, 3), platform::rgb(255, 40, 30));
    // Pixel (5, 3) was never painted, and the adjustment leaves its mask white, so it stays
    // transparent.
    EXPECT_EQ(doc.PicMask.GetPixel(5, 3), White);
    EXPECT_EQ(snapshots(), recorded + 1);

    whenShown<lumisk::FrmColAdj>([&](lumisk::FrmColAdj* dialog) {
        // The second opening must show all four bars and labels back at 0, whatever the previous
        // OK applied.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(lumisk::ScrollValue(dialog->Vsb[i]), 0);
            EXPECT_EQ(dialog->Lbl[i]->text(), QStringLiteral("0"));
        }
        arrowUp(dialog->Vsb[1], 1); // red up
        // Reset puts the red bar back to 0 before OK, so only the single click on the first bar
        // counts: 130 + 5 = 135.
        dialog->CmdReset->click();
        EXPECT_EQ(dialog->Lbl[1]->text(), QStringLiteral("0"));
        arrowUp(dialog->Vsb[0], 1);
        dialog->CmdOk->click();
    });
    trigger(QStringLiteral("MnuColorAction(2)"));
    EXPECT_EQ(doc.PicImage.GetPixel(3, 3), platform::rgb(135, 135, 135));
}

TEST_F(ImageOpsWindow, GradientCancelledLeavesTheIconTheSelectionAndTheHistory) {
    put(5, 5, Red);
    placeSelection(4, 4, 3, 3);
    // The selection is lifted first. This lets the test check that a cancelled gradient keeps a
    // floating selection and its rectangle.
    lumisk::LiftSelection(doc);
    const QImage before = icon();
    const auto rect = doc.SelectionRect;
    const std::size_t recorded = snapshots();
    whenShown<lumisk::FrmGrad>([](lumisk::FrmGrad* dialog) { dialog->CmdCancel->click(); });
    trigger(QStringLiteral("MnuColorAction(3)"));
    // The document records the cancel, and no snapshot is pushed.
    EXPECT_TRUE(doc.DialogCancelled);
    EXPECT_EQ(icon(), before);
    EXPECT_TRUE(doc.SelectionFloating);
    EXPECT_EQ(doc.SelectionRect, rect);
    EXPECT_EQ(snapshots(), recorded);
}

TEST_F(ImageOpsWindow, GradientOkLaysTheDefaultRampUnderTheDrawing) {
    put(5, 5, Red);
    whenShown<lumisk::FrmGrad>([](lumisk::FrmGrad* dialog) {
        // The defaults on a first opening are angle 000 and the first gradient type.
        EXPECT_EQ(dialog->LblAngle->text(), QStringLiteral("000"));
        EXPECT_TRUE(dialog->OptGradType[0]->isChecked());
        dialog->CmdOk->click();
    });
    trigger(QStringLiteral("MnuColorAction(3)"));
    // The red pixel drawn earlier stays on top of the ramp.
    EXPECT_EQ(doc.PicImage.GetPixel(5, 5), Red);
    // Row 20 was transparent before the ramp; afterwards every mask pixel in it is opaque.
    for (int x = 0; x < 32; ++x)
        EXPECT_EQ(doc.PicMask.GetPixel(x, 20), Black);
    // At angle 0 the ramp runs left to right, from nearly no red to nearly full red.
    EXPECT_LT(platform::red(doc.PicImage.GetPixel(0, 20)), 10);
    EXPECT_GT(platform::red(doc.PicImage.GetPixel(31, 20)), 245);
}

TEST_F(ImageOpsWindow, GradientAnglesColoursAndTheRadialCentreComeFromTheDialog) {
    // The first colour request is answered red and the second is cancelled, matching the start and
    // end swatch clicks below.
    prompter.answerColour(Red).cancelColour();
    whenShown<lumisk::FrmGrad>([&](lumisk::FrmGrad* dialog) {
        // One Up click moves the angle by 45 degrees.
        arrowUp(dialog->VsbAngle, 1);
        EXPECT_EQ(dialog->LblAngle->text(), QStringLiteral("045"));
        const QImage diagonal = dialog->PicLinearSurface.image();
        // Setting 30 directly shows 030 in the label, yet the linear preview must stay the picture
        // drawn for 45.
        lumisk::SetScrollValue(dialog->VsbAngle, 30);
        EXPECT_EQ(dialog->LblAngle->text(), QStringLiteral("030"));
        EXPECT_EQ(dialog->PicLinearSurface.image(), diagonal);

        QTest::mouseClick(dialog->PicStartColor, Qt::LeftButton);
        EXPECT_EQ(dialog->ramp().start(), Red);
        QTest::mouseClick(dialog->PicEndColor, Qt::LeftButton); // cancelled
        EXPECT_EQ(dialog->ramp().end(), White);

        // Switching to the second type and clicking the spherical preview at (0.5, 0.5) puts the
        // centre at its top-left pixel (0, 0).
        dialog->OptGradType[1]->setChecked(true);
        clickExactly(dialog->PicSpherical, 1, QPointF(0.5, 0.5));
        EXPECT_EQ(dialog->centre(), QPointF(0, 0));
        dialog->CmdOk->click();
    });
    trigger(QStringLiteral("MnuColorAction(3)"));
    // Both colour dialogs must open on black, fully opened, with every custom colour white.
    ASSERT_EQ(prompter.colours.size(), 2);
    for (const auto& request : prompter.colours) {
        EXPECT_EQ(request.initial, Black);
        EXPECT_TRUE(request.fullOpen);
        for (Colour c : request.custom)
            EXPECT_EQ(c, White);
    }
    // The radial gradient starts red at the centre (0, 0). The far corner lies close to the end
    // colour, white, which is checked through its blue channel.
    EXPECT_EQ(doc.PicImage.GetPixel(0, 0), Red);
    EXPECT_GT(platform::blue(doc.PicImage.GetPixel(31, 31)), 200);
}

// A user who also edits the first custom colour in every colour dialog.
class CustomisingPrompter : public testsupport::ScriptedPrompter {
public:
    // Each answer also edits custom colour 0 to rgb(1, 2, 3 + the number of recorded requests).
    // With one request recorded, the first answer carries rgb(1, 2, 4).
    platform::ColourAnswer colour(QWidget* owner, const platform::ColourRequest& request) override {
        platform::ColourAnswer answer = ScriptedPrompter::colour(owner, request);
        answer.custom[0] = platform::rgb(1, 2, 3 + int(colours.size()));
        return answer;
    }
};

TEST_F(ImageOpsWindow, GradientCustomColoursLastWhileTheDialogIsOpenAndStartWhiteAgain) {
    CustomisingPrompter user;
    // Three red answers: two swatch clicks in the first opening and one in the second.
    user.answerColour(Red).answerColour(Red).answerColour(Red);
    whenShown<lumisk::FrmGrad>([](lumisk::FrmGrad* dialog) {
        QTest::mouseClick(dialog->PicStartColor, Qt::LeftButton);
        QTest::mouseClick(dialog->PicEndColor, Qt::LeftButton);
        dialog->CmdCancel->click();
    });
    trigger(QStringLiteral("MnuColorAction(3)"));
    whenShown<lumisk::FrmGrad>([](lumisk::FrmGrad* dialog) {
        QTest::mouseClick(dialog->PicStartColor, Qt::LeftButton);
        dialog->CmdCancel->click();
    });
    trigger(QStringLiteral("MnuColorAction(3)"));
    ASSERT_EQ(user.colours.size(), 3);
    EXPECT_EQ(user.colours[0].custom[0], White);
    // Within one opening, the second request starts from the custom colour edited in the first.
    // The next opening starts all white again.
    EXPECT_EQ(user.colours[1].custom[0], platform::rgb(1, 2, 4));
    EXPECT_EQ(user.colours[2].custom[0], White);
    for (const auto& request : user.colours)
        EXPECT_EQ(request.initial, Black);
}

// The expected top-left corners of the three preview boxes for one icon size.
struct PreviewPlace {
    const char* name;
    int sizeIndex;
    QPoint shade;
    QPoint linear;
    QPoint spherical;
};
class DialogPreviews : public ImageOpsWindow, public testing::WithParamInterface<PreviewPlace> {};

TEST_P(DialogPreviews, SitCentredInTheirAreasForTheIconSize) {
    const PreviewPlace p = GetParam();
    // The icon size is changed through the window before either dialog opens, so both previews
    // take the new size.
    window->MnuIconSize_Click(p.sizeIndex);
    whenShown<lumisk::FrmColAdj>([&](lumisk::FrmColAdj* dialog) {
        EXPECT_EQ(dialog->PicShade->geometry().topLeft(), p.shade);
        EXPECT_EQ(dialog->PicShade->size(), QSize(doc.IconSize, doc.IconSize));
        dialog->CmdCancel->click();
    });
    trigger(QStringLiteral("MnuColorAction(2)"));
    whenShown<lumisk::FrmGrad>([&](lumisk::FrmGrad* dialog) {
        EXPECT_EQ(dialog->PicLinear->geometry().topLeft(), p.linear);
        EXPECT_EQ(dialog->PicSpherical->geometry().topLeft(), p.spherical);
        EXPECT_EQ(dialog->PicLinear->size(), QSize(doc.IconSize, doc.IconSize));
        dialog->CmdCancel->click();
    });
    trigger(QStringLiteral("MnuColorAction(3)"));
}

// Each preview area is 70 pixels across (27 + 16 + 27, 19 + 32 + 19, 11 + 48 + 11), so the corner
// moves in by 8 for each 16-pixel size step. The shade and spherical areas begin 115 and 95 pixels
// to the right of the linear one.
INSTANTIATE_TEST_SUITE_P(
    Sizes, DialogPreviews,
    testing::Values(PreviewPlace{"Sixteen", 0, {142, 27}, {27, 27}, {122, 27}},
                    PreviewPlace{"ThirtyTwo", 1, {134, 19}, {19, 19}, {114, 19}},
                    PreviewPlace{"FortyEight", 2, {126, 11}, {11, 11}, {106, 11}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageOpsWindow, TextOfSpacesOnlyCreatesNothing) {
    const QImage before = icon();
    whenShown<lumisk::FrmTxt>([](lumisk::FrmTxt* dialog) {
        // Three spaces count as blank, so OK adds no selection and leaves the icon unchanged.
        QTest::keyClicks(dialog->Txt, QStringLiteral("   "));
        dialog->CmdOk->click();
    });
    trigger(QStringLiteral("MnuFxAction(0)"));
    EXPECT_FALSE(lumisk::SelectionExists(doc));
    EXPECT_EQ(icon(), before);
}

TEST_F(ImageOpsWindow, TextBecomesAFloatingSelectionTopLeftWithTheSelectTool) {
    prompter.answerColour(Red);
    whenShown<lumisk::FrmTxt>([](lumisk::FrmTxt* dialog) {
        // Sizes come from five fixed choices. Index 4 gives 4 + 6 = 10 points, as TextFontOf maps
        // them.
        EXPECT_FALSE(dialog->CboSize->isEditable());
        EXPECT_EQ(dialog->CboSize->count(), 5);
        EXPECT_EQ(dialog->CboFonts->currentText(), QStringLiteral("DejaVu Sans"));
        dialog->CboSize->setCurrentIndex(4); // "16"
        EXPECT_EQ(dialog->surfaces.PicTextMask.font.pointSize(), 10);
        dialog->CmdColor->click();
        // Twelve W characters cannot fit in 32 pixels. The box drops the overflow and keeps the
        // caret at the end.
        QTest::keyClicks(dialog->Txt, QStringLiteral("WWWWWWWWWWWW"));
        EXPECT_LT(dialog->Txt->text().size(), 12) << "what does not fit is taken out of the box";
        EXPECT_EQ(dialog->Txt->cursorPosition(), dialog->Txt->text().size());
        dialog->CmdOk->click();
    });
    trigger(QStringLiteral("MnuFxAction(0)"));
    ASSERT_TRUE(doc.SelectionFloating);
    // The text floats at the top-left. 384 is the 32 icon pixels expressed in canvas units.
    EXPECT_EQ(doc.SelectionRect, (lumisk::SelectionRectangle{0, 0, 384, 384}));
    // The select tool ends up chosen.
    EXPECT_TRUE(window->OptTool[0]->isChecked());
    EXPECT_EQ(doc.PicSelMask.width(), 32);
    // Counts the opaque text pixels painted in red, the colour that was picked.
    int red = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (doc.PicSelMask.GetPixel(x, y) == Black)
                red += doc.PicSelImage.GetPixel(x, y) == Red;
    EXPECT_GT(red, 10);
    EXPECT_TRUE(doc.Modified);
}

TEST_F(ImageOpsWindow, TextWithoutAnyFontFamilyStillWorks) {
    // With no font families the font box stays empty, yet the text still renders into a selection.
    prompter.families = {};
    whenShown<lumisk::FrmTxt>([](lumisk::FrmTxt* dialog) {
        EXPECT_EQ(dialog->CboFonts->count(), 0);
        QTest::keyClicks(dialog->Txt, QStringLiteral("ab"));
        dialog->CmdOk->click();
    });
    trigger(QStringLiteral("MnuFxAction(0)"));
    EXPECT_TRUE(doc.SelectionFloating);
}

TEST_F(ImageOpsWindow, AFamilyThePlatformCannotRenderFallsBackAndACancelledColourKeepsBlack) {
    // One name the platform cannot render, and one that is empty once cut at its NUL. Only the
    // first is listed.
    prompter.families = {QStringLiteral("No Such Family 0x7f"), QString(QChar(0)) + u'x'};
    // The colour dialog is cancelled, so the text colour stays at its black default.
    prompter.cancelColour();
    whenShown<lumisk::FrmTxt>([](lumisk::FrmTxt* dialog) {
        EXPECT_EQ(dialog->CboFonts->count(), 1) << "a name cut at its NUL is empty and left out";
        dialog->CmdColor->click();
        EXPECT_EQ(dialog->choice().colour, Black);
        QTest::keyClicks(dialog->Txt, QStringLiteral("Ab"));
        EXPECT_EQ(dialog->Txt->text(), QStringLiteral("Ab"));
        // An edit in the middle leaves the caret after the last character.
        dialog->Txt->setCursorPosition(1);
        QTest::keyClick(dialog->Txt, Qt::Key_X, Qt::NoModifier);
        EXPECT_EQ(dialog->Txt->text(), QStringLiteral("Axb"));
        // 3 is the length of "Axb", so the caret sits after the last character.
        EXPECT_EQ(dialog->Txt->cursorPosition(), 3);
        // A huge paste is cut to what fits at once.
        dialog->Txt->insert(QString(100000, u'i'));
        // "Fits" means the whole text measures at most the 32-pixel icon width, and the earlier
        // text remains its start.
        EXPECT_LE(dialog->surfaces.PicTextMask.TextWidth(dialog->Txt->text()), 32);
        EXPECT_TRUE(dialog->Txt->text().startsWith(QStringLiteral("Axb")));
        dialog->CmdOk->click();
    });
    // Ctrl+F1 is "加入文字".
    QTest::keyClick(window.get(), Qt::Key_F1, Qt::ControlModifier);
    ASSERT_TRUE(doc.SelectionFloating);
    int ink = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ink += doc.PicSelMask.GetPixel(x, y) == Black;
    // A few opaque pixels are enough to show that text was drawn with the fallback font.
    EXPECT_GT(ink, 5);
}

TEST_F(ImageOpsWindow, AltOOpensTheEffectsMenu) {
    QMenu* menu = openWithAlt(Qt::Key_O, QStringLiteral("MnuFx"));
    ASSERT_TRUE(menu->isVisible());
    // The first effects item is active as the menu opens, the same as in the image menu.
    EXPECT_EQ(menu->activeAction(), item(QStringLiteral("MnuFxAction(0)")));
    QTest::keyClick(menu, Qt::Key_Escape);
}

TEST_F(ImageOpsWindow, TheButtonEffectComesFromCtrlF2) {
    // Starts from an all-white opaque icon.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            put(x, y, White);
    const std::size_t recorded = snapshots();
    QTest::keyClick(window.get(), Qt::Key_F2, Qt::ControlModifier);
    // After the effect, pixel (16, 31) on the bottom row reads grey 135, and exactly one snapshot
    // is added.
    EXPECT_EQ(doc.PicImage.GetPixel(16, 31), platform::rgb(135, 135, 135));
    EXPECT_EQ(snapshots(), recorded + 1);
}

TEST_F(ImageOpsWindow, ACaptureEndsOnlyOnALeftButtonReleaseAndMakesTheIconOpaque) {
    bool stillOpenAfterKeys = false;
    whenShown<lumisk::FrmSnap>([&](lumisk::FrmSnap* snap) {
        EXPECT_FALSE(window->isVisible()) << "the main window is hidden during a capture";
        EXPECT_EQ(snap->Tmr->interval(), 50);
        EXPECT_TRUE(snap->Tmr->isActive());
        // The frame is IconSize + 2 pixels, 34 for this 32-pixel icon: one pixel of border on each
        // side.
        EXPECT_EQ(snap->CaptureSize(), doc.IconSize + 2);
        // The ants march: the frame's border changes from one tick to the next.
        QTest::mouseMove(snap, QPoint(10, 10));
        QTest::qWait(60);
        // A 34-pixel row at the pointer is the frame's top border. The wait expects it to change
        // within 2000 ms as the 50 ms timer redraws.
        const QImage first = snap->picture().image().copy(10, 10, 34, 1);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return snap->picture().image().copy(10, 10, 34, 1) != first; }, 2000));
        // Escape and a right-button release must not end the capture.
        QTest::keyClick(snap, Qt::Key_Escape);
        QTest::mouseRelease(snap, Qt::RightButton, {}, QPoint(5, 5));
        stillOpenAfterKeys = snap->isVisible();
        QTest::mouseMove(snap, QPoint(0, 0));
        // Only the left-button release ends it, with the frame at (0, 0).
        QTest::mouseRelease(snap, Qt::LeftButton, {}, QPoint(0, 0));
    });
    const std::size_t recorded = snapshots();
    trigger(QStringLiteral("MnuFxAction(2)"));
    EXPECT_TRUE(stillOpenAfterKeys);
    EXPECT_TRUE(window->isVisible());
    // Every icon pixel becomes opaque after the capture, and one snapshot is recorded.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(doc.PicMask.GetPixel(x, y), Black);
    EXPECT_EQ(snapshots(), recorded + 1);
}

} // namespace
