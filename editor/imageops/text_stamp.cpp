/*
 * Turns the text dialog's choice into a font, draws the text into a mask surface and a colour
 * surface, and moves them into the document's selection planes. Prepare sizes and colours both
 * surfaces, and SetChoice gives them one font. Render clears both, cuts the text to the mask's
 * width and draws it in each. TakeTextAsSelection makes the mask two-tone and copies both images;
 * PlaceTextSelection then shows them as a floating selection.
 */
#include "text_stamp.h"

#include "editor/selection/selection.h"
#include "platform/fonts.h"

#include <QImage>

namespace lumisk {

QFont TextFontOf(const TextChoice& choice) {
    // The index is clamped before the offset is added; an index of 7 clamps to 4 and gives 10
    // points.
    const int size = std::clamp(choice.sizeIndex, 0, 4) + TextPointSizeOffset;
    // Style 3 sets both bold and italic; any value outside 1..3 gives neither.
    const bool bold = choice.styleIndex == 1 || choice.styleIndex == 3;
    const bool italic = choice.styleIndex == 2 || choice.styleIndex == 3;
    return platform::surfaceFont(choice.family, size, bold, italic);
}

QString FitTextToWidth(QString text, int limit, const std::function<int(const QString&)>& width,
                       const std::function<void()>& pending) {
    // Each pass measures once more. An empty text ends the loop whatever its width.
    while (!text.isEmpty() && width(text) > limit) {
        // A character outside the basic plane goes as a whole.
        const bool pair = text.size() >= 2 && text.back().isLowSurrogate() &&
                          text.at(text.size() - 2).isHighSurrogate();
        // A trailing surrogate pair is removed whole, so no lone surrogate half is left.
        text.chop(pair ? 2 : 1);
        if (pending) pending();
    }
    return text;
}

bool TextIsBlank(const QString& text) {
    // An empty text counts as blank, because all_of over nothing is true.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
}

void TextSurfaces::Prepare(int iconSize) {
    PicTextMask.backColor = platform::White;
    PicTextMask.foreColor = platform::Black;
    PicTextMask.resize(iconSize, iconSize);
    PicTextImage.backColor = platform::Black;
    PicTextImage.foreColor = platform::Black;
    PicTextImage.resize(iconSize, iconSize);
}

void TextSurfaces::SetChoice(const TextChoice& choice) {
    const QFont font = TextFontOf(choice);
    PicTextMask.font = font;
    PicTextImage.font = font;
    PicTextImage.foreColor = choice.colour;
}

QString TextSurfaces::Render(const QString& text, const std::function<void()>& pending) {
    // Both surfaces are cleared first so no earlier text remains under the new one.
    PicTextMask.Cls();
    PicTextImage.Cls();
    const QString fitted = FitTextToWidth(
        text, PicTextMask.width(), [this](const QString& t) { return PicTextMask.TextWidth(t); },
        pending);
    PicTextMask.TextOut(0, 0, fitted);
    PicTextImage.TextOut(0, 0, fitted);
    return fitted;
}

bool TakeTextAsSelection(EditorDocument& doc, TextSurfaces& text, const QString& shownText) {
    if (TextIsBlank(shownText)) return false;
    QImage mask = text.PicTextMask.image();
    for (int y = 0; y < mask.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            const platform::Colour c = platform::fromQRgb(row[x]);
            // Any in-between pixel becomes black, so the mask holds only the two values.
            if (c != platform::Black && c != platform::White)
                row[x] = platform::toQRgb(platform::Black);
        }
    }
    // The cleaned mask is written back, so the text surface and the selection agree.
    text.PicTextMask.setImage(mask);
    doc.PicSelMask.Cls();
    doc.PicSelImage.Cls();
    doc.PicSelMask.setImage(text.PicTextMask.image());
    doc.PicSelImage.setImage(text.PicTextImage.image());
    return true;
}

void PlaceTextSelection(EditorDocument& doc, SelectionEnvironment& env) {
    ShowPastedSelection(doc, env);
    doc.Modified = true;
}

} // namespace lumisk
