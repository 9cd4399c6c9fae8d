#pragma once
// Text on the icon: a line of text drawn into a mask surface (black on white) and a colour
// surface (the text colour on black), both S x S, cut back to what fits the icon's width, and
// handed to the document as a floating selection.

#include "editor/document/editor_document.h"
#include "editor/selection/selection_environment.h"

#include <QFont>
#include <QString>
#include <functional>

namespace lumisk {

// The choices of the text dialog: a font family, a size position (0..4 for "8" to "16"; the
// point size is the position plus 6), a style position ("Regular", "Bold", "Italic",
// "Bold Italic") and the text colour.
struct TextChoice {
    QString family;
    int sizeIndex = 0;
    int styleIndex = 0;
    platform::Colour colour = platform::Black;
};
inline constexpr int TextPointSizeOffset = 6;
// The font the choice draws with: never smoothed. Unknown families fall back to the default.
QFont TextFontOf(const TextChoice& choice);

// text with its last characters removed until width(text) is at most limit; pending runs after
// every removal.
QString FitTextToWidth(QString text, int limit, const std::function<int(const QString&)>& width,
                       const std::function<void()>& pending = {});

// Whether text holds nothing but spaces.
bool TextIsBlank(const QString& text);

// The dialog's two hidden surfaces.
struct TextSurfaces {
    platform::Surface PicTextMask{0, 0, platform::White};
    platform::Surface PicTextImage{0, 0, platform::Black};

    // Both cleared to S x S: the mask white with a black pen, the colour plane black with the
    // pen black at first.
    void Prepare(int iconSize);
    void SetChoice(const TextChoice& choice);
    // Clears both and draws text top-left, transparent background; returns the text cut to what
    // fits the width S.
    QString Render(const QString& text, const std::function<void()>& pending = {});
};

// "确定": blank text gives false and changes nothing. Otherwise every mask pixel that is neither
// black nor white turns black, and the surfaces become the selection planes (S x S).
bool TakeTextAsSelection(EditorDocument& doc, TextSurfaces& text, const QString& shownText);
// After a confirmed dialog: the selection floats at the top-left with the select tool active.
void PlaceTextSelection(EditorDocument& doc, SelectionEnvironment& env);

} // namespace lumisk
