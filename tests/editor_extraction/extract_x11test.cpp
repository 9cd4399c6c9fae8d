// The extract command through the real dialog on an X server: the browser shows our Shell32.dll
// as the engine drew it, a real click chooses an icon, OK makes it the document.

#include "editor/extraction/extract_command.h"
#include "editor/extraction_ui/frm_icons.h"
#include "editor_shell/editor_fixture.h"
#include "support/scoped_env.h"
#include "support/when_shown.h"

#include <QAction>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Path of the built library, fixed at compile time by SHELL32_LIBRARY.
const QString Library = QStringLiteral(SHELL32_LIBRARY);

// HOME, WINEPREFIX and WINEDLLPATH all point at one empty temporary folder while each test runs.
class ExtractOnX11 : public shelltest::EditorFixture {
protected:
    QTemporaryDir empty;
    testsupport::ScopedEnv home{"HOME", empty.path().toUtf8()};
    testsupport::ScopedEnv wine{"WINEPREFIX", empty.path().toUtf8()};
    testsupport::ScopedEnv layer{"WINEDLLPATH", empty.path().toUtf8()};
};

TEST_F(ExtractOnX11, ChoosingAnIconInTheBrowserMakesItTheDocument) {
    // The test needs a real X server, so it is skipped when DISPLAY is unset.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "no X display";
    lumisk::FrmEditor& editor = load();
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    // Set after load, so the dialog opened by the menu command starts on this library.
    doc.Shell32Path = Library;
    const QString caption = editor.windowTitle();

    QString title, screenCheck;
    bool shown = false;
    // Runs once the dialog is shown: it compares screen and surface, clicks one icon and presses
    // OK, keeping its findings in the captured variables.
    testsupport::whenShown<lumisk::FrmIcons>([&](lumisk::FrmIcons* dialog) {
        shown = true;
        title = dialog->windowTitle();
        if (!QTest::qWaitForWindowExposed(dialog)) return;
        // Gives the dialog time to paint before the screen is grabbed.
        QTest::qWait(200);
        // The grid on the screen is the surface the engine drew.
        const QImage screen = dialog->screen()->grabWindow(0).toImage();
        const QPoint origin = dialog->PicIcons->mapToGlobal(QPoint(0, 0));
        const QImage& drawn = dialog->PicIconsSurface.image();
        for (int y = 0; y < 190 && screenCheck.isEmpty(); ++y)
            for (int x = 0; x < 380; ++x)
                if ((screen.pixel(origin + QPoint(x, y)) & 0xFFFFFF) !=
                    (drawn.pixel(x, y) & 0xFFFFFF)) {
                    screenCheck = QStringLiteral("differs at %1,%2").arg(x).arg(y);
                    break;
                }
        // The sixth icon of the second row: index 15.
        QTest::mouseClick(dialog->PicIcons, Qt::LeftButton, {}, QPoint(5 * 38 + 20, 38 + 20));
        QTest::mouseClick(dialog->CmdOk, Qt::LeftButton);
    });
    // The command is reached through its menu action, found by its shown text.
    for (QAction* action : editor.findChildren<QAction*>())
        if (action->text() == QStringLiteral("提取图标(&E)")) {
            action->trigger();
            break;
        }
    ASSERT_TRUE(shown);
    EXPECT_EQ(title, QStringLiteral("选择程序中的图标 - Shell32.dll - 共计64个图标 "));
    EXPECT_EQ(screenCheck, QString());

    EXPECT_EQ(doc.IconSize, 32);
    EXPECT_TRUE(doc.DocPath.isEmpty());
    EXPECT_FALSE(doc.Modified);
    EXPECT_EQ(editor.windowTitle(), caption);
    // The expected planes come from drawing icon 15 onto a white mask and a black image, and they
    // must equal the document's planes.
    platform::Surface mask(32, 32, platform::White), image(32, 32, platform::Black);
    const auto icon = lumisk::ExtractedIcon(Library, 15);
    ASSERT_TRUE(icon);
    lumisk::DrawExtractedPlanes(&*icon, mask, image);
    EXPECT_EQ(doc.PicImage.image(), image.image());
    EXPECT_EQ(doc.PicMask.image(), mask.image());
}

} // namespace
