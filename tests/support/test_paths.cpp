/*
 * Resolves paths under the folder named by VANTOREL_TEST_DATA_DIR and reads fixtures from it.
 * TemporaryConfigHome points both XDG variables at a temporary folder while it lives.
 */
#include "support/test_paths.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace testsupport {

QString testDataPath(const QString& relative) {
    const QString base = QStringLiteral(VANTOREL_TEST_DATA_DIR);
    // cleanPath drops doubled or trailing separators; an empty relative path gives the base folder
    // itself.
    return QDir::cleanPath(relative.isEmpty() ? base : base + QLatin1Char('/') + relative);
}

QByteArray readTestData(const QString& relative) {
    QFile file(testDataPath(relative));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "test data missing: " << file.fileName().toStdString();
        return {};
    }
    return file.readAll();
}

// Each variable keeps both its value and whether it was set, because qgetenv gives the same empty
// value for unset and set-to-empty.
TemporaryConfigHome::TemporaryConfigHome()
    : previous_(qgetenv("XDG_CONFIG_HOME")),
      hadPrevious_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")),
      previousData_(qgetenv("XDG_DATA_HOME")),
      hadPreviousData_(qEnvironmentVariableIsSet("XDG_DATA_HOME")) {
    // The data folder is only named here, not created.
    qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (dir_.path() + QStringLiteral("/data")).toLocal8Bit());
}

TemporaryConfigHome::~TemporaryConfigHome() {
    if (hadPrevious_)
        qputenv("XDG_CONFIG_HOME", previous_);
    else
        qunsetenv("XDG_CONFIG_HOME");
    if (hadPreviousData_)
        qputenv("XDG_DATA_HOME", previousData_);
    else
        qunsetenv("XDG_DATA_HOME");
}

} // namespace testsupport
