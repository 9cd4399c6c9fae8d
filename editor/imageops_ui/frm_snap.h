#pragma once
// FrmSnap: the screen capture window. It covers the whole screen with the desktop as it was
// grabbed before it appeared, so the screen looks frozen, and shows a marching-ants frame of the
// icon's size at the pointer. The pointer stays where the frame fits on the screen. A left
// button release ends it with the frame's position; nothing else ends it.

#include "editor/imageops/screen_capture.h"
#include "platform/surface.h"
#include "platform/ui/pointer_confinement.h"

#include <QDialog>
#include <QPoint>

class QTimer;

namespace lumisk {

class FrmSnap : public QDialog {
    Q_OBJECT
public:
    FrmSnap(const QImage& desktop, int iconSize, QWidget* owner = nullptr);
    ~FrmSnap() override;

    // Shows the window modally until the left button is released; returns the frame's top-left.
    static QPoint Capture(const QImage& desktop, int iconSize, QWidget* owner = nullptr);

    QPoint position() const { return position_; }
    int CaptureSize() const { return captureSize_; }
    const platform::Surface& picture() const { return window_; }
    bool pointerConfined() const { return confinement_.active(); }
    QTimer* Tmr = nullptr;

public slots:
    void Tmr_Timer();
    void reject() override; // no key and no close box ends a capture

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The pointer's position kept where the frame fits on the screen.
    QPoint clamp(QPoint p) const;
    // Keeps the pointer where the frame fits on the screen; nothing when the screen is smaller.
    void confine();

    platform::Surface frozen_;
    platform::Surface window_;
    platform::Surface framePicture_;
    platform::ScreenPointerConfinement confinement_;
    int iconSize_;
    int captureSize_;
    int frame_ = 0;
    bool activated_ = false;
    int confineAttempts_ = 0;
    QPoint position_;
};

} // namespace lumisk
