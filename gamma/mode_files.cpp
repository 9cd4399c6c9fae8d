/*
 * Reads, writes and manages saved gamma modes kept in one folder. formatModeFile writes a ramp as
 * 256 comma-separated lines of signed values. parseModeFile accepts any mix of line endings, takes
 * the first 768 numeric fields in order as red, green, blue triples, and rejects anything that
 * does not parse or is out of 16-bit range. ModeFolder lists files by the extension in any case;
 * its save, load and remove build paths under the folder.
 */
#include "gamma/mode_files.h"

#include "platform/atomic_file.h"
#include "platform/numbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <algorithm>
#include <cmath>

namespace rampel {

namespace {

// Matched case-insensitively when listing, but written in upper case by save.
const QString Extension = QStringLiteral(".GMM");

// A plain decimal number, optionally signed, with an optional fraction; spaces around it allowed.
std::optional<double> numberField(QByteArrayView field) {
    field = field.trimmed();
    if (field.isEmpty()) return std::nullopt;
    qsizetype k = 0;
    if (field[0] == '-' || field[0] == '+') ++k;
    bool digits = false, point = false;
    for (qsizetype j = k; j < field.size(); ++j) {
        const char ch = field[j];
        if (ch >= '0' && ch <= '9')
            digits = true;
        else if (ch == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (!digits) return std::nullopt;
    bool ok = false;
    const double value = field.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace

QByteArray formatModeFile(const GammaRamp& ramp) {
    QByteArray out;
    // 22 bytes covers the longest line: three six-character numbers such as -32768, two commas and
    // CR LF.
    out.reserve(256 * 22);
    for (int i = 0; i < 256; ++i) {
        for (int c = 0; c < 3; ++c) {
            if (c) out += ',';
            // Values are written as signed 16-bit numbers, so a stored 65535 appears as -1 and
            // parses back to 65535.
            out += QByteArray::number(int(std::int16_t(ramp[size_t(c * 256 + i)])));
        }
        out += "\r\n";
    }
    return out;
}

std::optional<GammaRamp> parseModeFile(const QByteArray& bytes) {
    // Lines end at CR LF, LF or a lone CR.
    QList<QByteArrayView> lines;
    qsizetype begin = 0;
    const QByteArrayView all(bytes);
    for (qsizetype k = 0; k < all.size(); ++k) {
        if (all[k] != '\r' && all[k] != '\n') continue;
        lines.push_back(all.sliced(begin, k - begin));
        // CR followed by LF counts as one ending. A trailing ending adds no empty line, but text
        // after the last ending becomes a final line.
        if (all[k] == '\r' && k + 1 < all.size() && all[k + 1] == '\n') ++k;
        begin = k + 1;
    }
    if (begin < all.size()) lines.push_back(all.sliced(begin));
    // The 256-line minimum counts every line, including lines after the 768th number.
    if (lines.size() < 256) return std::nullopt;

    GammaRamp ramp{};
    int count = 0;
    for (QByteArrayView line : lines) {
        qsizetype from = 0;
        // The <= lets an empty line or a trailing comma yield one empty field, which fails the
        // number check and rejects the file. Numbers after the 768th are never read.
        while (from <= line.size() && count < 768) {
            qsizetype comma = line.indexOf(',', from);
            if (comma < 0) comma = line.size();
            const std::optional<double> value = numberField(line.sliced(from, comma - from));
            from = comma + 1;
            if (!value) return std::nullopt;
            // This first check keeps huge values away from rounding. The second check catches
            // 32767.5, which rounds half to even to 32768.
            if (*value < -32768.5 || *value > 32767.5) return std::nullopt;
            const int rounded = platform::RoundHalfEven(*value);
            if (rounded < -32768 || rounded > 32767) return std::nullopt;
            // Entry i of red, green, blue in turn.
            const int level = count / 3, channel = count % 3;
            // Example: the fourth number (count 3) is level 1 of red and is stored at index 1; a
            // value of -1 is stored as 65535.
            ramp[size_t(channel * 256 + level)] = std::uint16_t(std::int16_t(rounded));
            ++count;
        }
        if (count == 768) break;
    }
    if (count < 768) return std::nullopt;
    return ramp;
}

bool validModeName(const QString& name) {
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QChar(0))) return false;
    // The limit is in UTF-8 bytes including the extension, so 246 ASCII characters is the longest
    // name accepted.
    return (name + Extension).toUtf8().size() <= 250;
}

QStringList ModeFolder::files() const {
    QDir dir(folder_);
    QStringList names;
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::NoSort))
        if (info.fileName().endsWith(Extension, Qt::CaseInsensitive)) names << info.fileName();
    // Files are sorted ignoring case, and an exact-case comparison breaks ties, so A.GMM always
    // sorts before a.gmm.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

QStringList ModeFolder::names() const {
    QStringList out;
    for (const QString& file : files())
        out << file.left(file.size() - 4);
    return out;
}

QString ModeFolder::pathOf(const QString& fileName) const {
    return QDir(folder_).filePath(fileName);
}

bool ModeFolder::save(const QString& name, const GammaRamp& ramp) const {
    if (!validModeName(name)) return false;
    const QString fileName = name + Extension;
    // The write comes first, so a failed write leaves every old file in place.
    if (!platform::writeFileAtomically(pathOf(fileName), formatModeFile(ramp))) return false;
    // The old file of the same name in other letters gives way to the new one.
    for (const QString& other : files())
        if (other != fileName && other.compare(fileName, Qt::CaseInsensitive) == 0)
            QFile::remove(pathOf(other));
    return true;
}

std::optional<GammaRamp> ModeFolder::load(const QString& fileName) const {
    // Names containing a slash are refused, so the path is built from a plain file name inside the
    // folder; remove applies the same guard.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/'))) return std::nullopt;
    const QFileInfo info(pathOf(fileName));
    // Only regular files: a FIFO or device would block or never end.
    if (!info.exists() || !info.isFile() || info.size() > ModeFileCap) return std::nullopt;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return std::nullopt;
    // Reading one byte past the cap catches a file that grew after the size check.
    const QByteArray bytes = file.read(ModeFileCap + 1);
    if (bytes.size() > ModeFileCap) return std::nullopt;
    return parseModeFile(bytes);
}

bool ModeFolder::remove(const QString& fileName) const {
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/'))) return false;
    return QFile::remove(pathOf(fileName));
}

} // namespace rampel
