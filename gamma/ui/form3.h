#pragma once
// "Other Settings": the special gamma slider and the negative effect.

#include "gamma/captions.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QScrollBar;

namespace rampel {

class GammaEngine;
class LabelButton;

class Form3 : public QWidget {
    Q_OBJECT
public:
    Form3(GammaEngine& engine, QWidget* owner);

    void applyLanguage(Language language);
    // Mirrors the engine's special gamma position and negative flag.
    void showState();

    QLabel* Label2 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QCheckBox* Check1 = nullptr;
    LabelButton* Label5 = nullptr;
    LabelButton* Label1 = nullptr;

private:
    GammaEngine& engine_;
};

} // namespace rampel
