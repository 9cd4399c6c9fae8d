#pragma once
// What seekra remembers between runs, in the settings store of application "seekra".

#include <QString>

namespace seekra {

struct Preferences {
    int View = 0; // 0 large icons, 2 list, 3 columns
    QString Lookin = QStringLiteral("*.exe");
    QString Folder; // the home folder when missing
    QString Maximum = QStringLiteral("300");
    int Sub = 1;
};

Preferences LoadPrefs();
void SavePrefs(const Preferences& preferences);

// The viewer's outer size in twips ("Bitmapview").
struct ViewerSize {
    int Height = 200;
    int Width = 200;
};
ViewerSize LoadViewerSize();
void SaveViewerSize(const ViewerSize& size);

} // namespace seekra
