#pragma once
// FrmHotSpot: the hot spot of a cursor being saved, chosen by clicking a cell on a copy of the
// canvas. OK stores it in HotSpotX and HotSpotY and clears DialogCancelled.

#include "editor/document/editor_document.h"
#include "platform/surface.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace lumisk {

class HotSpotPicture;

class FrmHotSpot : public QDialog {
    Q_OBJECT
public:
    FrmHotSpot(EditorDocument& doc, QWidget* owner = nullptr);
    ~FrmHotSpot() override;

    // Shows the dialog modally; DialogCancelled tells the outcome.
    static void Choose(EditorDocument& doc, QWidget* owner = nullptr);

    HotSpotPicture* PicCursor = nullptr;
    QLabel* LblHotX = nullptr;
    QLabel* LblHotY = nullptr;
    QLabel* ImgXY = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdOk = nullptr;

    // The cell clicked last, (0, 0) until then.
    int ChosenX = 0;
    int ChosenY = 0;
    // The live position read-out, empty until the pointer has moved over the picture.
    QString Readout;

    // What the window shows, pixel for pixel (tests read it).
    const platform::Surface& Client() const { return client_; }

public slots:
    void CmdOk_Click();
    void CmdCancel_Click();
    void PicCursor_MouseMove(double x, double y);
    void PicCursor_MouseDown(Qt::MouseButton button, double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Form_Paint();

    EditorDocument& doc_;
    platform::Surface client_;
};

// The copy of the canvas the hot spot is picked on.
class HotSpotPicture : public QWidget {
    Q_OBJECT
public:
    HotSpotPicture(const platform::Surface& picture, QWidget* parent);
    const platform::Surface& Picture() const { return picture_; }

signals:
    void MouseMove(double x, double y);
    void MouseDown(Qt::MouseButton button, double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    platform::Surface picture_;
};

} // namespace lumisk
