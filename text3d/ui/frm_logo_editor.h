/*
 * Owns the picture and design state and the widgets that edit them. The private create methods
 * build the widgets, and connectSettings and connectDesign wire them, in that order in the
 * constructor. Two-element arrays hold one control per layer, index 0 for the face and 1 for the
 * outline, matching LogoPicture's layer. tools_ works on picture and design, both given to it at
 * construction.
 */
#pragma once
// The 3D text window: the text panel with the font, text, size and layer settings, the design
// panel with the bends, freehand tools, filters and magnifier, the picture with its scroll bars,
// and the menus.

#include "picture_box.h"
#include "text3d/design_tools.h"
#include "text3d/logo_picture.h"

#include <QMainWindow>
#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace glyphor {

// Controls and state are public members; every widget is owned through Qt parenting from Client, a
// child of the window.
class FrmLogoEditor : public QMainWindow {
    Q_OBJECT
public:
    // Client area design size; the constructor sizes the window to it plus the menu bar.
    static constexpr int ClientWidth = 706;
    static constexpr int ClientHeight = 496;
    static constexpr int MinClientWidth = 612;
    static constexpr int MinClientHeight = 384;
    // Height of both panels and the y of the picture: the panels cover y 0..279, and the picture
    // starts at 280.
    static constexpr int PictureTop = 280;
    // Width of the vertical scroll bar and height of the horizontal one.
    static constexpr int BarThickness = 17;
    // Palette colour of the client area, also handed to tools_.
    static constexpr Colour WindowColour = 0x0080C0FF;

    // seedFolder holds the textures the program ships; they fill an empty texture folder.
    explicit FrmLogoEditor(QString seedFolder, QWidget* parent = nullptr);
    ~FrmLogoEditor() override;

    // The start-up sequence: sizes, font lists, texture folder, shown and drawn.
    void Form_Load();

    // The state RenderText draws from; Pic1 shows its output surface.
    LogoPicture picture;
    DesignState design;
    QString PicFolder; // empty until start-up has finished

    // Draws the picture again from the controls.
    void render();
    void ResizeImage();
    bool inDesignState() const;

    // Commands, as the buttons and menus run them.
    void savePicture(bool menuForm);
    void copyPicture();
    void enterDesignState();
    void returnToTextState();
    void loadTexture(int k, bool menuForm);
    void saveTextureToFolder(int k);
    void chooseBackColour();
    void loadBackground(bool menuForm);
    void clearBackground();
    void bend(int i);
    void applyFilter(int index);

    // Text panel.
    QWidget* TextPanel = nullptr;
    QGroupBox* FraFont = nullptr;
    QComboBox* CboName = nullptr;
    QComboBox* CboSize = nullptr;
    QComboBox* CboStyle = nullptr;
    QCheckBox* ChkBorder = nullptr;
    QLineEdit* TxtBordersize = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* TxtSizeX = nullptr;
    QLineEdit* TxtSizeY = nullptr;
    QScrollBar* VscrX = nullptr;
    QScrollBar* VscrY = nullptr;
    // Per-layer controls, index k as in picture.layer.
    std::array<QGroupBox*, 2> FraLayer{};
    std::array<QListWidget*, 2> File{};
    std::array<QPushButton*, 2> CmdLoad{};
    std::array<QPushButton*, 2> CmdToTex{};
    std::array<QLabel*, 2> ImgPrev{};
    std::array<QCheckBox*, 2> ChkGrad{};
    std::array<QComboBox*, 2> CboGrStyle{};
    std::array<QPushButton*, 2> CmdGrCol1{};
    std::array<QPushButton*, 2> CmdSwapColors{};
    std::array<QPushButton*, 2> CmdGrCol2{};
    std::array<QCheckBox*, 2> ChkCol{};
    std::array<QPushButton*, 2> CmdSolCol{};
    QGroupBox* FraBackground = nullptr;
    QPushButton* CmdBackcolor = nullptr;
    QPushButton* CmdBackground = nullptr;
    QPushButton* CmdClearBack = nullptr;
    QCheckBox* ChkStretch = nullptr;
    QCheckBox* ChkShrink = nullptr;
    QCheckBox* ChkTile = nullptr;
    // Index 0 on the text panel, 1 on the design panel.
    std::array<QPushButton*, 2> CmdClipboard{};
    std::array<QPushButton*, 2> CmdSave{};
    QPushButton* CmdSpezials = nullptr;

    // Design panel.
    QWidget* DesignPanel = nullptr;
    std::array<QPushButton*, 2> CmdBend{};
    QPushButton* CmdPoint = nullptr;
    QPushButton* CmdLine = nullptr;
    QPushButton* CmdBox = nullptr;
    QPushButton* CmdPip = nullptr;
    QPushButton* CmdDrawColor = nullptr;
    QComboBox* CboFX = nullptr;
    QLabel* PicMagnify = nullptr;
    QPushButton* CmdText = nullptr;

    // Picture area.
    QWidget* Client = nullptr;
    // Shows picture.Pic[1] at PictureTop; created first in the constructor.
    PictureBox* Pic1 = nullptr;
    QScrollBar* HScrPic = nullptr;
    QScrollBar* VScrPic = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Credits = nullptr;

    // Menus.
    QAction* MnuSave = nullptr;
    QAction* MnuDesign = nullptr;
    QAction* MnuText = nullptr;
    QAction* MnuExit = nullptr;
    QAction* MnuCopy = nullptr;
    std::array<QAction*, 2> MnuLoadTexture{};
    std::array<QAction*, 2> MnuSaveTexture{};
    QAction* MnuBackColour = nullptr;
    QAction* MnuBackPicture = nullptr;
    QAction* MnuClearBack = nullptr;
    QAction* MnuAbout = nullptr;

    // Square surface the magnifier is drawn into; sized in createDesignPanel and shared with
    // tools_ by pointer.
    platform::Surface magnifierSurface;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createTextPanel();
    void createLayerFrame(int k);
    void createDesignPanel();
    void createPictureArea();
    void createMenus();
    void connectSettings();
    void connectDesign();

    // Settings of the text panel.
    void fontNameChosen();
    void fontSizeChanged();
    void styleChosen();
    void borderClicked();
    void borderSpinnerChanged();
    void sizeSpinnerChanged(int axis);
    void sizeTextChanged(int axis);
    void chkColClicked(int k);
    void chkGradClicked(int k);
    void solidColour(int k);
    void gradientColour(int k, int which);
    void swapColours(int k);
    void gradientStyleChosen(int k);
    void textureEntryClicked(int k, const QString& name);
    void switchToTexture(int k);
    void tileClicked();
    void fillTextureLists();
    bool loadTextureFile(int k, const QString& path, bool prepare);
    void showColour(QPushButton* button, Colour colour);

    // Design-image tools.
    void pictureMouseDown(QPoint point, Qt::MouseButton button);
    void pictureMouseMove(QPoint point, Qt::MouseButtons buttons);
    void refreshPicture();
    void chooseDrawColour();
    void scrollH();
    void scrollV();

    // The shared colour and file dialogs keep their last answers.
    bool askColour(Colour& colour);
    QString askFile(bool save, const QString& filter, bool clearName);

    QString seedFolder_;
    QString textureTag_[2];
    QString dialogFileName_;
    Colour dialogColour_ = platform::Black;
    // Built from picture and design, which are declared above and so constructed first; members
    // are built in declaration order, so this must stay below them.
    DesignTools tools_{picture, design};
};

} // namespace glyphor
