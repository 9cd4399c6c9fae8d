#pragma once
// A started searcher window over the counting source, with its own settings folder, working
// folder and scripted prompter; the user's gestures on it.

#include "fake_search.h"
#include "iconsearch/ui/folder_list.h"
#include "iconsearch/ui/frm_dir.h"
#include "iconsearch/ui/frm_main.h"
#include "iconsearch/ui/spin_buttons.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"
#include "support/when_shown.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace seekratest {

// The first window's folder chooser answers with folder, or is cancelled when folder is empty.
inline void answerChooser(const QString& folder) {
    testsupport::whenShown<seekra::frmDir>([folder](seekra::frmDir* chooser) {
        if (folder.isEmpty()) {
            QTest::mouseClick(chooser->cmdCancel, Qt::LeftButton);
            return;
        }
        chooser->dirMain->setPath(folder);
        QTest::mouseClick(chooser->cmdOK, Qt::LeftButton);
    });
}

class WindowTest : public testing::Test {
protected:
    WindowTest() {
        auto owned = std::make_unique<CountingSource>();
        source = owned.get();
        window = std::make_unique<seekra::frmMain>(std::move(owned));
    }
    void SetUp() override {
        window->Form_Load();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
    }
    void TearDown() override { window->close(); }

    // Types into a field as a user does: focus, select all, type.
    void type(QLineEdit* field, const QString& text) {
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    // Leaves the field with Tab, which runs its input check.
    void leave(QLineEdit* field) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(field, &out);
    }

    // Searches folder with the window's other settings as they are.
    void searchIn(const QByteArray& folder) {
        window->txtFolder->setText(QFile::decodeName(folder));
        QTest::mouseClick(window->cmdStart, Qt::LeftButton);
    }
    QStringList itemTexts() const {
        QStringList texts;
        for (int i = 1; i <= window->lvIcons->count(); ++i)
            texts << window->lvIcons->text(i);
        return texts;
    }

    testsupport::TemporaryConfigHome config;
    testsupport::ScriptedPrompter prompter;
    CountingSource* source = nullptr;
    std::unique_ptr<seekra::frmMain> window;
};

} // namespace seekratest
