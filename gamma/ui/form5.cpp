/*
 * Builds the mode manager window: a name box, the list of saved modes, and the Save, Delete, View
 * and Close buttons. List rows are used as indexes into files, so the two must hold the same
 * order. Save writes the device's current ramp to the folder under the typed name, asking first
 * before an overwrite. Delete removes the selected file after a confirmation. After a change,
 * refreshLists lets the owner rebuild the lists. While View is on, clicking a row or releasing
 * View loads that mode to the device.
 */
#include "gamma/ui/form5.h"

#include "gamma/ui/label_button.h"
#include "gamma/ui/window_look.h"
#include "platform/prompter.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace rampel {

Form5::Form5(platform::GammaDevice& device, const ModeFolder& folder, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::Tool | Qt::MSWindowsFixedSizeDialogHint), device_(device),
      folder_(folder) {
    setObjectName(QStringLiteral("Form5"));
    setFixedSize(300, 230);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(10, 10, 90, 18);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(100, 8, 190, 22);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(10, 38, 190, 182);
    const char* names[] = {"Label8", "Label2", "Label5", "Label4"};
    LabelButton** buttons[] = {&Label8, &Label2, &Label5, &Label4};
    // The four buttons are stacked 34 apart at x 210, at y 38, 72, 106 and 140.
    for (int k = 0; k < 4; ++k) {
        *buttons[k] = new LabelButton(QLatin1String(names[k]), this);
        (*buttons[k])->setGeometry(210, 38 + k * 34, 80, 24);
    }
    paintGreyBackground(this);
    applyLanguage(Language::English);

    connect(Label8, &LabelButton::released, this, &Form5::Save);
    connect(Label2, &LabelButton::released, this, &Form5::Delete);
    // "View" toggles on press and acts on release.
    connect(Label5, &LabelButton::pressed, this, [this] {
        preview_ = !preview_;
        Label5->setHeld(preview_);
    });
    connect(Label5, &LabelButton::released, this, [this] {
        if (preview_) LoadMode(List1->currentRow());
    });
    connect(Label4, &LabelButton::released, this, &QWidget::hide);
    connect(List1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { listClicked(List1->row(item)); });
}

void Form5::applyLanguage(Language language) {
    language_ = language;
    applyCaptions(this, Window::Form5, language);
}

void Form5::listClicked(int row) {
    if (row < 0 || row >= List1->count()) return;
    // The clicked name goes into the name box, so a Save right after it targets that mode and
    // triggers the overwrite prompt.
    Text1->setText(List1->item(row)->text());
    if (preview_) LoadMode(row);
}

bool Form5::LoadMode(int position) {
    // Rejects -1, the result when no row is current, and any position past the end of files.
    if (position < 0 || position >= files.size()) return false;
    const std::optional<GammaRamp> ramp = folder_.load(files[position]);
    // When the load fails, the device keeps its current ramp.
    if (!ramp) return false;
    device_.setRamp(*ramp);
    return true;
}

void Form5::Save() {
    const QString name = Text1->text();
    if (name.isEmpty()) return;
    const bool english = language_ == Language::English;
    // Names are compared by upper case, so "Night" matches "NIGHT". Only the first match prompts:
    // No ends the save, and Yes stops the search.
    for (int k = 0; k < List1->count(); ++k) {
        if (List1->item(k)->text().toUpper() != name.toUpper()) continue;
        platform::MessageRequest ask;
        ask.text = english ? QStringLiteral("Same Mode Name Found, Saving Will Overwrite Old File, "
                                            "Do You Want Go On Task?")
                           : QStringLiteral("找到相同命名模式，继续将覆盖原有文件，是否继续任务？");
        ask.title = english ? QStringLiteral("Overwrite Confirm") : QStringLiteral("覆盖确认");
        ask.icon = platform::MessageIcon::Question;
        ask.buttons = platform::Buttons::YesNo;
        if (platform::prompter().message(this, ask) != platform::Answer::Yes) return;
        break;
    }
    // What is saved is the ramp the display really uses.
    const std::optional<GammaRamp> ramp = device_.ramp();
    // Without a readable ramp or a valid name, the method returns with no message.
    if (!ramp || !validModeName(name)) return;
    if (!folder_.save(name, *ramp)) {
        // A failed write must not look like a saved mode; the old file is still whole.
        platform::MessageRequest failed;
        failed.text = (english ? QStringLiteral("Cannot Save The Mode File ")
                               : QStringLiteral("无法保存模式文件 ")) +
                      name + QStringLiteral(".GMM");
        failed.title = english ? QStringLiteral("Save Error") : QStringLiteral("保存错误");
        failed.icon = platform::MessageIcon::Warning;
        platform::prompter().message(this, failed);
        return;
    }
    // The lists are refreshed only after a successful write.
    if (refreshLists) refreshLists();
}

void Form5::Delete() {
    const bool english = language_ == Language::English;
    platform::MessageRequest ask;
    ask.text = english ? QStringLiteral("It's Going To Delete File, Do You Want Continue?")
                       : QStringLiteral("将要删除文件，是否继续？");
    ask.title = english ? QStringLiteral("Delete Confirm") : QStringLiteral("删除确认");
    ask.icon = platform::MessageIcon::Question;
    ask.buttons = platform::Buttons::YesNo;
    // The confirmation comes before the check for a selected row, so with no row selected, Yes
    // deletes nothing.
    if (platform::prompter().message(this, ask) != platform::Answer::Yes) return;
    const int row = List1->currentRow();
    if (row < 0 || row >= files.size()) return;
    // The result of remove is not checked, and the lists are refreshed either way.
    folder_.remove(files[row]);
    if (refreshLists) refreshLists();
}

} // namespace rampel
