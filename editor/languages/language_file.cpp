/*
 * Reads menu language files. ReadLanguageFile checks the path, type and size, reads at most one
 * byte over the limit and hands the bytes to ParseLanguageFile, which rejects binary data,
 * decodes, splits into lines and needs all LanguageLines of them. LineItems pairs each line index
 * with the control it captions, null where a line is read but unused. A failure returns no
 * captions and a message for the user.
 */
#include "editor/languages/language_file.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

namespace lumisk {

namespace {

// clang-format off
constexpr std::array<const char*, LanguageLines> LineItems{
    "MnuFile", "MnuNew", "MnuIconSize(0)", "MnuIconSize(1)", "MnuIconSize(2)", "MnuOpen",
    "MnuExtract", "MnuSave", "MnuSaveAs", "MnuSaveAsBitmap", "MnuSaveAsCursor", "lan", "englan",
    "simplan", "tralan", "more", "MnuExit",
    "MnuEdit", "MnuEditAction(0)", "MnuEditAction(1)", "MnuEditAction(3)", "MnuEditAction(4)",
    "MnuEditAction(5)", "MnuEditAction(6)", "MnuEditAction(7)", "MnuEditAction(9)",
    "MnuEditAction(10)",
    "MnuImage", "MnuImageAction(0)", "MnuImageAction(1)", "MnuImageAction(3)",
    "MnuImageAction(4)", "MnuImageAction(6)", "MnuImageAction(7)", "MnuImageAction(8)",
    "MnuImageAction(9)",
    "MnuColor", "MnuColorAction(0)", "MnuColorAction(1)", "MnuColorAction(2)",
    "MnuColorAction(3)",
    "MnuFx", "MnuFxAction(0)", "MnuFxAction(1)", "MnuFxAction(2)", "w2b", "MnuCreateResource",
    "inc", "smoothel", "sc", "spcc", "test", "asc", "iser", "pt", "gamma",
    "tool", "update", "cj",
    "MnuHelp", nullptr, nullptr, nullptr, nullptr,
    "abosof", "menhelpa", "star", "mail", "onlinehelp", "MnuAbout", "aboutcop", "compurl",
    "framework",
};
// clang-format on

const QString ErrorPrefix = QStringLiteral("无法读取语言文件 ");

// Text files carry no control characters but line ends and tabs; anything else is binary.
bool looksBinary(const QByteArray& bytes) {
    for (char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, so UTF-8 and GB18030 text are both accepted; 0x1a is let
        // through as well as tab, CR and LF, and any other single byte below 0x20 marks the whole
        // file binary.
        if (u < 0x20 && u != '\t' && u != '\r' && u != '\n' && u != 0x1a) return true;
    }
    return false;
}

} // namespace

std::span<const char* const, LanguageLines> LanguageLineItems() {
    return LineItems;
}

QString DecodeLanguageText(const QByteArray& bytes) {
    // A stateless decoder reports an error for any invalid sequence; the whole text is then
    // decoded again as GB18030, and the byte order mark is dropped only on the UTF-8 path.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
        return text;
    }
    QStringDecoder ansi("GB18030");
    // Falls back to Latin-1 when no GB18030 decoder is available.
    if (ansi.isValid()) return ansi.decode(bytes);
    return QString::fromLatin1(bytes);
}

// Example: "a\r\nb\rc" gives "a", "b", "c" and "a\n\nb" gives "a", "", "b"; a final line end adds
// no empty line, because the loop stops once start reaches the end.
QStringList SplitLanguageLines(const QString& text, int maxLines) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n && lines.size() < maxLines) {
        qsizetype end = start;
        while (end < n && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        lines << text.mid(start, end - start);
        // CR followed by LF is one line end, so it yields no extra empty line.
        if (end < n && text[end] == u'\r' && end + 1 < n && text[end + 1] == u'\n') ++end;
        start = end + 1;
    }
    return lines;
}

LanguageRead ParseLanguageFile(const QByteArray& bytes, const QString& name) {
    if (looksBinary(bytes))
        return {std::nullopt, ErrorPrefix + name + QStringLiteral("\n\n这不是文本文件.")};
    const QStringList lines = SplitLanguageLines(DecodeLanguageText(bytes), LanguageLines);
    if (lines.size() < LanguageLines)
        return {std::nullopt, ErrorPrefix + name +
                                  QStringLiteral("\n\n文件只有 %1 行, 需要 %2 行.")
                                      .arg(lines.size())
                                      .arg(LanguageLines)};
    LanguageCaptions captions;
    // Lines past the 73rd were never split off, so extra lines are ignored rather than rejected.
    for (int i = 0; i < LanguageLines; ++i)
        captions[i] = lines[i];
    return {captions, {}};
}

LanguageRead ReadLanguageFile(const QString& path) {
    if (path.isEmpty()) return {std::nullopt, ErrorPrefix};
    const QFileInfo info(path);
    // The only failure whose message names the file as not found instead of unreadable.
    if (!info.exists()) return {std::nullopt, QStringLiteral("无法定位语言文件 ") + path};
    // Never a FIFO, socket or device: only a plain file is opened.
    if (!info.isFile() || info.size() > MaxLanguageFileBytes)
        return {std::nullopt, ErrorPrefix + path};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {std::nullopt, ErrorPrefix + path};
    // Reading one byte past the limit catches a file that grew after the size check above.
    const QByteArray bytes = file.read(MaxLanguageFileBytes + 1);
    if (bytes.size() > MaxLanguageFileBytes || file.error() != QFile::NoError)
        return {std::nullopt, ErrorPrefix + path};
    return ParseLanguageFile(bytes, path);
}

} // namespace lumisk
