/*
 * Runs the start-up sequence before any window exists. EntryRoutine checks the display depth first
 * and returns null if the depth is too low. Otherwise it fills the palettes, stores the system
 * library path and the temporary icon path in the document, and registers the .ico association. It
 * then builds FrmEditor and runs its load handler, so the paths are already in the document when
 * Form_Load runs.
 */
#include "editor/shell/entry_routine.h"

#include "editor/recent/association.h"
#include "platform/display_info.h"
#include "platform/prompter.h"
#include "platform/shell.h"

#include <QCoreApplication>
#include <QDir>

namespace lumisk {

bool DisplayCheck(int bitsPerPixel) {
    // Only depths above 8 pass; at exactly 8 bits the message appears and false comes back.
    if (bitsPerPixel > 8) return true;
    platform::MessageRequest request;
    request.text = QStringLiteral("Vantorel图标工作室要求更高的颜色模式！\n\n"
                                  "请调配你的颜色模式并且再试一试！");
    request.title = QStringLiteral("Vantorel图标工作室 － 错误");
    request.icon = platform::MessageIcon::Critical;
    request.buttons = platform::Buttons::Ok;
    platform::prompter().message(nullptr, request);
    return false;
}

QStringList LayerLibraryFolders() {
    // The layer's own variable names its library folders; without it, where Debian's and the
    // upstream packages install them.
    const QString configured = qEnvironmentVariable("WINEDLLPATH");
    // The variable is split at colons and empty pieces are dropped, so "a::b" gives two folders.
    if (!configured.isEmpty()) return configured.split(u':', Qt::SkipEmptyParts);
    return {QStringLiteral("/usr/lib/x86_64-linux-gnu/wine/x86_64-windows"),
            QStringLiteral("/usr/lib/i386-linux-gnu/wine/i386-windows"),
            QStringLiteral("/usr/lib/wine/x86_64-windows"),
            QStringLiteral("/usr/lib/wine/i386-windows"),
            QStringLiteral("/opt/wine-stable/lib64/wine/x86_64-windows"),
            QStringLiteral("/opt/wine-stable/lib/wine/i386-windows")};
}

QString Shell32PathOnThisSystem() {
    const QString name = QStringLiteral("Shell32.dll");
    // A layer's prefix first, then the layer's installed libraries, then our own library beside
    // the programs.
    if (platform::systemFolderFor(name) != platform::suiteDataFolder())
        return platform::systemLibraryPath(name);
    // Reached only when the library's system folder is the suite's own data folder. Each folder is
    // listed for readable files matching the name, each match is checked again case-insensitively,
    // and the first hit is returned.
    for (const QString& folder : LayerLibraryFolders()) {
        const QDir dir(folder);
        for (const QString& match : dir.entryList({name}, QDir::Files | QDir::Readable))
            if (match.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(match);
    }
    // No folder held the library, so the path to the suite's own copy is returned without checking
    // it here.
    return platform::suiteDataFile(name);
}

QString TempIconPathOnThisSystem() {
    return platform::temporaryFolder() + QStringLiteral("Abcdwxyz.ico");
}

void RegisterAssociation() {
    RegisterAssociation(platform::applicationFolder());
    // What makes icons really open in the editor on this desktop.
    if (QCoreApplication::instance())
        RegisterDesktopAssociation(QCoreApplication::applicationFilePath());
}

std::unique_ptr<FrmEditor> EntryRoutine(EditorDocument& doc, ModPalette& palettes,
                                        FrmEditorOptions options) {
    if (!DisplayCheck(platform::displayBitsPerPixel())) return nullptr;
    FillStandardPalettes(palettes);
    doc.Shell32Path = Shell32PathOnThisSystem();
    doc.TempIconPath = TempIconPathOnThisSystem();
    RegisterAssociation();
    auto window = std::make_unique<FrmEditor>(doc, palettes, std::move(options));
    window->Form_Load();
    return window;
}

} // namespace lumisk
