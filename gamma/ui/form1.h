#pragma once
// The gamma corrector's main window: the brightness, contrast and temperature sliders with the
// channel-mode, "Default" and "Apply" buttons, the live ramp graph, the test patterns, the saved
// modes, the display-mode switcher and the menus, in English or Chinese.

#include "common/about_box.h"
#include "gamma/captions.h"
#include "gamma/gamma_engine.h"
#include "gamma/mode_files.h"
#include "gamma/panel_pictures.h"
#include "platform/display/display_modes.h"

#include <QPointer>
#include <QWidget>
#include <array>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QScrollBar;
class QTimer;

namespace rampel {

class Form2;
class Form3;
class Form5;
class ImageBox;
class LabelButton;

class Form1 : public QWidget {
    Q_OBJECT
public:
    // The refresh timer's interval: what a 1 ms window timer really gives.
    static constexpr int TickMs = 16;

    Form1(platform::GammaDevice& device, platform::DisplayModes& modes, const QString& modeFolder,
          QWidget* parent = nullptr);
    ~Form1() override;

    // Start-up: the sliders to 100 (the neutral ramp), patterns, display modes, mode lists, the
    // timer.
    void Form_Load();

    // The refresh routine: reads the ramp, redraws the graph, refreshes the ramp table.
    void RefreshGraph();
    void RefreshLists();
    void SwitchLanguage(Language language);
    Language language() const { return language_; }
    // Ends the program: the windows close, and the neutral ramp returns unless kept.
    void PExit();

    GammaEngine& engine() { return engine_; }
    int rotation() const { return rotation_; }
    QTimer* timer() const { return Timer1; }
    const QImage& graph() const { return graph_; }

    QMenuBar* menuBar = nullptr;
    QMenu *LanguageMenu = nullptr, *Setup = nullptr, *Help = nullptr;
    QAction *Chinese = nullptr, *English = nullptr, *Setting = nullptr, *Save = nullptr,
            *Ref = nullptr, *Free = nullptr, *PHide = nullptr, *PDebug = nullptr, *About = nullptr,
            *PExitItem = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
           *Label5 = nullptr, *Label7 = nullptr, *Label9 = nullptr, *Label11 = nullptr,
           *Label13 = nullptr;
    std::array<QScrollBar*, 4> HScroll{}; // HScroll1..HScroll4
    LabelButton *Label8 = nullptr, *Label6 = nullptr, *Label12 = nullptr, *Label10 = nullptr;
    ImageBox* Picture7 = nullptr; // the graph
    QComboBox* Combo1 = nullptr;
    QLabel* Picture8 = nullptr; // the pattern panel
    QLabel* Picture1 = nullptr; // the stored colour-mix image, hidden
    QComboBox* Combo2 = nullptr;
    QComboBox* Combo3 = nullptr;
    QTimer* Timer1 = nullptr;

    // The ramp table, "Other Settings" and the mode manager are made when first wanted; the
    // table then starts from the ramp the last refresh read, as it would have followed it.
    Form2* form2();
    Form3* form3();
    Form5* form5();
    common::frmAbout* aboutBox() const { return about_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createMenus();
    void connectControls();
    void showPositions(Slider slider);
    void channelModeReleased();
    void drawPattern(int entry);
    void fillPatterns();
    // Fills Combo3 from the stored mode list in the language; with `change` every entry of the
    // mode in effect is selected and its change run, as at start.
    void fillDisplayModes(bool change);
    void changeDisplayMode(int entry);
    void loadMode(int position);
    void showAbout();

    platform::DisplayModes& modes_;
    GammaEngine engine_;
    ModeFolder folder_;
    Language language_ = Language::English;
    std::vector<platform::DisplayMode> modeTable_;
    QStringList modeFiles_;
    void fillModeManagerList();
    int rotation_ = 0;
    bool freeAfterMinimise_ = true;
    bool finished_ = false;
    GraphPictures graphs_;
    QImage graph_;
    std::optional<GammaRamp> lastRamp_;
    Form2* form2_ = nullptr;
    Form3* form3_ = nullptr;
    Form5* form5_ = nullptr;
    QPointer<common::frmAbout> about_;
};

} // namespace rampel
