#include "editor/shell/entry_routine.h"

#include "platform/display_info.h"
#include "platform/prompter.h"

namespace lumisk {

bool DisplayCheck(int bitsPerPixel) {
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

QString Shell32PathOnThisSystem() {
    return platform::systemLibraryPath(QStringLiteral("Shell32.dll"));
}

QString TempIconPathOnThisSystem() {
    return platform::temporaryFolder() + QStringLiteral("Abcdwxyz.ico");
}

void RegisterAssociation() {}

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
