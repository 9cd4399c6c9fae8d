#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform::clipboard {

namespace {
QClipboard* board() {
    // Without a GUI application there is no clipboard to talk to.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
               ? QGuiApplication::clipboard()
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
    const QImage image = c ? c->image() : QImage();
    // Clipboard bitmaps carry no transparency; the programs work on opaque RGB32 pixels.
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

void clear() {
    if (QClipboard* c = board()) c->clear();
}

} // namespace platform::clipboard
