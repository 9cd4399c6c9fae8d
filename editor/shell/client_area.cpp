/*
 * Paints the window's background as one image. ComposeClientArea draws the window colour, the
 * sunken edges and the two read-out texts onto a fresh platform surface, and ClientArea's paint
 * handler draws that image at the origin. The handler reads the editor state it holds by
 * reference, so every repaint shows the current read-outs.
 */
#include "editor/shell/client_area.h"

#include "editor/canvas/layout.h"
#include "platform/fonts.h"

#include <QPainter>

namespace lumisk {

namespace {

// The read-outs print in the window's default text face.
QFont readoutFont() {
    return platform::surfaceFont(QStringLiteral("MS Sans Serif"), 8);
}

void printReadout(platform::Surface& client, const QRect& box, QPoint origin, const QString& text) {
    // The box is filled with the button face first, so an empty read-out leaves a blank box
    // instead of old text.
    client.FillRect(box, ButtonFace);
    if (!text.isEmpty()) client.TextOut(origin.x(), origin.y(), text);
}

} // namespace

QImage ComposeClientArea(const FrmEditorState& editor, QSize size) {
    platform::Surface client(size.width(), size.height(), EditorBackColor);
    for (const Decoration& edge : WindowDecorations(size.width()))
        client.DrawEdge(edge.rect, edge.edge, platform::BF_RECT);
    client.font = readoutFont();
    client.foreColor = platform::Black;
    printReadout(client, PositionReadoutBox, PositionReadoutText, editor.Readouts.Position);
    printReadout(client, SizeReadoutBox, SizeReadoutText, editor.Readouts.Size);
    return client.image();
}

ClientArea::ClientArea(const FrmEditorState& editor, QWidget* parent)
    : QWidget(parent), editor_(editor) {
    // The composed image covers the whole widget, so Qt need not erase the background before each
    // paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, ComposeClientArea(editor_, size()));
}

} // namespace lumisk
