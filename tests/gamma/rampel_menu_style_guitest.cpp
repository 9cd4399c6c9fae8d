// The main window's style: a menu bar's overflow arrow is loaded only when drawn, and then looks
// as the wrapped style draws it.

#include "gamma/ui/form1.h"
#include "gamma/ui/menu_style.h"

#include <QApplication>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

TEST(MenuBarStyle, OverflowArrowMatchesTheWrappedStyle) {
    rampel::MenuBarStyle style(QStringLiteral("Fusion"));
    std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon deferred = style.standardIcon(which);
        const QIcon loaded = plain->standardIcon(which);
        EXPECT_FALSE(deferred.isNull());
        EXPECT_EQ(deferred.availableSizes(), loaded.availableSizes());
        const QImage shown = deferred.pixmap(QSize(16, 16)).toImage();
        ASSERT_FALSE(shown.isNull());
        EXPECT_EQ(shown, loaded.pixmap(QSize(16, 16)).toImage());
        // A copy of the icon shows the same arrow.
        const QIcon copy = deferred;
        EXPECT_EQ(copy.pixmap(QSize(8, 8)).toImage(), loaded.pixmap(QSize(8, 8)).toImage());
    }
    // Every other icon is the wrapped style's own.
    EXPECT_EQ(style.standardIcon(QStyle::SP_ArrowUp).pixmap(16, 16).toImage(),
              plain->standardIcon(QStyle::SP_ArrowUp).pixmap(16, 16).toImage());
}

TEST(MenuBarStyle, MenuBarThatOverflowsShowsTheArrow) {
    // Declared first: the widgets that use the style go before it.
    rampel::MenuBarStyle style(QStringLiteral("Fusion"));
    QWidget window;
    window.setStyle(&style);
    auto* bar = new QMenuBar(&window);
    bar->setStyle(&style);
    for (int k = 0; k < 12; ++k)
        bar->addMenu(QStringLiteral("Menu number %1").arg(k));
    bar->setGeometry(0, 0, 120, 24);
    window.resize(120, 60);
    window.show();
    QApplication::processEvents();
    QToolButton* arrow = bar->findChild<QToolButton*>();
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_FALSE(arrow->icon().isNull());
    EXPECT_FALSE(arrow->icon().pixmap(QSize(16, 16)).isNull());
    EXPECT_FALSE(arrow->grab().isNull());
}

// The main window as the application's style draws it, menu bar included.
QImage mainWindowUnder(QStyle* style) {
    QApplication::setStyle(style);
    platform::MemoryGammaDevice device;
    platform::MemoryDisplayModes modes;
    modes.list = {{24, 1280, 1024, 60}};
    modes.now = modes.list[0];
    QTemporaryDir folder;
    rampel::Form1 form(device, modes, folder.path());
    form.Form_Load();
    form.timer()->stop();
    form.RefreshGraph(); // the same top curve in both pictures
    QApplication::processEvents();
    return form.grab().toImage();
}

TEST(MenuBarStyle, MainWindowLooksAsUnderTheWrappedStyle) {
    const QImage plain = mainWindowUnder(QStyleFactory::create(QStringLiteral("Fusion")));
    const QImage wrapped = mainWindowUnder(new rampel::MenuBarStyle(QStringLiteral("Fusion")));
    ASSERT_FALSE(plain.isNull());
    EXPECT_EQ(wrapped, plain);
}

} // namespace
