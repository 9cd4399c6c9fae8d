/*
 * Renders the main window's images with QPainter and QImage: the ramp graph of three channel
 * curves with one redrawn on top, the colour-mix and gradient test patterns, and a one-pixel-wide
 * grey background strip. It also builds the text and the selection of the display-mode list.
 * GraphPictures keeps up to three graph images for the last ramp it was given. A different ramp
 * discards all three, so each top-curve variant is drawn at most once per ramp. The pattern,
 * background and list functions keep no state and rebuild their result on each call.
 */
#include "gamma/panel_pictures.h"

#include "platform/numbers.h"

#include <QPainter>

namespace rampel {

namespace {

// Higher entries sit higher in the picture. Entry 0 maps to row 128, 32768 to 128 - 64 = 64, and
// 65535 to 128 - 127.998, which rounds to row 0.
int curveY(std::uint16_t entry) {
    return platform::RoundHalfEven(128 - entry / 512.0);
}

// Channel c occupies entries c*256 to c*256+255. The loop joins even levels i-2 and i at x =
// (i-2)/2 and i/2, giving 127 segments from x 0 to 127. The channel must be 0..2 because colours
// has three entries.
void drawCurve(QPainter& painter, const platform::GammaRamp& ramp, int channel) {
    static const QColor colours[3] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
    painter.setPen(colours[channel]);
    const std::uint16_t* entries = ramp.data() + channel * 256;
    // Even levels only: entry 255 and the odd ones are not plotted.
    for (int i = 2; i <= 254; i += 2)
        painter.drawLine(i / 2, curveY(entries[i]), (i - 2) / 2, curveY(entries[i - 2]));
}

} // namespace

// The three curves are drawn in red, green, blue order, then channel onTop % 3 is drawn again so
// its pixels win where curves overlap. For example, onTop 4 redraws green last.
QImage drawGraph(const std::optional<platform::GammaRamp>& ramp, int onTop) {
    QImage image(GraphSize, GraphSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    // An empty optional becomes a zero-filled ramp, so every curve lies on row 128.
    const platform::GammaRamp shown = ramp.value_or(platform::GammaRamp{});
    QPainter painter(&image);
    for (int c = 0; c < 3; ++c)
        drawCurve(painter, shown, c);
    drawCurve(painter, shown, onTop % 3);
    return image;
}

const QImage& GraphPictures::graph(const std::optional<platform::GammaRamp>& ramp, int onTop) {
    // An unread ramp is drawn as an all-zero one.
    const platform::GammaRamp shown = ramp.value_or(platform::GammaRamp{});
    // drawnFor_ starts empty, so the first call always compares unequal and clears the slots.
    // After that, any change in any entry clears all three.
    if (drawnFor_ != shown) {
        drawnFor_ = shown;
        for (QImage& graph : graphs_)
            graph = QImage();
    }
    // A null image marks a slot not drawn for this ramp. The returned reference stays valid until
    // a later ramp change replaces that slot.
    QImage& graph = graphs_[size_t(onTop % 3)];
    if (graph.isNull()) graph = drawGraph(shown, onTop % 3);
    return graph;
}

// Blends four corners bilinearly: red at top-left, green at top-right, blue at bottom-left, cyan
// at bottom-right. The weights always sum to 1. At the centre pixel (65, 53), u = v = 0.5, so each
// weight is 0.25. That gives r = 63.75 → 64, g = 127.5 → 128 and b = 127.5 → 128.
QImage colourMixImage() {
    QImage image(PatternWidth, PatternHeight, QImage::Format_RGB32);
    // Red, green, blue and cyan, as (red, green, blue).
    static constexpr int corners[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 255, 255}};
    for (int y = 0; y < PatternHeight; ++y) {
        const double v = double(y) / (PatternHeight - 1);
        // In Format_RGB32 each scan line is a row of 32-bit QRgb values, so pixels can be written
        // directly instead of through setPixel.
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < PatternWidth; ++x) {
            const double u = double(x) / (PatternWidth - 1);
            const double w[4] = {(1 - u) * (1 - v), u * (1 - v), (1 - u) * v, u * v};
            double r = 0, g = 0, b = 0;
            for (int k = 0; k < 4; ++k) {
                r += w[k] * corners[k][0];
                g += w[k] * corners[k][1];
                b += w[k] * corners[k][2];
            }
            row[x] = qRgb(platform::RoundHalfEven(r), platform::RoundHalfEven(g),
                          platform::RoundHalfEven(b));
        }
    }
    return image;
}

int patternLevel(int x) {
    // Column 0 gives 255. The last column, 130, gives 255 - 253.05 = 1.95 → 2, so the darkest
    // column shown is 2, not 0.
    return platform::RoundHalfEven(255 - x * 255.0 / 131);
}

QImage drawPattern(int entry) {
    // Entry 0, negative entries and entries past the list all fall back to the colour mix.
    if (entry <= 0 || entry >= PatternCount) return colourMixImage();
    QImage image(PatternWidth, PatternHeight, QImage::Format_RGB32);
    // Bands of the two bar patterns: rows 0-25, 25-52, 52-79, 79-107 (end rows excluded).
    static const int bands[5] = {0, 25, 52, 79, 107};
    for (int x = 0; x < PatternWidth; ++x) {
        // The level depends only on the column, so each pattern is a left-to-right gradient.
        const int c = patternLevel(x);
        for (int y = 0; y < PatternHeight; ++y) {
            int band = 0;
            // Finds the band whose range holds y. For example, y = 30 passes the bound 25 but not
            // 52, giving band 1. Rows from 79 down to 106 fall in band 3.
            while (band < 3 && y >= bands[band + 1])
                ++band;
            QRgb colour = qRgb(c, c, c);
            // Entry 1 stacks grey, red, green and blue bars. Entry 2 varies one channel while the
            // other two stay at 255. Entries 4 to 9 are single-channel or two-channel gradients.
            // Entry 3 and all others keep the grey gradient.
            switch (entry) {
            case 1: {
                const QRgb bar[4] = {qRgb(c, c, c), qRgb(c, 0, 0), qRgb(0, c, 0), qRgb(0, 0, c)};
                colour = bar[band];
                break;
            }
            case 2: {
                const QRgb bar[4] = {qRgb(c, c, c), qRgb(c, 255, 255), qRgb(255, c, 255),
                                     qRgb(255, 255, c)};
                colour = bar[band];
                break;
            }
            case 4:
                colour = qRgb(c, 0, 0);
                break;
            case 5:
                colour = qRgb(0, c, 0);
                break;
            case 6:
                colour = qRgb(0, 0, c);
                break;
            case 7:
                colour = qRgb(0, c, c);
                break;
            case 8:
                colour = qRgb(c, 0, c);
                break;
            case 9:
                colour = qRgb(c, c, 0);
                break;
            default:
                break;
            }
            image.setPixel(x, y, colour);
        }
    }
    return image;
}

int backgroundLevel(int y, int height) {
    // A height of zero or less gives plain white.
    if (height <= 0) return 255;
    // For height 200, row 100 gives 205, and the last row, 199, gives 255 - 99.5 = 155.5 → 156.
    return platform::RoundHalfEven(255 - y * 100.0 / height);
}

QImage backgroundImage(int height) {
    // The image keeps at least one row even when height is zero or negative.
    QImage image(1, std::max(1, height), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const int c = backgroundLevel(y, height);
        image.setPixel(0, y, qRgb(c, c, c));
    }
    return image;
}

QStringList displayModeEntries(const std::vector<platform::DisplayMode>& modes, Language language) {
    QStringList entries;
    QString depth;
    for (const platform::DisplayMode& mode : modes) {
        // An empty depth text keeps the previous depth. If the first mode has no text, its entry
        // ends with an empty depth.
        const QString text = depthText(mode.bitsPerPixel, language);
        if (!text.isEmpty()) depth = text;
        entries << QStringLiteral("%1 X %2 %3").arg(mode.width).arg(mode.height).arg(depth);
    }
    return entries;
}

std::vector<int> currentModeEntries(const std::vector<platform::DisplayMode>& modes,
                                    const platform::DisplayMode& now) {
    std::vector<int> matches;
    // All matching indices are returned in ascending order. The result is empty when no mode
    // matches.
    for (size_t k = 0; k < modes.size(); ++k)
        if (modes[k].bitsPerPixel == now.bitsPerPixel && modes[k].width == now.width &&
            modes[k].height == now.height)
            matches.push_back(int(k));
    return matches;
}

} // namespace rampel
