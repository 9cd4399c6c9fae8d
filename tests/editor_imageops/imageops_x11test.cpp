// The image operations on a real X server: a screen capture copies exactly the screen pixels
// inside its frame (with the editor out of the way), and a scenario driven from the keyboard
// through the real window (open, invert, turn, undo, redo, save) read back by Pillow.

#include "editor/imageops_ui/frm_snap.h"
#include "editor_tools/window_fixture.h"
#include "imageops_fixture.h"
#include "support/pillow.h"
#include "support/test_paths.h"

#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>

namespace {

using platform::Black;
using testsupport::whenShown;

// A window of known pixels: every pixel different.
class PatternWindow : public QWidget {
public:
    PatternWindow()
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint) {
        setFixedSize(64, 64);
    }
    static QRgb at(int x, int y) { return qRgb(x * 4, y * 4, (x * 7 + y * 13) & 0xFF); }

protected:
    void paintEvent(QPaintEvent*) override {
        QImage picture(64, 64, QImage::Format_RGB32);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                picture.setPixel(x, y, at(x, y));
        QPainter(this).drawImage(0, 0, picture);
    }
};

class ImageOpsOnX11 : public toolstest::WindowFixture {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "no X display";
    }
};

TEST_F(ImageOpsOnX11, ACaptureCopiesTheScreenPixelsInsideTheFrameWithTheEditorHidden) {
    PatternWindow pattern;
    pattern.move(0, 0);
    pattern.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pattern));
    load();
    // The editor covers the pattern: only its hiding lets the capture see it.
    window->move(0, 0);
    window->raise();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QTest::qWait(200);
    pattern.move(40, 60);
    QTest::qWait(200);
    window->raise();
    QTest::qWait(200);

    bool confined = false;
    bool sawItself = true;
    whenShown<lumisk::FrmSnap>([&](lumisk::FrmSnap* snap) {
        QTest::qWait(120); // a few frames of the marching ants
        confined = snap->pointerConfined();
        // The frame's top-left one pixel above and left of pattern pixel (5, 7).
        const QPoint frame(40 + 5 - 1, 60 + 7 - 1);
        QTest::mouseMove(snap, frame);
        QTest::qWait(80);
        sawItself = snap->picture().GetPixel(frame.x() + 1, frame.y() + 1) !=
                    platform::fromQRgb(PatternWindow::at(5, 7));
        QTest::mouseRelease(snap, Qt::LeftButton, {}, frame);
    });
    trigger(QStringLiteral("MnuFxAction(2)"));
    EXPECT_TRUE(confined) << "the pointer stays where the frame fits";
    EXPECT_FALSE(sawItself);
    EXPECT_TRUE(window->isVisible());
    const int s = doc.IconSize;
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            ASSERT_EQ(doc.PicMask.GetPixel(x, y), Black);
            ASSERT_EQ(doc.PicImage.GetPixel(x, y),
                      platform::fromQRgb(PatternWindow::at(5 + x, 7 + y)))
                << x << "," << y;
        }
}

// An icon as Pillow reads it: size and RGBA rows, or empty when Pillow is missing.
QImage pillowRead(const QString& path) {
    const char* script = "import sys\nfrom PIL import Image\n"
                         "im = Image.open(sys.argv[1]).convert('RGBA')\n"
                         "print(im.size[0], im.size[1])\n"
                         "print(im.tobytes().hex())\n";
    const testsupport::Ran ran = testsupport::runPython(QString::fromLatin1(script), {path});
    if (ran.status != 0) return {};
    const QList<QByteArray> lines = ran.out.split('\n');
    if (lines.size() < 2) return {};
    const QList<QByteArray> size = lines[0].split(' ');
    const int w = size.value(0).toInt();
    const int h = size.value(1).toInt();
    const QByteArray rgba = QByteArray::fromHex(lines[1]);
    if (w <= 0 || h <= 0 || rgba.size() != w * h * 4) return {};
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto* p = reinterpret_cast<const uchar*>(rgba.constData()) + 4 * (y * w + x);
            image.setPixel(x, y, qRgba(p[0], p[1], p[2], p[3]));
        }
    return image;
}

TEST_F(ImageOpsOnX11, KeyboardScenarioOpenInvertTurnUndoRedoSaveReadsBackInPillow) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("scenario.ico"));
    ASSERT_TRUE(
        QFile::copy(testsupport::testDataPath(QStringLiteral("fixtures/ico/s32-b24.ico")), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    const QImage original = pillowRead(path);
    if (original.isNull()) GTEST_SKIP() << "Pillow (/usr/bin/python3) missing";

    load(path);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::qWait(300); // the canvas comes back after loading
    ASSERT_EQ(doc.DocPath, path);

    auto menuKey = [this](Qt::Key access, const char* menu, Qt::Key item) {
        QTest::keyClick(window.get(), access, Qt::AltModifier);
        QMenu* opened = window->Submenu(QString::fromLatin1(menu));
        ASSERT_TRUE(QTest::qWaitFor([opened] { return opened->isVisible(); }, 3000)) << menu;
        QTest::keyClick(opened, item);
        EXPECT_TRUE(QTest::qWaitFor([opened] { return !opened->isVisible(); }, 3000)) << menu;
    };
    auto planes = [this] { return imageopstest::planes(doc.PicMask, doc.PicImage); };
    const QImage opened = planes();
    menuKey(Qt::Key_C, "MnuColor", Qt::Key_Return); // the first item: invert
    const QImage inverted = planes();
    EXPECT_NE(inverted, opened);
    menuKey(Qt::Key_P, "MnuImage", Qt::Key_R); // turn clockwise
    const QImage turned = planes();
    EXPECT_NE(turned, inverted);
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(planes(), inverted);
    QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(planes(), turned);
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(doc.Modified);
    EXPECT_EQ(prompter.messages.size(), 0);

    const QImage saved = pillowRead(path);
    ASSERT_EQ(saved.size(), original.size());
    const int s = original.width();
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            // Clockwise, pixel (x, y) went to (S - 1 - y, x).
            const QRgb was = original.pixel(x, y);
            const QRgb now = saved.pixel(s - 1 - y, x);
            ASSERT_EQ(qAlpha(now), qAlpha(was)) << x << "," << y;
            if (qAlpha(was) == 255) {
                ASSERT_EQ(now & 0xFFFFFF, ~was & 0xFFFFFF) << x << "," << y;
            }
        }
}

} // namespace
