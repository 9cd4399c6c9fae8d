// Text on a surface: pixel-exact glyphs in the pen colour, no anti-aliasing. Turning off the
// painter's antialiasing hint is not enough for text; the font itself must ask for it.

#include "surface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace platform {

namespace {

QFont aliased(QFont font) {
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoAntialias));
    return font;
}

} // namespace

void Surface::TextOut(int x, int y, const QString& text) {
    if (text.isEmpty() || isNull()) return;
    const QFont face = aliased(font);
    const QFontMetrics metrics(face);
    const QStringList lines = text.split(QLatin1Char('\n'));
    const int lineHeight = metrics.height();
    // Far-off text draws nothing; checking first keeps the coordinates below from overflowing.
    const long long cellWidth = TextWidth(text), cellHeight = (long long)lineHeight * lines.size();
    if (x >= width() || y >= height() || x + cellWidth + lineHeight < 0 || y + cellHeight < 0)
        return;
    QImage& image = target();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(face);
    painter.setPen(QColor::fromRgb(toQRgb(foreColor)));
    for (int i = 0; i < lines.size(); ++i) {
        const int top = y + i * lineHeight;
        if (!fontTransparent)
            painter.fillRect(QRect(x, top, metrics.horizontalAdvance(lines[i]), lineHeight),
                             QColor::fromRgb(toQRgb(backColor)));
        painter.drawText(QPoint(x, top + metrics.ascent()), lines[i]);
    }
}

int Surface::TextWidth(const QString& text) const {
    const QFontMetrics metrics(aliased(font));
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

int Surface::TextHeight(const QString& text) const {
    return QFontMetrics(aliased(font)).height() * int(text.count(QLatin1Char('\n')) + 1);
}

} // namespace platform
