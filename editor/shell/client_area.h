#pragma once
// FrmEditor's client area behind its controls: the window colour, the sunken edges around the
// canvas, the preview, the read-outs and the tool buttons, and the two read-out texts.

#include "editor/document/editor_document.h"

#include <QImage>
#include <QWidget>

namespace lumisk {

// The window colour 0x00FF8080.
inline constexpr platform::Colour EditorBackColor = 0xFF8080;

// The client area as the paint handler leaves it, size pixels large.
QImage ComposeClientArea(const FrmEditorState& editor, QSize size);

class ClientArea : public QWidget {
    Q_OBJECT
public:
    ClientArea(const FrmEditorState& editor, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const FrmEditorState& editor_;
};

} // namespace lumisk
