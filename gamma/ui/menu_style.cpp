#include "gamma/ui/menu_style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

namespace rampel {

namespace {

// An icon that asks for its pictures only when somebody wants them.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> load) : load_(std::move(load)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // A standard icon always has pictures: knowing that needs no loading.
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon& icon() {
        if (!loaded_) loaded_ = load_();
        return *loaded_;
    }

    std::function<QIcon()> load_;
    std::optional<QIcon> loaded_;
};

} // namespace

QIcon MenuBarStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(which, option, widget);
    // The option lives only for this call; the widget may be gone by the time the arrow shows.
    QPointer<QWidget> owner(const_cast<QWidget*>(widget));
    QPointer<QStyle> base(baseStyle());
    return QIcon(new DeferredIconEngine([base, owner, which] {
        return base ? base->standardIcon(which, nullptr, owner.data()) : QIcon();
    }));
}

} // namespace rampel
