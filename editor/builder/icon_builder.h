#pragma once
// The multi-image icon builder's slots and its writer. Each slot holds one single-image icon of
// one size (16, 32, 48) and colour depth (1, 4, 8, 24 bits): its directory entry and its image
// block, copied byte for byte from the source file. Building writes the used slots from 11 down
// to 0 as one icon file with the image offsets patched.

#include "editor/files/file_messages.h"
#include "editor/files/ico_reader.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <array>
#include <optional>

namespace lumisk {

inline constexpr int BuilderSlots = 12;
// At most this many slots may be used at once.
inline constexpr int BuilderMaxUsed = 10;
// A bottom-up image with its 40-byte header, palette, colour rows and mask rows per slot.
inline constexpr std::array<int, BuilderSlots> ImageBlockBytes{176,  304,  816,  296, 744,  1640,
                                                               1384, 2216, 3752, 872, 3240, 7336};
// Where the single image of a source file must begin: right after its one directory entry.
inline constexpr int SingleImageOffset = 22;

// The slot of an image size and bit count: 3 x depth column + size row; -1 for none.
int BuilderSlotFor(int size, int bitCount);
// The size (16, 32, 48) and bit count (1, 4, 8, 24) of a slot.
int BuilderSlotSize(int slot);
int BuilderSlotBits(int slot);

inline const QString BuilderTitle = ProductTitle;
inline const QString BuilderFullMessage =
    QStringLiteral("A maximum of ten icons has been reached.\n\n如果您想删除图标,请右击图标.");
inline const QString BuilderLoadFailedMessage = QStringLiteral("无法读取图标资源.");
inline QString BuilderNotAnIconMessage(const QString& name) {
    return name + QStringLiteral(" 不是规范的图标文件.");
}
inline QString BuilderCountUnreadableMessage(const QString& name) {
    return QStringLiteral("无法读取文件m ") + name;
}
inline QString BuilderMultiImageMessage(const QString& name) {
    return name + QStringLiteral(" 是一个媒体图标.\n\n只能浏览一个图标.");
}
inline QString BuilderWriteFailedMessage(const QString& path) {
    return QStringLiteral("无法创建文件 ") + path;
}

struct BuilderLoad {
    enum class Outcome { Loaded, Full, NotAnIcon, CountUnreadable, MultiImage, LoadFailed };
    Outcome outcome = Outcome::LoadFailed;
    int slot = -1;   // the slot filled when loaded
    QString message; // what the user is told otherwise
    bool loaded() const { return outcome == Outcome::Loaded; }
};

class IconBuilder {
public:
    struct Slot {
        bool used = false;
        QByteArray entry; // 16 bytes
        QByteArray block; // ImageBlockBytes[slot] bytes
        QImage preview;   // the icon drawn at its own size over the box's background
    };

    // Loads a single-image icon file into the slot of its size and depth. A refused file
    // leaves every slot as it was. name goes into the messages.
    BuilderLoad Load(const QByteArray& file, const QString& name);
    // The same, reading path first (an unreadable file fails the file check).
    BuilderLoad LoadFile(const QString& path, const QString& name);

    void Delete(int slot);
    int Used() const;
    bool full() const { return Used() >= BuilderMaxUsed; }
    // "建立" needs two or more icons.
    bool canBuild() const { return Used() > 1; }
    const Slot& slot(int s) const { return slots_[s]; }
    int lastFilled() const { return lastFilled_; }

    // The whole multi-image file.
    QByteArray Build() const;
    // Writes Build() to path, replacing it whole; false on any error.
    bool WriteTo(const QString& path) const;

    // The colour the boxes show behind an icon's transparent pixels.
    QRgb previewBackground = qRgb(0xF0, 0xF0, 0xF0);

private:
    std::array<Slot, BuilderSlots> slots_;
    int lastFilled_ = -1;
};

} // namespace lumisk
