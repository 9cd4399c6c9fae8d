#pragma once
// A started glyphor window with its own texture folder, a seed folder of small textures, the
// pinned font and a scripted prompter; and the user's gestures on it.

#include "glyphor_fixture.h"
#include "support/scoped_env.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"
#include "text3d/ui/frm_logo_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace glyphortest {

// Two seed textures without white: the first by name is the start-up texture.
inline QString makeSeeds(const QTemporaryDir& dir) {
    picture(3, 3, [](int x, int y) {
        return platform::rgb(40 * x, 60 * y, 90);
    }).save(dir.filePath("a-first.bmp"));
    picture(2, 2, [](int x, int) {
        return platform::rgb(200, 10 * x, 0);
    }).save(dir.filePath("b-second.bmp"));
    return dir.path();
}

class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        window.Form_Load();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Every later render draws in the pinned font.
        window.picture.setFont(pinnedFont(24));
        window.render();
    }

    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void typeInto(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(window.Pic1, button, {}, at);
        QTest::mouseRelease(window.Pic1, button, {}, at);
    }
    void move(QPoint at, Qt::MouseButtons held = Qt::NoButton) {
        QMouseEvent event(QEvent::MouseMove, at, window.Pic1->mapToGlobal(at), Qt::NoButton, held,
                          Qt::NoModifier);
        QApplication::sendEvent(window.Pic1, &event);
    }
    // Answers the return-to-text question with OK and goes there.
    void backToText() {
        prompter.answer(platform::Answer::Ok);
        click(window.CmdText);
    }
    const QImage& persistent() { return window.picture.Pic[1].image(); }
    const QImage& shown() { return window.picture.Pic[1].displayImage(); }

    QTemporaryDir seeds;
    QTemporaryDir data;
    testsupport::TemporaryConfigHome config;
    testsupport::ScopedEnv dataHome{"XDG_DATA_HOME", data.path().toUtf8()};
    testsupport::ScriptedPrompter prompter;
    glyphor::FrmLogoEditor window{makeSeeds(seeds)};
};

} // namespace glyphortest
