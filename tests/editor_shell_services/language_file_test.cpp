// Reading language files: UTF-8 or the Chinese ANSI code page, every line end, the 73 lines and
// the items they name, and clear refusals of what is no language file.

#include "editor/languages/language_file.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using lumisk::LanguageLines;
using lumisk::ReadLanguageFile;

namespace {

// Returns empty bytes when the file cannot be opened, so a missing shipped file fails the checks
// on its contents instead of crashing.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// LUMISK_LANGUAGES is a string literal, joined with "/" at compile time to form the shipped
// languages folder.
QString shipped(const QString& name) {
    return QStringLiteral(LUMISK_LANGUAGES "/") + name;
}

// 73 numbered lines "line N" joined by end.
QByteArray numberedLines(const QByteArray& end, int count = LanguageLines) {
    QByteArray text;
    for (int i = 1; i <= count; ++i)
        text += "line " + QByteArray::number(i) + end;
    return text;
}

} // namespace

TEST(LanguageFile, TheLineMapNamesTheItemsInOrder) {
    const auto items = lumisk::LanguageLineItems();
    ASSERT_EQ(items.size(), 73u);
    EXPECT_STREQ(items[0], "MnuFile");
    EXPECT_STREQ(items[16], "MnuExit");
    EXPECT_STREQ(items[19], "MnuEditAction(1)");
    EXPECT_STREQ(items[20], "MnuEditAction(3)"); // the separator (2) takes no line
    EXPECT_STREQ(items[30], "MnuImageAction(3)");
    EXPECT_STREQ(items[45], "w2b");
    EXPECT_STREQ(items[48], "smoothel");
    EXPECT_STREQ(items[55], "gamma");
    EXPECT_STREQ(items[59], "MnuHelp");
    for (int line = 61; line <= 64; ++line)
        EXPECT_EQ(items[line - 1], nullptr) << line;
    EXPECT_STREQ(items[64], "abosof");
    EXPECT_STREQ(items[72], "framework");
    // No item is named twice, and no recent-file item is named at all.
    QStringList names;
    for (const char* item : items)
        if (item) names << QString::fromLatin1(item);
    // removeDuplicates returns how many it removed, so zero means each named item is unique.
    EXPECT_EQ(names.removeDuplicates(), 0);
    for (const QString& name : names)
        EXPECT_FALSE(name.startsWith("MnuRecent")) << name.toStdString();
}

TEST(LanguageFile, EveryLineEndEndsALineAndBlanksStay) {
    for (const QByteArray& end : {QByteArray("\r\n"), QByteArray("\r"), QByteArray("\n")}) {
        QByteArray bytes = numberedLines(end);
        bytes.replace("line 5" + end, "  five  " + end);
        bytes += "line 74" + end + "line 75";
        const auto read = lumisk::ParseLanguageFile(bytes, "x.leg");
        ASSERT_TRUE(read.captions) << read.error.toStdString();
        EXPECT_EQ((*read.captions)[0], "line 1");
        EXPECT_EQ((*read.captions)[4], "  five  ");
        EXPECT_EQ((*read.captions)[72], "line 73");
    }
    // A last line without its end still counts; empty lines count too.
    QByteArray bytes = numberedLines("\r\n", 72) + "last";
    bytes.replace("line 2\r\n", "\r\n");
    const auto read = lumisk::ParseLanguageFile(bytes, "x.leg");
    ASSERT_TRUE(read.captions);
    EXPECT_EQ((*read.captions)[1], "");
    EXPECT_EQ((*read.captions)[72], "last");
}

TEST(LanguageFile, UTF8AndTheChineseCodePageBothRead) {
    // The shipped UTF-8 file and its GB18030 copy in the test data must give the same 73 captions.
    const auto utf8 = ReadLanguageFile(shipped("chineseGB.leg"));
    const auto gb =
        ReadLanguageFile(QStringLiteral(VANTOREL_TEST_DATA) + "/languages/chineseGB-gb18030.leg");
    ASSERT_TRUE(utf8.captions && gb.captions) << gb.error.toStdString();
    EXPECT_EQ(*utf8.captions, *gb.captions);
    EXPECT_EQ((*gb.captions)[0], "文件(&F)");
    EXPECT_EQ((*gb.captions)[10], "另存为光标格式（&CUR）");
    // A byte order mark is no part of the first caption.
    const QByteArray withMark = "\xEF\xBB\xBF" + readFile(shipped("english.leg"));
    EXPECT_EQ((*lumisk::ParseLanguageFile(withMark, "x").captions)[0], "&File");
    // GB2312 bytes that are no UTF-8.
    EXPECT_EQ(lumisk::DecodeLanguageText(QByteArray("\xce\xc4\xbc\xfe")), QStringLiteral("文件"));
}

TEST(LanguageFile, TheShippedFilesHaveEveryLine) {
    const struct {
        const char* file;
        const char* first;
        const char* exit;
    } cases[] = {
        {"english.leg", "&File", "E&xit Vantorel Icon Studio\tAlt+F4"},
        {"chineseGB.leg", "文件(&F)", "退出Vantorel图标工作室\tAlt+F4"},
        {"chineseBIG.leg", "檔案(&F)", "退出Vantorel圖示工作室\tAlt+F4"},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = readFile(shipped(c.file));
        // A strict decoder over the whole file flags any byte that is not UTF-8; exactly 73 CRLF
        // pairs means every line, the last included, ends in CRLF.
        QStringDecoder strict(QStringConverter::Utf8);
        strict.decode(bytes);
        EXPECT_FALSE(strict.hasError()) << c.file << " is not UTF-8";
        EXPECT_EQ(bytes.count("\r\n"), LanguageLines) << c.file;
        const auto read = lumisk::ParseLanguageFile(bytes, c.file);
        ASSERT_TRUE(read.captions) << c.file;
        EXPECT_EQ((*read.captions)[0], QString::fromUtf8(c.first));
        EXPECT_EQ((*read.captions)[16], QString::fromUtf8(c.exit));
        for (int line = 0; line < LanguageLines; ++line)
            EXPECT_FALSE((*read.captions)[line].isEmpty()) << c.file << " line " << line + 1;
    }
}

TEST(LanguageFile, WhatIsNoLanguageFileIsRefusedWithAClearMessage) {
    QTemporaryDir dir;
    const QString shortFile = dir.filePath("short.leg");
    QFile out(shortFile);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(numberedLines("\r\n", 10));
    out.close();
    const QString binary = dir.filePath("binary.leg");
    QFile bin(binary);
    ASSERT_TRUE(bin.open(QIODevice::WriteOnly));
    // The explicit length 16 keeps the NUL bytes, which a plain C-string constructor would stop
    // at.
    bin.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + numberedLines("\n"));
    bin.close();
    const QString huge = dir.filePath("huge.leg");
    QFile big(huge);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(lumisk::MaxLanguageFileBytes + 1, 'a'));
    big.close();

    struct Case {
        QString path;
        QString message;
    };
    // A short file's message gives the count found and the 73 needed, and a binary file gets its
    // own reason; an oversized file, a folder and a device get only the plain read message, and a
    // missing path the locate message.
    const Case cases[] = {
        {shortFile, "无法读取语言文件 " + shortFile + "\n\n文件只有 10 行, 需要 73 行."},
        {binary, "无法读取语言文件 " + binary + "\n\n这不是文本文件."},
        {huge, "无法读取语言文件 " + huge},
        {dir.filePath("missing.leg"), "无法定位语言文件 " + dir.filePath("missing.leg")},
        {dir.path(), "无法读取语言文件 " + dir.path()},
        {"/dev/zero", "无法读取语言文件 /dev/zero"},
    };
    for (const Case& c : cases) {
        const auto read = ReadLanguageFile(c.path);
        EXPECT_FALSE(read.captions) << c.path.toStdString();
        EXPECT_EQ(read.error, c.message);
    }
}

TEST(LanguageFile, BytesInTheWrongCodePageStillGiveCaptionsAndNeverCrash) {
    // Big5 bytes are valid GB18030 byte pairs of other characters: captions, wrong ones.
    QByteArray big5 = numberedLines("\r\n");
    // The four non-ASCII bytes are read as two two-byte characters, so the first caption has size
    // 2 even though it is not the intended text.
    big5.replace("line 1\r\n", "\xc0\xc9\xae\xd7\r\n");
    const auto read = lumisk::ParseLanguageFile(big5, "big5.leg");
    ASSERT_TRUE(read.captions);
    EXPECT_EQ((*read.captions)[0].size(), 2);
    // Every prefix of a real file: a refusal or captions, nothing else.
    const QByteArray whole = readFile(shipped("chineseBIG.leg"));
    // Every length from zero up to the whole file is parsed; exactly one of captions and a
    // non-empty error must be set for each.
    for (qsizetype n = 0; n <= whole.size(); ++n) {
        const auto cut = lumisk::ParseLanguageFile(whole.left(n), "cut.leg");
        EXPECT_NE(cut.captions.has_value(), !cut.error.isEmpty()) << n;
    }
}
