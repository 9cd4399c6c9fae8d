#pragma once
// The notification-area icon of a window. Where the desktop offers a tray it is a
// QSystemTrayIcon; where it offers none (a bare X server, many desktops) it keeps its settings
// and shows nothing, and the program works the same.

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class QSystemTrayIcon;

namespace platform {

class TrayIcon : public QObject {
    Q_OBJECT
public:
    // The window the icon stands for: a click on the icon brings it back to the front.
    explicit TrayIcon(QWidget* window);
    ~TrayIcon() override;

    static bool desktopHasTray();

    // The caption of the window command that sends the window to the tray.
    QString menuCaption() const { return menuCaption_; }
    void setMenuCaption(const QString& caption) { menuCaption_ = caption; }

    // The popup menu raised from the icon; the menu stays the caller's.
    void setPopupMenu(QMenu* menu);
    QMenu* popupMenu() const { return menu_; }

    // The tooltip of the icon.
    QString text() const { return text_; }
    void setText(const QString& text);

    void setIcon(const QIcon& icon);

    // Puts the icon in the tray. Does nothing where there is no tray.
    void install();
    bool installed() const { return icon_ != nullptr; }

    // The window goes into the tray (hidden) and comes back from it.
    void sendWindowToTray();
    void restoreWindow();

private:
    QPointer<QWidget> window_;
    QPointer<QMenu> menu_;
    QSystemTrayIcon* icon_ = nullptr;
    QIcon picture_;
    QString menuCaption_;
    QString text_;
};

} // namespace platform
