#include "frm_snap.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

namespace lumisk {

namespace {

// Timer ticks during which the confinement is tried until the window can take it.
constexpr int MaxConfineAttempts = 20;

// The capture pointer: a corner bracket whose hot spot is the frame's top-left corner, black
// with a white rim so it shows on any screen.
QCursor capturePointer() {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 10, 3, Qt::white);
    painter.fillRect(0, 0, 3, 10, Qt::white);
    painter.fillRect(0, 0, 9, 2, Qt::black);
    painter.fillRect(0, 0, 2, 9, Qt::black);
    painter.end();
    return QCursor(picture, 0, 0);
}

} // namespace

FrmSnap::FrmSnap(const QImage& desktop, int iconSize, QWidget* owner)
    : QDialog(owner, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                         Qt::BypassWindowManagerHint),
      iconSize_(iconSize), captureSize_(iconSize) {
    setObjectName(QStringLiteral("FrmSnap"));
    setModal(true);
    setMouseTracking(true);
    setCursor(capturePointer());
    frozen_.setImage(desktop);
    window_.setImage(desktop);
    framePicture_ = CaptureFramePicture(iconSize);
    Tmr = new QTimer(this);
    Tmr->setObjectName(QStringLiteral("Tmr"));
    Tmr->setInterval(50);
    connect(Tmr, &QTimer::timeout, this, &FrmSnap::Tmr_Timer);
    setGeometry(QRect(QPoint(0, 0), desktop.size().isEmpty() ? QSize(1, 1) : desktop.size()));
}

FrmSnap::~FrmSnap() = default;

QPoint FrmSnap::Capture(const QImage& desktop, int iconSize, QWidget* owner) {
    FrmSnap window(desktop, iconSize, owner);
    window.exec();
    return window.position();
}

void FrmSnap::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (activated_) return;
    activated_ = true;
    activateWindow();
    // Mouse events come here wherever the pointer is.
    grabMouse();
    confine();
    captureSize_ = iconSize_ + 2;
    position_ = clamp(mapFromGlobal(QCursor::pos()));
    Tmr->start();
}

QPoint FrmSnap::clamp(QPoint p) const {
    const QRect area = CaptureConfinement(frozen_.image().size(), iconSize_);
    if (area.isEmpty()) return QPoint(std::max(p.x(), 0), std::max(p.y(), 0));
    return QPoint(std::clamp(p.x(), area.left(), area.right()),
                  std::clamp(p.y(), area.top(), area.bottom()));
}

void FrmSnap::confine() {
    const QRect area = CaptureConfinement(frozen_.image().size(), iconSize_);
    if (area.isEmpty() || confinement_.active() || confineAttempts_ >= MaxConfineAttempts) return;
    ++confineAttempts_;
    confinement_.Confine(this, area);
}

void FrmSnap::Tmr_Timer() {
    // The X server grants the confinement only once the window is on the screen.
    confine();
    DrawCaptureFrame(window_, frozen_, framePicture_, frame_, position_.x(), position_.y());
    frame_ = (frame_ + 1) % CaptureFrameCount;
    update();
}

void FrmSnap::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), window_.image());
}

void FrmSnap::mouseMoveEvent(QMouseEvent* event) {
    position_ = clamp(event->position().toPoint());
}

void FrmSnap::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    position_ = clamp(event->position().toPoint());
    releaseMouse();
    confinement_.Release();
    Tmr->stop();
    accept();
}

void FrmSnap::keyPressEvent(QKeyEvent* event) {
    event->accept();
}

void FrmSnap::reject() {}

} // namespace lumisk
