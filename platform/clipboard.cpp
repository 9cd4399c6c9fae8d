#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform::clipboard {

namespace {
QClipboard* board() {
    // Without a GUI application there is no clipboard to talk to.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard()
                                                                         : nullptr;
}
} // namespace

void setText(const QString& text) {
    if (QClipboard* c = board()) c->setText(text);
}

QString text() {
    QClipboard* c = board();
    return c ? c->text() : QString();
}

void setBitmap(const QImage& image) {
    if (QClipboard* c = board()) c->setImage(image);
}

bool hasBitmap() {
    QClipboard* c = board();
    const QMimeData* data = c ? c->mimeData() : nullptr;
    return data && data->hasImage();
}

QImage bitmap() {
    QClipboard* c = board();
    return c ? c->image() : QImage();
}

void clear() {
    if (QClipboard* c = board()) c->clear();
}

} // namespace platform::clipboard
