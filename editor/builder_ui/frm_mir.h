#pragma once
// FrmMir: collects single-image icons in twelve boxes, one per size and colour depth, and
// writes them together as one multi-image icon file. It never touches the open document.

#include "editor/builder/icon_builder.h"
#include "platform/surface.h"

#include <QDialog>
#include <array>

class QAction;
class QMenu;
class QMenuBar;

namespace lumisk {

class IconBox;

class FrmMir : public QDialog {
    Q_OBJECT
public:
    explicit FrmMir(QWidget* owner = nullptr);
    ~FrmMir() override;

    // Shows the window modally with every slot empty.
    static void ShowModal(QWidget* owner);

    QMenuBar* menuBar = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuBuild = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuPopup = nullptr;
    QAction* mnuDelete = nullptr;
    std::array<IconBox*, BuilderSlots> PicIco{};

    const IconBuilder& builder() const { return builder_; }
    // The slot last right-clicked, -1 before.
    int DeleteSlot = -1;
    // What the window's client area shows below the menu bar, pixel for pixel.
    const platform::Surface& Client() const { return client_; }

public slots:
    void mnuFile_Opening();
    void mnuOpen_Click();
    void mnuBuild_Click();
    void mnuExit_Click();
    void mnuDelete_Click();
    void PicIco_MouseUp(int slot, Qt::MouseButton button, QPoint globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Form_Paint();
    void showMessage(const QString& text, bool information);
    void updateBuildItem();

    IconBuilder builder_;
    platform::Surface client_;
    QWidget* area_ = nullptr;
};

// One preview box: the icon of its slot, or the box colour alone.
class IconBox : public QWidget {
    Q_OBJECT
public:
    IconBox(int slot, int side, QWidget* parent);
    void setPicture(const QImage& picture);
    void clear();
    const QImage& picture() const { return picture_; }
    bool used() const { return used_; }

signals:
    void MouseUp(int slot, Qt::MouseButton button, QPoint globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int slot_;
    QImage picture_;
    bool used_ = false;
};

} // namespace lumisk
