/*
 * Implements the shared window look. The background brush is made from a one-pixel-wide picture as
 * tall as the window. Captions are applied by walking the window's entries in the caption table
 * and setting the text of each control found by object name.
 */
#include "gamma/ui/window_look.h"

#include "gamma/panel_pictures.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QWidget>

namespace rampel {

void paintGreyBackground(QWidget* window) {
    QPalette grey = window->palette();
    // One pixel wide: the brush tiles it across the window.
    grey.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(backgroundImage(window->height()))));
    window->setPalette(grey);
    window->setAutoFillBackground(true);
}

void applyCaptions(QWidget* window, Window which, Language language) {
    for (const Caption& caption : captionsOf(which)) {
        const QString text = caption.in(language);
        const QString name = QString::fromLatin1(caption.control);
        // A caption with an empty control name is the window title.
        if (name.isEmpty()) {
            window->setWindowTitle(text);
            continue;
        }
        // Every child with the name gets the text if it is a label, button, menu or action;
        // children of other kinds are left alone.
        for (QObject* control : window->findChildren<QObject*>(name)) {
            if (auto* label = qobject_cast<QLabel*>(control))
                label->setText(text);
            else if (auto* button = qobject_cast<QAbstractButton*>(control))
                button->setText(text);
            else if (auto* menu = qobject_cast<QMenu*>(control))
                menu->setTitle(text);
            else if (auto* action = qobject_cast<QAction*>(control))
                action->setText(text);
        }
    }
}

} // namespace rampel
