// libFuzzer target for the settings files read back at start-up: whatever a damaged or hostile
// registry.ini or application file holds, reading keys and values and writing one returns
// quietly, and what was written reads back.

#include "platform/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace {

// Every execution replaces two settings files, each synced to the disk first: on a memory file
// system, where there is one, that costs nothing and the executions go a thousand times faster.
QTemporaryDir& home() {
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/vantorel-settings-fuzz-XXXXXX")
                                 : QDir::tempPath() +
                                       QStringLiteral("/vantorel-settings-fuzz-XXXXXX"));
    return dir;
}

void put(const QString& name, const QByteArray& bytes) {
    QFile file(home().filePath(QStringLiteral("Vantorel/") + name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QDir().mkpath(home().filePath(QStringLiteral("Vantorel")));
    qputenv("XDG_CONFIG_HOME", home().path().toLocal8Bit());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using platform::AppSettings;
    using platform::Registry;
    using Root = Registry::Root;
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    put(QStringLiteral("registry.ini"), bytes);
    put(QStringLiteral("seekra.ini"), bytes);

    const QString recent = QStringLiteral("Software\\Quellan\\Pixmoor\\Recent Files");
    for (const QString& name : Registry::valueNames(Root::CurrentUser, recent))
        (void)Registry::readString(Root::CurrentUser, recent, name);
    (void)Registry::readString(Root::ClassesRoot, QStringLiteral(".ico"), QString());
    (void)AppSettings::get(QStringLiteral("seekra"), QStringLiteral("Options"),
                           QStringLiteral("Pattern"));

    if (Registry::createKey(Root::CurrentUser, recent) &&
        Registry::writeString(Root::CurrentUser, recent, QStringLiteral("1."),
                              QStringLiteral("/tmp/a.ico")) &&
        Registry::readString(Root::CurrentUser, recent, QStringLiteral("1.")) !=
            QStringLiteral("/tmp/a.ico"))
        __builtin_trap();
    if (AppSettings::save(QStringLiteral("seekra"), QStringLiteral("Options"),
                          QStringLiteral("Maximum"), QStringLiteral("300")) &&
        AppSettings::get(QStringLiteral("seekra"), QStringLiteral("Options"),
                         QStringLiteral("Maximum")) != QStringLiteral("300"))
        __builtin_trap();
    return 0;
}
