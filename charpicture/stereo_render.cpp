/*
 * Renders stereogram text into a StereoWidth x StereoHeight image filled with the back colour. By
 * style, characters are drawn in one text colour or coloured from a pattern (random or the user's
 * picture). With a pattern, its first StereoSeed columns seed each row, and later columns repeat
 * the colour PeriodAt columns back. Glyphs come from the built-in table and are clipped to the
 * margin rectangle; RenderStereoBitmap saves the result.
 */
#include "stereo_render.h"

#include "glyphs.h"
#include "platform/pictures.h"
#include "stereo_text.h"

#include <array>

namespace charvo {

namespace {

// Everything is drawn inside the text rectangle (2, 2)-(579, 242), right and bottom excluded.
constexpr int ClipRight = StereoWidth - StereoMargin;
constexpr int ClipBottom = StereoHeight - StereoMargin;

void drawGlyph(QImage& image, QChar ch, int left, int top, QRgb ink) {
    if (!HasGlyph(ch)) return;
    for (int y = 0; y < GlyphHeight; ++y) {
        const int py = top + y;
        // Clipping is per pixel, so a glyph that crosses the edge is drawn cut rather than
        // dropped.
        if (py < 0 || py >= ClipBottom) continue;
        // The image is always created as Format_RGB32, so each scan line is an array of QRgb.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int x = 0; x < GlyphWidth; ++x) {
            const int px = left + x;
            if (px >= 0 && px < ClipRight && GlyphPixel(ch, x, y)) line[px] = ink;
        }
    }
}

void drawOneColour(QImage& image, const QString& text, Colour ink) {
    const QRgb q = platform::toQRgb(ink);
    int row = 0;
    int column = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Only a CR LF pair starts a new line; a lone CR or LF takes up a column like any other
        // character.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            ++i;
            ++row;
            column = 0;
            continue;
        }
        drawGlyph(image, text[i], StereoMargin + GlyphWidth * column,
                  StereoMargin + GlyphHeight * row, q);
        ++column;
    }
}

void drawColoured(QImage& image, const QString& text, const DepthGrid& grid,
                  const QImage& pattern) {
    QString plain = text;
    // Without line breaks the text indexes as rows of StereoLineLength characters, row r starting
    // at r x StereoLineLength.
    plain.remove(QStringLiteral("\r\n"));
    for (int r = 0; r < GridRows; ++r) {
        std::array<Colour, StereoLineLength> colours{};
        for (int k = 0; k < StereoLineLength; ++k) {
            // With a period p at column k, the colour repeats column k - p of this row's array, so
            // the depth shapes the colour spacing.
            colours[size_t(k)] = k < StereoSeed
                                     ? platform::fromQRgb(pattern.pixel(k, r))
                                     : colours[size_t(k - PeriodAt(grid, k - StereoSeed, r))];
            const qsizetype index = qsizetype(StereoLineLength) * r + k;
            // Text shorter than the grid stops drawing at its first missing character.
            if (index >= plain.size()) return;
            drawGlyph(image, plain[index], GlyphWidth * k + StereoMargin,
                      GlyphHeight * r + StereoMargin, platform::toQRgb(colours[size_t(k)]));
        }
    }
}

} // namespace

Colour EffectiveBackColour(const StereoStyle& style) {
    // A negative colour stands for the default.
    return style.BackColour < 0 ? platform::White : style.BackColour;
}

Colour EffectiveTextColour(const StereoStyle& style) {
    return style.TextColour < 0 ? platform::Black : style.TextColour;
}

bool IsPatternSize(const QImage& picture) {
    return !picture.isNull() && picture.width() == PatternWidth &&
           picture.height() == PatternHeight;
}

QImage RandomPattern(RandomSource& random, Colour back) {
    QImage pattern(PatternWidth, PatternHeight, QImage::Format_RGB32);
    for (int y = 0; y < PatternHeight; ++y) {
        for (int x = 0; x < PatternWidth; ++x) {
            Colour c = back;
            // A generator stuck on one value must not hang the program.
            for (int attempt = 0; attempt < 1000 && c == back; ++attempt) {
                const int r = RandomBelow(random, 255);
                const int g = RandomBelow(random, 255);
                const int b = RandomBelow(random, 255);
                c = platform::rgb(r, g, b);
            }
            // Flipping the lowest bit guarantees a colour other than back: a source stuck at 0
            // with a black back gives 0x000001.
            if (c == back) c ^= 1;
            pattern.setPixel(x, y, platform::toQRgb(c));
        }
    }
    return pattern;
}

QImage RenderStereoImage(const QString& text, const DepthGrid& grid, const StereoStyle& style,
                         RandomSource& random) {
    const Colour back = EffectiveBackColour(style);
    QImage image(StereoWidth, StereoHeight, QImage::Format_RGB32);
    image.fill(platform::toQRgb(back));
    // A pattern picture that is null or the wrong size falls back to one-colour text.
    if (style.ColourMode == RandomColours)
        drawColoured(image, text, grid, RandomPattern(random, back));
    else if (style.ColourMode == PatternColours && IsPatternSize(style.PatternPicture))
        drawColoured(image, text, grid, style.PatternPicture.convertToFormat(QImage::Format_RGB32));
    else
        drawOneColour(image, text, EffectiveTextColour(style));
    return image;
}

bool RenderStereoBitmap(const QString& path, const QString& text, const DepthGrid& grid,
                        const StereoStyle& style, RandomSource& random) {
    return platform::pictures::saveBitmap(RenderStereoImage(text, grid, style, random), path);
}

} // namespace charvo
