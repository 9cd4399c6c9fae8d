#pragma once
// Pillow, the independent reader our files are held to, run in Debian's own Python (where
// python3-pil installs it; another python3 may come first on the search path).

#include "support/run_program.h"

#include <QImage>

namespace testsupport {

// Runs a Python script with the given arguments.
inline Ran runPython(const QString& script, const QStringList& arguments) {
    return runProgram(QStringLiteral("/usr/bin/python3"), QStringList{"-c", script} + arguments);
}

struct PillowView {
    QByteArray description; // "FORMAT MODE WxH", e.g. "BMP RGB 256x256"; empty when it failed
    QImage rgb;             // the pixels converted to RGB, as Format_RGB32
    QByteArray error;       // what Python said when it failed
};

// What Pillow makes of a picture file.
PillowView readWithPillow(const QString& path);

} // namespace testsupport
