// The editor's main window on a real X server: its size on screen, and the screen showing the
// canvas, the preview and the pickers exactly as the engine drew them.

#include "editor/canvas/canvas.h"
#include "editor/shell/entry_routine.h"
#include "editor/shell/surface_view.h"
#include "editor_fixture.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Where the screen differs from the surface drawn by the engine, or "" when it does not.
std::string screenDifference(const QImage& screen, const lumisk::SurfaceView* view) {
    const QPoint origin = view->mapToGlobal(QPoint(view->borderWidth(), view->borderWidth()));
    const QImage& expected = view->surface().image();
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QPoint p = origin + QPoint(x, y);
            if (!screen.rect().contains(p)) return "off the screen";
            if ((screen.pixel(p) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF))
                return view->objectName().toStdString() + " pixel " + std::to_string(x) + "," +
                       std::to_string(y);
        }
    return {};
}

QImage grabScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

using LumiskOnX11 = shelltest::EntryRoutineFixture;

TEST_F(LumiskOnX11, TheMainWindowShowsTheEngineSurfacesAtTheirSize) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "no X display";

    auto editor = lumisk::EntryRoutine(doc, palettes, options);
    ASSERT_NE(editor, nullptr) << "the display check turned the editor away";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    QTest::qWait(300);

    // The window inside its frame: 8730 x 6810 twips less the classic border and caption.
    EXPECT_EQ(editor->geometry().size(), QSize(576, 429));
    EXPECT_TRUE(editor->frameGeometry().contains(editor->geometry()));
    // Centred on the screen at the end of loading.
    const QRect area = editor->screen()->availableGeometry();
    EXPECT_LE(std::abs(editor->frameGeometry().center().x() - area.center().x()), 1);

    QImage screen = grabScreen();
    for (const lumisk::SurfaceView* view :
         {editor->PicMain, editor->PicIcon, editor->PicPal, editor->PicGreyPal, editor->PicMiniPal,
          editor->PicLeft, editor->PicRight, editor->PicScreen})
        EXPECT_EQ(screenDifference(screen, view), "");
    // The window colour between the controls.
    const QPoint free = editor->centralWidget()->mapToGlobal(QPoint(404, 200));
    EXPECT_EQ(screen.pixel(free) & 0xFFFFFF, 0x8080FFu);

    // A drawn pixel reaches the screen in its cell and in the preview.
    doc.PicMask.SetPixelV(2, 3, platform::Black);
    doc.PicImage.SetPixelV(2, 3, platform::rgb(0, 128, 255));
    lumisk::DisplayResults(doc);
    editor->RefreshViews();
    QTest::qWait(300);
    screen = grabScreen();
    EXPECT_EQ(screenDifference(screen, editor->PicMain), "");
    EXPECT_EQ(screenDifference(screen, editor->PicIcon), "");
    const QPoint cell = editor->PicMain->mapToGlobal(QPoint(2 * 12 + 6, 3 * 12 + 6));
    EXPECT_EQ(screen.pixel(cell) & 0xFFFFFF, 0x0080FFu);

    doc.Modified = false;
    editor->close();
    EXPECT_EQ(ends, 1);
}
