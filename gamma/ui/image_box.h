#pragma once
// A drawing surface shown as it is: the graph repainted on every tick paints only its own
// pixels, never the window's background beneath.

#include <QImage>
#include <QWidget>

namespace rampel {

class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(const QString& name, QWidget* parent);
    void setImage(const QImage& image);
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

} // namespace rampel
