#pragma once
// The character picture converter's window: the depth grid to draw on with pen, fill and invert,
// the depth selector, the file and edit menus, the style dialog and the about box.

#include "charpicture/grid_bitmap.h"
#include "charpicture/mod_stereo.h"
#include "file_common_dialog.h"
#include "grid_view.h"

#include <QMainWindow>
#include <array>
#include <functional>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;

namespace charvo {

class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    // The client area at start (menu bar apart); the window never gets smaller.
    static constexpr int StartClientWidth = 603;
    static constexpr int StartClientHeight = 350;
    static constexpr QRgb Background = 0xFFFFC080; // 0x0080C0FF as Qt keeps it
    static constexpr const char* HomePage = "https://vantorel.example/charvo";
    static constexpr const char* SupportMail = "mailto:support@vantorel.example";

    explicit FrmMain(ModStereo& state, QWidget* parent = nullptr);

    // Opens a saved picture in the desktop's viewer, and the links; tests record instead.
    std::function<bool(const QString&)> openFile;
    std::function<bool(const QString&)> openLink;

    // Controls, named as the window's design names them.
    QGroupBox* FraPic = nullptr;
    QWidget* PicFrame = nullptr;
    GridView* Sfondo = nullptr;
    QGroupBox* FraTools = nullptr;
    std::array<ClickLabel*, 3> Tool{};
    std::array<QFrame*, 3> Sh{};
    QLabel* cTab = nullptr;
    QLabel* Shape1 = nullptr;
    QGroupBox* FraDeep = nullptr;
    std::array<ClickLabel*, 2> Sposta{}; // 0 towards deep (right), 1 towards shallow (left)
    QFrame* Bar = nullptr;
    QFrame* RPos = nullptr;
    ClickLabel* LblHome = nullptr;
    ClickLabel* LblMail = nullptr;

    QAction* MnuNew = nullptr;
    QAction* MnuOpen = nullptr;
    QAction* MnuSave = nullptr;
    QAction* MnuImport = nullptr;
    QAction* MnuExport = nullptr;
    QAction* MnuCreate = nullptr;
    QAction* MnuExit = nullptr;
    QAction* MnuUndo = nullptr;
    QAction* MnuRedo = nullptr;
    QAction* MnuStyle = nullptr;
    QAction* MnuAbout = nullptr;

    // The menu commands.
    void NewGrid();
    void OpenCharacters();
    void SaveCharacters();
    void ImportPictureCommand();
    void ExportPictureCommand();
    void CreateStereogram();
    void Undo();
    void Redo();
    void ShowStyle();
    void ShowAbout();

    // Tool(i) mouse-down and, for the invert tool, mouse-up.
    void ToolMouseDown(int i);
    void ToolMouseUp(int i);
    // Sposta(i) mouse-down or double-click.
    void SpostaMouseDown(int i);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createControls();
    void createMenus();
    void layoutControls();
    void showLevel();
    void showHistoryState();
    void refreshGrid();

    void gridMouseDown(QPointF point, int button);
    void gridMouseMove(QPointF point, int buttons);
    void gridMouseUp();

    // The overwrite question; true when the command may go on.
    bool mayWrite(const QString& path);
    QString askFile(const QString& extension, const QString& filter, const QString& title,
                    bool save);
    void reportUnwritten(const QString& path, const QString& title);

    ModStereo& state_;
    FileCommonDialog dialog_;
};

} // namespace charvo
