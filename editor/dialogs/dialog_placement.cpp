/*
 * Positions and styles the editor's fixed-size modal dialogs.
 */
#include "dialog_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace lumisk {

void PlaceDialog(QWidget* dialog, const QSize& outerSize) {
    // Falls back to the primary screen; with no screen at all the dialog stays where it is.
    QScreen* screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    // Example: for a 1920 x 1080 screen and an outer size of 413 x 494, the dialog goes to (753,
    // 195).
    dialog->move(area.x() + (area.width() - outerSize.width()) / 2,
                 area.y() + (area.height() - outerSize.height()) / 3);
}

void MakeFixedDialog(QWidget* dialog, QWidget* owner, const QSize& clientSize) {
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setFixedSize(clientSize);
    if (owner) dialog->setWindowIcon(owner->window()->windowIcon());
}

} // namespace lumisk
