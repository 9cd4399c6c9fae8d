#pragma once
// The screen pick window: a borderless window over the whole screen showing the desktop as it
// was captured, so the pointer previews and a click picks from a frozen picture.

#include "picture_box.h"

#include <QImage>
#include <QWidget>
#include <functional>

namespace chromik {

class frmScreen : public QWidget {
    Q_OBJECT
public:
    explicit frmScreen(QWidget* parent = nullptr);

    PictureBox* Picture1 = nullptr;

    // Where the window reports back (the picker).
    std::function<void(platform::Colour)> preview; // pointer moved over a colour
    std::function<void(platform::Colour)> pick;    // clicked: the pick is made
    std::function<void()> activated;               // became the active window
    std::function<void()> closed;                  // gone, whichever way

    // Covers the screen with the captured desktop and shows the window.
    void showDesktop(const QImage& desktop, const QRect& screenGeometry);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

} // namespace chromik
