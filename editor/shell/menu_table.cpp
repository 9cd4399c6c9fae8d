/*
 * Holds the editor's whole menu tree as one constant table of rows in display order and hands it
 * out as a read-only span. A row names no parent, so only its place in the list and its level put
 * it under a menu, and moving a row moves the item. ParseControlName splits a control-array name
 * such as "MnuEditAction(3)" into its base and index. ExitCaption repeats the caption that the
 * MnuExit row carries.
 */
#include "editor/shell/menu_table.h"

#include <array>

namespace lumisk {

namespace {

// clang-format off
const std::array Rows = std::to_array<MenuRow>({
    {0, "MnuFile", "文件(&F)", ""},
    {1, "MnuNew", "新建图标(&N)", ""},
    {2, "MnuIconSize(0)", "&16 x 16", ""},
    {2, "MnuIconSize(1)", "&32 x 32", ""},
    {2, "MnuIconSize(2)", "&48 x 48", ""},
    {1, "MnuSep1", "-", ""},
    {1, "MnuOpen", "打开图标(&O)", "Ctrl+O"},
    {1, "MnuExtract", "提取图标(&E)", "Ctrl+E"},
    {1, "MnuSep2", "-", ""},
    {1, "MnuSave", "图标保存(&S)", "Ctrl+S"},
    {1, "MnuSaveAs", "图标另存为(&A)", "Ctrl+A"},
    {1, "MnuSep3", "-", ""},
    {1, "MnuSaveAsBitmap", "另存为位图格式（&BMP）", "Ctrl+B"},
    {1, "MnuSaveAsCursor", "另存为光标格式（&CUR）", "Ctrl+U"},
    // The recent files show once the registry has given some.
    {1, "MnuRecent(0)", "-", "", false},
    {1, "MnuRecent(1)", "", "", false},
    {1, "MnuRecent(2)", "", "", false},
    {1, "MnuRecent(3)", "", "", false},
    {1, "MnuRecent(4)", "", "", false},
    {1, "mnuTray", "Tray", "", true, false},
    {2, "showmain", "激活主界面", ""},
    {2, "updatetray", "智能升级", ""},
    {2, "help", "软件帮助", ""},
    {2, "abouttray", "关于软件", ""},
    {1, "lan", "Menu Language", ""},
    {2, "englan", "English", ""},
    {2, "simplan", "简体中文", ""},
    {2, "tralan", "繁體中文", ""},
    {2, "more", "更多语言(More)", ""},
    {1, "mun", "-", ""},
    {1, "MnuExit", "退出Vantorel图标工作室\tAlt+F4", ""},

    {0, "MnuEdit", "编辑(&E)", ""},
    {1, "MnuEditAction(0)", "撤销操作", "Ctrl+Z"},
    {1, "MnuEditAction(1)", "重复操作", "Ctrl+R"},
    {1, "MnuEditAction(2)", "-", ""},
    {1, "MnuEditAction(3)", "剪切", "Ctrl+X"},
    {1, "MnuEditAction(4)", "复制", "Ctrl+C"},
    {1, "MnuEditAction(5)", "粘贴", "Ctrl+V"},
    {1, "MnuEditAction(6)", "粘贴剪贴板", ""},
    {1, "MnuEditAction(7)", "删除", "Del"},
    {1, "MnuEditAction(8)", "-", ""},
    {1, "MnuEditAction(9)", "取消选定(&c)", ""},
    {1, "MnuEditAction(10)", "全选(&s)", ""},

    {0, "MnuImage", "图像属性(&P)", ""},
    {1, "MnuImageAction(0)", "水平翻转", ""},
    {1, "MnuImageAction(1)", "垂直翻转", ""},
    {1, "MnuImageAction(2)", "-", ""},
    {1, "MnuImageAction(3)", "左转90°(&L)", ""},
    {1, "MnuImageAction(4)", "右转90°(&R)", ""},
    {1, "MnuImageAction(5)", "-", ""},
    {1, "MnuImageAction(6)", "映像左部在右部", ""},
    {1, "MnuImageAction(7)", "映像右部在左部", ""},
    {1, "MnuImageAction(8)", "映像上部在下部", ""},
    {1, "MnuImageAction(9)", "映像下部在上部", ""},

    {0, "MnuColor", "颜色属性(&C)", ""},
    {1, "MnuColorAction(0)", "反色", ""},
    {1, "MnuColorAction(1)", "单色", ""},
    {1, "MnuColorAction(2)", "色彩调节", ""},
    {1, "MnuColorAction(3)", "渐显色", ""},

    {0, "MnuFx", "效果属性(&O)", ""},
    {1, "MnuFxAction(0)", "加入文字", "Ctrl+F1"},
    {1, "MnuFxAction(1)", "按钮特效", "Ctrl+F2"},
    {1, "MnuFxAction(2)", "屏幕取像", "Ctrl+F3"},
    {1, "w2b", "WMF To BMP", "Ctrl+F4"},
    {1, "MnuCreateResource", "查看图标资源", "Ctrl+F5"},

    {0, "inc", "扩展插件(&K)", ""},
    {1, "smoothel", "图片平滑调整器", "F1"},
    {1, "sc", "屏幕截图器", "F2"},
    {1, "spcc", "色谱查看器", "F3"},
    {1, "test", "3D文字编辑器", "F4"},
    {1, "asc", "ASCII字符转换器", "F5"},
    {1, "iser", "图标搜索器", "F6"},
    {1, "pt", "图文结合器", "F7"},
    {1, "gamma", "Gamma校正器", "F8"},

    {0, "tool", "智能工具(&H)", ""},
    {1, "update", "在线智能升级(&U)", ""},
    {1, "cj", "下载更新插件(&U)", ""},

    {0, "MnuHelp", "帮助(&H)", ""},
    {1, "abosof", "关于软件", ""},
    {2, "menhelpa", "使用帮助", "Shift+F1"},
    {2, "star", "启动界面", ""},
    {2, "mail", "邮件技术支持", ""},
    {2, "onlinehelp", "在线技术支持", ""},
    {2, "MnuAbout", "关于Vantorel图标工作室", ""},
    {1, "aboutcop", "关于公司团队", ""},
    {2, "compurl", "公司主页", ""},
    {2, "framework", "应用程序框架", ""},
});
// clang-format on

} // namespace

// The span views the static array, so it stays valid for the whole run and its size is the row
// count.
std::span<const MenuRow> EditorMenuRows() {
    return Rows;
}

// The key text sits in the caption after a tab, and the MnuExit row's shortcut field is empty, so
// Alt+F4 shows only as text and nothing in this table binds it.
QString ExitCaption() {
    return QStringLiteral("退出Vantorel图标工作室\tAlt+F4");
}

// Traced for "MnuIconSize(2)": open is 11, and the digits are read from 12 for 14 - 11 - 2 = 1
// character, "2". The result is base "MnuIconSize" and index 2.
ControlName ParseControlName(const QString& name) {
    const qsizetype open = name.indexOf(u'(');
    // A name with no '(' (open is -1), one starting with '(', or one not ending in ')' stays whole
    // with index -1.
    if (open <= 0 || !name.endsWith(u')')) return {name, -1};
    bool ok = false;
    const int index = name.mid(open + 1, name.size() - open - 2).toInt(&ok);
    // Non-digits, an empty "()" or a negative number also leave the name whole, so only a
    // non-negative index ever comes back.
    if (!ok || index < 0) return {name, -1};
    return {name.left(open), index};
}

} // namespace lumisk
