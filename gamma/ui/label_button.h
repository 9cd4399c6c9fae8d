#pragma once
// A label that works as a button: its text turns olive (0x008080) while the mouse button is down
// and black after release. Most act on release; a few act on press, and some stay olive while their
// state is on.

#include <QLabel>

namespace rampel {

inline constexpr QRgb PressedColour = qRgb(0x80, 0x80, 0x00); // 0x008080 as 0x00BBGGRR

class LabelButton : public QLabel {
    Q_OBJECT
public:
    explicit LabelButton(const QString& name, QWidget* parent);

    // While held the text stays olive after release.
    void setHeld(bool held);
    bool held() const { return held_; }
    bool showsPressed() const { return pressed_ || held_; }

signals:
    void pressed();
    void released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintText();
    bool pressed_ = false;
    bool held_ = false;
};

} // namespace rampel
