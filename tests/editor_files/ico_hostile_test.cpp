// Hostile icon files: every field that sizes or places something is set to the values that
// break careless readers. Each file must be refused with the stage's message, never crash or
// allocate by what the file claims.

#include "editor/cli/cli.h"
#include "editor/files/ico_reader.h"
#include "files_fixture.h"

#include <QtEndian>

using namespace filetest;
using namespace lumisk;

namespace {

// s32-b4.ico: one 32 x 32 4-bit image; its entry at 6, its bitmap header at 22.
constexpr int Entry = 6;
constexpr int Header = 22;

struct Patch {
    const char* name;
    int offset;
    std::uint32_t value;
    int size; // 2 or 4 bytes
};

QByteArray patched(const QByteArray& file, const Patch& patch) {
    QByteArray out = file;
    if (patch.size == 2)
        qToLittleEndian(std::uint16_t(patch.value), out.data() + patch.offset);
    else
        qToLittleEndian(patch.value, out.data() + patch.offset);
    return out;
}

} // namespace

TEST(HostileIcons, EveryLyingFieldIsRefused) {
    const QByteArray good = readFile(fixture("s32-b4.ico"));
    ASSERT_EQ(good.size(), 6 + 16 + 40 + 64 + 512 + 128);
    const Patch patches[] = {
        {"header height 0", Header + 8, 0, 4},
        {"header height INT32_MIN", Header + 8, 0x80000000u, 4},
        {"header height -64", Header + 8, std::uint32_t(-64), 4},
        {"header width INT32_MIN", Header + 4, 0x80000000u, 4},
        {"header width 0", Header + 4, 0, 4},
        {"header size 0xFFFFFFFF", Header, 0xFFFFFFFFu, 4},
        {"header size 0", Header, 0, 4},
        {"bit count 0xFFFF", Header + 14, 0xFFFF, 2},
        {"bit count 0", Header + 14, 0, 2},
        {"image size wraps 32 bits", Entry + 8, 0xFFFFFFFFu, 4},
        {"offset wraps with the size", Entry + 12, 0xFFFFFFF0u, 4},
        {"offset past the end", Entry + 12, std::uint32_t(good.size()), 4},
        {"image size 0", Entry + 8, 0, 4},
        {"count 65535", 4, 65535, 2},
        {"count 0", 4, 0, 2},
        {"type 2 (a cursor)", 2, 2, 2},
    };
    QTemporaryDir dir;
    for (const Patch& patch : patches) {
        SCOPED_TRACE(patch.name);
        const QByteArray file = patched(good, patch);
        // The reader's own verdicts: listing and decoding either succeed within the file or say no.
        if (icofile::CheckIconFile(file)) {
            if (const auto count = icofile::ReadImageCount(file); count && *count > 0) {
                if (const auto images = icofile::ListImages(file, *count)) {
                    for (const icofile::ImageInfo& info : *images) {
                        const auto planes = icofile::DecodeImage(file, info);
                        if (planes) {
                            EXPECT_LE(planes->colour.width(), icofile::MaxDecodedSide);
                        }
                    }
                }
            }
        }
        // The command line shows what the editor would: a refusal with its stage's message.
        const QString path = dir.filePath(QStringLiteral("hostile.ico"));
        writeFile(path, file);
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        const int status = cli::Run({QStringLiteral("info"), path}, outStream, errStream);
        errStream.flush();
        EXPECT_EQ(status, 1);
        EXPECT_FALSE(err.isEmpty());
    }
}

// A palette length is taken from the bit count, never from the header's colours-used field.
TEST(HostileIcons, AHugeColoursUsedFieldIsIgnored) {
    const QByteArray file =
        patched(readFile(fixture("s32-b4.ico")), {"", Header + 32, 0x80000000u, 4});
    const auto info = icofile::ReadImageInfo(file, 0);
    ASSERT_TRUE(info);
    EXPECT_TRUE(icofile::DecodeImage(file, *info));
}
