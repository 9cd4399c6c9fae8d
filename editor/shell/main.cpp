// lumisk, the icon editor: the application, the editor's state and its first window.

#include "editor/shell/command_line.h"
#include "editor/shell/entry_routine.h"
#include "platform/ui/translations.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("lumisk"));
    // The program ends through its closing window, not when the last window goes.
    app.setQuitOnLastWindowClosed(false);
    platform::InstallQtChineseTranslations();

    lumisk::EditorDocument doc;
    lumisk::ModPalette palettes;
    lumisk::FrmEditorOptions options;
    options.commandLine = lumisk::CommandLineOf(app.arguments());
    const auto editor = lumisk::EntryRoutine(doc, palettes, std::move(options));
    if (!editor) return 1;
    return app.exec();
}
