#pragma once
// "Low Level Debug": the ramp in effect as numbers, 60 levels a page, editable in edit mode.

#include "gamma/captions.h"
#include "gamma/ramp_table.h"

#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace rampel {

class LabelButton;

class Form2 : public QWidget {
    Q_OBJECT
public:
    Form2(platform::GammaDevice& device, QWidget* owner);

    void applyLanguage(Language language);
    // The refresh of every timer tick, visible or not: the buffers follow the ramp outside edit
    // mode, and the boxes are rewritten only when what they show has changed.
    void RefreshTable(const std::optional<GammaRamp>& ramp);
    const RampTable& table() const { return table_; }
    int boxWrites() const { return boxWrites_; }

    // "Save" shows the mode manager.
    std::function<void()> showModeManager;

    QLabel* Label1 = nullptr;
    std::array<QLabel*, RampTable::Rows> Label17{};
    std::array<QLineEdit*, RampTable::Rows> Text1{}, Text2{}, Text3{};
    LabelButton *Label18 = nullptr, *Label19 = nullptr, *Label20 = nullptr, *Label21 = nullptr;
    LabelButton *Label22 = nullptr, *Label8 = nullptr, *Label3 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createTable();
    void editModeReleased();
    void showTable();
    QLineEdit* box(int channel, int row) const;

    platform::GammaDevice& device_;
    RampTable table_;
    Language language_ = Language::English;
    // What the boxes show: the buffers and page last written (nothing before the first refresh).
    std::optional<GammaRamp> shownBuffers_;
    int shownPage_ = -1;
    int boxWrites_ = 0;
};

} // namespace rampel
