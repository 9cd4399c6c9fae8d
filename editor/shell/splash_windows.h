#pragma once
// The three product windows around the editor's life: the splash at start (frmSpl), the closing
// window (frmunl) and the start screen shown from the Help menu (frmstar). All three show the
// same artwork in a fixed frame without title-bar buttons.

#include <QPointer>
#include <QWidget>
#include <chrono>
#include <functional>

class QPushButton;

namespace lumisk {

// Lets window events run for the given time, then returns. No busy loop: the thread sleeps in
// the event loop between events. A zero duration runs the pending events once.
void WaitProcessingEvents(std::chrono::milliseconds duration);

inline constexpr auto ProductWindowWait = std::chrono::milliseconds(3000);

class ProductWindow : public QWidget {
    Q_OBJECT
public:
    // owner: the window it is centred on (or the owner's screen while the owner is hidden).
    ProductWindow(QWidget* owner, const QString& statusLine);

    QString statusLine() const { return status_; }
    static QString versionLine();
    void centreOnOwner();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Centred and on top for the duration, the events running meanwhile.
    void showFor(std::chrono::milliseconds wait);

private:
    QPointer<QWidget> owner_;
    QString status_;
};

// Shown while the editor starts: waits, then shows the editor.
class frmSpl : public ProductWindow {
    Q_OBJECT
public:
    frmSpl(QWidget* editor, std::chrono::milliseconds wait = ProductWindowWait);
    void Form_Load();

private:
    QPointer<QWidget> editor_;
    std::chrono::milliseconds wait_;
};

// Shown while the editor closes: waits, then ends the program.
class frmunl : public ProductWindow {
    Q_OBJECT
public:
    frmunl(QWidget* owner, std::function<void()> endProgram,
           std::chrono::milliseconds wait = ProductWindowWait);
    void Form_Load();

private:
    std::function<void()> endProgram_;
    std::chrono::milliseconds wait_;
};

// The start screen: stays until its button slides it off the screen.
class frmstar : public ProductWindow {
    Q_OBJECT
public:
    explicit frmstar(QWidget* owner);
    QPushButton* cmdClose = nullptr;

    // Moves the window right one twip at a time, letting window events run and bringing a
    // minimised or maximised window back to normal before each step, until its left edge is
    // beyond the screen; then the window closes.
    void cmdClose_Click();

signals:
    void slidOff();
};

} // namespace lumisk
