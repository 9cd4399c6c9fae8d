/*
 * Writes the icon file association two ways: RegisterAssociation puts four string values under the
 * classes root through platform::Registry, and RegisterDesktopAssociation writes a desktop entry
 * to the user's applications folder and names it as default in mimeapps.list. The text builders
 * are pure, so each file is rewritten only when the built text differs from what readSmallText
 * found there. Writes go through platform::writeFileAtomically.
 */
#include "editor/recent/association.h"

#include "platform/atomic_file.h"
#include "platform/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace lumisk {

namespace {

using platform::Registry;
constexpr auto Classes = Registry::Root::ClassesRoot;

// mimeapps.list is small; anything larger is not a file we should rewrite.
constexpr qint64 MaxMimeAppsBytes = 1 << 20;

QString envFolder(const char* name, const QString& fallback) {
    const QString value = qEnvironmentVariable(name);
    // An unset, empty or relative variable falls back to the home folder plus the given suffix.
    return value.isEmpty() || QDir::isRelativePath(value) ? QDir::homePath() + fallback : value;
}

// One Exec argument: quoted when it holds anything the desktop would read specially, with the
// quoted string's escapes and then the value's own backslash escape; '%' doubled for the field
// codes.
QString execArgument(const QString& path) {
    // Whether to quote is decided over the whole path first. Example: "/a b/x" becomes "/a b/x"
    // inside double quotes; a backslash gets the quoted-string escape, and then every backslash is
    // doubled, so one backslash in the path ends as four. "50%" becomes "50%%" unquoted, as '%'
    // alone does not force quotes.
    static const QString reserved = QStringLiteral(" \t\"'\\><~|&;$*?#()`=");
    bool quote = false;
    for (QChar c : path)
        quote = quote || reserved.contains(c);
    QString arg;
    for (QChar c : path) {
        if (quote && (c == u'"' || c == u'`' || c == u'$' || c == u'\\')) arg += u'\\';
        arg += c;
        if (c == u'%') arg += u'%';
    }
    if (quote) arg = u'"' + arg + u'"';
    arg.replace(u'\\', QStringLiteral("\\\\"));
    return arg;
}

std::optional<QString> readSmallText(const QString& path) {
    const QFileInfo info(path);
    // A missing file reads as empty text, not as a failure, so the caller goes on to create it;
    // nullopt means the file is left as it is.
    if (!info.exists()) return QString();
    // A link (dotfiles kept elsewhere) or anything but a plain file stays as the user made it.
    if (info.isSymLink() || !info.isFile() || info.size() > MaxMimeAppsBytes) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // One byte past the limit shows a file that grew after the size check.
    const QByteArray bytes = file.read(MaxMimeAppsBytes + 1);
    if (bytes.size() > MaxMimeAppsBytes) return std::nullopt;
    return QString::fromUtf8(bytes);
}

} // namespace

QString AssociationCommand(const QString& applicationFolder) {
    QString command = applicationFolder;
    if (!command.endsWith(u'/')) command += u'/';
    // Example: "/usr/bin" gives "/usr/bin/" followed by ProgramFileName and " %1".
    return command + ProgramFileName + QStringLiteral(" %1");
}

void RegisterAssociation(const QString& applicationFolder) {
    const struct {
        QString key;
        QString value;
    } values[] = {
        {QStringLiteral(".ico"), QStringLiteral("icofile")},
        {QStringLiteral("icofile"), QStringLiteral("Windows Icon")},
        {QStringLiteral("icofile\\DefaultIcon"), QStringLiteral("%1")},
        {QStringLiteral("icofile\\Shell\\Open\\Command"), AssociationCommand(applicationFolder)},
    };
    for (const auto& v : values) {
        // A key that cannot be created is skipped and the remaining values are still written;
        // nothing is reported back.
        if (!Registry::createKey(Classes, v.key)) continue;
        // An empty value name writes the key's default value.
        Registry::writeString(Classes, v.key, QString(), v.value);
    }
}

QString DesktopEntryText(const QString& programPath) {
    // An empty path, or one holding a line break or NUL, would break the entry's line structure,
    // so no entry is built.
    if (programPath.isEmpty() || programPath.contains(u'\n') || programPath.contains(u'\r') ||
        programPath.contains(QChar(0)))
        return {};
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Vantorel图标工作室\n"
                          "GenericName=Icon Editor\n"
                          "Comment=Edit Windows icons\n"
                          "Exec=") +
           execArgument(programPath) +
           QStringLiteral(" %f\n"
                          "MimeType=") +
           IconMimeTypes.join(u';') +
           QStringLiteral(";\n"
                          "Terminal=false\n"
                          "Categories=Graphics;2DGraphics;RasterGraphics;\n");
}

QString UserApplicationsFolder() {
    return envFolder("XDG_DATA_HOME", QStringLiteral("/.local/share")) +
           QStringLiteral("/applications");
}

QString UserMimeAppsList() {
    return envFolder("XDG_CONFIG_HOME", QStringLiteral("/.config")) +
           QStringLiteral("/mimeapps.list");
}

QString WithDefaultHandler(const QString& mimeApps, const QString& desktopId,
                           const QStringList& types) {
    QStringList lines = mimeApps.split(u'\n');
    // The empty piece after a final newline is dropped, so joining again adds no extra blank line.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    // Where the group starts and which types it already names (an empty value is a choice too).
    qsizetype header = -1;
    QStringList named;
    bool inGroup = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Lines are compared trimmed; every [Default Applications] group contributes named types,
        // but new lines go under the first one.
        const QString line = lines[i].trimmed();
        if (line.startsWith(u'[')) {
            inGroup = line == QStringLiteral("[Default Applications]");
            if (inGroup && header < 0) header = i;
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // eq > 0 skips lines starting with '=', which name no type.
        if (inGroup && eq > 0) named << line.left(eq).trimmed();
    }
    QStringList missing;
    for (const QString& type : types)
        if (!named.contains(type)) missing << type + u'=' + desktopId + u';';
    // Returning the input unchanged lets the caller compare and skip writing the file.
    if (missing.isEmpty()) return mimeApps;
    if (header < 0) {
        // A new group is separated from earlier text by one blank line unless the text already
        // ends blank.
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines << QString();
        lines << QStringLiteral("[Default Applications]");
        header = lines.size() - 1;
    }
    // Missing entries go directly under the header, in the order of types.
    for (qsizetype i = 0; i < missing.size(); ++i)
        lines.insert(header + 1 + i, missing[i]);
    return lines.join(u'\n') + u'\n';
}

bool RegisterDesktopAssociation(const QString& programPath) {
    const QString entry = DesktopEntryText(programPath);
    if (entry.isEmpty()) return false;
    bool ok = true;
    const QString folder = UserApplicationsFolder();
    const QString entryPath = folder + u'/' + DesktopEntryName;
    const std::optional<QString> current = readSmallText(entryPath);
    // Written when the file is missing, differs, or could not be read as plain text.
    if (current != entry) {
        ok = QDir().mkpath(folder) && platform::writeFileAtomically(entryPath, entry.toUtf8());
        if (!ok) return false;
    }

    const QString listPath = UserMimeAppsList();
    const std::optional<QString> list = readSmallText(listPath);
    // A mimeapps.list that is a link, too large or not a plain file is left untouched and reported
    // as failure.
    if (!list) return false;
    const QString updated = WithDefaultHandler(*list, DesktopEntryName, IconMimeTypes);
    if (updated == *list) return true;
    return QDir().mkpath(QFileInfo(listPath).absolutePath()) &&
           platform::writeFileAtomically(listPath, updated.toUtf8());
}

} // namespace lumisk
