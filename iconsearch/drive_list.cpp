/*
 * Builds the drive list from Qt's mounted volumes. It starts with "/" and adds each valid, ready
 * volume root once, in the order Qt reports them. Kernel file system types are left out, and so
 * are tmpfs mounts at or under /run, /sys or /dev.
 */
#include "drive_list.h"

#include <QStorageInfo>

namespace seekra {

namespace {

bool isSystemVolume(const QStorageInfo& volume) {
    static const QByteArrayList kernelTypes = {
        "proc",     "sysfs",   "cgroup",      "cgroup2",    "devtmpfs", "devpts",
        "debugfs",  "tracefs", "pstore",      "bpf",        "mqueue",   "configfs",
        "efivarfs", "fusectl", "binfmt_misc", "securityfs", "autofs",   "hugetlbfs"};
    const QByteArray type = volume.fileSystemType();
    if (kernelTypes.contains(type)) return true;
    const QString root = volume.rootPath();
    const auto under = [&](const char* top) {
        const QString prefix = QLatin1String(top);
        // The slash in the prefix keeps "/runner" out, while "/run" and "/run/user/1000" count as
        // under "/run".
        return root == prefix || root.startsWith(prefix + QLatin1Char('/'));
    };
    return type == "tmpfs" && (under("/run") || under("/sys") || under("/dev"));
}

} // namespace

QStringList DriveList() {
    QStringList drives{QStringLiteral("/")};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady() || isSystemVolume(volume)) continue;
        const QString root = volume.rootPath();
        // A root reported twice, or "/" itself, is kept only once.
        if (!drives.contains(root)) drives.append(root);
    }
    return drives;
}

} // namespace seekra
