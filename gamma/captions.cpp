/*
 * Holds the gamma corrector's fixed caption tables, one per window, plus lists for the channel
 * modes and test patterns, and answers lookups from them. Each entry pairs an object name with its
 * English and Chinese text, and Caption::in picks one of the two at call time. captionsOf hands
 * out a whole window's table. The other functions select one text by a state value and turn values
 * outside their table into a masked index, an empty string or a fixed fallback.
 */
#include "gamma/captions.h"

namespace rampel {

namespace {

const char* const Title = "VantorelGamma校正器  V1.0 Build 0910";

const std::vector<Caption> Form1Captions = {
    {"", Title, Title},
    {"Label6", "Default", "默认值"},
    {"Label12", "Apply", "应用"},
    {"Label10", "Save Currect Gamma Mode", "保存当前使用模式"},
    {"Label1", "Standard Color Adjustment:", "标准颜色调整："},
    {"Label2", "Gamma", "伽玛"},
    {"Label3", "Brightness", "亮度"},
    {"Label4", "Contrast", "对比"},
    {"Label5", "Temperature", "色温"},
    {"Label7", "Change Mode", "改变模式"},
    {"Label9", "Load Saved Mode:", "读取现有已保存模式："},
    {"Label11", "Quick Change Display Mode:", "快速改变显示模式："},
    {"Label13", "Input Color Level", "色彩输入层"},
    {"Ref", "Refresh", "刷新"},
    {"About", "&About Rampel", "关于VantorelGamma校正器  V1.0 Build 0910(&A)"},
    {"Chinese", "简体中文", "简体中文(&C)"},
    {"PDebug", "&Low Level Debug", "低级查看(&L)"},
    {"English", "&English", "英语(&E)"},
    {"PExit", "E&xit", "退出(&X)"},
    {"Free", "&Free System Allocated After Minimize", "最小化后释放系统占用(&F)"},
    {"Help", "&Help", "帮助(&H)"},
    {"Language", "语言", "语言(&L)"},
    {"PHide", "A&uto Hide", "自动隐藏(&U)"},
    {"Save", "S&ave Currect Gamma Mode", "保存当前使用模式(&A)"},
    {"Setting", "&Other Settings", "其他设置(&O)"},
    {"Setup", "&Setup", "设置(&S)"},
};

// The same texts repeat under different object names, one entry per label, because lookups go by
// control name and each label needs its own entry.
const std::vector<Caption> Form2Captions = {
    {"", "Low Level Debug", "低级查看"},
    {"Label1", "Note: This Page Is Only For The Advanced User.",
     "注意：本页只给予高级用户使用并设置。"},
    {"Label18", "Prev Page", "前一页"},
    {"Label19", "Prev One", "前一个"},
    {"Label20", "Next One", "后一个"},
    {"Label21", "Next Page", "后一页"},
    {"Label8", "Save", "导出"},
    {"Label3", "Close", "关闭"},
    {"Label4", "Index", "索引值"},
    {"Label12", "Index", "索引值"},
    {"Label16", "Index", "索引值"},
    {"Label5", "Red", "红"},
    {"Label11", "Red", "红"},
    {"Label15", "Red", "红"},
    {"Label6", "Green", "绿"},
    {"Label10", "Green", "绿"},
    {"Label14", "Green", "绿"},
    {"Label7", "Blue", "兰"},
    {"Label9", "Blue", "兰"},
    {"Label13", "Blue", "兰"},
};

const std::vector<Caption> Form3Captions = {
    {"", "Other Settings", "其他设置"}, {"Label2", "Special Color Adjustment:", "特殊颜色调整："},
    {"Label3", "GAMMA", "伽玛"},        {"Label4", "Special Effect:", "特殊效果："},
    {"Label5", "Negative", "底片"},     {"Label1", "Close", "关闭"},
};

const std::vector<Caption> Form5Captions = {
    {"", "Save Currect Gamma Mode", "保存当前使用模式"},
    {"Label1", "Mode Name:", "模式命名："},
    {"Label8", "Save", "保存"},
    {"Label2", "Delete", "删除"},
    {"Label5", "View", "预览"},
    {"Label4", "Close", "关闭"},
};

// Indexed by mode, from 0 for RGB to 3 for blue; channelModeCaption masks its argument, so any int
// lands in 0..3.
const Caption ChannelModes[] = {
    {"", "RGB", "RGB"},
    {"", "Red Only", "红色"},
    {"", "Green Only", "绿色"},
    {"", "Blue Only", "兰色"},
};

// Sized by PatternCount, so the bounds check in patternName matches this array exactly.
const Caption Patterns[PatternCount] = {
    {"", "RGB Color MIX", "RGB 混合色"}, {"", "RGB Color BAR", "RGB 色条"},
    {"", "CMY Color BAR", "CMY 色条"},   {"", "Gamma Color ROW", "伽玛颜色"},
    {"", "Red Color ROW", "红色"},       {"", "Green Color ROW", "绿色"},
    {"", "Blue Color ROW", "兰色"},      {"", "Cyan Color ROW", "墨绿色"},
    {"", "Magenta Color ROW", "紫色"},   {"", "Yellow Color ROW", "黄色"},
};

} // namespace

// The Form5 case breaks out of the switch, so Form5 and any value outside the enum both get the
// Form5 table.
const std::vector<Caption>& captionsOf(Window window) {
    switch (window) {
    case Window::Form1:
        return Form1Captions;
    case Window::Form2:
        return Form2Captions;
    case Window::Form3:
        return Form3Captions;
    case Window::Form5:
        break;
    }
    return Form5Captions;
}

QString channelModeCaption(int mode, Language language) {
    // Only the low two bits of mode are used, so 4 gives RGB again and 5 gives Red Only; in two's
    // complement -1 gives Blue Only.
    return ChannelModes[mode & 3].in(language);
}

// A temporary Caption is built on each call; editing reads Apply, not editing reads Edit Mode.
QString editModeCaption(bool editing, Language language) {
    return editing ? Caption{"", "Apply", "应用"}.in(language)
                   : Caption{"", "Edit Mode", "编辑模式"}.in(language);
}

QString patternName(int entry, Language language) {
    // Out-of-range entries, negatives included, give an empty string instead of indexing past the
    // array.
    if (entry < 0 || entry >= PatternCount) return {};
    return Patterns[entry].in(language);
}

// Only the exact depths 4, 8, 16, 24 and 32 have their own texts. A depth above 32, such as 48,
// gets the Above 32 Bit text. Anything else, such as 0, 1 or 15, gives an empty string.
QString depthText(int bitsPerPixel, Language language) {
    const bool en = language == Language::English;
    switch (bitsPerPixel) {
    case 4:
        return en ? QStringLiteral("16 Colors") : QStringLiteral("16 色");
    case 8:
        return en ? QStringLiteral("256 Colors") : QStringLiteral("256 色");
    case 16:
        return en ? QStringLiteral("16 Bit Color") : QStringLiteral("16 位色");
    case 24:
        return en ? QStringLiteral("24 Bit Color") : QStringLiteral("24 位色");
    case 32:
        return en ? QStringLiteral("32 Bit Color") : QStringLiteral("32 位色");
    default:
        break;
    }
    if (bitsPerPixel > 32)
        return en ? QStringLiteral("Above 32 Bit") : QStringLiteral("高于32位色");
    return {};
}

} // namespace rampel
