#pragma once
// The loaded main window driven the way a user drives it: QTest mouse events on the canvas, the
// pickers and the tool buttons; menu items triggered; FrmPaste answered as it shows.

#include "editor/drawing_ui/frm_paste.h"
#include "editor/shell/surface_view.h"
#include "editor_shell/editor_fixture.h"
#include "support/when_shown.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace toolstest {

using testsupport::whenShown;

class WindowFixture : public shelltest::EditorFixture {
protected:
    lumisk::FrmEditor& editor() { return *window; }
    QWidget* canvas() { return window->PicMain; }
    int cell() const { return doc.CellSize; }
    QPoint centre(int i, int j) const {
        return QPoint(i * cell() + cell() / 2, j * cell() + cell() / 2);
    }

    static Qt::MouseButton qtButton(int button) {
        return button == 1 ? Qt::LeftButton : button == 2 ? Qt::RightButton : Qt::MiddleButton;
    }
    void press(QWidget* w, int button, QPoint p) { QTest::mousePress(w, qtButton(button), {}, p); }
    void moveTo(QWidget* w, QPoint p) { QTest::mouseMove(w, p); }
    void release(QWidget* w, int button, QPoint p) {
        QTest::mouseRelease(w, qtButton(button), {}, p);
    }
    // Press, move through the points, release at the last one.
    void stroke(QWidget* w, int button, std::initializer_list<QPoint> points) {
        const QPoint first = *points.begin();
        moveTo(w, first);
        press(w, button, first);
        QPoint last = first;
        for (const QPoint& p : points) {
            moveTo(w, p);
            last = p;
        }
        release(w, button, last);
    }
    // A click at an exact point: QTest takes the point (0, 0) for the widget's centre.
    void clickExactly(QWidget* w, int button, QPointF p) {
        const QPointF global = w->mapToGlobal(p);
        QMouseEvent down(QEvent::MouseButtonPress, p, global, qtButton(button), qtButton(button),
                         Qt::NoModifier);
        QApplication::sendEvent(w, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, p, global, qtButton(button), Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(w, &up);
    }
    void clickTool(int index) { QTest::mouseClick(window->OptTool[index], Qt::LeftButton); }
    void trigger(const QString& item) {
        QAction* action = window->MenuItem(item);
        ASSERT_NE(action, nullptr) << item.toStdString();
        action->trigger();
    }
    void edit(int index) { trigger(QStringLiteral("MnuEditAction(%1)").arg(index)); }
};

} // namespace toolstest
