// The device's text output: the logical font matched to an installed face at the mapped
// height, the reference point placed by the text alignment, the escapement turning the line,
// the background box in opaque mode, per-character advances when the record carries them.

#include "gdi_device.h"
#include "platform/fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>

namespace platform::metafile {

namespace {

// TA_CENTER includes TA_RIGHT's bit and TA_BASELINE includes TA_BOTTOM's, so both wider values are
// tested first, by equality.
constexpr std::uint32_t TA_UPDATECP = 1, TA_RIGHT = 2, TA_CENTER = 6, TA_BOTTOM = 8,
                        TA_BASELINE = 24;
constexpr std::uint32_t ETO_OPAQUE = 2, ETO_CLIPPED = 4;

// Maps a character set number to a codec name; any unlisted set falls back to windows-1252.
const char* codePage(int charset) {
    switch (charset) {
    case 128:
        return "Shift_JIS";
    case 129:
        return "windows-949";
    case 134:
        return "GB18030";
    case 136:
        return "Big5";
    case 161:
        return "windows-1253";
    case 162:
        return "windows-1254";
    case 163:
        return "windows-1258";
    case 177:
        return "windows-1255";
    case 178:
        return "windows-1256";
    case 186:
        return "windows-1257";
    case 204:
        return "windows-1251";
    case 222:
        return "windows-874";
    case 238:
        return "windows-1250";
    case 255:
        return "IBM437";
    default:
        return "windows-1252";
    }
}

bool cjkCharset(int charset) {
    return charset == 128 || charset == 129 || charset == 134 || charset == 136;
}

} // namespace

// Charset 130 counts as double-byte here even though cjkCharset leaves it out, so text decoding
// and font choice treat it differently.
bool isDoubleByteCharset(int charset) {
    return cjkCharset(charset) || charset == 130;
}

QString decodeAnsi(const QByteArray& bytes, int charset) {
    // Bytes are decoded statelessly, so a call never carries a partial multi-byte character over
    // from another. A codec this Qt build lacks falls back to Latin-1.
    if (charset == 2) return QString::fromLatin1(bytes); // symbol fonts map bytes one to one
    QStringDecoder decoder(codePage(charset), QStringConverter::Flag::Stateless);
    if (!decoder.isValid()) {
        QStringDecoder fallback(QStringConverter::Latin1);
        return fallback.decode(bytes);
    }
    return decoder.decode(bytes);
}

void GdiDevice::textOut(QPointF reference, const QString& text, const std::vector<double>& advances,
                        std::uint32_t options, const std::optional<QRectF>& rect) {
    if (recording()) return;
    const QTransform t = toDevice();
    // Each scale is the length of a mapped unit step, so rotation leaves it unchanged and only
    // stretching counts.
    const double scaleY = QLineF(t.map(QPointF(0, 0)), t.map(QPointF(0, 1))).length();
    const double scaleX = QLineF(t.map(QPointF(0, 0)), t.map(QPointF(1, 0))).length();
    if (!std::isfinite(scaleX) || !std::isfinite(scaleY)) return;

    // The opaque rectangle comes first and stands on its own.
    std::optional<QRect> box;
    // The rectangle is snapped and sorted whatever the text. It is filled in the background colour
    // under ETO_OPAQUE and kept for ETO_CLIPPED.
    if (rect) {
        const QPointF a = devRounded(rect->topLeft()), b = devRounded(rect->bottomRight());
        box = QRectF(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                     QPointF(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
                  .toRect();
        if ((options & ETO_OPAQUE) && spend(*box)) {
            QPainter painter(&target_);
            if (s_.clip) painter.setClipRegion(*s_.clip);
            painter.fillRect(*box, QColor::fromRgb(s_.bkColor));
        }
    }
    // Fonts need a GUI application; without one text is left out rather than aborting.
    if (text.isEmpty() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;

    QString face = platform::mapFaceName(s_.font.face);
    if (face.isEmpty()) face = QStringLiteral("Liberation Sans");
    // For a CJK character set, a face missing from the Simplified Chinese family list gives way to
    // the mapped SimHei face.
    if (cjkCharset(s_.font.charset) &&
        !QFontDatabase::families(QFontDatabase::SimplifiedChinese).contains(face))
        face = platform::mapFaceName(QStringLiteral("SimHei"));
    QFont font(face);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);
    // A weight of 0 means the default of 400; every weight is clamped to Qt's 100–900 range.
    font.setWeight(QFont::Weight(std::clamp(s_.font.weight == 0 ? 400 : s_.font.weight, 100, 900)));
    font.setItalic(s_.font.italic);
    font.setUnderline(s_.font.underline);
    font.setStrikeOut(s_.font.strikeOut);
    // A height of 0 takes 16 pixels. Any height is clamped to 1–2048 pixels.
    double pixels = std::abs(s_.font.height) * scaleY;
    if (s_.font.height == 0) pixels = 16;
    pixels = std::clamp(pixels, 1.0, 2048.0);
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    if (s_.font.height > 0) {
        // A positive height is the whole cell: ascent and descent together.
        const QFontMetricsF cell(font);
        const double full = cell.ascent() + cell.descent();
        // The size is scaled so that ascent plus descent matches the requested cell: a 20-pixel
        // cell with metrics of 23 at size 20 gives 20·20/23 ≈ 17.4, so 17 pixels.
        if (full > 0) font.setPixelSize(std::max(1, int(std::lround(pixels * pixels / full))));
    }
    if (s_.font.width != 0) {
        const QFontMetricsF natural(font);
        const double wanted = std::abs(s_.font.width) * scaleX;
        // The stretch is the wanted average width over the natural one, clamped to 25–400%: 5
        // pixels wanted against 10 gives 50.
        if (natural.averageCharWidth() > 0)
            font.setStretch(
                std::clamp(int(std::lround(100 * wanted / natural.averageCharWidth())), 25, 400));
    }
    const QFontMetricsF metrics(font);
    // Advances from the outlines' own widths, rounded per character as GDI does.
    QFont designFont = font;
    designFont.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF design(designFont);

    // Where each character starts along the line, in pixels.
    std::vector<double> starts;
    starts.reserve(size_t(text.size()) + 1);
    double x = 0;
    // Each UTF-16 unit gets a start, including the second half of a surrogate pair. Record
    // advances are indexed the same way.
    for (qsizetype i = 0; i < text.size(); ++i) {
        starts.push_back(x);
        // GDI advances by whole pixels, character by character.
        if (size_t(i) < advances.size())
            x += advances[size_t(i)] * scaleX;
        else
            x += std::round(design.horizontalAdvance(text.at(i))) + s_.charExtra * scaleX;
    }
    const double width = x;
    if (!(std::abs(width) < 1e6)) return; // advances that lie far beyond any picture

    const std::uint32_t align = s_.textAlign;
    // With TA_UPDATECP the text starts at the current position and the record's reference point is
    // ignored.
    QPointF origin = devRounded((align & TA_UPDATECP) ? s_.current : reference);
    if (!std::isfinite(origin.x()) || std::abs(origin.x()) > 1e6 || std::abs(origin.y()) > 1e6)
        return;
    // `left` and `baseline` place the run relative to the reference point: top alignment (the
    // default) puts the baseline one ascent below it, and bottom alignment puts it one descent
    // above.
    double left = 0;
    if ((align & TA_CENTER) == TA_CENTER)
        left = -width / 2;
    else if (align & TA_RIGHT)
        left = -width;
    double baseline = metrics.ascent();
    if ((align & TA_BASELINE) == TA_BASELINE)
        baseline = 0;
    else if (align & TA_BOTTOM)
        baseline = -metrics.descent();

    const double angle = s_.font.escapement / 10.0;
    QTransform frame;
    frame.translate(origin.x(), origin.y());
    // Escapement is counter-clockwise in tenths of a degree, so y pointing down needs a negative
    // rotation.
    frame.rotate(-angle);
    const QRectF cell(left, baseline - metrics.ascent(), width,
                      metrics.ascent() + metrics.descent());
    // The work charged is the bounding box of the rotated cell.
    if (!spend(frame.mapRect(cell))) return;

    QPainter painter(&target_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    if (s_.clip) painter.setClipRegion(*s_.clip);
    // ETO_CLIPPED narrows drawing to the record's rectangle, within any clip region.
    if (box && (options & ETO_CLIPPED))
        painter.setClipRect(*box, s_.clip ? Qt::IntersectClip : Qt::ReplaceClip);
    painter.setTransform(frame);
    // In opaque mode the cell is filled first, unless ETO_OPAQUE has already filled the record's
    // rectangle.
    if (s_.opaque && !(options & ETO_OPAQUE))
        painter.fillRect(cell.toRect(), QColor::fromRgb(s_.bkColor));
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(s_.textColor));
    // Each character is drawn alone at its rounded start, so the computed advances decide its
    // place rather than Qt's layout; a surrogate pair is drawn as one character.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size()) {
            painter.drawText(QPointF(std::round(left + starts[size_t(i)]), baseline),
                             text.mid(i, 2));
            ++i;
            continue;
        }
        painter.drawText(QPointF(std::round(left + starts[size_t(i)]), baseline),
                         QString(text.at(i)));
    }
    // The current position moves along the reference line to the run's right end: for left
    // alignment by the whole width, and for right alignment not at all.
    if (align & TA_UPDATECP) {
        const QTransform back = t.inverted();
        s_.current = back.map(frame.map(QPointF(left + width, 0)));
    }
}

} // namespace platform::metafile
