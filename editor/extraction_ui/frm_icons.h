#pragma once
// FrmIcons: browses the icons of a program, library, icon library or animated cursor in a grid
// of ten per row and hands back the chosen file and icon.

#include "editor/extraction/extract_command.h"
#include "editor/extraction/icon_source.h"
#include "platform/surface.h"

#include <QDialog>
#include <cstdint>
#include <functional>

class QLabel;
class QPushButton;
class QScrollBar;

namespace lumisk {

// A persistent surface shown pixel for pixel, reporting mouse releases in its own pixels.
class IconGridView : public QWidget {
    Q_OBJECT
public:
    IconGridView(const platform::Surface& surface, QWidget* parent);
    void syncSize();
    std::function<void(int button, int x, int y)> mouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const platform::Surface& surface_;
};

class FrmIcons : public QDialog {
    Q_OBJECT
public:
    // The grid steps and cells.
    static constexpr int Step = 38;
    static constexpr int PerRow = 10;
    static constexpr int VisibleHeight = 190;
    // The grid draws at most this many icons: beyond it a hostile file would ask for a picture
    // of gigabytes.
    static constexpr int MaxShownIcons = 2000;

    // Loads with shell32Path; the browse button remembers its filter in extractFilterIndex.
    FrmIcons(const QString& shell32Path, std::int16_t& extractFilterIndex,
             QWidget* owner = nullptr);

    // Shows the dialog modally: DialogCancelled, and on OK the chosen path and index.
    static void Choose(EditorDocument& doc, ModPixmoorExtract& choice, std::int16_t& filterIndex,
                       QWidget* owner = nullptr);

    QWidget* PicFrame = nullptr;
    platform::Surface PicIconsSurface;
    IconGridView* PicIcons = nullptr;
    QScrollBar* Vsb = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdBrowse = nullptr;
    QLabel* LblInfo = nullptr;

    QString SourcePath;
    QString SourceTitle;
    bool Animated = false;
    int Count = 0;
    int Selected = 0;
    int BoxX = 1;
    int BoxY = 1;
    bool Browsing = false;
    bool DialogCancelled = true;

    void PicIcons_MouseUp(int button, double x, double y);
    void CmdBrowse_Click();
    void CmdOk_Click();
    void CmdCancel_Click();
    void Vsb_Change(int value);

private:
    void setCaption();
    void drawGrid();

    IconSource source_;
    std::int16_t& extractFilterIndex_;
};

} // namespace lumisk
