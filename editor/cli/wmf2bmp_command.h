#pragma once
// lumisk-cli wmf2bmp: what the WMF to BMP converter saves, from the command line.

#include <QStringList>
#include <QTextStream>

namespace lumisk::cli {

extern const QString Wmf2BmpUsage;

// INPUT (a metafile, bitmap or other picture) played or loaded at its own size and written to
// OUTPUT as a 24-bit bitmap. Needs a QGuiApplication when the metafile holds text.
int Wmf2Bmp(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace lumisk::cli
