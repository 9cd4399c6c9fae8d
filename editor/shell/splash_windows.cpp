/*
 * Paints the artwork the three product windows share and times how long they show. ProductWindow
 * draws a gradient, the emblem grid, the title lines, an optional status line and a raised frame,
 * and it centres itself on its owner. showFor shows the window and then runs a nested event loop
 * for the wait. frmSpl and frmunl call showFor from Form_Load and only afterwards show the editor
 * or run the end callback. frmstar instead stays until its button slides it past the screen's
 * right edge; it then emits slidOff and closes, which deletes it.
 */
#include "editor/shell/splash_windows.h"

#include "common/twips.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace lumisk {

// Events that arrive during the wait, user input included, are handled inside this call, so their
// handlers may run before it returns. A negative duration is treated like zero.
void WaitProcessingEvents(std::chrono::milliseconds duration) {
    if (duration.count() <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

namespace {

// 6765 x 5565 twips with their single fixed border.
constexpr QSize ProductWindowSize(common::twips(6765), common::twips(5565));

const QColor WindowBlue(0x80, 0x80, 0xFF); // the editor's window colour
const QColor DeepBlue(0x20, 0x28, 0x78);

// The emblem: a small icon on its enlarged grid, the editor's own subject.
void paintEmblem(QPainter& p, QPoint origin, int cell) {
    // '#' cells take the deep blue, 'o' white, 'y' yellow, and any other character, such as '.', a
    // pale blue. With 14-pixel cells at (28, 40) the emblem ends at x = 140, left of the text at
    // 160.
    static const char* const rows[] = {
        "..####..", ".#oooo#.", "#oo##oo#", "#o#yy#o#",
        "#o#yy#o#", "#oo##oo#", ".#oooo#.", "..####..",
    };
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const QRect r(origin.x() + x * cell, origin.y() + y * cell, cell, cell);
            QColor c;
            switch (rows[y][x]) {
            case '#':
                c = DeepBlue;
                break;
            case 'o':
                c = QColor(0xFF, 0xFF, 0xFF);
                break;
            case 'y':
                c = QColor(0xFF, 0xD0, 0x40);
                break;
            default:
                c = QColor(0xC8, 0xC8, 0xF0);
                break;
            }
            p.fillRect(r, c);
        }
    }
    // Nine lines each way bound the eight cells; they are drawn after the fills so every cell
    // keeps its outline.
    p.setPen(QColor(0xA0, 0xA0, 0xD0));
    for (int i = 0; i <= 8; ++i) {
        p.drawLine(origin.x() + i * cell, origin.y(), origin.x() + i * cell, origin.y() + 8 * cell);
        p.drawLine(origin.x(), origin.y() + i * cell, origin.x() + 8 * cell, origin.y() + i * cell);
    }
}

} // namespace

ProductWindow::ProductWindow(QWidget* owner, const QString& statusLine)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      owner_(owner), status_(statusLine) {
    setFixedSize(ProductWindowSize);
    // paintEvent covers the whole rectangle, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QString ProductWindow::versionLine() {
    return QStringLiteral("Version 2004 Build 0910 Professional");
}

void ProductWindow::centreOnOwner() {
    QRect area;
    // An owner that has been on screen (even if hidden since, as the editor while it closes)
    // gives its place; one that never was gives its screen.
    if (owner_ && (owner_->isVisible() || owner_->testAttribute(Qt::WA_WState_Created))) {
        area = owner_->frameGeometry();
    } else {
        // Without an owner the primary screen is used; with no screen at all the window keeps its
        // place.
        QScreen* screen = owner_ ? owner_->screen() : QGuiApplication::primaryScreen();
        if (!screen) return;
        area = screen->availableGeometry();
    }
    // The halves use integer division: an area centred at (800, 450) and a 450 x 370 window give a
    // top-left of (575, 265).
    move(area.center() - QPoint(width() / 2, height() / 2));
}

void ProductWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect all = rect();
    QLinearGradient sky(all.topLeft(), all.bottomLeft());
    sky.setColorAt(0, DeepBlue);
    sky.setColorAt(0.7, WindowBlue);
    sky.setColorAt(1, QColor(0xE8, 0xE8, 0xFF));
    p.fillRect(all, sky);

    paintEmblem(p, QPoint(28, 40), 14);

    QFont title = font();
    title.setPixelSize(24);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(160, 48, width() - 176, 44), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Vantorel图标工作室"));
    QFont subtitle = font();
    subtitle.setPixelSize(16);
    p.setFont(subtitle);
    p.drawText(QRect(162, 96, width() - 178, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("多国语言专业版"));
    QFont small = font();
    small.setPixelSize(12);
    p.setFont(small);
    p.drawText(QRect(162, 124, width() - 178, 20), Qt::AlignLeft | Qt::AlignVCenter, versionLine());

    // frmstar passes an empty status, so it shows no status line.
    if (!status_.isEmpty()) {
        p.setPen(DeepBlue);
        p.drawText(QRect(16, height() - 36, width() - 32, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   status_);
    }
    // A raised single frame: light top and left, dark bottom and right.
    p.setPen(Qt::white);
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
}

// Centring comes before show so the window first appears in place; the wait also lets its first
// paint happen.
void ProductWindow::showFor(std::chrono::milliseconds wait) {
    centreOnOwner();
    show();
    raise();
    WaitProcessingEvents(wait);
}

frmSpl::frmSpl(QWidget* editor, std::chrono::milliseconds wait)
    : ProductWindow(editor, QStringLiteral("正在启动程序 …")), editor_(editor), wait_(wait) {
    setObjectName(QStringLiteral("frmSpl"));
}

void frmSpl::Form_Load() {
    showFor(wait_);
    // The editor appears only after the wait. If the editor was deleted meanwhile, the guarded
    // pointer is null and nothing is shown.
    if (editor_) editor_->show();
}

frmunl::frmunl(QWidget* owner, std::function<void()> endProgram, std::chrono::milliseconds wait)
    : ProductWindow(owner, QStringLiteral("正在关闭程序 …")), endProgram_(std::move(endProgram)),
      wait_(wait) {
    setObjectName(QStringLiteral("frmunl"));
}

void frmunl::Form_Load() {
    showFor(wait_);
    // Runs only after the full wait; an empty callback is skipped.
    if (endProgram_) endProgram_();
}

frmstar::frmstar(QWidget* owner) : ProductWindow(owner, QString()) {
    setObjectName(QStringLiteral("frmstar"));
    // Closing deletes the window, which is why cmdClose_Click guards itself with a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    cmdClose = new QPushButton(QStringLiteral("关闭"), this);
    cmdClose->setGeometry(width() - 96, height() - 40, 80, 26);
    connect(cmdClose, &QPushButton::clicked, this, &frmstar::cmdClose_Click);
}

void frmstar::cmdClose_Click() {
    // The button is disabled first so that a second click, delivered by processEvents inside the
    // loop, cannot start a second slide.
    cmdClose->setEnabled(false);
    QPointer<frmstar> self(this);
    QScreen* where = screen();
    // With no screen the limit is 0, so the loop stops once the window's left edge passes x = 0.
    const int screenRight = where ? where->geometry().right() : 0;
    // The window moves in twips; on screen it moves whenever a whole pixel is reached.
    long long leftTwips = (long long)(x()) * common::TwipsPerPixel;
    while (self && x() <= screenRight) {
        if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
            setWindowState(Qt::WindowNoState);
        // The window moves one twip per pass, so its on-screen position changes only every
        // TwipsPerPixel passes, when the integer division reaches the next pixel.
        ++leftTwips;
        const int left = int(leftTwips / common::TwipsPerPixel);
        if (left != x()) move(left, y());
        QCoreApplication::processEvents();
    }
    // The window may have been destroyed while events ran; in that case no member may be touched.
    if (!self) return;
    // slidOff goes out before close, because close deletes the window.
    emit slidOff();
    close();
}

} // namespace lumisk
