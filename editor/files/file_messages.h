#pragma once
// The editor's words for everything that can go wrong with a file. Each failure is shown in a
// warning box with the error title; the texts join a fixed part and a file name as they are.

#include <QString>

namespace lumisk {

inline const QString ErrorTitle = QStringLiteral("Vantorel图标工作室 - 错误");
inline const QString ProductTitle = QStringLiteral("Vantorel图标工作室");
inline const QString DocumentCaptionPrefix = QStringLiteral("Vantorel图标工作室 - ");

inline QString NotAnIconMessage(const QString& name) {
    return name + QStringLiteral(" 不是有效的图标文件.");
}
inline QString CountUnreadableMessage(const QString& name) {
    return QStringLiteral("无法读取文件 ") + name;
}
inline QString ListingFailedMessage(const QString& name) {
    return QStringLiteral("读写时出现错误 ") + name;
}
inline const QString LoadFailedMessage = QStringLiteral("当装载图标时一个意外的错误发生！");
// width and height as the image list shows them.
inline QString SizeRuleMessage(const QString& width, const QString& height) {
    return QStringLiteral("图标有与Vantorel图标工作室设计的不相容的尺寸.\n\n") + width +
           QStringLiteral(" x ") + height + QStringLiteral(" 像素.");
}

// Saving. The plain save and the multi-image rewrite name the file without a space, the
// single-icon save-as with one.
inline QString SaveFailedMessage(const QString& name) {
    return QStringLiteral("无法保存图标") + name;
}
inline QString SaveAsIconFailedMessage(const QString& name) {
    return QStringLiteral("无法保存图标 ") + name;
}
inline const QString SaveBitmapFailedMessage = QStringLiteral("无法将图标保存为位图文件.");
inline const QString SaveCursorFailedMessage = QStringLiteral("无法将图标保存为光标文件.");

} // namespace lumisk
