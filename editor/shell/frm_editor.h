#pragma once
// The main window of lumisk: the menu bar, the canvas and preview, the pickers, the tool buttons,
// the tray icon; start-up (its load handler), the save-changes prompt, files arriving on the
// command line or dropped on the window, and closing.

#include "editor/canvas/reset.h"
#include "editor/dialogs/dialog_file_environment.h"
#include "editor/document/editor_document.h"
#include "editor/document/palette.h"
#include "editor/files/file_state.h"
#include "editor/history/undo_redo.h"
#include "editor/recent/recent_files.h"
#include "editor/selection/selection_environment.h"
#include "editor/shell/splash_windows.h"
#include "editor/shell/tool_buttons.h"

#include <QHash>
#include <QMainWindow>
#include <array>
#include <chrono>
#include <functional>

class QButtonGroup;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;

namespace platform {
class TrayIcon;
}

namespace lumisk {

class ClientArea;
class SurfaceView;

struct FrmEditorOptions {
    // The splash and closing windows' waits; tests pass zero.
    std::chrono::milliseconds splashWait = ProductWindowWait;
    std::chrono::milliseconds closingWait = ProductWindowWait;
    // The whole command line, as CommandLineOf gives it.
    QString commandLine;
    // Ends the program once the closing window has waited (the application's quit by default).
    std::function<void()> endProgram;
};

class FrmEditor : public QMainWindow, public DialogFileEnvironment {
    Q_OBJECT
public:
    FrmEditor(EditorDocument& document, ModPalette& palettes, FrmEditorOptions options = {},
              QWidget* parent = nullptr);
    ~FrmEditor() override;

    // The load handler: splash, tray, document, window placement, the command-line file.
    void Form_Load();

    // Guards every command that would discard the open icon: true to go on.
    bool SaveChangesPrompt() override;
    // Files dropped on the window or on one of its controls: the first one is opened.
    void OpenDroppedFiles(const QStringList& paths);
    // The file named on the command line (load step 11).
    void OpenCommandLine();
    // Brings every picture of the window up to date with the engine's surfaces; the engine
    // routines draw into the surfaces, this shows them.
    void RefreshViews() override;

    // The menu item or submenu of a control name ("MnuSaveAs", "MnuIconSize(2)", "lan").
    QAction* MenuItem(const QString& name) const { return menuItems_.value(name); }
    QMenu* Submenu(const QString& name) const { return submenus_.value(name); }

    EditorDocument& doc;
    ModPalette& palettes;
    // What the file commands remember between calls: the image a multi-image document came
    // from, and the extract dialog's filter.
    ModPixmoorFileIO fileIO;
    // The document's undo history and FrmPaste's outcome.
    ModUndoRedo UndoRedo;
    ModPaste Paste;

    // Controls, by their names.
    ClientArea* client = nullptr;
    SurfaceView* PicMain = nullptr;
    SurfaceView* PicIcon = nullptr;
    SurfaceView* PicPal = nullptr;
    SurfaceView* PicGreyPal = nullptr;
    SurfaceView* PicMiniPal = nullptr;
    SurfaceView* PicLeft = nullptr;
    SurfaceView* PicRight = nullptr;
    SurfaceView* PicScreen = nullptr;
    QLabel* ImgXY = nullptr;
    QLabel* ImgToXY = nullptr;
    std::array<QToolButton*, ToolCount> OptTool{};
    QButtonGroup* OptToolGroup = nullptr;
    QTimer* TmrEnable = nullptr;
    platform::TrayIcon* TrayForm1 = nullptr;
    QMenu* mnuTray = nullptr;
    QAction* MnuExit = nullptr;
    std::array<QAction*, 5> MnuRecent{};

public slots:
    // Menu commands, named after their items. Control arrays take the item's index.
    void MnuIconSize_Click(int index);
    void MnuOpen_Click();
    void MnuExtract_Click();
    void MnuSave_Click();
    void MnuSaveAs_Click();
    void MnuSaveAsBitmap_Click();
    void MnuSaveAsCursor_Click();
    void MnuRecent_Click(int index);
    void englan_Click();
    void simplan_Click();
    void tralan_Click();
    void more_Click();
    void MnuExit_Click();
    void MnuEditAction_Click(int index);
    void MnuImageAction_Click(int index);
    void MnuColorAction_Click(int index);
    void MnuFxAction_Click(int index);
    void w2b_Click();
    void MnuCreateResource_Click();
    void smoothel_Click();
    void sc_Click();
    void spcc_Click();
    void test_Click();
    void asc_Click();
    void iser_Click();
    void pt_Click();
    void gamma_Click();
    void update_Click();
    void cj_Click();
    void menhelpa_Click();
    void star_Click();
    void mail_Click();
    void onlinehelp_Click();
    void MnuAbout_Click();
    void compurl_Click();
    void framework_Click();
    // The tray's popup.
    void showmain_Click();
    void updatetray_Click();
    void help_Click();
    void abouttray_Click();
    // Tool buttons and the canvas re-enable timer.
    void OptTool_Click(int index);
    void TmrEnable_Timer();
    // The canvas and the colour pickers (button values 1 left, 2 right; client pixels).
    void PicMain_MouseDown(int button, double x, double y);
    void PicMain_MouseMove(int button, double x, double y);
    void PicMain_MouseUp(int button, double x, double y);
    void MnuEdit_Opening();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // ResetEnvironment: what the blank-document reset needs from the window.
    void CommitSelection() override;
    void SetCaption(const QString& caption) override;
    void PressPencilButton() override;
    void ClearHistory() override;
    void PushSnapshot() override;
    void ClearRedo();

    // FileCommandEnvironment: the window's services to the open and save commands.
    void AddRecentFile(const QString& path) override;
    void DisableCanvas() override;
    void StartCanvasEnableTimer() override;

private:
    // The drawing tools, the selection and the colour pickers, wired to the window's controls
    // (frm_editor_drawing.cpp).
    class Drawing;
    Drawing* drawing_ = nullptr;
    void connectDrawing();
    // The image, colour and effect menus with their dialogs (frm_editor_imageops.cpp).
    class ImageOps;
    ImageOps* imageOps_ = nullptr;
    void connectImageOps();

    void createControls();
    void createMenus();
    void wireMenuItem(QAction* item, const QString& name);

    // Closing: the checks and releases before the window goes (false keeps it open), then the
    // closing window.
    bool Form_QueryUnload();
    void Form_Unload();

    // Registry work of the recent-files part: the list, the working folder
    // (frm_editor_shell.cpp).
    void LoadRecentFiles();
    void RestoreWorkingFolder();
    void SaveRecentFiles();
    void SaveWorkingFolder();
    // Brings MnuRecent(0..4) in line with the list.
    void ShowRecentFiles();
    // Sets the menu captions from a language file; a bad file is reported and changes nothing.
    void ApplyLanguageFile(const QString& path);

    // Outer size the window's frame gives it on a desktop with the classic border.
    QSize outerSize() const;
    QSize windowSize() const;
    void placeWindow(int freeHeightDivisor);

    FrmEditorOptions options_;
    ToolButtonHook toolHook_;
    QHash<QString, QAction*> menuItems_;
    QHash<QString, QMenu*> submenus_;
    bool unloading_ = false;
    // The tags of MnuRecent(1..4).
    RecentList recent_;
};

} // namespace lumisk
