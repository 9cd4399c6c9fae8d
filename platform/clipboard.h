#pragma once
// The system clipboard for the two kinds of data the programs exchange: bitmaps and text.

#include <QImage>
#include <QString>

namespace platform::clipboard {

void setText(const QString& text);
QString text();
void setBitmap(const QImage& image);
bool hasBitmap();
QImage bitmap(); // opaque RGB32; null when the clipboard holds no picture
void clear();

} // namespace platform::clipboard
