// The window's controls, their places and the menus.

#include "frm_logo_editor.h"

#include "common/about_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

namespace glyphor {

namespace {

// Creates a widget owned by parent at a fixed place; every control of the window is laid out this
// way, by absolute coordinates.
template <typename T> T* place(QWidget* parent, int x, int y, int w, int h) {
    auto* widget = new T(parent);
    widget->setGeometry(x, y, w, h);
    return widget;
}

// The helpers below only add a caption to what place creates.
QPushButton* button(QWidget* parent, const QString& caption, int x, int y, int w, int h) {
    auto* b = place<QPushButton>(parent, x, y, w, h);
    b->setText(caption);
    return b;
}

QCheckBox* checkBox(QWidget* parent, const QString& caption, int x, int y, int w, int h) {
    auto* c = place<QCheckBox>(parent, x, y, w, h);
    c->setText(caption);
    return c;
}

QGroupBox* frame(QWidget* parent, const QString& caption, int x, int y, int w, int h) {
    auto* f = place<QGroupBox>(parent, x, y, w, h);
    f->setTitle(caption);
    return f;
}

QLabel* label(QWidget* parent, const QString& caption, int x, int y, int w, int h) {
    auto* l = place<QLabel>(parent, x, y, w, h);
    l->setText(caption);
    return l;
}

} // namespace

// The picture area is created first, so it exists when the panels and menus are made;
// connectSettings and connectDesign run only after every control they wire exists.
FrmLogoEditor::FrmLogoEditor(QString seedFolder, QWidget* parent)
    : QMainWindow(parent), seedFolder_(std::move(seedFolder)) {
    setWindowTitle(QStringLiteral("Vantorel3D文字编辑器 V 1.0  Build 0601"));
    Client = new QWidget(this);
    // The client fills its background from the palette, so the window colour shows behind all
    // controls.
    Client->setAutoFillBackground(true);
    QPalette colours = Client->palette();
    colours.setColor(QPalette::Window, QColor::fromRgb(platform::toQRgb(WindowColour)));
    Client->setPalette(colours);
    setCentralWidget(Client);

    createPictureArea();
    createDesignPanel();
    createTextPanel();
    createMenus();
    connectSettings();
    connectDesign();

    // tools_ gets the magnifier surface sized in createDesignPanel and the window colour.
    tools_.magnifier = &magnifierSurface;
    tools_.surroundings = WindowColour;
    // The menu bar's height is added so the area below it gets the full ClientWidth by
    // ClientHeight design size.
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    // The picture's first layout, before the window is shown, sees the design size.
    Client->resize(ClientWidth, ClientHeight);
}

FrmLogoEditor::~FrmLogoEditor() = default;

void FrmLogoEditor::createTextPanel() {
    // One row short of the design's 281, so the panels leave the picture's first row in view.
    TextPanel = place<QWidget>(Client, 0, 0, 713, PictureTop);
    TextPanel->setAutoFillBackground(true);

    FraFont = frame(TextPanel, QStringLiteral("字体"), 4, 0, 252, 76);
    CboName = place<QComboBox>(FraFont, 8, 18, 150, 22);
    CboSize = place<QComboBox>(FraFont, 164, 18, 80, 22);
    // Sizes may be typed, but a typed size is never added to the list.
    CboSize->setEditable(true);
    CboSize->setInsertPolicy(QComboBox::NoInsert);
    CboStyle = place<QComboBox>(FraFont, 8, 46, 96, 22);
    CboStyle->addItems({QStringLiteral("Normal"), QStringLiteral("Bold"), QStringLiteral("Italic"),
                        QStringLiteral("Underline")});
    ChkBorder = checkBox(FraFont, QStringLiteral("多层"), 112, 46, 60, 22);
    TxtBordersize = place<QLineEdit>(FraFont, 176, 46, 36, 22);
    TxtBordersize->setReadOnly(true);
    TxtBordersize->setText(QStringLiteral("2"));
    // The range -8..-1 mirrors borderSize's 1..8 with the sign flipped, and the start value -2
    // pairs with the text "2". On a vertical bar the up arrow lowers the value, so with a negated
    // reading, up means a larger outline.
    VScroll1 = place<QScrollBar>(FraFont, 212, 46, 17, 22);
    VScroll1->setOrientation(Qt::Vertical);
    VScroll1->setRange(-8, -1);
    VScroll1->setValue(-2);
    VScroll1->setEnabled(false); // with the outline off
    TxtBordersize->setEnabled(false);

    label(TextPanel, QStringLiteral("文字"), 8, 84, 36, 22);
    Text1 = place<QLineEdit>(TextPanel, 44, 84, 412, 22);
    Text1->setText(DefaultText);

    auto* sizes = place<QWidget>(TextPanel, 262, 4, 194, 72);
    label(sizes, QStringLiteral("X坐标"), 0, 6, 48, 22);
    TxtSizeX = place<QLineEdit>(sizes, 50, 6, 60, 22);
    VscrX = place<QScrollBar>(sizes, 110, 6, 17, 22);
    label(sizes, QStringLiteral("Y坐标"), 0, 38, 48, 22);
    TxtSizeY = place<QLineEdit>(sizes, 50, 38, 60, 22);
    VscrY = place<QScrollBar>(sizes, 110, 38, 17, 22);
    // Same negated range as the outline spinner, here covering 20 to 2000.
    for (QScrollBar* spinner : {VscrX, VscrY}) {
        spinner->setOrientation(Qt::Vertical);
        spinner->setRange(-2000, -20);
        spinner->setValue(-20);
    }

    FraBackground = frame(TextPanel, QStringLiteral("背景设置"), 462, 0, 244, 106);
    CmdBackcolor = button(FraBackground, QStringLiteral("颜色"), 8, 20, 70, 26);
    CmdBackground = button(FraBackground, QStringLiteral("图像"), 84, 20, 70, 26);
    CmdClearBack = button(FraBackground, QStringLiteral("清除"), 160, 20, 70, 26);
    ChkStretch = checkBox(FraBackground, QStringLiteral("延伸"), 8, 60, 70, 22);
    ChkShrink = checkBox(FraBackground, QStringLiteral("收缩"), 84, 60, 70, 22);
    ChkTile = checkBox(FraBackground, QStringLiteral("马赛克"), 160, 60, 76, 22);
    // These four start disabled, as no background picture is set at start.
    for (QWidget* w : std::initializer_list<QWidget*>{ChkStretch, ChkShrink, ChkTile, CmdClearBack})
        w->setEnabled(false);

    // Both layer frames sit side by side below the font and background frames.
    createLayerFrame(0);
    createLayerFrame(1);

    // The three command buttons stack on the right, 38 pixels apart.
    CmdClipboard[0] = button(TextPanel, QStringLiteral("复制到剪贴板"), 612, 140, 96, 30);
    CmdSave[0] = button(TextPanel, QStringLiteral("保存3D文字"), 612, 178, 96, 30);
    CmdSpezials = button(TextPanel, QStringLiteral("转到设计图像"), 612, 216, 96, 30);
}

void FrmLogoEditor::createLayerFrame(int k) {
    // Layer 0 sits at x = 4 and layer 1 at 4 + 304 = 308; each is 300 wide, leaving a 4-pixel gap.
    FraLayer[k] = frame(TextPanel, k == 0 ? QStringLiteral("前景设置") : QStringLiteral("双体设置"),
                        4 + 304 * k, 112, 300, 166);
    QGroupBox* f = FraLayer[k];
    File[k] = place<QListWidget>(f, 8, 18, 112, 108);
    CmdLoad[k] = button(f, QStringLiteral("读取图片"), 8, 132, 56, 26);
    CmdToTex[k] = button(f, QStringLiteral("保存图片"), 64, 132, 56, 26);
    CmdToTex[k]->setEnabled(false);
    ImgPrev[k] = place<QLabel>(f, 126, 18, 60, 60);
    // The preview stretches the texture to its 60 by 60 box.
    ImgPrev[k]->setScaledContents(true);
    ChkGrad[k] = checkBox(f, k == 0 ? QStringLiteral("前景渐变色") : QStringLiteral("前景渐变颜色"),
                          192, 18, 104, 22);
    CboGrStyle[k] = place<QComboBox>(f, 192, 42, 100, 22);
    CboGrStyle[k]->addItems(
        {QStringLiteral("Circular"), QStringLiteral("Horizontal"), QStringLiteral("Vertikal")});
    CmdGrCol1[k] = button(f, QString(), 192, 68, 28, 24);
    CmdSwapColors[k] = button(f, QStringLiteral("<->"), 222, 68, 40, 24);
    CmdGrCol2[k] = button(f, QString(), 264, 68, 28, 24);
    ChkCol[k] = checkBox(f, QStringLiteral("前景填充色"), 192, 100, 104, 22);
    CmdSolCol[k] = button(f, QString(), 192, 126, 28, 24);
    // The colour buttons show the layer defaults from picture, which already exists because
    // members are built before the constructor body runs.
    showColour(CmdGrCol1[k], picture.layer[k].CmdGrCol1);
    showColour(CmdGrCol2[k], picture.layer[k].CmdGrCol2);
    showColour(CmdSolCol[k], picture.layer[k].CmdSolCol);
    if (k == 1) f->setEnabled(false); // the outline is off at start
}

void FrmLogoEditor::createDesignPanel() {
    // Shares the text panel's top-left corner and is hidden at the end of this method.
    DesignPanel = place<QWidget>(Client, 0, 0, 609, PictureTop);
    DesignPanel->setAutoFillBackground(true);
    auto* bends = frame(DesignPanel, QStringLiteral("变形"), 4, 0, 250, 60);
    CmdBend[0] = button(bends, QStringLiteral("左右3D定义"), 8, 22, 112, 28);
    CmdBend[1] = button(bends, QStringLiteral("垂直3D定义"), 128, 22, 112, 28);
    auto* freehand = frame(DesignPanel, QStringLiteral("徒手画"), 4, 66, 250, 96);
    CmdPoint = button(freehand, QStringLiteral("点状"), 8, 22, 54, 28);
    CmdLine = button(freehand, QStringLiteral("线状"), 66, 22, 54, 28);
    CmdBox = button(freehand, QStringLiteral("盒状"), 124, 22, 54, 28);
    CmdPip = button(freehand, QStringLiteral("颜色"), 182, 22, 54, 28);
    CmdDrawColor = button(freehand, QString(), 8, 58, 54, 28);
    showColour(CmdDrawColor, design.PenColour);
    label(DesignPanel, QStringLiteral("滤镜设置"), 8, 172, 70, 22);
    CboFX = place<QComboBox>(DesignPanel, 80, 172, 150, 22);
    CboFX->addItems(
        {QStringLiteral("Monochrome"), QStringLiteral("Blur"), QStringLiteral("DePixel")});
    // No filter is selected at start, so choosing any entry, the first included, changes the
    // index.
    CboFX->setCurrentIndex(-1);
    PicMagnify = place<QLabel>(DesignPanel, 400, 4, 204, 204);
    PicMagnify->setFrameStyle(QFrame::Box | QFrame::Plain);
    PicMagnify->setLineWidth(2);
    PicMagnify->hide();
    // The magnifier's surface gets its square size here; the constructor then points tools_ at it.
    magnifierSurface.resize(MagnifierSide, MagnifierSide);
    CmdClipboard[1] = button(DesignPanel, QStringLiteral("复制到剪贴板"), 262, 8, 124, 30);
    CmdText = button(DesignPanel, QStringLiteral("返回文字状态"), 262, 46, 124, 30);
    CmdSave[1] = button(DesignPanel, QStringLiteral("保存图像"), 262, 84, 124, 30);
    DesignPanel->hide();
}

void FrmLogoEditor::createPictureArea() {
    // Pic1 shows the output surface picture.Pic[1] directly below the panels.
    Pic1 = new PictureBox(picture.Pic[1], Client);
    Pic1->move(0, PictureTop);
    Pic1->fitSurface();
    // The horizontal bar starts at x = 16 and is 706 - 16 = 690 wide; the vertical one starts 16
    // below the picture top and is 496 - 296 = 200 high.
    HScrPic = place<QScrollBar>(Client, 16, PictureTop, ClientWidth - 16, BarThickness);
    HScrPic->setOrientation(Qt::Horizontal);
    VScrPic = place<QScrollBar>(Client, 0, PictureTop + 16, BarThickness, ClientHeight - 296);
    VScrPic->setOrientation(Qt::Vertical);
    for (QScrollBar* bar : {HScrPic, VScrPic}) {
        // Both bars start with no room to scroll and hidden.
        bar->setPageStep(5);
        bar->setRange(0, 0);
        bar->hide();
    }
    // Hidden at start; a large bold centred caption over the picture area.
    Label2 = label(Client, QStringLiteral("Calculating new Image"), 0, 304, 609, 73);
    QFont big = Label2->font();
    big.setPointSize(24);
    big.setBold(true);
    Label2->setFont(big);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->hide();
    Credits =
        label(Client, QStringLiteral("Vantorel 3D text · glyphor · made by the Vantorel team"), 0,
              440, 705, 57);
    Credits->setAlignment(Qt::AlignCenter);
    // Credits paints its own background at the bottom of the client area.
    Credits->setAutoFillBackground(true);
}

void FrmLogoEditor::createMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("文件"));
    MnuSave = file->addAction(QStringLiteral("保存3D文字"));
    MnuDesign = file->addAction(QStringLiteral("转换到设计图像"));
    MnuText = file->addAction(QStringLiteral("转到文字状态"));
    MnuExit = file->addAction(QStringLiteral("退出"));
    QMenu* edit = menuBar()->addMenu(QStringLiteral("编辑"));
    MnuCopy = edit->addAction(QStringLiteral("复制到剪贴板"));
    QMenu* settings = menuBar()->addMenu(QStringLiteral("处理设置"));
    // One submenu per layer, k = 0 the face and k = 1 the outline, matching the layer frames.
    for (int k = 0; k < 2; ++k) {
        QMenu* layer =
            settings->addMenu(k == 0 ? QStringLiteral("前景设置") : QStringLiteral("双体设置"));
        MnuLoadTexture[k] = layer->addAction(QStringLiteral("读取图片"));
        MnuSaveTexture[k] = layer->addAction(QStringLiteral("保存图片"));
    }
    QMenu* back = menuBar()->addMenu(QStringLiteral("背景设置"));
    MnuBackColour = back->addAction(QStringLiteral("颜色"));
    MnuBackPicture = back->addAction(QStringLiteral("读取图像"));
    MnuClearBack = back->addAction(QStringLiteral("清除背景"));
    QMenu* about = menuBar()->addMenu(QStringLiteral("关于"));
    MnuAbout = about->addAction(QStringLiteral("关于Vantorel3D文字编辑器"));

    // Menu entries call the window's commands, with menuForm true where they take one.
    connect(MnuSave, &QAction::triggered, this, [this] { savePicture(true); });
    connect(MnuDesign, &QAction::triggered, this, &FrmLogoEditor::enterDesignState);
    connect(MnuText, &QAction::triggered, this, &FrmLogoEditor::returnToTextState);
    // Exit closes the main window, which ends app.exec in main once the last window is gone.
    connect(MnuExit, &QAction::triggered, this, &QWidget::close);
    connect(MnuCopy, &QAction::triggered, this, &FrmLogoEditor::copyPicture);
    for (int k = 0; k < 2; ++k)
        connect(MnuLoadTexture[k], &QAction::triggered, this,
                [this, k] { loadTexture(k, k == 0); });
    // The menus' "保存图片" entries do nothing; the buttons of the same name copy.
    connect(MnuBackColour, &QAction::triggered, this, &FrmLogoEditor::chooseBackColour);
    connect(MnuBackPicture, &QAction::triggered, this, [this] { loadBackground(true); });
    connect(MnuClearBack, &QAction::triggered, this, &FrmLogoEditor::clearBackground);
    // The about box opens modeless, so the editor stays usable while it shows.
    connect(MnuAbout, &QAction::triggered, this,
            [this] { common::frmAbout::showModeless(common::frmAbout::Variant::Companion, this); });
}

// Shows a colour as the button's face through a style sheet; QColor::name gives the #rrggbb form
// the sheet reads.
void FrmLogoEditor::showColour(QPushButton* button, Colour colour) {
    button->setStyleSheet(QStringLiteral("background-color: %1")
                              .arg(QColor::fromRgb(platform::toQRgb(colour)).name()));
}

} // namespace glyphor
