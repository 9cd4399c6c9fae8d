#pragma once
// A folder tree built on disk for the walk, and an icon source that reads the tree's own
// files: a file's text is its number of icons; icon i is a solid colour made of the file's
// name and i. The source records every file it was asked to open.

#include "iconsearch/icon_search.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace seekratest {

inline platform::Colour colourOf(const QByteArray& path, int index) {
    return platform::Colour((qHash(path) * 31u + unsigned(index) * 7919u) & 0xFFFFFF);
}

class CountingSource : public seekra::IconSource {
public:
    std::unique_ptr<seekra::IconFile> open(const QByteArray& path) override {
        opened.append(path);
        // QFile cannot open a name that is not UTF-8: read those through the C library.
        QByteArray text;
        if (FILE* f = fopen(path.constData(), "rb")) {
            char buffer[32] = {};
            text = QByteArray(buffer, qsizetype(fread(buffer, 1, sizeof buffer - 1, f)));
            fclose(f);
        }
        bool ok = false;
        const int count = text.trimmed().toInt(&ok);
        if (!ok) return nullptr;
        return std::make_unique<File>(path, count);
    }
    QList<QByteArray> opened;

private:
    class File : public seekra::IconFile {
    public:
        File(QByteArray path, int count) : path_(std::move(path)), count_(count) {}
        int count() const override { return count_; }
        std::optional<seekra::IconImage> icon(int index) const override {
            seekra::IconImage image;
            image.width = image.height = 32;
            image.colour.assign(32 * 32, colourOf(path_, index));
            image.mask.assign(32 * 32, 0);
            return image;
        }

    private:
        QByteArray path_;
        int count_;
    };
};

// The window's side of a search, recorded.
class RecordingEnvironment : public seekra::SearchEnvironment {
public:
    void showStatus(const QString& text) override { status = text; }
    void fileProcessed() override { ++files; }
    void processEvents() override {
        ++eventRuns;
        if (onEvents) onEvents(eventRuns);
    }
    int maximum() override { return max; }
    void setMaximum(int count) override { max = count; }

    QString status;
    int files = 0;
    int eventRuns = 0;
    int max = 1000000;
    std::function<void(int)> onEvents;
};

// A temporary tree: file("a/b.exe", 2) writes a file holding "2".
class Tree {
public:
    QByteArray root() const { return QFile::encodeName(dir_.path()); }
    QByteArray path(const QByteArray& relative) const { return root() + '/' + relative; }
    void folder(const QByteArray& relative) const {
        ASSERT_TRUE(QDir().mkpath(QFile::decodeName(path(relative))));
    }
    void file(const QByteArray& relative, int icons) const {
        const QByteArray full = path(relative);
        const qsizetype slash = full.lastIndexOf('/');
        ASSERT_TRUE(QDir().mkpath(QFile::decodeName(full.left(slash))));
        FILE* f = fopen(full.constData(), "wb");
        ASSERT_NE(f, nullptr);
        fputs(QByteArray::number(icons).constData(), f);
        fclose(f);
    }

private:
    QTemporaryDir dir_;
};

// One search over a tree with its own state and list.
struct Searcher {
    seekra::SearchState state;
    seekra::ImageList images;
    CountingSource source;
    RecordingEnvironment environment;
    seekra::IconSearch search{state, images, source, environment};

    void run(const QByteArray& folder, const QString& patterns = QStringLiteral("*.exe"),
             bool subFolders = true) {
        state.StopRequested = false;
        search.Search(folder, {*seekra::FilePatterns::parse(patterns), subFolders});
    }
    // The keys with the tree's root cut off, in list order.
    QStringList keys(const QByteArray& root) const {
        QStringList out;
        for (int i = 1; i <= images.count(); ++i)
            out.append(images.image(i).key.mid(QFile::decodeName(root).size() + 1));
        return out;
    }
};

} // namespace seekratest
