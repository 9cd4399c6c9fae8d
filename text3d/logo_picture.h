#pragma once
// The picture state of the 3D text window: its pixel surfaces and every setting the renderer
// reads. The window edits these; RenderText and the fill, background, filter and bend routines
// draw from them without any widget.

#include "platform/colour.h"
#include "platform/surface.h"

#include <QFont>
#include <QString>
#include <array>

namespace glyphor {

using platform::Colour;

inline constexpr int DefaultWidth = 704;
inline constexpr int DefaultHeight = 156;
inline const QString DefaultText = QStringLiteral("Vantorel图标工作室");

// A rectangle given by its edges, as the blit routines take it.
struct EdgeRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

enum class FillMode { Solid, Gradient, Texture };
enum GradientStyle { Circular = 0, Horizontal = 1, Vertikal = 2 };

// One text layer: k = 0 the face, k = 1 the outline.
struct LayerFill {
    bool ChkCol = false;           // solid fill on
    Colour CmdSolCol = 0x000000FF; // solid colour (red)
    bool ChkGrad = false;          // gradient fill on
    int CboGrStyle = Circular;     // gradient style
    Colour CmdGrCol1 = 0x00C00000; // gradient colour 1 (blue 192)
    Colour CmdGrCol2 = 0x000000FF; // gradient colour 2 (red)

    FillMode mode() const {
        return ChkCol ? FillMode::Solid : ChkGrad ? FillMode::Gradient : FillMode::Texture;
    }
};

struct LogoPicture {
    LogoPicture();

    // Pic(1) output, Pic(0) mask, Pic(2) fill, Pic(3) background picture.
    std::array<platform::Surface, 4> Pic;
    // The textures of the face (0) and outline (1) layers.
    std::array<platform::Surface, 2> PicTexture;
    std::array<LayerFill, 2> layer;

    QString text = DefaultText;
    bool ChkBorder = false; // outline layer on
    int borderSize = 2;     // outline size b, 1..8

    bool BackgroundSet = false;
    bool ChkTile = false;
    bool ChkStretch = false;
    bool ChkShrink = false;

    EdgeRect ImageRect;

    int width() const { return Pic[1].width(); }
    int height() const { return Pic[1].height(); }
    Colour backgroundColour() const { return Pic[1].backColor; }

    // Pic(0), Pic(1) and Pic(2) take the size together; ImageRect follows.
    void setImageSize(int width, int height);
    // The text font of the mask and output surfaces.
    void setFont(const QFont& font);
    const QFont& font() const { return Pic[1].font; }
};

} // namespace glyphor
