#include "fills.h"

#include "platform/numbers.h"
#include "transparent_blit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace glyphor {

using platform::RoundHalfEven;

namespace {

// A gradient channel value; values past either end of the range are taken as the end.
int channel(double value) {
    return std::clamp(RoundHalfEven(value), 0, 255);
}

struct Channels {
    double r, g, b;
};

Channels split(Colour c) {
    return {double(platform::red(c)), double(platform::green(c)), double(platform::blue(c))};
}

// The smallest disc radius whose disc covers a width x height surface around its centre with
// room to spare: every larger disc of the circular gradient is wholly covered by this one.
long long coveringRadius(int width, int height) {
    return (long long)std::ceil(std::hypot(width / 2.0 + 1, height / 2.0 + 1)) + 1;
}

} // namespace

void DrawGradient(LogoPicture& picture, int k) {
    const LayerFill& fill = picture.layer[k];
    platform::Surface& target = picture.Pic[2];
    const platform::Surface& mask = picture.Pic[0];
    const QString& t = picture.text;
    const int style = fill.CboGrStyle;
    double len, off;
    if (style == Vertikal) {
        len = mask.TextHeight(t);
        off = (mask.height() - len) / 2;
    } else {
        len = mask.TextWidth(t);
        off = (mask.width() - len) / 2;
    }
    const Channels c1 = split(fill.CmdGrCol1), c2 = split(fill.CmdGrCol2);
    // A text without extent has no gradient to spread: one step covers it.
    const double steps = len > 0 ? len : 1;
    const Channels d{(c1.r - c2.r) / steps, (c1.g - c2.g) / steps, (c1.b - c2.b) / steps};
    const long long first = RoundHalfEven(off), last = RoundHalfEven(off + len);

    if (style == Horizontal || style == Vertikal) {
        // Lines off the surface draw nothing; only the ones on it are visited.
        const int size = style == Horizontal ? target.width() : target.height();
        const long long from = std::max(first, 0LL), to = std::min(last, (long long)size - 1);
        for (long long p = from; p <= to; ++p) {
            const double i = double(p - first);
            const Colour colour = platform::rgb(channel(c2.r + i * d.r), channel(c2.g + i * d.g),
                                                channel(c2.b + i * d.b));
            const QRect line = style == Horizontal ? QRect(int(p), 0, 1, target.height())
                                                   : QRect(0, int(p), target.width(), 1);
            target.FillRect(line, colour);
        }
        return;
    }

    // Circular: discs from radius round(len) down, colour 1 at the centre.
    const double cx = target.width() / 2.0, cy = target.height() / 2.0;
    long long i = RoundHalfEven(len);
    long long count = last - first + 1;
    const long long cover = coveringRadius(target.width(), target.height());
    if (i > cover) { // the larger discs would be painted over by this one
        count -= i - cover;
        i = cover;
    }
    const Colour oldFore = target.foreColor, oldFill = target.fillColor;
    const platform::FillStyle oldStyle = target.fillStyle;
    target.fillStyle = platform::FillStyle::Solid;
    for (; count > 0 && i >= 0; --count, --i) {
        const double r = double(i);
        const Colour colour = platform::rgb(channel(c1.r - r * d.r), channel(c1.g - r * d.g),
                                            channel(c1.b - r * d.b));
        if (i == 0) { // the innermost disc is the centre pixel
            target.SetPixelV(int(cx), int(cy), colour);
            continue;
        }
        target.foreColor = colour;
        target.fillColor = colour;
        target.Ellipse(RoundHalfEven(cx - r), RoundHalfEven(cy - r), RoundHalfEven(cx + r) + 1,
                       RoundHalfEven(cy + r) + 1);
    }
    target.foreColor = oldFore;
    target.fillColor = oldFill;
    target.fillStyle = oldStyle;
}

QImage tiled(const QImage& tile, int width, int height) {
    if (tile.isNull() || width <= 0 || height <= 0) return {};
    const QImage source = tile.convertToFormat(QImage::Format_RGB32);
    QImage out(width, height, QImage::Format_RGB32);
    if (out.isNull()) return {};
    const int tw = source.width(), th = source.height();
    for (int y = 0; y < height; ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(source.constScanLine(y % th));
        auto* d = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; x += tw)
            std::memcpy(d + x, s, sizeof(QRgb) * std::min(tw, width - x));
    }
    return out;
}

void TileTexture(LogoPicture& picture, int k) {
    platform::Surface& target = picture.Pic[2];
    const platform::Surface& texture = picture.PicTexture[k];
    if (texture.isNull() || target.isNull()) return;
    platform::Surface tiles;
    tiles.setImage(tiled(texture.image(), target.width(), target.height()));
    target.BitBlt(0, 0, tiles.width(), tiles.height(), tiles, 0, 0);
}

void PrepareTexture(LogoPicture& picture, int k) {
    platform::Surface& texture = picture.PicTexture[k];
    platform::Surface& fill = picture.Pic[2];
    if (!texture.isNull()) {
        const int w = texture.width(), h = texture.height();
        fill.backColor = 0xFFFFFE;
        fill.resize(w, h);
        TransparentBlit(fill, fill, texture, {0, 0, w, h}, 0, 0, platform::White);
        texture.BitBlt(0, 0, w, h, fill, 0, 0);
    }
    fill.backColor = platform::White;
    fill.resize(picture.width(), picture.height());
}

void DrawBackground(LogoPicture& picture) {
    platform::Surface& out = picture.Pic[1];
    const platform::Surface& back = picture.Pic[3];
    if (back.isNull() || out.isNull()) return;
    const int W = out.width(), H = out.height(), bw = back.width(), bh = back.height();
    if (picture.ChkTile) {
        platform::Surface tiles;
        tiles.setImage(tiled(back.image(), W, H));
        out.BitBlt(0, 0, W, H, tiles, 0, 0);
    } else if (picture.ChkStretch || picture.ChkShrink) {
        int sw = bw, sh = bh, tw = W, th = H;
        if (!picture.ChkShrink) { // only enlarges: a larger picture is cut to the image first
            sw = std::min(bw, W);
            sh = std::min(bh, H);
        } else if (!picture.ChkStretch) { // only reduces: a smaller picture keeps its size
            tw = std::min(bw, W);
            th = std::min(bh, H);
        }
        out.StretchBlt(0, 0, tw, th, back, 0, 0, sw, sh);
    } else {
        out.BitBlt(0, 0, W, H, back, 0, 0);
    }
}

} // namespace glyphor
