// Starting and stopping the search, filling the list and the captions.

#include "frm_bit.h"
#include "frm_main.h"
#include "frm_main_environment.h"
#include "iconsearch/search_keys.h"
#include "platform/numbers.h"
#include "search_animation.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace seekra {

// The negated test sends zero, negative values and NaN to 0, which the search reads as no limit
// only if its own code does so; a value past the int range is held at 2147483647, so "3e9" gives
// 2147483647 and "12.3" gives 13.
int frmMain::maximumValue() const {
    // The leading number of the box, as it reads now; a fraction keeps the next whole icon.
    const double value = std::ceil(platform::Val(txtMax->text()));
    if (!(value > 0)) return 0;
    return value >= 2147483647.0 ? 2147483647 : int(value);
}

// One button both starts and stops. searching_ is true only while RunSearch is on the stack, so
// the stop branch can run only from a click dispatched inside the search, through the
// environment's processEvents.
void frmMain::cmdStartClick() {
    if (BitLoaded && viewer_) viewer_->close();
    if (searching_) {
        // Stopping only raises flags and resets the captions; the running RunSearch call returns
        // on its own and the code after it finishes the work.
        state_.StopRequested = true;
        state_.Collecting = false;
        cmdStart->setText(QStringLiteral("开始搜索"));
        anMain->stop();
        mnuStart->setText(cmdStart->text());
        return;
    }
    state_.StopRequested = false;
    cmdStart->setText(QStringLiteral("停止搜索"));
    mnuStart->setText(cmdStart->text());
    // The counter starts at 0 because the environment's fileProcessed adds one to the number the
    // label shows.
    lblCount->setText(QStringLiteral("0"));
    state_.Collecting = true;
    anMain->play();
    setFolderOfList(txtFolder->text());
    searching_ = true;
    RunSearch();
    // This is reached both when the walk ends and when it was stopped, so the button, menu and
    // animation are reset here in either case.
    searching_ = false;
    cmdStart->setText(QStringLiteral("开始搜索"));
    mnuStart->setText(cmdStart->text());
    setFolderOfList(txtFolder->text());
    EnableDisable();
    anMain->stop();
    setStatusText(QString::number(lvIcons->count()) + QStringLiteral(" 图标加载完毕"));
}

void frmMain::RunSearch() {
    // The list is emptied first; items are rebuilt from imgLarge_ after the walk, not added during
    // it.
    lvIcons->clear();
    // The environment is made once and kept, so later searches reuse it.
    if (!environment_) environment_ = std::make_unique<Environment>(*this);
    const std::optional<FilePatterns> patterns = FilePatterns::parse(patternText_);
    // Pattern text that does not parse falls back to "*.exe".
    SearchOptions options{patterns ? *patterns : *FilePatterns::parse(QStringLiteral("*.exe")),
                          chkSub->isChecked()};
    IconSearch search(state_, imgLarge_, *source_, *environment_);
    search.Search(QFile::encodeName(dirList_), options);
    // imgLarge_ is numbered from 1. Items get empty text here and take their captions from
    // ToggleCaption below.
    for (int i = 1; i <= imgLarge_.count(); ++i) {
        setStatusText(QStringLiteral("正在加载图标 ") + QString::number(i) +
                      QStringLiteral("th icon to list"));
        const ImageEntry& image = imgLarge_.image(i);
        lvIcons->addItem({}, image.picture, i, FPathFromKey(image.key));
    }
    ToggleCaption(mnuShowLabel->isChecked());
    setStatusText(QString::number(lvIcons->count()) +
                  QStringLiteral(" 图标已经加载，双击图标查看高级模式."));
}

void frmMain::ToggleCaption(bool show) {
    // The progress messages are temporary: the status text is saved here and put back at the end.
    const QString remembered = statusText();
    if (show) {
        setStatusText(QStringLiteral("Wait,Setting Captions.."));
        for (int i = 1; i <= lvIcons->count(); ++i)
            lvIcons->setText(
                i, CaptionText(i, numberedCaptions_, imgLarge_.image(lvIcons->imageNumber(i)).key));
    } else {
        setStatusText(QStringLiteral("Wait,Removing Captions.."));
        for (int i = 1; i <= lvIcons->count(); ++i)
            lvIcons->setText(i, {});
    }
    setStatusText(remembered);
}

void frmMain::toggleShowLabel() {
    ToggleCaption(mnuShowLabel->isChecked());
}

void frmMain::toggleIconLabel() {
    // The two menu items are kept as a pair, exactly one checked; captions are redrawn only when
    // shown, otherwise they are cleared again.
    numberedCaptions_ = !numberedCaptions_;
    mnuIL1->setChecked(numberedCaptions_);
    mnuIL2->setChecked(!numberedCaptions_);
    ToggleCaption(mnuShowLabel->isChecked());
}

void frmMain::listItemClicked(int item) {
    // Clicks on empty space arrive as item 0 and are ignored.
    if (item < 1) return;
    const QString key = imgLarge_.image(lvIcons->imageNumber(item)).key;
    setStatusText(lvIcons->text(item) + QStringLiteral(": 该图标来自文件夹 ") + FPathFromKey(key));
    if (BitLoaded && viewer_) viewer_->showImage(lvIcons->imageNumber(item));
}

void frmMain::OpenViewer() {
    if (lvIcons->count() == 0) return;
    if (!viewer_) {
        viewer_ = new frmBit(*this);
        // When the viewer window is destroyed the pointer is cleared, so the next call builds a
        // new one.
        connect(viewer_, &QObject::destroyed, this, [this] { viewer_ = nullptr; });
    }
    viewer_->Form_Load();
    const int item = lvIcons->selectedItem();
    // With nothing selected the viewer opens at image 1.
    viewer_->showImage(item > 0 ? lvIcons->imageNumber(item) : 1);
}

void frmMain::viewerClosed() {
    BitLoaded = false;
}

QString ViewerStatus(const QString& itemText, const QString& key) {
    // "Cat" gives "Cat - " and the folder; empty text gives the folder alone.
    return itemText + (itemText.isEmpty() ? QString() : QStringLiteral(" - ")) + FPathFromKey(key);
}

} // namespace seekra
