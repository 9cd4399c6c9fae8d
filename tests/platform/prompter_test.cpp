// The prompter switch, the Windows filter conversion and the scripted prompter tests rely on.

#include "platform/prompter.h"
#include "platform/ui/qt_prompter.h"
#include "platform/ui/windows_filter.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace platform;
using testsupport::ScriptedPrompter;

// prompter() returns the most recently constructed live ScriptedPrompter; overrides nest like a
// stack and the Qt prompter returns once all are gone.
TEST(Prompter, TheQtOneServesUnlessAnOverrideIsAlive) {
    EXPECT_NE(dynamic_cast<QtPrompter*>(&prompter()), nullptr);
    {
        ScriptedPrompter outer;
        EXPECT_EQ(&prompter(), &outer);
        {
            ScriptedPrompter inner;
            EXPECT_EQ(&prompter(), &inner);
        }
        EXPECT_EQ(&prompter(), &outer);
    }
    EXPECT_NE(dynamic_cast<QtPrompter*>(&prompter()), nullptr);
}

// Wildcard-only groups such as *.* become *, semicolon lists become space-separated, an empty
// description takes the patterns as its text, an empty pattern list becomes *, and a trailing
// description with no patterns is dropped.
TEST(WindowsFilter, PairsBecomeQtNameFilters) {
    const struct {
        const char16_t* windows;
        QStringList qt;
    } cases[] = {
        // Descriptions that show their own patterns show them once.
        {u"图标文件(*.ico)|*.ico", {QStringLiteral("图标文件 (*.ico)")}},
        {u"Windows图标格式 (*.ico)|*.ico", {QStringLiteral("Windows图标格式 (*.ico)")}},
        {u"所有文件 (*.*)|*.*", {QStringLiteral("所有文件 (*)")}},
        {u"Two (*.a; *.b)|*.a;*.b", {"Two (*.a *.b)"}},
        // A group that says something else stays text.
        {u"Bitmaps (*.bmp)|*.dib", {"Bitmaps (*.bmp) (*.dib)"}},
        {u"Icons (small)|*.ico", {"Icons (small) (*.ico)"}},
        {u"Icons|*.ico;*.cur|All|*.*", {"Icons (*.ico *.cur)", "All (*)"}},
        {u"图片格式 (*.bmp,*.jpg,*.gif,*.ico)|*.bmp;*.jpg;*.gif;*.ico",
         {QStringLiteral("图片格式 (*.bmp *.jpg *.gif *.ico)")}},
        {u"A| *.a ; *.b ", {"A (*.a *.b)"}},
        {u"Lone|*.x|Dangling", {"Lone (*.x)"}},
        {u"|*.gmm", {"*.gmm (*.gmm)"}},
        {u"Nothing|", {"Nothing (*)"}},
        {u"", {}},
    };
    for (const auto& c : cases) {
        const QString windows = QString::fromUtf16(c.windows);
        // On failure, the actual output is printed beside the input.
        EXPECT_EQ(qtNameFilters(windows), c.qt)
            << windows.toStdString() << " -> " << qtNameFilters(windows).join(" | ").toStdString();
    }
}

// Only a single plain extension survives; wildcards, spaces and a second dot all give an empty
// string.
TEST(WindowsFilter, DefaultExtensionsAreReducedToTheirLetters) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"ico", "ico"}, {".bmp", "bmp"}, {"*.gmm", "gmm"}, {"*.*", ""},
                 {"*", ""},      {"", ""},        {"a b", ""},      {"tar.gz", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(plainExtension(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

TEST(ScriptedPrompter, AnswersInOrderAndRecordsEveryQuestion) {
    ScriptedPrompter script;
    // Replies queue in order, and each call takes the next reply, which must match its kind.
    script.answer(Answer::No).answerFile("/tmp/a.ico", 2).answerColour(rgb(1, 2, 3));
    script.cancelFile().cancelColour();

    MessageRequest question{"保存修改吗？", "Vantorel图标工作室", MessageIcon::Question,
                            Buttons::YesNoCancel, 1};
    EXPECT_EQ(prompter().message(nullptr, question), Answer::No);
    FileRequest save;
    save.kind = FileRequest::Kind::Save;
    save.title = "另存为";
    const FileAnswer file = prompter().file(nullptr, save);
    EXPECT_TRUE(file.accepted);
    EXPECT_EQ(file.path, "/tmp/a.ico");
    EXPECT_EQ(file.filterIndex, 2);
    ColourRequest colourQuestion;
    colourQuestion.custom[4] = rgb(9, 9, 9);
    const ColourAnswer colour = prompter().colour(nullptr, colourQuestion);
    EXPECT_TRUE(colour.accepted);
    EXPECT_EQ(colour.colour, rgb(1, 2, 3));
    // The scripted colour answer carries the request's custom colours back unchanged.
    EXPECT_EQ(colour.custom[4], rgb(9, 9, 9)) << "custom colours come back";
    // The fourth reply is the file cancel, used here with a default request.
    EXPECT_FALSE(prompter().file(nullptr, {}).accepted);
    const ColourAnswer cancelled = prompter().colour(nullptr, colourQuestion);
    EXPECT_FALSE(cancelled.accepted);
    EXPECT_EQ(cancelled.custom[4], rgb(9, 9, 9)) << "custom colours come back on cancel too";

    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_EQ(script.messages[0].text, question.text);
    EXPECT_EQ(script.messages[0].title, question.title);
    EXPECT_EQ(script.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(script.messages[0].buttons, Buttons::YesNoCancel);
    EXPECT_EQ(script.messages[0].defaultButton, 1);
    ASSERT_EQ(script.files.size(), 2);
    EXPECT_EQ(script.files[0].title, "另存为");
    EXPECT_EQ(script.files[0].kind, FileRequest::Kind::Save);
    EXPECT_EQ(script.colours.size(), 2);
    // All five queued replies have been consumed.
    EXPECT_EQ(script.unusedReplies(), 0u);
    EXPECT_EQ(prompter().fontFamilies(), script.families);
}

TEST(ScriptedPrompter, AnUnexpectedQuestionFailsTheTest) {
    // The script's own failures are captured here; the expected text shows the unexpected message
    // reported as title, then text.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter script;
            EXPECT_EQ(prompter().message(nullptr, {"surprise", "title"}), Answer::Cancel);
        },
        "unexpected question: title: surprise");
    // A file question with nothing queued fails too, and comes back not accepted.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter script;
            EXPECT_FALSE(prompter().file(nullptr, {}).accepted);
        },
        "unexpected question");
}

// A file reply waiting at the front does not answer a message: the message is reported as
// unexpected and gets Cancel.
TEST(ScriptedPrompter, AnAnswerOfTheWrongKindFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter script;
            script.answerFile("/tmp/x.ico");
            EXPECT_EQ(prompter().message(nullptr, {"text", "title"}), Answer::Cancel);
            prompter().file(nullptr, {}); // takes the answer so only the mismatch is reported
        },
        "unexpected question: title: text");
}

// The script's destructor reports how many queued replies were never taken, here the second of
// two.
TEST(ScriptedPrompter, AnswersNeverAskedForFailTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter script;
            script.answer(Answer::Yes).answer(Answer::No);
            prompter().message(nullptr, {"one", "t", MessageIcon::None, Buttons::YesNo});
        },
        "1 scripted answer(s) never asked for");
}
