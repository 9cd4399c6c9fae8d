#pragma once
// The application's style with one difference: the overflow arrow of a menu bar is loaded only
// when it is first drawn. The arrow shows only when the menus do not fit, which they always do in
// the fixed-size main window, and loading it at once makes Qt open every image-format plugin
// before the window can appear.

#include <QProxyStyle>

namespace rampel {

class MenuBarStyle : public QProxyStyle {
public:
    // Wraps the style of that name (the one the application would use).
    explicit MenuBarStyle(const QString& key) : QProxyStyle(key) {}
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace rampel
