#pragma once
// The enlarged viewer (frmBit): one found icon stretched over the picture, stepped with Space
// and Backspace or the menu, copied or saved; it can stay on top and keeps its size.

#include <QMainWindow>

class QAction;
class QLabel;

namespace seekra {

class frmMain;

class frmBit : public QMainWindow {
    Q_OBJECT
public:
    explicit frmBit(frmMain& owner);

    // Load: marks the viewer open, takes its size from the preferences, shows it.
    void Form_Load();
    // Shows image number i (1-based) and its status.
    void showImage(int i);
    void next();
    void previous();
    void first();
    void last();
    void copy();
    void save();
    void toggleOnTop();

    int position() const { return position_; }
    QString statusText() const;

    QLabel* img = nullptr;
    QLabel* sbMain = nullptr;
    QLabel* picMain = nullptr; // hidden
    QAction* mnuSave = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuCopy = nullptr;
    QAction* mnuNext = nullptr;
    QAction* mnuPrevious = nullptr;
    QAction* mnuFirst = nullptr;
    QAction* mnuLast = nullptr;
    QAction* mnuOnTop = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void applyOnTop();
    int imageCount() const;

    frmMain& owner_;
    int position_ = 1;
};

} // namespace seekra
