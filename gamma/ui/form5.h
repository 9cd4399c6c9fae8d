#pragma once
// The mode manager: saves the ramp in effect under a name, deletes a saved mode, previews one.

#include "gamma/captions.h"
#include "gamma/mode_files.h"

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;

namespace rampel {

class LabelButton;

class Form5 : public QWidget {
    Q_OBJECT
public:
    Form5(platform::GammaDevice& device, const ModeFolder& folder, QWidget* owner);

    void applyLanguage(Language language);
    Language language() const { return language_; }
    bool previewing() const { return preview_; }

    // The main window refills both mode lists; the file listing they come from.
    std::function<void()> refreshLists;
    QStringList files;

    void Save();
    void Delete();
    // Loads the mode at a listing position and applies it; nothing on any error.
    bool LoadMode(int position);

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QListWidget* List1 = nullptr;
    LabelButton* Label8 = nullptr;
    LabelButton* Label2 = nullptr;
    LabelButton* Label5 = nullptr;
    LabelButton* Label4 = nullptr;

private:
    void listClicked(int row);

    platform::GammaDevice& device_;
    const ModeFolder& folder_;
    Language language_ = Language::English;
    bool preview_ = false;
};

} // namespace rampel
