/*
 * Sets up each window test with a shown FrmMain over its own ModStereo state, seeded with 77. The
 * window's openFile and openLink are swapped for lambdas that append to viewed and links and
 * report success. The mouse helpers turn a cell into a pixel of Sfondo and send it press, move and
 * release events, while dir, file, contents and put give each test its own folder.
 */
#pragma once
// A started charvo window with a fixed random source and a scripted prompter, the links and the
// picture viewer recorded instead of opened, and the user's gestures on the grid.

#include "charpicture/grid_text.h"
#include "charpicture/ui/frm_main.h"
#include "charvo_test_support.h"
#include "support/scripted_prompter.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace charvotest {

class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        window.openFile = [this](const QString& path) {
            viewed.append(path);
            return true;
        };
        window.openLink = [this](const QString& link) {
            links.append(link);
            return true;
        };
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The pixel of the grid surface at the middle of cell (c, r).
    static QPoint cellPoint(int c, int r) { return QPoint(6 * c + 3, 8 * r + 4); }
    void press(int c, int r, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(window.Sfondo, button, {}, cellPoint(c, r));
    }
    // The move is built by hand rather than through QTest so it can carry the held buttons. Its
    // own button is Qt::NoButton, so with buttons held it reads as a drag.
    void moveTo(int c, int r, Qt::MouseButtons buttons = Qt::LeftButton) {
        QMouseEvent move(QEvent::MouseMove, cellPoint(c, r),
                         window.Sfondo->mapToGlobal(cellPoint(c, r)), Qt::NoButton, buttons,
                         Qt::NoModifier);
        QApplication::sendEvent(window.Sfondo, &move);
    }
    void release(int c, int r, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(window.Sfondo, button, {}, cellPoint(c, r));
    }
    void click(int c, int r, Qt::MouseButton button = Qt::LeftButton) {
        press(c, r, button);
        release(c, r, button);
    }

    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // A file that cannot be read gives "<missing>" rather than empty bytes, so a comparison
    // against expected contents fails with a visible value.
    static QByteArray contents(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void put(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    charvo::DepthGrid startGrid() const {
        charvo::DepthGrid grid;
        charvo::ApplyStartPicture(grid);
        return grid;
    }

    QTemporaryDir dir;
    testsupport::ScriptedPrompter prompter;
    charvo::ModStereo state{std::make_unique<charvo::SeededRandom>(77)};
    // state is declared before window, so it is built first and outlives the window that refers to
    // it.
    charvo::FrmMain window{state};
    QStringList viewed;
    QStringList links;
};

} // namespace charvotest
