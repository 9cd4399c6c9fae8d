#pragma once
// The device context the metafile records play on: the GDI drawing state (mapping, world
// transform, pen, brush, font, colours, modes, clip, path) and the drawing calls, rasterised
// without smoothing the way GDI rasterises them. Coordinates given to the calls are logical.

#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegion>
#include <QString>
#include <QTransform>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform::metafile {

// COLORREF 0x00BBGGRR as a Qt colour.
QRgb colourRef(std::uint32_t ref);
// Text bytes in the code page of a font's character set; double-byte sets (Chinese, Japanese,
// Korean) take two bytes for a character whose first byte has its top bit set.
QString decodeAnsi(const QByteArray& bytes, int charset);
bool isDoubleByteCharset(int charset);

struct LogPen {
    std::uint32_t style = 0; // PS_* with end cap, join and type bits
    double width = 0;        // logical units
    QRgb colour = 0xFF000000;
};

struct LogBrush {
    enum Kind { Solid, Null, Hatched, Pattern } kind = Solid;
    QRgb colour = 0xFFFFFFFF;
    int hatch = 0;
    QImage pattern;    // Pattern: the tile, 32-bit
    bool mono = false; // a monochrome bitmap: 0 bits in the text colour, 1 bits in the background
};

struct LogFont {
    double height = 0; // logical; negative: the character height, positive: the cell height
    double width = 0;
    int escapement = 0; // tenths of a degree, counter-clockwise
    int weight = 400;
    bool italic = false, underline = false, strikeOut = false;
    int charset = 0;
    QString face;
};

enum MapMode {
    MM_TEXT = 1,
    MM_LOMETRIC,
    MM_HIMETRIC,
    MM_LOENGLISH,
    MM_HIENGLISH,
    MM_TWIPS,
    MM_ISOTROPIC,
    MM_ANISOTROPIC
};

class GdiDevice {
public:
    // Drawing stops after `workBudget` touched pixels.
    GdiDevice(QImage& target, qint64 workBudget);

    // Reference device pixels to the target's pixels (the playback's own scaling).
    void setOutputTransform(const QTransform& transform) { output_ = transform; }
    // The window the playback starts with (a placeable header's box).
    void setInitialWindow(QPointF origin, QSizeF extent, QSizeF viewport);

    bool exhausted() const { return work_ < 0; }

    // --- state
    void setMapMode(int mode);
    void setWindowOrg(QPointF p) { s_.windowOrg = p; }
    void setWindowExt(QSizeF e);
    void setViewportOrg(QPointF p) { s_.viewportOrg = p; }
    void setViewportExt(QSizeF e);
    void offsetWindowOrg(QPointF d) { s_.windowOrg += d; }
    void offsetViewportOrg(QPointF d) { s_.viewportOrg += d; }
    void scaleWindowExt(double xn, double xd, double yn, double yd);
    void scaleViewportExt(double xn, double xd, double yn, double yd);
    void setWorldTransform(const QTransform& t) { s_.world = t; }
    void modifyWorldTransform(const QTransform& t, int mode);

    void selectPen(const LogPen& pen) { s_.pen = pen; }
    void selectBrush(const LogBrush& brush) { s_.brush = brush; }
    void selectFont(const LogFont& font) { s_.font = font; }
    void setBkColor(QRgb c) { s_.bkColor = c; }
    void setBkMode(int mode) { s_.opaque = (mode == 2); }
    void setTextColor(QRgb c) { s_.textColor = c; }
    void setTextAlign(std::uint32_t align) { s_.textAlign = align; }
    void setPolyFillMode(int mode) { s_.winding = (mode == 2); }
    void setRop2(int rop) {
        if (rop >= 1 && rop <= 16) s_.rop2 = rop;
    }
    void setTextCharExtra(int extra) { s_.charExtra = extra; }
    void setArcClockwise(bool clockwise) { s_.arcClockwise = clockwise; }
    void setMiterLimit(double limit) { s_.miterLimit = limit; }

    bool saveDC();
    void restoreDC(int which); // negative: relative to the latest

    // --- clipping (rectangles in logical units, regions in reference device pixels)
    void intersectClipRect(const QRectF& logical);
    void excludeClipRect(const QRectF& logical);
    void offsetClip(QPointF logicalOffset);
    void setClipRegion(const std::optional<QRegion>& region, int mode); // RGN_* modes
    // Rectangles as left, top, right and bottom, the right and bottom edges excluded.
    QRegion referenceRegion(const QList<QRectF>& rects) const;
    // Rectangles in logical units, mapped as the calls map boxes.
    QRegion logicalRegion(const QList<QRectF>& rects) const;

    // --- drawing
    void moveTo(QPointF p);
    void lineTo(QPointF p);
    void polyline(const QPolygonF& points, bool fromCurrent = false);
    void polyBezier(const QPolygonF& points, bool fromCurrent = false);
    void polygons(const QList<QPolygonF>& polygons);
    void polyPolyline(const QList<QPolygonF>& lines);
    void rectangle(const QRectF& box);
    void roundRect(const QRectF& box, QSizeF corner);
    void ellipse(const QRectF& box);
    enum class ArcKind { Arc, ArcTo, Pie, Chord };
    void arc(ArcKind kind, const QRectF& box, QPointF start, QPointF end);
    void setPixel(QPointF p, QRgb colour);
    void patBlt(const QRectF& logical, std::uint32_t rop);
    void stretchBitmap(const QRectF& logicalDest, const QImage& bitmap, const QRect& source,
                       std::uint32_t rop);
    void gradientRect(const QRectF& logical, QRgb from, QRgb to, bool vertical);
    void gradientTriangle(const QPointF p[3], const QRgb c[3]);
    void fillRegion(const QRegion& region, const LogBrush& brush); // target pixels
    void paintRegion(const QRegion& region) { fillRegion(region, s_.brush); }
    void floodFill(QPointF p, QRgb colour, bool surface);

    // ExtTextOut: options ETO_OPAQUE (2) and ETO_CLIPPED (4) with the rectangle; advances in
    // logical units (may be empty).
    void textOut(QPointF reference, const QString& text, const std::vector<double>& advances,
                 std::uint32_t options, const std::optional<QRectF>& rect);

    // --- paths
    void beginPath();
    void endPath() { s_.pathOpen = false; }
    void abortPath();
    void closeFigure();
    void fillPath();
    void strokePath();
    void strokeAndFillPath();
    void selectClipPath(int mode);
    void widenPath();

    QTransform toDevice() const;

private:
    struct State {
        int mapMode = MM_TEXT;
        QPointF windowOrg{0, 0}, viewportOrg{0, 0};
        QSizeF windowExt{1, 1}, viewportExt{1, 1};
        QTransform world;
        LogPen pen;
        LogBrush brush;
        LogFont font;
        QRgb bkColor = 0xFFFFFFFF, textColor = 0xFF000000;
        bool opaque = true;
        std::uint32_t textAlign = 0;
        bool winding = false;
        int rop2 = 13;
        int charExtra = 0;
        bool arcClockwise = false;
        double miterLimit = 10;
        std::optional<QRegion> clip; // target pixels
        qint64 clipVersion = 0;      // changes with every new clip region
        QPointF current{0, 0};       // logical
        QPainterPath path;           // target pixels, while recording or after EndPath
        bool pathOpen = false;
        bool pathMoved = false;
    };

    // Shapes arrive as paths in target pixel coordinates; `fillShape` is sampled at pixel
    // centres, `penShape` runs through the centres of the pixels the pen covers.
    void drawShape(const QPainterPath& fillShape, const QPainterPath& penShape, bool fill,
                   bool stroke);
    void fill(const QPainterPath& shape, const LogBrush& brush);
    void strokeOutline(const QPainterPath& penShape);
    void cosmeticLines(const QPainterPath& penShape);
    void plotRun(int x, int y, QRgb colour);
    bool spend(const QRectF& area);
    bool penIsNull() const;
    bool recording() const { return s_.pathOpen; }
    void addToPath(const QPainterPath& devicePath, bool connect);
    QPointF dev(QPointF logical) const;        // exact
    QPointF devRounded(QPointF logical) const; // on the pixel grid
    double deviceWidth(double logicalWidth) const;
    bool axisAligned() const;
    QPainterPath boxPath(const QRectF& box, int shape, QSizeF corner, bool centres) const;
    QPainterPath arcPath(ArcKind kind, const QRectF& box, QPointF start, QPointF end,
                         bool centres) const;
    QImage brushTile(const LogBrush& brush) const;
    void combine(const QImage& layer, const QRect& area, int rop2);
    void applyRop3(const QRect& area, const QImage* source, const QRect& sourceRect,
                   std::uint32_t rop3, const QTransform& toSource);
    void setClipTo(const QRegion& region);
    // Whether the pixel lies inside the clip region; regions of many rectangles are looked up in
    // a mask made once per region.
    bool inClip(int x, int y) const;
    void chargePoints(qint64 points) { work_ -= points; }

    QImage& target_;
    QTransform output_;
    qint64 work_;
    State s_;
    std::vector<State> saved_;
    qint64 clipSerial_ = 0;
    mutable qint64 maskVersion_ = -1;
    mutable std::vector<std::uint8_t> clipMask_;
};

} // namespace platform::metafile
