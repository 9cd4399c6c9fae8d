/*
 * Builds the icon browser. IconGridView paints a Surface and reports mouse releases. FrmIcons
 * draws every shown icon of an IconSource onto that surface in rows of PerRow, Step pixels apart,
 * with a red two-pixel box around the chosen cell. The dialog starts on the Shell32 path,
 * CmdBrowse swaps in another file only when it has icons, and the scroll bar moves the tall grid
 * widget inside PicFrame. Choose copies Selected, SourcePath and DialogCancelled to the document
 * and the extract choice after exec returns.
 */
#include "frm_icons.h"

#include "common/twips.h"
#include "editor/dialogs/dialog_file_environment.h"
#include "editor/dialogs/dialog_placement.h"
#include "editor/files/file_messages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

namespace lumisk {

namespace {

constexpr int OuterWidthTwips = 6345;
constexpr int OuterHeightTwips = 4035;
constexpr platform::Colour BackColour = 0x0080C0FF;
constexpr platform::Colour Red = 0x0000FF;
constexpr int FrameWidth = 401;
constexpr int FrameHeight = 194;
constexpr int GridWidth = 380;
constexpr int BoxSide = 36;

} // namespace

IconGridView::IconGridView(const platform::Surface& surface, QWidget* parent)
    : QWidget(parent), surface_(surface) {
    syncSize();
}

// The widget is kept exactly the size of the surface, so scrolling by moving it can show the whole
// grid.
void IconGridView::syncSize() {
    resize(surface_.width(), surface_.height());
}

void IconGridView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, surface_.displayImage());
}

void IconGridView::mouseReleaseEvent(QMouseEvent* event) {
    // Buttons are reported as 1 for left, 2 for right, 4 for middle and 0 for any other.
    int button = 0;
    if (event->button() == Qt::LeftButton) button = 1;
    if (event->button() == Qt::RightButton) button = 2;
    if (event->button() == Qt::MiddleButton) button = 4;
    if (mouseUp) mouseUp(button, int(event->position().x()), int(event->position().y()));
}

FrmIcons::FrmIcons(const QString& shell32Path, std::int16_t& extractFilterIndex, QWidget* owner)
    : QDialog(owner), extractFilterIndex_(extractFilterIndex) {
    setObjectName(QStringLiteral("FrmIcons"));
    const QSize client = common::clientOfFixedDialog(OuterWidthTwips, OuterHeightTwips);
    MakeFixedDialog(this, owner, client);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor::fromRgb(platform::toQRgb(BackColour)));
    setPalette(colours);
    setAutoFillBackground(true);

    const int left = (client.width() - FrameWidth) / 2;
    PicFrame = new QWidget(this);
    PicFrame->setObjectName(QStringLiteral("PicFrame"));
    PicFrame->setGeometry(left, 8, FrameWidth, FrameHeight);
    QPalette white = PicFrame->palette();
    white.setColor(QPalette::Window, Qt::white);
    PicFrame->setPalette(white);
    PicFrame->setAutoFillBackground(true);

    PicIconsSurface = platform::Surface(GridWidth, VisibleHeight, platform::White);
    PicIconsSurface.foreColor = Red;
    PicIconsSurface.drawWidth = 2;
    PicIcons = new IconGridView(PicIconsSurface, PicFrame);
    PicIcons->setObjectName(QStringLiteral("PicIcons"));
    // Clicks arrive in the grid widget's own coordinates. Because scrolling moves the widget,
    // these are already surface coordinates.
    PicIcons->mouseUp = [this](int button, int x, int y) { PicIcons_MouseUp(button, x, y); };

    Vsb = new QScrollBar(Qt::Vertical, PicFrame);
    Vsb->setObjectName(QStringLiteral("Vsb"));
    Vsb->setGeometry(FrameWidth - 17, 0, 17, FrameHeight);
    // One page of the scroll bar is one grid row.
    Vsb->setPageStep(Step);
    Vsb->setSingleStep(1);
    connect(Vsb, &QScrollBar::valueChanged, this, &FrmIcons::Vsb_Change);

    const int row = 8 + FrameHeight + 8;
    LblInfo = new QLabel(QStringLiteral("请选择"), this);
    LblInfo->setObjectName(QStringLiteral("LblInfo"));
    LblInfo->move(left, row + 5);
    LblInfo->adjustSize();
    const int buttonWidth = 72;
    const int right = left + FrameWidth;
    CmdCancel = new QPushButton(QStringLiteral("取消"), this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    CmdCancel->setGeometry(right - buttonWidth, row, buttonWidth, 25);
    CmdOk = new QPushButton(QStringLiteral("确定"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setGeometry(right - 2 * buttonWidth - 8, row, buttonWidth, 25);
    CmdOk->setDefault(true);
    CmdBrowse = new QPushButton(QStringLiteral("浏览"), this);
    CmdBrowse->setObjectName(QStringLiteral("CmdBrowse"));
    CmdBrowse->setGeometry(right - 3 * buttonWidth - 16, row, buttonWidth, 25);
    connect(CmdOk, &QPushButton::clicked, this, &FrmIcons::CmdOk_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &FrmIcons::CmdCancel_Click);
    connect(CmdBrowse, &QPushButton::clicked, this, &FrmIcons::CmdBrowse_Click);

    // Load.
    Animated = false;
    SourcePath = shell32Path;
    SourceTitle = QStringLiteral("Shell32.dll");
    // A Shell32 path that cannot be read gives a count of 0 and an empty grid.
    source_ = IconSource::Open(SourcePath);
    Count = source_.Count();
    setCaption();
    drawGrid();
    PlaceDialog(this, QSize(common::twips(OuterWidthTwips), common::twips(OuterHeightTwips)));
    BoxX = BoxY = 1;
    // Only CmdOk_Click clears this, so Cancel, Esc and the close box all report a cancel.
    DialogCancelled = true;
}

void FrmIcons::Choose(EditorDocument& doc, ModPixmoorExtract& choice, std::int16_t& filterIndex,
                      QWidget* owner) {
    FrmIcons dialog(doc.Shell32Path, filterIndex, owner);
    dialog.exec();
    doc.DialogCancelled = dialog.DialogCancelled;
    if (!dialog.DialogCancelled) {
        choice.ChosenIconPath = dialog.SourcePath;
        // Selected is a grid index and is narrowed to 16 bits here.
        choice.ChosenIconIndex = std::int16_t(dialog.Selected);
    }
}

void FrmIcons::setCaption() {
    setWindowTitle(QStringLiteral("选择程序中的图标 - ") + SourceTitle + QStringLiteral(" - 共计") +
                   QString::number(Count) + QStringLiteral("个图标 "));
}

void FrmIcons::drawGrid() {
    const int shown = std::min(Count, MaxShownIcons);
    // Rounds up, so a partly filled last row still counts as a row.
    const int rows = (shown + PerRow - 1) / PerRow;
    // Fewer than six rows fit the fixed visible height, so the scroll bar is switched off.
    // Otherwise the surface grows to hold every row, and the bar's maximum is the part below the
    // visible height.
    if (rows < 6) {
        PicIconsSurface.resize(GridWidth, VisibleHeight);
        Vsb->setEnabled(false);
        Vsb->setMaximum(0);
    } else {
        PicIconsSurface.resize(GridWidth, rows * Step);
        Vsb->setMaximum(rows * Step - VisibleHeight);
        Vsb->setEnabled(true);
    }
    PicIcons->syncSize();
    PicIcons->move(0, 0);
    Vsb->setValue(0);
    // Pending events run here, so the resized grid is shown before the icon drawing loop starts.
    QCoreApplication::processEvents();

    for (int i = 0; i < shown; ++i) {
        const auto icon = source_.Icon(i);
        // An icon that cannot be drawn leaves its cell blank but keeps its place in the grid.
        if (icon)
            platform::DrawIconEx(PicIconsSurface, 3 + Step * (i % PerRow), 3 + Step * (i / PerRow),
                                 *icon, platform::DI_NORMAL);
    }
    // Every new grid selects cell 0 and draws the box around it at (1, 1).
    Selected = 0;
    BoxX = BoxY = 1;
    PicIconsSurface.Box(1, 1, 1 + BoxSide, 1 + BoxSide, false);
    PicIcons->update();
}

void FrmIcons::PicIcons_MouseUp(int, double x, double y) {
    // Clicks during a browse, which processEvents can deliver, are ignored.
    if (Browsing) return;
    if (x < 0 || x > 390 || y < 0 || y > PicIconsSurface.height()) return;
    const int col = int(std::lround(x)) / Step;
    const int row = int(std::lround(y)) / Step;
    const int i = col + row * PerRow;
    // Clicks on the empty part of the last row, or below the icons, change nothing.
    if (i + 1 > std::min(Count, MaxShownIcons)) return;
    Selected = i;
    LblInfo->setText(QStringLiteral("选择第") + QString::number(i + 1) + QStringLiteral("个图标."));
    LblInfo->adjustSize();
    const platform::Colour pen = PicIconsSurface.foreColor;
    // The old box is drawn over in white to erase it, then the pen is put back for the new box.
    PicIconsSurface.foreColor = platform::White;
    PicIconsSurface.Box(BoxX, BoxY, BoxX + BoxSide, BoxY + BoxSide, false);
    PicIconsSurface.foreColor = pen;
    // The box corner sits one pixel inside the cell's top-left corner, like the first box at (1,
    // 1).
    BoxX = int(x) / Step * Step + 1;
    BoxY = int(y) / Step * Step + 1;
    PicIconsSurface.Box(BoxX, BoxY, BoxX + BoxSide, BoxY + BoxSide, false);
    PicIcons->update();
}

void FrmIcons::CmdBrowse_Click() {
    const FileDialogResult chosen =
        ShowCommonFileDialog(this, FileDialogKind::OpenProgram, extractFilterIndex_);
    if (!chosen.chosen()) return;
    Browsing = true;
    IconSource next = IconSource::Open(chosen.FullPath);
    // A file that cannot be read also counts 0, so it gets the same message.
    if (next.Count() != 0) {
        SourcePath = chosen.FullPath;
        SourceTitle = chosen.FileTitle;
        Animated = next.Animated();
        source_ = std::move(next);
        Count = source_.Count();
        setCaption();
        LblInfo->setText(QStringLiteral("选择第1个图标."));
        LblInfo->adjustSize();
        // Clearing and processing events before drawGrid makes the emptied grid show at once.
        PicIconsSurface.Cls();
        QCoreApplication::processEvents();
        drawGrid();
    } else {
        // The grid, the source and its count stay those of the file shown.
        platform::MessageRequest request;
        request.text = chosen.FileTitle + QStringLiteral(" 没有包含任何图标.");
        request.title = ProductTitle;
        request.icon = platform::MessageIcon::Information;
        platform::prompter().message(this, request);
    }
    Browsing = false;
}

void FrmIcons::CmdOk_Click() {
    DialogCancelled = false;
    accept();
}

void FrmIcons::CmdCancel_Click() {
    reject();
}

void FrmIcons::Vsb_Change(int value) {
    // Moving the grid widget up inside PicFrame scrolls it; the surface itself is not redrawn.
    PicIcons->move(0, -value);
}

} // namespace lumisk
