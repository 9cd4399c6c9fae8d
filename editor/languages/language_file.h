#pragma once
// Menu language files (.leg): 73 lines, one menu caption each, in UTF-8 or, failing that, the
// Chinese ANSI code page (GB18030, which also reads GB2312 and GBK). CR LF, CR and LF all end a
// line; lines after the 73rd are not read.

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <span>

namespace lumisk {

inline constexpr int LanguageLines = 73;
// Far more than 73 captions ever need; a larger file is not a language file.
inline constexpr qint64 MaxLanguageFileBytes = 64 * 1024;

inline const QString EnglishLanguageFile = QStringLiteral("english.leg");
inline const QString SimplifiedLanguageFile = QStringLiteral("chineseGB.leg");
inline const QString TraditionalLanguageFile = QStringLiteral("chineseBIG.leg");

using LanguageCaptions = std::array<QString, LanguageLines>;

// The menu item each line captions, by control name; null for lines read and not used.
std::span<const char* const, LanguageLines> LanguageLineItems();

// The text of a language file's bytes: UTF-8 when they are valid UTF-8 (a byte order mark is
// dropped), GB18030 otherwise.
QString DecodeLanguageText(const QByteArray& bytes);
// At most maxLines lines of text, each without its line end.
QStringList SplitLanguageLines(const QString& text, int maxLines);

struct LanguageRead {
    std::optional<LanguageCaptions> captions;
    QString error; // what to tell the user when captions is empty
};

// Reads a language file for the menus. Missing, unreadable, too large, binary or short files
// give an error message instead of captions.
LanguageRead ReadLanguageFile(const QString& path);
// The same over bytes already read; name goes into the messages.
LanguageRead ParseLanguageFile(const QByteArray& bytes, const QString& name);

} // namespace lumisk
