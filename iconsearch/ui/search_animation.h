#pragma once
// The search animation (anMain): a magnifying glass circling while the search runs.

#include <QTimer>
#include <QWidget>

namespace seekra {

class SearchAnimation : public QWidget {
    Q_OBJECT
public:
    explicit SearchAnimation(QWidget* parent = nullptr);
    void play();
    void stop();
    bool isPlaying() const { return timer_.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer timer_;
    int step_ = 0;
};

} // namespace seekra
