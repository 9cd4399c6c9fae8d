#pragma once
// Where tests find the read-only shared material and where they may write.

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// The shared folder beside the repository (reference pixels, fixtures, metafiles).
QString sharedPath(const QString& relative = {});
// Reads a whole file of the shared folder; fails the test when it is missing.
QByteArray readShared(const QString& relative);

// Points XDG_CONFIG_HOME at a fresh folder for the test's lifetime, so settings written by the
// code under test land there, and puts the old value back afterwards.
class TemporaryConfigHome {
public:
    TemporaryConfigHome();
    ~TemporaryConfigHome();
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
    bool hadPrevious_;
};

} // namespace testsupport
