/*
 * Runs one search. Search resets the list, the folder guard and the event timer, then WalkFolders
 * recurses through the tree. processFiles lists each folder's matching files, and pGetIcons opens
 * each one through the IconSource and adds every decodable icon, drawn by CaptureIcon, to the
 * shared ImageList. SearchState is read throughout: StopRequested, set by the window while events
 * run, ends the walk, and Collecting is cleared at the limit so no further folder is entered.
 * yieldToEvents and pulse hand control to the window, unconditionally or once EventInterval has
 * passed.
 */
#include "icon_search.h"

#include "search_keys.h"

namespace seekra {

QImage CaptureIcon(const IconImage& icon) {
    constexpr int Side = 32;
    QImage picture(Side, Side, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const std::size_t pixels = std::size_t(Side) * Side;
    // Any other size, or planes of the wrong length, leaves the picture plain white instead of
    // reading past the planes.
    if (icon.width != Side || icon.height != Side || icon.colour.size() != pixels ||
        icon.mask.size() != pixels)
        return picture;
    for (int y = 0; y < Side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < Side; ++x) {
            const std::size_t at = std::size_t(y) * Side + x;
            // Mask 1 XORs the colour onto white and mask 0 onto black. For example, mask 1 with
            // colour 0 gives white, mask 1 with 0xFFFFFF gives black, and mask 0 gives the colour
            // itself. The & 0xFFFFFF drops any high byte.
            const platform::Colour background = icon.mask[at] ? platform::White : platform::Black;
            line[x] = platform::toQRgb((background ^ icon.colour[at]) & 0xFFFFFF);
        }
    }
    return picture;
}

void IconSearch::Search(const QByteArray& folder, const SearchOptions& options) {
    options_ = options;
    images_.clear();
    // A fresh guard lets this search admit folders that an earlier search already visited.
    guard_ = FolderGuard();
    environment_.showStatus(QStringLiteral("正在搜索，请等候") + DisplayPath(folder));
    sinceEvents_.start();
    WalkFolders(folder);
}

void IconSearch::yieldToEvents() {
    environment_.processEvents();
    sinceEvents_.restart();
}

void IconSearch::pulse() {
    if (sinceEvents_.elapsed() >= EventInterval) yieldToEvents();
}

int IconSearch::WalkFolders(const QByteArray& folder) {
    // A stopped child makes its parent return at once, skipping that parent's files. The
    // grandparent then meets the stop at its next child's entry, or in processFiles.
    if (state_.StopRequested) return -1;
    // Collecting is set again at every entry, but pGetIcons clears it at the limit, and the loop
    // below checks it before each further sub-folder.
    state_.Collecting = true;
    // A folder that loops back, vanished, cannot be read or belongs to the kernel is passed by.
    if (!guard_.enter(folder)) return 0;
    const std::vector<QByteArray> subFolders = options_.subFolders
                                                   ? ListSubFolders(folder, [this] { pulse(); })
                                                   : std::vector<QByteArray>();
    const QByteArray base = JoinFolder(folder);
    // The loop counts down, so sub-folders {a, b, c} are walked as c, b, a.
    for (std::size_t n = subFolders.size(); n > 0 && state_.Collecting;) {
        --n;
        yieldToEvents();
        if (WalkFolders(base + subFolders[n]) == -1) return 0;
    }
    // A folder's own files are read only after all its sub-folders.
    processFiles(folder);
    return 0;
}

void IconSearch::processFiles(const QByteArray& folder) {
    const QByteArray base = JoinFolder(folder);
    const std::vector<QByteArray> names =
        ListMatchingFiles(folder, options_.patterns, [this] { pulse(); });
    for (const QByteArray& name : names) {
        if (state_.StopRequested) return;
        const QByteArray path = base + name;
        pGetIcons(path);
        environment_.showStatus(QStringLiteral("加载图标至 ") + DisplayPath(path));
        environment_.fileProcessed();
        pulse();
    }
}

void IconSearch::pGetIcons(const QByteArray& sExeName) {
    const std::unique_ptr<IconFile> file = source_.open(sExeName);
    if (!file) return;
    const int count = file->count();
    const QString shown = DisplayPath(sExeName);
    for (int i = 0; i < count; ++i) {
        // At the limit nothing more is kept: the walk only has to learn that it is there.
        if (images_.count() >= environment_.maximum()) {
            state_.Collecting = false;
            return;
        }
        const std::optional<IconImage> icon = file->icon(i);
        if (!icon) continue; // an image that cannot be decoded is no icon to list
        // The identity uses the real bytes, because two names that differ only in invalid UTF-8
        // can show as the same DisplayPath.
        const QByteArray identity = sExeName + '(' + QByteArray::number(i) + ')';
        // A rejected duplicate lowers the maximum to the current count. Every later icon then
        // meets the limit above and clears Collecting.
        if (!images_.add(ImageKey(shown, i), identity, CaptureIcon(*icon))) {
            environment_.setMaximum(images_.count());
            return;
        }
    }
}

} // namespace seekra
