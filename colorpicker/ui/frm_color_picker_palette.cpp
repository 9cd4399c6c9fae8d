// The colour bar's gradient, the palette area (tint square and the two grids), the hue strip,
// the swatches and the slots: everything a click on a colour does.

#include "colorpicker/bitmap_writer.h"
#include "colorpicker/colour_tables.h"
#include "frm_color_picker.h"
#include "platform/fonts.h"
#include "platform/numbers.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <cstdint>

namespace chromik {

namespace {

// Inverts every surface pixel that the text's glyphs cover, so the numbers read on any
// gradient.
void invertText(platform::Surface& surface, int x, int y, const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(text) + 2, metrics.height());
    QImage mask(size, QImage::Format_RGB32);
    mask.fill(Qt::black);
    QPainter painter(&mask);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(0, metrics.ascent(), text);
    painter.end();
    for (int my = 0; my < mask.height(); ++my) {
        const auto* row = reinterpret_cast<const QRgb*>(mask.constScanLine(my));
        for (int mx = 0; mx < mask.width(); ++mx) {
            if (qRed(row[mx]) < 128) continue;
            const platform::Colour under = surface.GetPixel(x + mx, y + my);
            if (under >= 0) surface.SetPixelV(x + mx, y + my, InvertColor(under));
        }
    }
}

// One grid cell: filled from corner to corner, both included, then outlined with a one-pixel
// pen. The same pixels as a filled box and an outlined box, drawn as five plain fills because
// the grid is redrawn with every colour shown.
void gridCell(platform::Surface& area, int x1, int y1, int x2, int y2, platform::Colour fill,
              platform::Colour outline) {
    const int w = x2 - x1 + 1;
    const int h = y2 - y1 + 1;
    area.FillRect(QRect(x1, y1, w, h), fill);
    area.FillRect(QRect(x1, y1, w, 1), outline);
    area.FillRect(QRect(x1, y2, w, 1), outline);
    area.FillRect(QRect(x1, y1, 1, h), outline);
    area.FillRect(QRect(x2, y1, 1, h), outline);
}

bool shiftOnly(Qt::KeyboardModifiers modifiers) {
    return (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ==
           Qt::ShiftModifier;
}

bool anyShiftKey(Qt::KeyboardModifiers modifiers) {
    return modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

} // namespace

void frmColorPicker::ArrangeSmall() {
    // Right-aligned along the bar's top, one pixel above it, left to right 0..3.
    int x = lbColor->width();
    for (int i = 3; i >= 0; --i) {
        const int w = 120 / TwipsPerPixel;
        x -= w;
        pcSmall[i]->setGeometry(x, -1, w, 120 / TwipsPerPixel);
    }
}

void frmColorPicker::ShowGradient(platform::Colour c1, platform::Colour c2) {
    if (c1 < 0 || c2 < 0) return;
    platform::Surface& bar = lbColor->surface;
    bar.Cls();
    ShowColors(c2);
    const int w = bar.width();
    const int h = bar.height();
    bar.drawMode = platform::DrawMode::CopyPen;
    for (int i = 0; i <= 255; ++i) {
        bar.foreColor = GradientColor(c1, c2, i, state_.ColorStep);
        bar.Line(i, 0, i, h);
    }

    // The ruler: a line at two thirds of the height, ten ticks with their numbers.
    bar.drawMode = platform::DrawMode::Invert;
    const int y = platform::RoundHalfEven(2.0 * h / 3.0);
    bar.Line(0, y, w, y);
    const int step = std::max(1, platform::RoundHalfEven(w / 10.0));
    const QFont font = platform::surfaceFont(QStringLiteral("Arial"), 7);
    for (int x = 0, tick = 0; x <= w; x += step, ++tick) {
        bar.Line(x - 1, y - 5, x - 1, y);
        if (tick > 0) invertText(bar, x - 6, y + 1, QString::number(tick), font);
    }
    bar.drawMode = platform::DrawMode::CopyPen;
    lbColor->update();
}

void frmColorPicker::ShowGradientPalette(platform::Colour lMaxColor) {
    if (lMaxColor < 0) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QImage square = MakeTintSquarePicture(lMaxColor, state_.ColorStep);
    if (!square.isNull()) {
        // The square goes into the top-left corner; what it leaves uncovered is background.
        platform::Surface& area = pcMain->surface;
        area.Cls();
        QImage picture = area.image().copy();
        QPainter painter(&picture);
        painter.drawImage(0, 0, square);
        painter.end();
        area.setImage(picture);
        pcMain->update();
    }
    QApplication::restoreOverrideCursor();
}

void frmColorPicker::DrawSystemGrid(platform::Colour k) {
    platform::Surface& area = pcMain->surface;
    const int w = area.width();
    const int h = area.height();
    const auto box = [&](int j) {
        const double cw = w / 16.0;
        const double ch = h / 14.0;
        const int col = (j - 1) / 14;
        const int row = (j - 1) % 14;
        return QRect(QPoint(platform::RoundHalfEven(cw * col), platform::RoundHalfEven(ch * row)),
                     QPoint(platform::RoundHalfEven(cw * (col + 1)),
                            platform::RoundHalfEven(ch * (row + 1))));
    };
    // The grid is redrawn with every colour shown, so it is drawn once with nothing outlined,
    // noting for every pixel the last cell drawn over it.
    if (systemGridPlain_.size() != area.image().size()) {
        area.Cls();
        systemGridOwner_.assign(size_t(w) * size_t(h), 0);
        for (int j = 1; j <= SystemColorGridSize; ++j) {
            const QRect cell = box(j);
            gridCell(area, cell.left(), cell.top(), cell.right(), cell.bottom(), SystemColorGrid(j),
                     platform::Black);
            const QRect seen = cell & QRect(0, 0, w, h);
            for (int y = seen.top(); y <= seen.bottom(); ++y)
                for (int x = seen.left(); x <= seen.right(); ++x)
                    systemGridOwner_[size_t(y) * size_t(w) + size_t(x)] = std::uint8_t(j);
        }
        systemGridPlain_ = area.image();
    }
    // Drawn in full with k's cells outlined in white, the grid differs from the plain one only
    // on those outline pixels that no later cell draws over.
    area.setImage(systemGridPlain_);
    for (int j = 1; j <= SystemColorGridSize; ++j) {
        if (SystemColorGrid(j) != k) continue;
        const QRect cell = box(j);
        const auto outline = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= w || y >= h) return;
            if (systemGridOwner_[size_t(y) * size_t(w) + size_t(x)] == j)
                area.SetPixelV(x, y, platform::White);
        };
        for (int x = cell.left(); x <= cell.right(); ++x) {
            outline(x, cell.top());
            outline(x, cell.bottom());
        }
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            outline(cell.left(), y);
            outline(cell.right(), y);
        }
    }
    pcMain->update();
}

void frmColorPicker::DrawNamedGrid(platform::Colour k) {
    platform::Surface& area = pcMain->surface;
    area.Cls();
    const double cw = area.width() / 12.0;
    const double ch = area.height() / 12.0;
    const auto names = NamedColors();
    for (int j = 1; j <= NamedColorCount; ++j) {
        const int col = (j - 1) % 12;
        const int row = (j - 1) / 12;
        const int x1 = platform::RoundHalfEven(cw * col);
        const int y1 = platform::RoundHalfEven(ch * row);
        const int x2 = platform::RoundHalfEven(cw * (col + 1));
        const int y2 = platform::RoundHalfEven(ch * (row + 1));
        const platform::Colour colour = names[j].value;
        gridCell(area, x1, y1, x2, y2, colour, colour == k ? platform::White : platform::Black);
    }
    pcMain->update();
}

void frmColorPicker::btPaletteClick() {
    if (Width() == OpenWidth) {
        setWidthTwips(ClosedWidth);
        btPalette->setText(QStringLiteral("色谱区"));
    } else {
        setWidthTwips(OpenWidth);
        btPalette->setText(QStringLiteral("关闭色谱区"));
        if (paletteKind() == 0) ShowGradientPalette(current_);
    }
}

void frmColorPicker::opPalClick(int i) {
    switch (i) {
    case 0:
        ShowGradientPalette(current_);
        break;
    case 1:
        DrawSystemGrid(platform::NoColour);
        break;
    default:
        DrawNamedGrid(platform::NoColour);
        break;
    }
}

void frmColorPicker::redrawTintIfShown() {
    if (paletteOpen() && paletteKind() == 0) ShowGradientPalette(current_);
}

void frmColorPicker::lbColorMouseDown(QPoint point) {
    ShowColors(lbColor->pixelAt(point));
    redrawTintIfShown();
}

void frmColorPicker::pcMainMouseDown(QPoint point, Qt::MouseButton,
                                     Qt::KeyboardModifiers modifiers) {
    dragging_ = true;
    const platform::Colour colour = pcMain->pixelAt(point);
    if (shiftOnly(modifiers))
        ShowGradient(current_, colour);
    else
        ShowColors(colour);
}

void frmColorPicker::pcMainMouseMove(QPoint point) {
    if (dragging_) ShowColors(pcMain->pixelAt(point));
}

void frmColorPicker::pcVerticalMouseUp(QPoint point, Qt::KeyboardModifiers modifiers) {
    const platform::Colour colour = pcVertical->pixelAt(point);
    if (anyShiftKey(modifiers))
        ShowGradient(current_, colour);
    else
        ShowColors(colour);
    if (paletteKind() == 0) ShowGradientPalette(colour);
    QCoreApplication::processEvents();
}

void frmColorPicker::pcSmallMouseDown(int i, Qt::KeyboardModifiers modifiers) {
    const platform::Colour colour = pcSmall[i]->backColor();
    if (shiftOnly(modifiers))
        ShowGradient(current_, colour);
    else
        ShowColors(colour);
}

void frmColorPicker::lbSlotMouseDown(int i, Qt::MouseButton button,
                                     Qt::KeyboardModifiers modifiers) {
    if (button != Qt::LeftButton) {
        lbSlot[i]->setBackColor(lbColor->surface.backColor);
        SaveSlots();
        return;
    }
    const platform::Colour colour = lbSlot[i]->backColor();
    if (shiftOnly(modifiers))
        ShowGradient(current_, colour);
    else
        ShowColors(colour);
    if (paletteKind() == 0) ShowGradientPalette(current_);
}

} // namespace chromik
