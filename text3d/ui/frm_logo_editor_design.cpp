// The design-image state: filters, bends, freehand tools and the magnifier on the picture.

#include "frm_logo_editor.h"
#include "platform/prompter.h"
#include "text3d/filters.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace glyphor {

// Each of the two copies of the save, clipboard and bend buttons is wired by its index. Every tool
// button also shows the magnifier. Presses and moves on Pic1 reach the tools only through handlers
// that first check inDesignState.
void FrmLogoEditor::connectDesign() {
    for (int i = 0; i < 2; ++i) {
        connect(CmdSave[i], &QPushButton::clicked, this, [this] { savePicture(false); });
        connect(CmdClipboard[i], &QPushButton::clicked, this, &FrmLogoEditor::copyPicture);
        connect(CmdBend[i], &QPushButton::clicked, this, [this, i] { bend(i); });
    }
    connect(CmdSpezials, &QPushButton::clicked, this, &FrmLogoEditor::enterDesignState);
    connect(CmdText, &QPushButton::clicked, this, &FrmLogoEditor::returnToTextState);
    connect(CboFX, &QComboBox::activated, this, [this](int index) { applyFilter(index); });
    const std::pair<QPushButton*, int> tools[] = {
        {CmdPoint, PointTool}, {CmdLine, LineTool}, {CmdBox, BoxTool}, {CmdPip, PickTool}};
    for (const auto& [button, tool] : tools)
        connect(button, &QPushButton::clicked, this, [this, tool] {
            tools_.chooseTool(tool);
            PicMagnify->show();
        });
    connect(CmdDrawColor, &QPushButton::clicked, this, &FrmLogoEditor::chooseDrawColour);
    connect(Pic1, &PictureBox::pressed, this, &FrmLogoEditor::pictureMouseDown);
    connect(Pic1, &PictureBox::moved, this, &FrmLogoEditor::pictureMouseMove);
    connect(HScrPic, &QScrollBar::valueChanged, this, &FrmLogoEditor::scrollH);
    connect(VScrPic, &QScrollBar::valueChanged, this, &FrmLogoEditor::scrollV);
}

// Label2 is raised over the hidden picture and repainted at once with repaint(). ApplyFilter runs
// on this thread, so no queued paint would be handled before it returns.
void FrmLogoEditor::applyFilter(int index) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Label2->show();
    Label2->raise();
    Pic1->hide();
    Label2->repaint();
    ApplyFilter(picture.Pic[1], index);
    Pic1->show();
    Label2->hide();
    CboFX->setCurrentIndex(-1); // the same filter can be chosen again
    QApplication::restoreOverrideCursor();
}

void FrmLogoEditor::bend(int i) {
    platform::MessageRequest ask;
    ask.title = QStringLiteral("3D设置");
    ask.text = QStringLiteral("所有设置将被取消才能进行此次操作\n确定继续吗?");
    ask.buttons = platform::Buttons::OkCancel;
    ask.icon = platform::MessageIcon::Information;
    ask.defaultButton = 1;
    // Only Ok goes on; Cancel or closing the box leaves the picture and tools as they are.
    if (platform::prompter().message(this, ask) != platform::Answer::Ok) return;
    // picture.text is brought up to date from Text1 before the tool starts, the same way as in
    // pictureMouseDown.
    picture.text = Text1->text();
    tools_.StartBend(i);
    refreshPicture();
}

void FrmLogoEditor::chooseDrawColour() {
    platform::ColourRequest request;
    request.initial = design.PenColour;
    const platform::ColourAnswer answer = platform::prompter().colour(this, request);
    if (!answer.accepted) return;
    design.PenColour = answer.colour;
    showColour(CmdDrawColor, answer.colour);
}

void FrmLogoEditor::refreshPicture() {
    Pic1->update();
    // The magnifier's pixmap is copied from its surface only while tools_ reports it visible;
    // otherwise only Pic1 is repainted.
    if (tools_.magnifierVisible)
        PicMagnify->setPixmap(QPixmap::fromImage(magnifierSurface.image()));
}

void FrmLogoEditor::pictureMouseDown(QPoint point, Qt::MouseButton button) {
    if (!inDesignState()) return;
    picture.text = Text1->text();
    // A right press is passed as true; a left, middle or any other button is passed as false.
    tools_.MouseDown(button == Qt::RightButton, point.x(), point.y());
    showColour(CmdDrawColor, design.PenColour);
    refreshPicture();
}

void FrmLogoEditor::pictureMouseMove(QPoint point, Qt::MouseButtons buttons) {
    if (!inDesignState()) return;
    // The pen colour is kept before the move, so the colour button is redrawn only when MouseMove
    // changed design.PenColour.
    const Colour pen = design.PenColour;
    tools_.MouseMove(point.x(), point.y(), buttons & Qt::LeftButton, buttons & Qt::RightButton);
    if (design.PenColour != pen) showColour(CmdDrawColor, design.PenColour);
    refreshPicture();
}

} // namespace glyphor
