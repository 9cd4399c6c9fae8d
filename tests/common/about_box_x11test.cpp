// Both about windows on a real X server: their size on screen and the banner as drawn.

#include "common/about_box.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using common::frmAbout;

TEST(AboutBoxOnX11, BothVariantsShowAtTheirSize) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "no X display";
    for (auto variant : {frmAbout::Variant::Editor, frmAbout::Variant::Companion}) {
        frmAbout box(variant);
        box.move(40, 40);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        QTest::qWait(100);
        EXPECT_EQ(box.geometry().size(), QSize(376, 303));

        // The banner's top-left pixels on screen are the artwork's.
        QImage shown = box.grab().toImage();
        QImage banner = box.Picture1->pixmap().toImage();
        ASSERT_FALSE(shown.isNull());
        for (QPoint p : {QPoint(2, 2), QPoint(200, 40), QPoint(370, 70)})
            EXPECT_EQ(shown.pixelColor(p), banner.pixelColor(p)) << p.x() << "," << p.y();
        // Below the banner the window is white.
        EXPECT_EQ(shown.pixelColor(300, 185), QColor(Qt::white));

        QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        QPoint origin = box.mapToGlobal(QPoint(0, 0));
        EXPECT_EQ(screen.pixelColor(origin + QPoint(200, 40)), banner.pixelColor(200, 40));
        box.close();
    }
}
