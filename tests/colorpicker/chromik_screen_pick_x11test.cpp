// The screen pick on a real X server: a window of a known colour is on the screen, the pick
// freezes the desktop, the pointer previews over the frozen copy and a click picks.

#include "colorpicker/ui/frm_screen.h"
#include "picker_fixture.h"
#include "platform/screen.h"

#include <QPushButton>
#include <QScreen>

using namespace chromiktest;

namespace {

const Colour Known = platform::rgb(12, 200, 77);

class ScreenPickTest : public PickerTest {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY") ||
            QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "needs an X server";
        PickerTest::SetUp();
    }
};

Colour screenPixel(QPoint global) {
    const QImage desktop = platform::screen::grabDesktop();
    if (!QRect(QPoint(0, 0), desktop.size()).contains(global)) return platform::NoColour;
    return platform::fromQRgb(desktop.pixel(global));
}

TEST_F(ScreenPickTest, PicksTheColourOfAWindowOnTheScreen) {
    // A plain window of the known colour, away from the picker (which is centred).
    QWidget target(nullptr, Qt::Window | Qt::FramelessWindowHint);
    target.setAutoFillBackground(true);
    QPalette palette = target.palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(platform::toQRgb(Known)));
    target.setPalette(palette);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    target.setGeometry(screen.right() - 220, screen.bottom() - 170, 200, 150);
    target.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));
    const QPoint spot = target.geometry().center();
    ASSERT_FALSE(picker.frameGeometry().contains(spot));
    ASSERT_TRUE(waitUntil([&] { return screenPixel(spot) == Known; }));

    QTest::mouseClick(picker.btPick, Qt::LeftButton);
    chromik::frmScreen* pick = picker.screenWindow();
    ASSERT_TRUE(pick->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pick));
    EXPECT_FALSE(picker.btPick->isEnabled());

    // The target goes away; the frozen copy still shows it where it was.
    target.hide();
    ASSERT_TRUE(waitUntil([&] { return screenPixel(spot) == Known && !target.isVisible(); }));
    EXPECT_EQ(pick->Picture1->pixelAt(pick->Picture1->mapFromGlobal(spot)), Known);

    QTest::mouseMove(pick->Picture1, pick->Picture1->mapFromGlobal(spot));
    EXPECT_TRUE(waitUntil([&] { return picker.currentColour() == Known; }));
    // The picker stays above the frozen screen: its live bar shows the preview, where the
    // frozen copy still has the white bar of the moment of capture.
    const QPoint bar = picker.lbColor->mapToGlobal(QPoint(20, 20));
    EXPECT_TRUE(waitUntil([&] { return screenPixel(bar) == Known; }));

    QTest::mouseClick(pick->Picture1, Qt::LeftButton, {}, pick->Picture1->mapFromGlobal(spot));
    EXPECT_EQ(picker.currentColour(), Known);
    EXPECT_EQ(picker.txCol[2]->text(), "12,200,77");
    EXPECT_TRUE(picker.btPick->isEnabled());
    EXPECT_TRUE(waitUntil([&] { return !pick->isVisible(); }));
}

TEST_F(ScreenPickTest, GrabCoversTheWholeScreen) {
    const QImage desktop = platform::screen::grabDesktop();
    EXPECT_EQ(desktop.size(), QGuiApplication::primaryScreen()->geometry().size());
    EXPECT_EQ(desktop.format(), QImage::Format_RGB32);
}

} // namespace
