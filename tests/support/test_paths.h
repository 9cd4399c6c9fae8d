#pragma once
// Where tests find their data (tests/data) and where they may write.

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A file or folder of tests/data (reference pixels, fixtures, metafiles).
QString testDataPath(const QString& relative = {});
// Reads a whole file of tests/data; fails the test when it is missing.
QByteArray readTestData(const QString& relative);

// Points XDG_CONFIG_HOME at a fresh folder for the test's lifetime, so settings written by the
// code under test land there, and XDG_DATA_HOME at a folder inside it (desktop entries), and
// puts the old values back afterwards.
class TemporaryConfigHome {
public:
    TemporaryConfigHome();
    ~TemporaryConfigHome();
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
    bool hadPrevious_;
    QByteArray previousData_;
    bool hadPreviousData_;
};

} // namespace testsupport
