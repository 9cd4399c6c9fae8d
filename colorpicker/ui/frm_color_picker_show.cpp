// Showing the current colour, and the controls that set it from text, sliders and names.

#include "colorpicker/colour_tables.h"
#include "frm_color_picker.h"
#include "platform/clipboard.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>

namespace chromik {

namespace {

// What each box accepts from the keyboard besides control characters.
const QString AllowedKeys[3] = {QStringLiteral("0123456789"),
                                QStringLiteral("#0123456789abcdefABCDEF"),
                                QStringLiteral("0123456789,")};

} // namespace

void frmColorPicker::ShowColors(platform::Colour c) {
    if (c < 0) return;
    // Every view takes the colour after QuantizeColor with the current step, so current_ and the
    // texts hold the quantized value rather than c.
    c = QuantizeColor(c, state_.ColorStep);
    current_ = c;

    lbColor->surface.backColor = c;
    lbColor->surface.Cls();
    lbColor->update();
    txCol[0]->setText(FormatLong(c));
    txCol[1]->setText(FormatHex(c));
    txCol[2]->setText(FormatTriplet(c));

    // Each channel label shows that channel alone: red 51, green 102, blue 153 give rgb(51,0,0),
    // rgb(0,102,0) and rgb(0,0,153).
    lbRGB[0]->setBackColor(platform::rgb(platform::red(c), 0, 0));
    lbRGB[1]->setBackColor(platform::rgb(0, platform::green(c), 0));
    lbRGB[2]->setBackColor(platform::rgb(0, 0, platform::blue(c)));
    {
        // Setting the sliders would re-run this with the colour they give, which is c itself:
        // keep them quiet instead.
        const QSignalBlocker r(scColor[0]), g(scColor[1]), b(scColor[2]);
        scColor[0]->setValue(platform::red(c));
        scColor[1]->setValue(platform::green(c));
        scColor[2]->setValue(platform::blue(c));
    }

    pcSmall[0]->setBackColor(c);
    pcSmall[1]->setBackColor(InvertColor(c));

    // A named colour selects its list entry and, with the named grid as palette kind, outlines its
    // cell; any other colour resets the list to entry 0 and, with the system grid as kind,
    // outlines its cells there.
    const int k = FindColorName(c);
    if (k > 0) {
        cbWeb->setCurrentIndex(k);
        if (paletteKind() == 2) DrawNamedGrid(c);
    } else {
        if (paletteKind() == 1) DrawSystemGrid(c);
        cbWeb->setCurrentIndex(0);
    }
}

void frmColorPicker::SetColors(int i) {
    const QString text = Condense(txCol[i]->text());
    std::optional<platform::Colour> value;
    switch (i) {
    case 0:
        value = ParseLong(text);
        break;
    case 1:
        value = ParseHex(text);
        break;
    default:
        value = ParseTriplet(text);
        break;
    }
    ShowColors(value.value_or(platform::Black));
}

void frmColorPicker::SelectAll(int i) {
    txCol[i]->selectAll();
}

bool frmColorPicker::txColKeyPress(int i, QKeyEvent* event) {
    // Enter applies the box and reselects its text so the next typing replaces it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        SetColors(i);
        SelectAll(i);
        return true;
    }
    // Shortcuts with Ctrl (copy, paste, undo) are control characters, not typing.
    if (event->modifiers() & Qt::ControlModifier) return false;
    const QString text = event->text();
    // Empty text and control characters such as Backspace pass through; any other character
    // outside the box's set is refused, so a 'g' never reaches the hex box.
    if (text.isEmpty() || text.at(0).unicode() < 32) return false;
    for (QChar ch : text)
        if (!AllowedKeys[i].contains(ch)) return true;
    return false;
}

void frmColorPicker::scColorChange() {
    ShowColors(platform::rgb(scColor[0]->value(), scColor[1]->value(), scColor[2]->value()));
}

void frmColorPicker::copyText(int i) {
    platform::clipboard::clear();
    platform::clipboard::setText(txCol[i]->text());
}

void frmColorPicker::cbWebActivated(int k) {
    // Entry 0, which ShowColors selects for unnamed colours, and indexes past the list are
    // ignored.
    if (k <= 0) return;
    const auto names = NamedColors();
    if (k >= int(names.size())) return;
    ShowColors(names[k].value);
}

void frmColorPicker::opModifyClick(int i) {
    // The option's index picks the step; current_ is not requantized, and only an open tint square
    // is redrawn with the new step.
    static constexpr int steps[] = {StepTrueColour, StepHighColour, StepWebSafe};
    state_.ColorStep = steps[i];
    if (paletteOpen() && paletteKind() == 0) ShowGradientPalette(current_);
}

} // namespace chromik
