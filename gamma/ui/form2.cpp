/*
 * Builds the debug window that shows the ramp's buffers as numbers and lets them be edited. The
 * table has RampTable::Rows rows laid out in columns of 20, and each row has a level label and
 * three channel boxes. RampTable owns the buffers, the page and edit mode: the navigation buttons
 * move its page, and leaving edit mode sends its ramp to the device. The table's controls are made
 * on the first show. RefreshTable runs on every tick and rewrites the boxes only when the buffers
 * or the page differ from shownBuffers_ and shownPage_, which record the last write.
 */
#include "gamma/ui/form2.h"

#include "gamma/ui/label_button.h"
#include "gamma/ui/window_look.h"

#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

namespace rampel {

namespace {

constexpr int RowHeight = 18;
constexpr int GroupWidth = 230;
constexpr int TableTop = 52;

} // namespace

Form2::Form2(platform::GammaDevice& device, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::Tool | Qt::MSWindowsFixedSizeDialogHint), device_(device) {
    setObjectName(QStringLiteral("Form2"));
    // Three groups of 230 plus margins make a width of 710. The height covers the header band, 20
    // rows of 18 and the button row: 52 + 360 + 50 = 462.
    setFixedSize(3 * GroupWidth + 20, TableTop + 20 * RowHeight + 50);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(10, 6, 500, 18);
    const char* names[] = {"Label18", "Label19", "Label20", "Label21",
                           "Label22", "Label8",  "Label3"};
    LabelButton** buttons[] = {&Label18, &Label19, &Label20, &Label21, &Label22, &Label8, &Label3};
    // 52 + 360 + 14 = 426, which places the buttons just below the last row, whose bottom edge is
    // at 412.
    const int bottom = TableTop + 20 * RowHeight + 14;
    // names[k] goes to *buttons[k], so the two arrays must stay in the same order. The buttons are
    // 98 apart, so the seventh starts at 598 and ends at 688, inside the width of 710.
    for (int k = 0; k < 7; ++k) {
        *buttons[k] = new LabelButton(QLatin1String(names[k]), this);
        (*buttons[k])->setGeometry(10 + k * 98, bottom, 90, 24);
    }
    paintGreyBackground(this);
    // The table's controls do not exist yet, so showEvent applies the captions again once they are
    // made, because applyCaptions finds controls by name.
    applyLanguage(Language::English);

    // None of the four page moves writes the boxes here; the next RefreshTable sees that the page
    // differs from shownPage_ and rewrites them.
    connect(Label18, &LabelButton::released, this, [this] { table_.previousPage(); });
    connect(Label19, &LabelButton::released, this, [this] { table_.previousOne(); });
    connect(Label20, &LabelButton::released, this, [this] { table_.nextOne(); });
    connect(Label21, &LabelButton::released, this, [this] { table_.nextPage(); });
    connect(Label22, &LabelButton::released, this, &Form2::editModeReleased);
    // showModeManager may be empty, and then Save does nothing.
    connect(Label8, &LabelButton::released, this, [this] {
        if (showModeManager) showModeManager();
    });
    connect(Label3, &LabelButton::released, this, &QWidget::hide);
}

void Form2::showEvent(QShowEvent* event) {
    // The 240 controls of the table are made when the window first shows; until then the
    // buffers alone follow the display.
    if (!Label17[0]) {
        createTable();
        // The headers are new named children, so the captions must be applied again for them to
        // get text.
        applyLanguage(language_);
    }
    // Every show rewrites the boxes, including on a later show when RefreshTable would skip
    // because nothing changed.
    showTable();
    QWidget::showEvent(event);
}

void Form2::createTable() {
    // Headers: Index, Red, Green, Blue of the three groups, named as the caption table names them.
    const char* headers[3][4] = {{"Label4", "Label5", "Label6", "Label7"},
                                 {"Label12", "Label11", "Label10", "Label9"},
                                 {"Label16", "Label15", "Label14", "Label13"}};
    for (int group = 0; group < 3; ++group)
        for (int column = 0; column < 4; ++column) {
            auto* header = new QLabel(this);
            header->show();
            header->setObjectName(QLatin1String(headers[group][column]));
            // The header of group 1, column 2 sits at x = 10 + 230 + 112 = 352.
            header->setGeometry(10 + group * GroupWidth + column * 56, TableTop - 20, 54, 18);
        }
    for (int row = 0; row < RampTable::Rows; ++row) {
        // For row 47: group 47 / 20 = 2 gives x = 470, and 47 % 20 = 7 gives y = 52 + 126 = 178.
        const int x = 10 + (row / 20) * GroupWidth;
        const int y = TableTop + (row % 20) * RowHeight;
        Label17[size_t(row)] = new QLabel(this);
        Label17[size_t(row)]->setObjectName(QStringLiteral("Label17_%1").arg(row));
        Label17[size_t(row)]->setGeometry(x, y, 40, RowHeight);
        Label17[size_t(row)]->show();
        for (int channel = 0; channel < 3; ++channel) {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(QStringLiteral("Text%1_%2").arg(channel + 1).arg(row));
            edit->setGeometry(x + 56 * (channel + 1), y, 54, RowHeight);
            edit->show();
            (channel == 0 ? Text1 : channel == 1 ? Text2 : Text3)[size_t(row)] = edit;
            // The buffer takes every edit; the box shows the number read once it is left.
            connect(edit, &QLineEdit::textEdited, this, [this, row, channel](const QString& text) {
                table_.typed(row, channel, text);
                shownBuffers_.reset(); // the other boxes of the level show the buffer next tick
            });
            connect(edit, &QLineEdit::editingFinished, this, [this, edit, row, channel] {
                // Outside edit mode, leaving a box does not pass its text to the table.
                if (!table_.editing()) return;
                // typed returns the text the table now holds for that entry, and the box is
                // corrected to it.
                const QString shown = table_.typed(row, channel, edit->text());
                if (edit->text() != shown) edit->setText(shown);
                shownBuffers_.reset();
            });
        }
    }
}

// Channels 0 and 1 pick Text1 and Text2, and any other value picks Text3. The row is not
// range-checked.
QLineEdit* Form2::box(int channel, int row) const {
    return (channel == 0 ? Text1 : channel == 1 ? Text2 : Text3)[size_t(row)];
}

void Form2::applyLanguage(Language language) {
    language_ = language;
    applyCaptions(this, Window::Form2, language);
    // The caption depends on whether the table is in edit mode, so it is set again after every
    // mode change.
    Label22->setText(editModeCaption(table_.editing(), language));
}

void Form2::editModeReleased() {
    // Entering edit mode stops the buffers following the ramp in RefreshTable. Leaving it sends
    // the ramp built by the table to the device.
    if (!table_.editing()) {
        table_.enterEdit();
    } else {
        device_.setRamp(table_.leaveEdit());
    }
    Label22->setText(editModeCaption(table_.editing(), language_));
}

void Form2::RefreshTable(const std::optional<GammaRamp>& ramp) {
    // When no ramp is read, the buffers follow a default-built GammaRamp.
    if (!table_.editing()) table_.follow(ramp.value_or(GammaRamp{}));
    // The method returns before the table is built, and when the buffers and page equal what was
    // last written.
    if (!Label17[0] || (shownBuffers_ == table_.buffers() && shownPage_ == table_.pageStart()))
        return;
    showTable();
}

void Form2::showTable() {
    if (!Label17[0]) return;
    for (int row = 0; row < RampTable::Rows; ++row) {
        Label17[size_t(row)]->setText(QString::number(table_.level(row)));
        for (int channel = 0; channel < 3; ++channel) {
            QLineEdit* edit = box(channel, row);
            const QString text = QString::number(table_.entry(row, channel));
            // The box being typed into keeps its text until it is left.
            if (edit->hasFocus() && table_.editing() && shownPage_ == table_.pageStart()) continue;
            if (edit->text() != text) edit->setText(text);
        }
    }
    shownBuffers_ = table_.buffers();
    shownPage_ = table_.pageStart();
    // Counts full rewrites of the table, which boxWrites() exposes.
    ++boxWrites_;
}

} // namespace rampel
