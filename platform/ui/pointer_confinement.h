#pragma once
// Keeps the mouse pointer inside a rectangle of a widget while a button is held, the way
// ClipCursor does on Windows. On X11 the pointer is grabbed with a confining window; where
// there is no X display (offscreen, other platforms) nothing happens and callers clamp
// positions themselves.

#include <QRect>

class QWidget;

namespace platform {

class ScreenPointerConfinement {
public:
    ScreenPointerConfinement() = default;
    ~ScreenPointerConfinement();
    ScreenPointerConfinement(const ScreenPointerConfinement&) = delete;
    ScreenPointerConfinement& operator=(const ScreenPointerConfinement&) = delete;

    // Confines the pointer to area (in the widget's coordinates, right and bottom edges
    // excluded). Returns whether the pointer is confined now; an earlier confinement ends first.
    bool Confine(QWidget* widget, const QRect& area);
    void Release();
    bool active() const { return confineWindow_ != 0; }

private:
    unsigned long confineWindow_ = 0; // the X window the pointer is confined to
};

} // namespace platform
