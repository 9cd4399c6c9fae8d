// The effects menu's "WMF To BMP" opens the converter modally over the main window, listing
// the working folder, and proposes names in the program's folder.

#include "editor/wmf2bmp/frm_wmf2bmp.h"
#include "editor_fixture.h"
#include "platform/shell.h"
#include "support/when_shown.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

class ConverterItem : public shelltest::EditorFixture {};

TEST_F(ConverterItem, OpensTheConverterModallyOverTheMainWindow) {
    lumisk::FrmEditor& editor = load();
    // The converter lists the process's working folder, so one empty PLAN.WMF is created in a
    // temporary folder that becomes the current folder, and the old folder is kept to be restored
    // once the modal dialog has returned.
    QTemporaryDir folder;
    QFile(folder.filePath(QStringLiteral("PLAN.WMF"))).open(QIODevice::WriteOnly);
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));

    bool shown = false;
    // The callback runs while the modal converter is up: it selects the one listed file, makes the
    // prompter cancel its next input, then clicks both buttons.
    testsupport::whenShown<lumisk::WMF2BMP>([&](lumisk::WMF2BMP* converter) {
        shown = true;
        EXPECT_TRUE(converter->isModal());
        EXPECT_EQ(converter->parentWidget(), &editor);
        EXPECT_EQ(converter->windowTitle(), QStringLiteral("WMF TO BMP 转换"));
        ASSERT_EQ(converter->File1->count(), 1);
        converter->File1->setCurrentRow(0);
        prompter.cancelInput();
        converter->Command1->click();
        converter->Command2->click();
    });
    QAction* item = editor.MenuItem(QStringLiteral("w2b"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+F4")));
    item->trigger();
    // The folder is restored before any assertion that could end the test early, so later tests
    // never run inside the deleted temporary folder.
    QDir::setCurrent(previous);

    EXPECT_TRUE(shown);
    ASSERT_EQ(prompter.inputs.size(), 1);
    // The proposed name keeps the file's base name with a BMP extension, but in the program's
    // folder, not the working folder it was listed from.
    EXPECT_EQ(prompter.inputs[0].defaultText,
              platform::applicationFolder() + QStringLiteral("/PLAN.BMP"));
}

} // namespace
