/*
 * Keeps the tray settings (menu, tooltip, picture) in fields, so they can be set before the icon
 * exists. install() creates the QSystemTrayIcon from those settings, and the setters then forward
 * straight to the live icon. A click or double click on the icon brings the window back. The
 * window is hidden into the tray only once an icon exists.
 */
#include "platform/ui/tray.h"

#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>

namespace platform {

// Parented to the window, so this object is destroyed with it.
TrayIcon::TrayIcon(QWidget* window) : QObject(window), window_(window) {}

// The QSystemTrayIcon is created without a parent, so it is deleted here.
TrayIcon::~TrayIcon() {
    delete icon_;
}

bool TrayIcon::desktopHasTray() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::setPopupMenu(QMenu* menu) {
    menu_ = menu;
    if (icon_) icon_->setContextMenu(menu);
}

void TrayIcon::setText(const QString& text) {
    text_ = text;
    if (icon_) icon_->setToolTip(text);
}

void TrayIcon::setIcon(const QIcon& icon) {
    picture_ = icon;
    if (icon_) icon_->setIcon(icon);
}

// Runs at most once; later calls return while an icon exists. With no tray, icon_ stays null and
// every setter only stores its value.
void TrayIcon::install() {
    if (icon_ || !desktopHasTray()) return;
    icon_ = new QSystemTrayIcon();
    QIcon picture = picture_;
    // The picture falls back to the window's icon, then to the application's, so the tray entry is
    // not left without a picture.
    if (picture.isNull() && window_) picture = window_->windowIcon();
    if (picture.isNull()) picture = QApplication::windowIcon();
    icon_->setIcon(picture);
    icon_->setToolTip(text_);
    if (menu_) icon_->setContextMenu(menu_);
    connect(icon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason why) {
                // Only a single click or a double click restores the window; other activation
                // reasons are ignored here.
                if (why == QSystemTrayIcon::Trigger || why == QSystemTrayIcon::DoubleClick)
                    restoreWindow();
            });
    icon_->show();
}

void TrayIcon::sendWindowToTray() {
    // Hides the window only when an icon is installed, so a window is never hidden with no tray
    // entry to bring it back.
    if (window_ && icon_) window_->hide();
}

void TrayIcon::restoreWindow() {
    if (!window_) return;
    // A minimized window is first returned to its normal size; show() alone would leave it
    // minimized.
    if (window_->isMinimized()) window_->showNormal();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

} // namespace platform
