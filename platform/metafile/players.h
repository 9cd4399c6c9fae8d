#pragma once
// The record players of the two formats, over one device context.

#include "gdi_device.h"
#include "platform/metafile/metafile.h"

#include <QByteArray>
#include <QRectF>

namespace platform::metafile {

struct WmfHeader {
    bool placeable = false;
    QRectF box; // logical units: the placeable box, or the window the records set
    int unitsPerInch = 96;
    qint64 recordsStart = 0;
    int objects = 0;
};

struct EmfHeader {
    QRectF frame; // reference device pixels
    QSize size;   // the natural size
    int handles = 0;
};

std::optional<WmfHeader> readWmfHeader(const QByteArray& bytes, QString* error);
std::optional<EmfHeader> readEmfHeader(const QByteArray& bytes, QString* error);

void playWmf(const QByteArray& bytes, const WmfHeader& header, GdiDevice& dc,
             const MetafileLimits& limits);
void playEmf(const QByteArray& bytes, const EmfHeader& header, GdiDevice& dc,
             const MetafileLimits& limits);

} // namespace platform::metafile
