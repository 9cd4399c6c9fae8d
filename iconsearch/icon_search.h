#pragma once
// The icon search: a depth-first walk of a folder (sub-folders from the last to the first, each
// folder's files after all of its sub-folders) that captures every icon of every matching file
// at 32 x 32 over white, up to a maximum count.
//
// The limit: once the list holds the maximum, icons are still read but not kept, and the walk
// enters no further folder while it returns through those it is in, reading their files. A stop
// request is seen at the next folder entry or file; the walk then unwinds without reading
// further files. Pending window events run at each folder entry and between two files whenever
// 20 ms have passed, so the window answers during a long walk.

#include "file_patterns.h"
#include "folder_listing.h"
#include "icon_source.h"
#include "image_list.h"

#include <QElapsedTimer>
#include <QImage>
#include <QString>

namespace seekra {

// The search's state, shared with the window: the stop request comes from a button pressed
// while events run.
struct SearchState {
    bool StopRequested = false;
    bool Collecting = false;
};

// What the search needs from its window.
class SearchEnvironment {
public:
    virtual ~SearchEnvironment() = default;
    virtual void showStatus(const QString& text) = 0;
    // One more file processed (lblCount).
    virtual void fileProcessed() = 0;
    // Lets pending window events run.
    virtual void processEvents() = 0;
    // The maximum as it reads now (it may change while events run).
    virtual int maximum() = 0;
    // Lowers the maximum to count so nothing more is added in this search.
    virtual void setMaximum(int count) = 0;
};

// What one search looks at.
struct SearchOptions {
    FilePatterns patterns;
    bool subFolders = true;
};

// The icon drawn at 32 x 32 over white with the AND mask and the XOR colour; white when the icon
// is not 32 x 32.
QImage CaptureIcon(const IconImage& icon);

class IconSearch {
public:
    static constexpr int EventInterval = 20; // ms between two event runs within a file loop

    IconSearch(SearchState& state, ImageList& images, IconSource& source,
               SearchEnvironment& environment)
        : state_(state), images_(images), source_(source), environment_(environment) {}

    // Empties the list, then walks folder. The folder's own text is shown in the status.
    void Search(const QByteArray& folder, const SearchOptions& options);

    // 0 normally, -1 when stopped.
    int WalkFolders(const QByteArray& folder);
    // Adds the icons of one file.
    void pGetIcons(const QByteArray& sExeName);

private:
    void processFiles(const QByteArray& folder);
    void yieldToEvents();
    // Lets events run when the interval has passed.
    void pulse();

    SearchState& state_;
    ImageList& images_;
    IconSource& source_;
    SearchEnvironment& environment_;
    SearchOptions options_{*FilePatterns::parse(QStringLiteral("*.exe")), true};
    FolderGuard guard_;
    QElapsedTimer sinceEvents_;
};

} // namespace seekra
