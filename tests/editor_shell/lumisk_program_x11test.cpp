// The real lumisk program on a real X server: after its splash, the screen shows the blank icon's
// canvas, the preview and the pickers where the layout puts them, as the engine draws them.

#include "editor/canvas/canvas.h"
#include "editor/canvas/layout.h"
#include "editor/document/pickers.h"
#include "editor/canvas/reset.h"
#include "editor/document/shared_bitmaps.h"
#include "editor/shell/client_layout.h"
#include "support/test_paths.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

QImage grabScreen() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

bool matchesAt(const QImage& screen, const QImage& part, QPoint at) {
    if (!screen.rect().contains(QRect(at, part.size()))) return false;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            if ((screen.pixel(at.x() + x, at.y() + y) ^ part.pixel(x, y)) & 0xFFFFFF) return false;
    return true;
}

// Where on the screen the picture stands, pixel for pixel.
std::optional<QPoint> find(const QImage& screen, const QImage& part) {
    const QRgb corner = part.pixel(0, 0) & 0xFFFFFF;
    const QRgb middle = part.pixel(part.width() / 2, part.height() / 2) & 0xFFFFFF;
    for (int y = 0; y + part.height() <= screen.height(); ++y)
        for (int x = 0; x + part.width() <= screen.width(); ++x)
            if ((screen.pixel(x, y) & 0xFFFFFF) == corner &&
                (screen.pixel(x + part.width() / 2, y + part.height() / 2) & 0xFFFFFF) == middle &&
                matchesAt(screen, part.convertToFormat(QImage::Format_RGB32), QPoint(x, y)))
                return QPoint(x, y);
    return std::nullopt;
}

} // namespace

TEST(LumiskProgramOnX11, ShowsTheBlankIconAndThePickersWhereTheyBelong) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "no X display";

    // What the screen must show: a blank 32 x 32 icon and the pickers, drawn by the engine.
    lumisk::EditorDocument doc;
    lumisk::QuietResetEnvironment quiet;
    lumisk::CreateSharedBitmaps(doc);
    ASSERT_TRUE(lumisk::ResetToBlankDocument(doc, 1, quiet));
    lumisk::DrawSpectrum(doc.PicPal);
    lumisk::DrawGreyRamp(doc.PicGreyPal);
    lumisk::DrawSixteenColourBox(doc.PicMiniPal);

    testsupport::TemporaryConfigHome config;
    QProcess program;
    program.setProgram(QStringLiteral(LUMISK_PROGRAM));
    program.start();
    ASSERT_TRUE(program.waitForStarted(10000));

    // The splash stays three seconds; then the main window comes.
    std::optional<QPoint> canvas;
    QImage screen;
    QElapsedTimer waited;
    waited.start();
    while (!canvas && waited.elapsed() < 20000) {
        QTest::qWait(250);
        screen = grabScreen();
        canvas = find(screen, doc.PicMain.image());
    }
    ASSERT_TRUE(canvas.has_value()) << "the blank canvas never appeared on the screen";
    QTest::qWait(300); // let the rest of the window paint
    screen = grabScreen();

    // Everything else is placed relative to the canvas, as the client layout says.
    const QPoint client = *canvas - lumisk::PicMainPosition;
    struct Expected {
        const char* name;
        const platform::Surface& surface;
        QPoint position;
    };
    const Expected parts[] = {
        {"PicIcon", doc.PicIcon, QPoint(doc.PicIconLeft, doc.PicIconTop)},
        {"PicPal", doc.PicPal, lumisk::PicPalPosition},
        {"PicGreyPal", doc.PicGreyPal, lumisk::PicGreyPalPosition},
        {"PicMiniPal", doc.PicMiniPal, lumisk::PicMiniPalPosition},
    };
    for (const Expected& part : parts)
        EXPECT_TRUE(matchesAt(screen, part.surface.image().convertToFormat(QImage::Format_RGB32),
                              client + part.position))
            << part.name << " is not at client " << part.position.x() << "," << part.position.y();
    // The window's own colour fills the space between them.
    EXPECT_EQ(screen.pixel(client + QPoint(404, 200)) & 0xFFFFFF, 0x8080FFu);

    program.kill();
    program.waitForFinished(5000);
}
