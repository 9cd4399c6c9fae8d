#include "platform/fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <array>
#include <utility>

namespace platform {

namespace {

// Windows faces the programs name, and the installed face that plays the same part.
constexpr std::array<std::pair<const char16_t*, const char16_t*>, 18> faceMap{{
    {u"SimSun", u"Noto Serif CJK SC"},
    {u"宋体", u"Noto Serif CJK SC"},
    {u"NSimSun", u"Noto Serif CJK SC"},
    {u"新宋体", u"Noto Serif CJK SC"},
    {u"SimHei", u"Noto Sans CJK SC"},
    {u"黑体", u"Noto Sans CJK SC"},
    {u"Microsoft YaHei", u"Noto Sans CJK SC"},
    {u"微软雅黑", u"Noto Sans CJK SC"},
    {u"Tahoma", u"DejaVu Sans"},
    {u"MS Sans Serif", u"DejaVu Sans"},
    {u"Microsoft Sans Serif", u"DejaVu Sans"},
    {u"Verdana", u"DejaVu Sans"},
    {u"MS Serif", u"DejaVu Serif"},
    {u"Arial", u"Liberation Sans"},
    {u"Courier New", u"Liberation Mono"},
    {u"Courier", u"Liberation Mono"},
    {u"Fixedsys", u"DejaVu Sans Mono"},
    {u"Times New Roman", u"Liberation Serif"},
}};

bool installed(const QString& face) {
    // The font database needs a GUI application; without one only the table answers.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
           QFontDatabase::hasFamily(face);
}

} // namespace

QString mapFaceName(const QString& windowsFace) {
    const QString face = windowsFace.trimmed();
    if (face.isEmpty() || installed(face)) return face;
    for (const auto& [windows, linux] : faceMap)
        if (face.compare(QString::fromUtf16(windows), Qt::CaseInsensitive) == 0)
            return QString::fromUtf16(linux);
    return face;
}

QFont controlFont(int pointSize, bool bold) {
    QFont font = QGuiApplication::instance() ? QGuiApplication::font() : QFont();
    font.setStyleHint(QFont::SansSerif);
    if (pointSize > 0) font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

QFont surfaceFont(const QString& windowsFace, int pointSize, bool bold, bool italic) {
    QFont font(mapFaceName(windowsFace));
    if (pointSize > 0) font.setPointSize(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    // The render hint alone leaves glyphs smoothed; the font itself must refuse it.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    // GDI's text output does not kern.
    font.setKerning(false);
    return font;
}

} // namespace platform
