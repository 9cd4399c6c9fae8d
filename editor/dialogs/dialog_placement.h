#pragma once
// Where the editor's modal dialogs appear: centred across the screen, with a third of the free
// height above them.

class QWidget;
class QSize;

namespace lumisk {

void PlaceDialog(QWidget* dialog, const QSize& outerSize);
// The dialog's fixed look: fixed border, no minimise or maximise button, the owner's icon.
void MakeFixedDialog(QWidget* dialog, QWidget* owner, const QSize& clientSize);

} // namespace lumisk
