// The main window as it is drawn: its size and colour, every picture at its client position
// showing its engine surface pixel for pixel, the edges around them, the tool buttons.

#include "editor/canvas/canvas.h"
#include "editor/canvas/readouts.h"
#include "editor/canvas/reset.h"
#include "editor/shell/client_area.h"
#include "editor/shell/surface_view.h"
#include "editor_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

using shelltest::EditorFixture;

namespace {

QImage rgb32(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// The first pixel where the region of shown at origin differs from expected, or "" when none.
std::string firstDifference(const QImage& shown, QPoint origin, const QImage& expected) {
    const QImage a = rgb32(shown);
    const QImage b = rgb32(expected);
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const QPoint p = origin + QPoint(x, y);
            if (!a.rect().contains(p)) return "outside the window at " + std::to_string(x);
            if (a.pixel(p) != b.pixel(x, y))
                return "pixel " + std::to_string(x) + "," + std::to_string(y) + " shows " +
                       QColor(a.pixel(p)).name().toStdString() + " for " +
                       QColor(b.pixel(x, y)).name().toStdString();
        }
    return {};
}

class WindowLayout : public EditorFixture {
protected:
    // The client area with everything on it, as the screen would show it.
    QImage clientShot() { return window->centralWidget()->grab().toImage(); }
};

} // namespace

TEST_F(WindowLayout, TheWindowIsFixedAtItsSizeWithoutMinimiseOrMaximise) {
    auto& editor = load();
    // 8730 x 6810 twips outside; inside a 3-pixel border and a 19-pixel caption.
    EXPECT_EQ(editor.size(), QSize(576, 429));
    EXPECT_EQ(editor.minimumSize(), editor.maximumSize());
    const Qt::WindowFlags flags = editor.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    // Every control sits inside the client area below the menu bar.
    EXPECT_EQ(editor.centralWidget()->y(), editor.menuBar()->height());
    EXPECT_GE(editor.centralWidget()->height(), 402);
    EXPECT_EQ(editor.windowTitle(), lumisk::NewIconCaption);
}

TEST_F(WindowLayout, EveryPictureShowsItsSurfacePixelForPixelAtItsPlace) {
    auto& editor = load();
    struct Place {
        const char* name;
        lumisk::SurfaceView* view;
        QPoint client; // the picture's client area in the window's client area
        const platform::Surface& surface;
    };
    const Place places[] = {
        {"PicMain", editor.PicMain, {11, 14}, doc.PicMain},
        {"PicIcon", editor.PicIcon, {440, 22}, doc.PicIcon},
        {"PicPal", editor.PicPal, {514, 13}, doc.PicPal},
        {"PicGreyPal", editor.PicGreyPal, {410, 132}, doc.PicGreyPal},
        {"PicMiniPal", editor.PicMiniPal, {408, 176}, doc.PicMiniPal},
        {"PicLeft", editor.PicLeft, {514, 362}, doc.PicLeft},
        {"PicRight", editor.PicRight, {542, 362}, doc.PicRight},
        {"PicScreen", editor.PicScreen, {514, 387}, doc.PicScreen},
    };
    const QImage shot = clientShot();
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        EXPECT_EQ(place.view->clientTopLeft(), place.client);
        EXPECT_EQ(firstDifference(shot, place.client, place.surface.image()), "");
    }
    // The blank canvas itself: the grid's corner pixel (384, 384), black at an even position.
    EXPECT_EQ(shot.pixel(11 + 384, 14 + 384), qRgb(0, 0, 0));
    // The blank preview shows the window colour through every transparent pixel.
    EXPECT_EQ(shot.pixel(440, 22), qRgb(0x80, 0x80, 0xFF));
}

TEST_F(WindowLayout, TheViewsFollowTheDocument) {
    auto& editor = load();
    // Two pixels drawn into the planes: opaque red, and an inverted one from a loaded file.
    doc.PicMask.SetPixelV(0, 0, platform::Black);
    doc.PicImage.SetPixelV(0, 0, platform::rgb(255, 0, 0));
    doc.PicImage.SetPixelV(31, 31, platform::rgb(0, 255, 0));
    lumisk::DisplayResults(doc);
    editor.RefreshViews();
    doc.Modified = false; // no save-changes question for the new icons below
    QImage shot = clientShot();
    EXPECT_EQ(firstDifference(shot, {11, 14}, doc.PicMain.image()), "");
    EXPECT_EQ(shot.pixel(11 + 5, 14 + 5), qRgb(255, 0, 0));
    EXPECT_EQ(firstDifference(shot, {440, 22}, doc.PicIcon.image()), "");

    // Each new size moves the preview so that it stays centred on (456, 38).
    const QRect previews[] = {{448, 30, 16, 16}, {440, 22, 32, 32}, {432, 14, 48, 48}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        editor.MnuIconSize_Click(k);
        EXPECT_EQ(QRect(editor.PicIcon->clientTopLeft(), editor.PicIcon->size()), previews[k]);
        shot = clientShot();
        EXPECT_EQ(firstDifference(shot, {11, 14}, doc.PicMain.image()), "");
        EXPECT_EQ(firstDifference(shot, previews[k].topLeft(), doc.PicIcon.image()), "");
    }
}

TEST_F(WindowLayout, ThePicturesAreNeverSmoothedWhenScaledUp) {
    auto& editor = load();
    doc.PicMask.SetPixelV(0, 0, platform::Black);
    doc.PicImage.SetPixelV(0, 0, platform::rgb(255, 0, 0));
    lumisk::DisplayResults(doc);
    // Drawn on a device of twice the density, each pixel becomes a 2 x 2 block of its colour.
    QImage dense(385 * 2, 385 * 2, QImage::Format_RGB32);
    dense.setDevicePixelRatio(2);
    editor.PicMain->render(&dense);
    const QImage& source = doc.PicMain.image();
    int wrong = 0;
    for (int y = 0; y < 385; ++y)
        for (int x = 0; x < 385; ++x)
            for (int d = 0; d < 4; ++d)
                if (dense.pixel(2 * x + d % 2, 2 * y + d / 2) != source.pixel(x, y)) ++wrong;
    EXPECT_EQ(wrong, 0);
}

TEST_F(WindowLayout, TheClientAreaCarriesItsColourAndSunkenEdges) {
    load();
    const QImage shot = clientShot();
    const QRgb window = qRgb(0x80, 0x80, 0xFF);
    const QRgb shadow = qRgb(0x80, 0x80, 0x80);
    const QRgb highlight = qRgb(0xFF, 0xFF, 0xFF);
    const QRgb face = qRgb(0xC0, 0xC0, 0xC0);
    // Free space between the controls.
    for (QPoint p : {QPoint(3, 200), QPoint(404, 200), QPoint(507, 300), QPoint(450, 70)})
        EXPECT_EQ(shot.pixel(p), window) << p.x() << "," << p.y();
    // The thin edge around the canvas: shadow on top and left, highlight at right and bottom.
    EXPECT_EQ(shot.pixel(8, 200), shadow);
    EXPECT_EQ(shot.pixel(200, 11), shadow);
    EXPECT_EQ(shot.pixel(398, 200), highlight);
    EXPECT_EQ(shot.pixel(200, 401), highlight);
    // The rule along the top.
    EXPECT_EQ(shot.pixel(300, 0), shadow);
    EXPECT_EQ(shot.pixel(300, 1), highlight);
    // The full sunken edge around the tool buttons has two rings.
    EXPECT_EQ(shot.pixel(408, 300), shadow);
    EXPECT_EQ(shot.pixel(409, 300), qRgb(0x40, 0x40, 0x40));
    // The read-out boxes in the button face.
    EXPECT_EQ(shot.pixel(500, 80), face);
    EXPECT_EQ(shot.pixel(500, 108), face);
}

TEST_F(WindowLayout, TheReadoutShowsTheCellUnderThePointer) {
    auto& editor = load();
    editor.MnuIconSize_Click(0);
    auto textPixels = [&](const QRect& box) {
        const QImage shot = clientShot();
        int dark = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (shot.pixel(x, y) == qRgb(0, 0, 0)) ++dark;
        return dark;
    };
    const QRect positionBox(QPoint(425, 75), QPoint(502, 91));
    EXPECT_EQ(textPixels(positionBox), 0);
    doc.CurrentX = 384;
    doc.CurrentY = 0;
    lumisk::ShowReadouts(doc, 0);
    editor.RefreshViews();
    EXPECT_EQ(doc.Readouts.Position, QStringLiteral("15, 00"));
    EXPECT_GT(textPixels(positionBox), 10) << "no text printed in the position box";
    // The text is the window's, printed at its origin: nothing left of x = 441.
    const QImage shot = clientShot();
    for (int y = 75; y <= 91; ++y)
        for (int x = 425; x < 441; ++x)
            ASSERT_NE(shot.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
}

TEST_F(WindowLayout, ToolButtonsStandInTwoColumnsAndNeverTakeTheFocus) {
    auto& editor = load();
    const char* tips[] = {"选中",   "画笔",   "橡皮擦", "选取",   "填充",     "线条",
                          "空矩形", "空圆形", "实矩形", "实圆形", "填充矩形", "填充圆形"};
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        QToolButton* button = editor.OptTool[i];
        EXPECT_EQ(button->geometry(), QRect(410 + 46 * (i % 2), 238 + 27 * (i / 2), 46, 27));
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(tips[i]));
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(button->isChecked(), i == 1) << "the reset presses the pencil";
    }
    EXPECT_EQ(editor.PicScreen->toolTip(), QStringLiteral("Transparent"));
    EXPECT_EQ(editor.ImgXY->geometry().topLeft(), QPoint(410, 76));
    EXPECT_EQ(editor.ImgToXY->geometry().topLeft(), QPoint(410, 104));

    // Clicking a tool leaves the focus where it was.
    editor.activateWindow();
    editor.PicPal->setFocusPolicy(Qt::StrongFocus);
    editor.PicPal->setFocus();
    QTest::mouseClick(editor.OptTool[6], Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), editor.PicPal);

    // Closing puts the buttons' focus back as it was.
    editor.close();
    for (QToolButton* button : editor.OptTool)
        EXPECT_TRUE(button->focusPolicy() & Qt::ClickFocus);
}
