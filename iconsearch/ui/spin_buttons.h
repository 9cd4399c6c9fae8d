#pragma once
// The spin control beside the maximum (udMain): two arrow buttons holding a value that they
// step and write into their buddy text box; the value follows the box while it reads as a
// whole number in range.

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace seekra {

class SpinButtons : public QWidget {
    Q_OBJECT
public:
    SpinButtons(QLineEdit* buddy, QWidget* parent = nullptr);

    int value() const { return value_; }
    void setValue(int value);
    static constexpr int Minimum = 0;
    static constexpr int Maximum = 1000000000;

    QToolButton* up = nullptr;
    QToolButton* down = nullptr;

private:
    void buddyEdited(const QString& text);

    QLineEdit* buddy_;
    int value_ = 0;
};

} // namespace seekra
