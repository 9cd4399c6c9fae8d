/*
 * Stores seekra's options and viewer size as text in the Options and Bitmapview sections of the
 * platform settings store. Each load falls back to the struct's defaults, or to the home folder
 * for Folder.
 */
#include "preferences.h"

#include "platform/settings.h"

#include <QDir>

namespace seekra {

namespace {

const QString Application = QStringLiteral("seekra");
const QString Options = QStringLiteral("Options");
const QString Bitmapview = QStringLiteral("Bitmapview");

QString get(const QString& section, const QString& key, const QString& fallback) {
    return platform::AppSettings::get(Application, section, key, fallback);
}

// A stored number that does not read as one (a hand-edited file) gives the default.
int number(const QString& section, const QString& key, int fallback) {
    bool ok = false;
    // The value is trimmed first, so " 3 " reads as 3. "abc" or an empty value fails toInt and
    // gives the fallback.
    const int value = get(section, key, QString::number(fallback)).trimmed().toInt(&ok);
    return ok ? value : fallback;
}

void put(const QString& section, const QString& key, const QString& value) {
    platform::AppSettings::save(Application, section, key, value);
}

} // namespace

Preferences LoadPrefs() {
    Preferences p;
    p.View = number(Options, QStringLiteral("View"), 0);
    // Only 0, 2 and 3 are kept; a stored 1 or 7 becomes 0.
    if (p.View != 0 && p.View != 2 && p.View != 3) p.View = 0;
    p.Lookin = get(Options, QStringLiteral("Lookin"), p.Lookin);
    p.Folder = get(Options, QStringLiteral("Folder"), QDir::homePath());
    // Maximum stays text here and is not checked as a number.
    p.Maximum = get(Options, QStringLiteral("Maximum"), p.Maximum);
    // Sub is normalised: 0 stays 0, and any other number, such as 5 or -1, becomes 1.
    p.Sub = number(Options, QStringLiteral("Sub"), 1) == 0 ? 0 : 1;
    return p;
}

void SavePrefs(const Preferences& p) {
    put(Options, QStringLiteral("View"), QString::number(p.View));
    put(Options, QStringLiteral("Lookin"), p.Lookin);
    put(Options, QStringLiteral("Folder"), p.Folder);
    put(Options, QStringLiteral("Maximum"), p.Maximum);
    put(Options, QStringLiteral("Sub"), QString::number(p.Sub));
}

ViewerSize LoadViewerSize() {
    ViewerSize size;
    // Each dimension defaults on its own, so a bad Height keeps 200 while a good Width is still
    // used.
    size.Height = number(Bitmapview, QStringLiteral("Height"), size.Height);
    size.Width = number(Bitmapview, QStringLiteral("Width"), size.Width);
    return size;
}

void SaveViewerSize(const ViewerSize& size) {
    put(Bitmapview, QStringLiteral("Height"), QString::number(size.Height));
    put(Bitmapview, QStringLiteral("Width"), QString::number(size.Width));
}

} // namespace seekra
