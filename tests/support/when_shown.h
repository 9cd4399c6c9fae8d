#pragma once
// Answers a modal dialog from inside its own event loop: the test arms the answer, then runs
// the command that shows the dialog.

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace testsupport {

// Runs act on the modal dialog of type T as soon as it shows.
template <typename T> void whenShown(std::function<void(T*)> act) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            act(dialog);
        }
    });
    poll->start();
}

} // namespace testsupport
