#pragma once
// A drawing surface in the manner of a GDI memory device context: a persistent picture plus the
// drawing state (colours, pen width, fill style, draw mode, font) that the calls use. Every
// operation clips to the surface; sizes of zero or less draw nothing.

#include "colour.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

namespace platform {

enum class Rop { SrcCopy, SrcAnd, SrcInvert, SrcPaint, NotSrcCopy };
enum class StretchMode { BlackOnWhite, ColorOnColor }; // GDI's default is BlackOnWhite
enum class DrawMode { CopyPen, Invert, XorPen };       // R2_COPYPEN, R2_NOT, R2_XORPEN
enum class FillStyle { Solid, Transparent };

// DrawEdge's edge kinds and border flags keep their Windows values.
enum EdgeKind : unsigned {
    BDR_RAISEDOUTER = 0x1,
    BDR_SUNKENOUTER = 0x2,
    BDR_RAISEDINNER = 0x4,
    BDR_SUNKENINNER = 0x8,
    EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER,
    EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER,
    EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER,
    EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER,
};
enum BorderFlags : unsigned {
    BF_LEFT = 0x1,
    BF_TOP = 0x2,
    BF_RIGHT = 0x4,
    BF_BOTTOM = 0x8,
    BF_RECT = 0xF,
    BF_MIDDLE = 0x800, // also fill the inside with the face colour
};

// The 3D colours DrawEdge paints with; the defaults are the classic Windows scheme.
struct EdgeColours {
    Colour face = rgb(0xC0, 0xC0, 0xC0);
    Colour shadow = rgb(0x80, 0x80, 0x80);
    Colour highlight = rgb(0xFF, 0xFF, 0xFF);
    Colour darkShadow = rgb(0x40, 0x40, 0x40);
    Colour light = rgb(0xD4, 0xD0, 0xC8);
};

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, Colour background = White);

    int width() const { return picture_.width(); }
    int height() const { return picture_.height(); }
    bool isNull() const { return picture_.isNull(); }

    // A new blank picture of the given size in backColor (the old picture is dropped).
    void resize(int width, int height);
    // Replaces the picture (converted to 32-bit RGB); the surface takes the image's size.
    void setImage(const QImage& image);
    const QImage& image() const { return picture_; }

    // Drawing state, read by the calls below.
    Colour backColor = White;
    Colour foreColor = Black; // pen and text colour
    Colour fillColor = Black; // brush colour of Rectangle, Ellipse and ExtFloodFill
    FillStyle fillStyle = FillStyle::Transparent;
    int drawWidth = 1;
    DrawMode drawMode = DrawMode::CopyPen;
    QFont font;
    bool fontTransparent = true; // text leaves its background cells alone
    // False sends drawing to the transient overlay only (rubber bands, marquees): what the
    // window shows until Refresh() throws it away. The persistent picture stays as it was.
    bool autoRedraw = true;

    // With autoRedraw: the whole picture in backColor, and the overlay goes too. Without: only the
    // overlay goes, as a picture box keeps what was drawn persistently when Cls comes while
    // AutoRedraw is off.
    void Cls();
    // Drops the transient overlay: the window shows the persistent picture again.
    void Refresh();
    // What a window shows: the overlay while there is one, else the picture.
    const QImage& displayImage() const;

    // Reads what the calls draw on: the picture, or while autoRedraw is off what the window shows.
    Colour GetPixel(int x, int y) const; // NoColour outside the surface
    void SetPixelV(int x, int y, Colour colour);

    void BitBlt(int dx, int dy, int width, int height, const Surface& source, int sx, int sy,
                Rop rop = Rop::SrcCopy);
    // Negative extents mirror, as GDI does. Returns false when nothing could be drawn.
    bool StretchBlt(int dx, int dy, int dw, int dh, const Surface& source, int sx, int sy, int sw,
                    int sh, Rop rop = Rop::SrcCopy, StretchMode mode = StretchMode::BlackOnWhite);

    // Pen line, end point excluded (MoveToEx + LineTo).
    void Line(int x1, int y1, int x2, int y2);
    // An outline box through both corners, both included (a picture box's Line ..., B); filled
    // with the pen colour when filled is set (..., BF).
    void Box(int x1, int y1, int x2, int y2, bool filled);
    // GDI's Rectangle and Ellipse: pen outline in foreColor, brush in fillColor when fillStyle
    // is Solid. The right and bottom edges are excluded.
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    // Pen lines through the points; joins and a closing point are drawn once.
    void Polyline(const std::vector<QPoint>& points);
    void FillRect(const QRect& rect, Colour colour);
    // FLOODFILLSURFACE: fills the 4-connected area of the seed's colour with fillColor, provided
    // colour is the seed's colour. Returns false when nothing was filled.
    bool ExtFloodFill(int x, int y, Colour colour);
    void DrawEdge(const QRect& rect, unsigned edge, unsigned flags,
                  const EdgeColours& colours = {});

    // Text at (x, y) (top-left of the text cell), in foreColor, without anti-aliasing.
    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;

private:
    QImage& target();              // the picture or the overlay, per autoRedraw
    const QImage& current() const; // what reads see, per autoRedraw
    int penWidth() const;

    QImage picture_;
    QImage overlay_;
};

} // namespace platform
