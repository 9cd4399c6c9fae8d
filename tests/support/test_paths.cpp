#include "support/test_paths.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace testsupport {

QString sharedPath(const QString& relative) {
    QString base = qEnvironmentVariable("VANTOREL_SHARED_DIR", QStringLiteral(VANTOREL_SHARED_DIR));
    return QDir::cleanPath(relative.isEmpty() ? base : base + QLatin1Char('/') + relative);
}

QByteArray readShared(const QString& relative) {
    QFile file(sharedPath(relative));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "shared file missing: " << file.fileName().toStdString();
        return {};
    }
    return file.readAll();
}

TemporaryConfigHome::TemporaryConfigHome()
    : previous_(qgetenv("XDG_CONFIG_HOME")),
      hadPrevious_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
}

TemporaryConfigHome::~TemporaryConfigHome() {
    if (hadPrevious_)
        qputenv("XDG_CONFIG_HOME", previous_);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

} // namespace testsupport
