// Function keys start real companion processes found beside the editor: F6 pressed twice
// starts two icon searchers, each with no arguments, while the editor goes on.

#include "editor_shell/editor_fixture.h"
#include "platform/shell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/types.h>

namespace {

// A companion stand-in that notes its process id and arguments, then stays alive until ended.
void writeStub(const QString& path, const QString& records) {
    QFile script(path);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
    script.write(QStringLiteral("#!/bin/sh\n"
                                "echo \"$# $*\" > '%1/'$$.tmp\n"
                                "mv '%1/'$$.tmp '%1/'$$\n"
                                "exec sleep 60\n")
                     .arg(records)
                     .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool running(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close > 0 && close + 2 < line.size() && line[close + 2] != 'Z';
}

class Companions : public shelltest::EditorFixture {
protected:
    // The processes a stand-in recorded: id -> "argument count and arguments".
    QMap<pid_t, QString> started(const QString& records) const {
        QMap<pid_t, QString> found;
        for (const QString& name : QDir(records).entryList(QDir::Files)) {
            bool ok = false;
            const pid_t pid = pid_t(name.toLongLong(&ok));
            QFile record(records + u'/' + name);
            if (ok && record.open(QIODevice::ReadOnly))
                found.insert(pid, QString::fromUtf8(record.readAll()).trimmed());
        }
        return found;
    }
    void TearDown() override {
        for (pid_t pid : toEnd)
            ::kill(pid, SIGTERM);
        shelltest::EditorFixture::TearDown();
    }

    QTemporaryDir programFolder;
    platform::ScopedApplicationFolder beside{programFolder.path()};
    QList<pid_t> toEnd;
};

} // namespace

TEST_F(Companions, F6TwiceStartsTwoSearchersAndTheEditorGoesOn) {
    QTemporaryDir records;
    writeStub(programFolder.filePath("seekra"), records.path());
    auto& editor = load();
    editor.activateWindow();
    QTest::keyClick(&editor, Qt::Key_F6);
    QTest::keyClick(&editor, Qt::Key_F6);
    ASSERT_TRUE(QTest::qWaitFor([&] { return started(records.path()).size() >= 2; }, 10000));
    const auto processes = started(records.path());
    toEnd = processes.keys();
    ASSERT_EQ(processes.size(), 2);
    for (auto it = processes.begin(); it != processes.end(); ++it) {
        EXPECT_EQ(it.value(), "0") << "a companion gets no arguments";
        EXPECT_TRUE(running(it.key())) << it.key();
    }
    // The editor did not wait for them: it still answers its menus.
    editor.MenuItem("MnuIconSize(2)")->trigger();
    EXPECT_EQ(doc.IconSize, 48);

    for (pid_t pid : toEnd)
        ASSERT_EQ(::kill(pid, SIGTERM), 0);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !running(toEnd.front()) && !running(toEnd.back()); }, 10000));
    toEnd.clear();
}

TEST_F(Companions, F3StartsTheColourPickerAndAMissingCompanionDoesNothing) {
    QTemporaryDir records;
    writeStub(programFolder.filePath("chromik"), records.path());
    auto& editor = load();
    QTest::keyClick(&editor, Qt::Key_F4); // no glyphor here: nothing happens, nothing is said
    QTest::keyClick(&editor, Qt::Key_F3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return started(records.path()).size() >= 1; }, 10000));
    QTest::qWait(200);
    const auto processes = started(records.path());
    toEnd = processes.keys();
    EXPECT_EQ(processes.size(), 1);
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_TRUE(editor.isVisible());
}
