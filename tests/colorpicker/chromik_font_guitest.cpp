// chromik's controls draw their Latin text and digits in the same sans face as lumisk's
// controls, not in the serif face the Chinese system font maps to.

#include "colorpicker/ui/frm_color_picker.h"
#include "picker_fixture.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The face Qt really draws a font with.
QString drawnFace(const QFont& font) {
    return QFontInfo(font).family();
}

} // namespace

TEST(ChromikFont, ControlsUseTheEditorsSansFace) {
    testsupport::TemporaryConfigHome config;
    testsupport::ScriptedPrompter prompter;
    chromik::modColor state;
    chromik::frmColorPicker picker(state);
    // What lumisk's controls get: they set no font of their own.
    QPushButton editorControl(QStringLiteral("打开"));
    const QString sans = drawnFace(editorControl.font());
    ASSERT_FALSE(sans.isEmpty());
    EXPECT_NE(drawnFace(QFont(platform::mapFaceName(QStringLiteral("宋体")))), sans)
        << "the mapping this mends is no longer serif";

    EXPECT_EQ(drawnFace(picker.font()), sans);
    EXPECT_EQ(picker.font().pointSize(), 9);
    int checked = 0;
    for (QWidget* control : picker.findChildren<QWidget*>()) {
        if (!qobject_cast<QLabel*>(control) && !qobject_cast<QLineEdit*>(control) &&
            !qobject_cast<QPushButton*>(control))
            continue;
        ++checked;
        EXPECT_EQ(drawnFace(control->font()), sans) << control->objectName().toStdString();
    }
    EXPECT_GT(checked, 5);
}
