#pragma once
// A loaded main window for the shell's tests: no splash or closing waits, questions answered by
// the scripted prompter, settings in a private folder, and the end of the program recorded
// instead of quitting the test.

#include "editor/document/palette.h"
#include "editor/shell/frm_editor.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"

#include <QSignalSpy>
#include <QStringList>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>

namespace shelltest {

// Window options for tests: no splash or closing waits, and the end of the program counted in
// ends instead of quitting the test.
inline lumisk::FrmEditorOptions quietOptions(int& ends) {
    lumisk::FrmEditorOptions options;
    options.splashWait = std::chrono::milliseconds(0);
    options.closingWait = std::chrono::milliseconds(0);
    options.endProgram = [&ends] { ++ends; };
    return options;
}

// What the entry routine needs around it: private settings, scripted questions, a document,
// palettes and quiet options.
class EntryRoutineFixture : public ::testing::Test {
protected:
    testsupport::TemporaryConfigHome config;
    testsupport::ScriptedPrompter prompter;
    lumisk::EditorDocument doc;
    lumisk::ModPalette palettes;
    int ends = 0;
    lumisk::FrmEditorOptions options = quietOptions(ends);
};

class EditorFixture : public ::testing::Test {
protected:
    // The window, loaded with the given command line, over the standard palettes as the entry
    // routine fills them.
    lumisk::FrmEditor& load(const QString& commandLine = {}) {
        lumisk::FillStandardPalettes(palettes);
        lumisk::FrmEditorOptions options = quietOptions(programEnds);
        options.commandLine = commandLine;
        window = std::make_unique<lumisk::FrmEditor>(doc, palettes, options);
        window->Form_Load();
        return *window;
    }

    void TearDown() override {
        if (window) {
            // Closing for good must not ask: the tests leave nothing to save.
            doc.Modified = false;
            window->close();
            window.reset();
        }
    }

    testsupport::TemporaryConfigHome config;
    testsupport::ScriptedPrompter prompter;
    lumisk::EditorDocument doc;
    lumisk::ModPalette palettes;
    std::unique_ptr<lumisk::FrmEditor> window;
    int programEnds = 0;
};

} // namespace shelltest
