#pragma once
// The colour picker window: the current colour as a bar, as three texts, on three sliders and by
// name; the palette area (tint square, system grid, named grid) with the hue strip; eleven
// remembered slots; the colour dialog and the screen pick.

#include "colorpicker/colour_model.h"
#include "colour_label.h"
#include "picture_box.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace chromik {

class frmScreen;

class frmColorPicker : public QWidget {
    Q_OBJECT
public:
    // The window's widths with the palette area open and closed, in twips (15 per pixel).
    static constexpr int TwipsPerPixel = 15;
    static constexpr int OpenWidth = 9200;
    static constexpr int ClosedWidth = 4700;
    static constexpr int DesignWidth = 9045;
    static constexpr int DesignHeight = 4935;

    explicit frmColorPicker(modColor& state, QWidget* parent = nullptr);
    ~frmColorPicker() override;

    // The start-up sequence: swatches, centring, slots, names list, system grid, closed palette
    // area, shown with the current colour.
    void Form_Load();

    // Shows c and makes it current; negative values are ignored.
    void ShowColors(platform::Colour c);
    // Parses box i (0 decimal, 1 hexadecimal, 2 triplet) and shows the result; black when the
    // text does not give a 32-bit value.
    void SetColors(int i);
    void SelectAll(int i);
    void GetSlots();
    void SaveSlots();
    void ShowGradient(platform::Colour c1, platform::Colour c2);
    void ShowGradientPalette(platform::Colour lMaxColor);
    void ArrangeSmall();
    void DrawSystemGrid(platform::Colour k);
    void DrawNamedGrid(platform::Colour k);

    platform::Colour currentColour() const { return current_; }
    int Width() const { return widthTwips_; } // the window width in twips
    bool paletteOpen() const { return widthTwips_ == OpenWidth; }
    int paletteKind() const;
    frmScreen* screenWindow() const { return screen_; }

    // Reads the desktop for the screen pick; tests hand in a picture of their own.
    std::function<QImage()> captureDesktop;

    // Controls, named as the window's design names them.
    QLabel* lbGetColor = nullptr;
    PictureBox* lbColor = nullptr;
    std::array<ColourLabel*, 4> pcSmall{};
    QLabel* Label1 = nullptr;
    std::array<ColourLabel*, 11> lbSlot{};
    std::array<ColourLabel*, 3> lbCol{};
    std::array<QLineEdit*, 3> txCol{};
    std::array<QPushButton*, 3> btCopy{};
    QLabel* Label2 = nullptr;
    QComboBox* cbWeb = nullptr;
    std::array<ColourLabel*, 3> lbRGB{};
    std::array<QScrollBar*, 3> scColor{};
    std::array<QRadioButton*, 3> opModify{};
    QPushButton* btPick = nullptr;
    QPushButton* btDialog = nullptr;
    QPushButton* btPalette = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* btExit = nullptr;
    PictureBox* pcMain = nullptr;
    PictureBox* pcVertical = nullptr;
    std::array<QRadioButton*, 3> opPal{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void layoutControls();
    void connectControls();

    void setWidthTwips(int twips);
    // True when the key is used up here (Enter) or refused by the box's filter.
    bool txColKeyPress(int i, QKeyEvent* event);
    void scColorChange();
    void copyText(int i);
    void cbWebActivated(int k);
    void opModifyClick(int i);
    void opPalClick(int i);
    void btPaletteClick();
    void btPickClick();
    void btDialogClick();
    void showInformation();

    void lbColorMouseDown(QPoint point);
    void pcMainMouseDown(QPoint point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void pcMainMouseMove(QPoint point);
    void pcVerticalMouseUp(QPoint point, Qt::KeyboardModifiers modifiers);
    void pcSmallMouseDown(int i, Qt::KeyboardModifiers modifiers);
    void lbSlotMouseDown(int i, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void redrawTintIfShown();

    modColor& state_;
    platform::Colour current_ = platform::White;
    bool dragging_ = false;
    int widthTwips_ = DesignWidth;
    QButtonGroup* modifyGroup_ = nullptr;
    QButtonGroup* palGroup_ = nullptr;
    frmScreen* screen_ = nullptr;
    QImage systemGridPlain_;                    // the system grid with nothing outlined
    std::vector<std::uint8_t> systemGridOwner_; // per pixel: the last cell drawn over it
};

} // namespace chromik
