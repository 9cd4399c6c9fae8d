#pragma once
// The icon searcher's main window: the pattern, folder and maximum, the start/stop button, the
// list of found icons and the commands that save, copy and view them.

#include "icon_list_view.h"
#include "iconsearch/icon_search.h"

#include <QMainWindow>
#include <array>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace seekra {

class frmBit;
class SearchAnimation;
class SpinButtons;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int DesignWidth = 7920; // outer size in twips
    static constexpr int DesignHeight = 5460;

    explicit frmMain(std::unique_ptr<IconSource> source, QWidget* parent = nullptr);
    ~frmMain() override;

    // Load: the working folder, the preferences, the menus' state; then the window is shown.
    void Form_Load();

    void cmdStartClick();
    void RunSearch();
    void ToggleCaption(bool show);
    void EnableDisable();

    void SaveAllIcons();
    void SaveSelectedIcons();
    void SaveAs();
    void CopyIcon();
    void InvertSelection();
    void SetView(int view);
    void ChooseFolder();
    void OpenViewer();

    // The input checks run when the field is left; true when the text passed.
    bool ValidateFolder();
    bool ValidateLook();
    bool ValidateMax();

    QString statusText() const;
    void setStatusText(const QString& text);

    const ImageList& images() const { return imgLarge_; }
    SearchState& searchState() { return state_; }
    frmBit* viewer() const { return viewer_; }
    QString folderOfList() const { return dirList_; } // the folder the search starts from
    QString pattern() const { return patternText_; }  // the pattern the search uses
    bool searching() const { return searching_; }

    // Where the search reports its progress; tests observe events here.
    std::function<void()> afterEvents;

    bool BitLoaded = false;

    // Controls, named as the window's design names them.
    QFrame* fr = nullptr;
    std::array<QLabel*, 4> lblInfo{};
    QLineEdit* txtLook = nullptr;
    QLineEdit* txtFolder = nullptr;
    QCheckBox* chkSub = nullptr;
    QPushButton* cmdDir = nullptr;
    QPushButton* Command1 = nullptr;
    QFrame* frIn = nullptr;
    QLineEdit* txtMax = nullptr;
    SpinButtons* udMain = nullptr;
    QWidget* picSide = nullptr;
    QPushButton* cmdStart = nullptr;
    SearchAnimation* anMain = nullptr;
    IconListView* lvIcons = nullptr;
    QLabel* lblCount = nullptr; // hidden
    QLabel* SbMain = nullptr;   // the status bar's text

    QAction* mnuStart = nullptr;
    QAction* tbk = nullptr;
    QAction* mnuSSfolder = nullptr;
    QAction* mnuSaveAs = nullptr;
    QMenu* mnuBatch = nullptr;
    QAction* mnuSaveSel = nullptr;
    QAction* mnuSaveAll = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuCopy = nullptr;
    QAction* mnuRem = nullptr;
    QAction* mnuLarge = nullptr;
    QAction* mnuSmall = nullptr;
    QAction* mnuDetails = nullptr;
    QAction* mnuBitmap = nullptr;
    QAction* mnuShowLabel = nullptr;
    QMenu* mnuIcLabel = nullptr;
    QAction* mnuIL1 = nullptr;
    QAction* mnuIL2 = nullptr;
    QAction* mnuAbout = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    class Environment;
    friend class frmBit;

    void createControls();
    void createMenus();
    // Asks for a folder and writes "Icon N.ico" there for each of the numbers.
    void saveNumbered(const std::vector<int>& numbers);
    void connectControls();
    void layoutControls();
    void LoadPrefs();
    void SavePrefs();
    void listItemClicked(int item);
    void toggleShowLabel();
    void toggleIconLabel();
    void viewerClosed();
    // Points the hidden folder list at text when it names a folder; false when not.
    bool setFolderOfList(const QString& text);
    bool setPattern(const QString& text);
    int maximumValue() const;

    std::unique_ptr<IconSource> source_;
    std::unique_ptr<Environment> environment_;
    SearchState state_;
    ImageList imgLarge_;
    QString dirList_;
    QString patternText_ = QStringLiteral("*.exe");
    bool searching_ = false;
    bool validating_ = false;
    bool numberedCaptions_ = true; // "排列图标命名" checked
    frmBit* viewer_ = nullptr;
};

// The save dialog of a single icon ("保存图标"); empty when cancelled.
QString AskIconFile(QWidget* owner);
// Asks for a file and writes picture to it as an icon; a failed write is told.
void SaveIconAs(QWidget* owner, const QImage& picture);

// The status text of image number i: the item's text, " - " when it has one, the file path.
QString ViewerStatus(const QString& itemText, const QString& key);

} // namespace seekra
