// The Qt prompter shows the real Qt dialogs; a watcher answers them the way a user would.

#include "platform/ui/qt_prompter.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Runs each step on the next modal widget that appears (a new one each time). A step that never
// finds its dialog fails the test and closes whatever is open so the test cannot hang.
class DialogDriver {
public:
    using Step = std::function<void(QWidget*)>;
    // The 10 ms timer runs in the event loop that the modal dialog's exec spins, so steps fire
    // while the prompter call under test is blocked. The clock starts here, so the time limit
    // covers the whole script rather than each step.
    explicit DialogDriver(QList<Step> steps) : steps_(std::move(steps)) {
        clock_.start();
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    // Drivers are declared before the call they serve, so this runs after the call returns and
    // reports any step whose dialog never appeared.
    ~DialogDriver() { EXPECT_TRUE(steps_.isEmpty()) << steps_.size() << " dialog(s) never shown"; }

private:
    // Comparing with last_ makes each step need a new modal widget, and the visibility check holds
    // a step back until the dialog is shown.
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != last_ && !steps_.isEmpty() && modal->isVisible()) {
            last_ = modal;
            // Run the step outside this timer's slot: a step may open another modal dialog,
            // and a timer is not delivered again while its own slot is still running.
            QTimer::singleShot(0, modal, [step = steps_.takeFirst(), modal] { step(modal); });
            return;
        }
        // The timer keeps polling after the last step, so a dialog left open past 20 seconds still
        // fails the test; closing it lets the blocked exec return.
        if (clock_.elapsed() > 20000) {
            ADD_FAILURE() << "a dialog stayed open";
            steps_.clear();
            if (modal) modal->close();
        }
    }
    // Steps are consumed front to back, one per new modal widget.
    QList<Step> steps_;
    QTimer timer_;
    QElapsedTimer clock_;
    // Only compared against, never dereferenced.
    QWidget* last_ = nullptr;
};

// On a mismatch, records a failure naming the class actually shown and returns null, which most
// steps check before going on.
template <typename T> T* as(QWidget* w) {
    T* t = qobject_cast<T*>(w);
    EXPECT_NE(t, nullptr) << "the open dialog is a " << w->metaObject()->className();
    return t;
}

// Sorting makes the comparison independent of the order in which the box lays out its buttons.
QList<QMessageBox::StandardButton> standardButtons(QMessageBox* box) {
    QList<QMessageBox::StandardButton> list;
    for (QAbstractButton* b : box->buttons())
        list.append(box->standardButton(b));
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

// The request's last field picks the default button by position: 2 in Yes/No/Cancel gives Cancel,
// 1 in Yes/No gives No, and an out-of-range 9 in Ok/Cancel falls back to Ok. The bold-tag text
// must appear literally, as plain text.
TEST(QtPrompter, MessageBoxesShowWhatWasAskedAndReportTheButton) {
    const struct {
        MessageRequest request;
        QMessageBox::Icon icon;
        QList<QMessageBox::StandardButton> buttons;
        QMessageBox::StandardButton defaultButton;
        QMessageBox::StandardButton click;
        Answer answer;
    } cases[] = {
        {{"已保存", "Vantorel", MessageIcon::Information, Buttons::Ok, 0},
         QMessageBox::Information,
         {QMessageBox::Ok},
         QMessageBox::Ok,
         QMessageBox::Ok,
         Answer::Ok},
        {{"文件已修改，保存吗？", "Vantorel图标工作室", MessageIcon::Question, Buttons::YesNoCancel,
          2},
         QMessageBox::Question,
         {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
         QMessageBox::Cancel,
         QMessageBox::No,
         Answer::No},
        {{"Delete?", "Confirm", MessageIcon::Warning, Buttons::YesNo, 1},
         QMessageBox::Warning,
         {QMessageBox::Yes, QMessageBox::No},
         QMessageBox::No,
         QMessageBox::Yes,
         Answer::Yes},
        {{"<b>not bold</b>", "Error", MessageIcon::Critical, Buttons::RetryCancel, 0},
         QMessageBox::Critical,
         {QMessageBox::Cancel, QMessageBox::Retry},
         QMessageBox::Retry,
         QMessageBox::Cancel,
         Answer::Cancel},
        {{"x", "", MessageIcon::None, Buttons::OkCancel, 9},
         QMessageBox::NoIcon,
         {QMessageBox::Ok, QMessageBox::Cancel},
         QMessageBox::Ok,
         QMessageBox::Ok,
         Answer::Ok},
    };
    QtPrompter qt;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request.text.toStdString());
        // A new driver per case; the step captures c by reference, which stays valid because the
        // driver ends with the iteration.
        DialogDriver driver({[&](QWidget* w) {
            QMessageBox* box = as<QMessageBox>(w);
            if (!box) return;
            EXPECT_EQ(box->windowTitle(), c.request.title);
            EXPECT_EQ(box->text(), c.request.text);
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            EXPECT_EQ(box->icon(), c.icon);
            auto expected = c.buttons;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(standardButtons(box), expected);
            EXPECT_EQ(box->standardButton(box->defaultButton()), c.defaultButton);
            // Clicking ends the box's exec, which lets message return the matching answer.
            box->button(c.click)->click();
        }});
        EXPECT_EQ(qt.message(nullptr, c.request), c.answer);
    }
}

TEST(QtPrompter, EscapeMeansCancelOrNo) {
    const struct {
        Buttons buttons;
        Answer answer;
    } cases[] = {{Buttons::Ok, Answer::Ok},
                 {Buttons::OkCancel, Answer::Cancel},
                 {Buttons::YesNo, Answer::No},
                 {Buttons::YesNoCancel, Answer::Cancel},
                 {Buttons::RetryCancel, Answer::Cancel}};
    QtPrompter qt;
    for (const auto& c : cases) {
        // Escape is chosen per button set: Cancel where it exists, No for Yes/No, and Ok when Ok
        // is the only button.
        DialogDriver driver({[](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }});
        EXPECT_EQ(qt.message(nullptr, {"text", "title", MessageIcon::None, c.buttons}), c.answer)
            << int(c.buttons);
    }
    // A Yes/No question cannot be cancelled; whatever closes it means No.
    DialogDriver driver({[](QWidget* w) { w->close(); }});
    EXPECT_EQ(qt.message(nullptr, {"text", "title", MessageIcon::None, Buttons::YesNo}),
              Answer::No);
}

namespace {

// Types a name into Qt's file dialog and presses its accept button.
void typeAndAccept(QFileDialog* dialog, const QString& name) {
    // Relies on the object name of the line edit in Qt's own file dialog; on a miss the ASSERT
    // only leaves this helper.
    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    edit->setText(name);
    // Calling the accept slot runs the dialog's own checks, such as the overwrite question, as
    // pressing its button would.
    QMetaObject::invokeMethod(dialog, "accept");
}

FileRequest saveIconRequest(const QString& folder) {
    FileRequest request;
    request.kind = FileRequest::Kind::Save;
    request.title = QStringLiteral("保存图标");
    request.filter = QStringLiteral("图标文件(*.ico)|*.ico|光标文件(*.cur)|*.cur|所有文件|*.*");
    // filterIndex counts from 1, so 2 selects the second pair, as the selected-filter check below
    // confirms.
    request.filterIndex = 2;
    request.defaultExtension = QStringLiteral("ico");
    request.initialFolder = folder;
    request.overwritePrompt = true;
    return request;
}

} // namespace

TEST(QtPrompter, SaveDialogShowsTheRequestAndAppendsTheDefaultExtension) {
    QTemporaryDir dir;
    QtPrompter qt;
    DialogDriver driver({[&](QWidget* w) {
        QFileDialog* dialog = as<QFileDialog>(w);
        if (!dialog) return;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("保存图标"));
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        // Canonical paths are compared because the temporary folder's path may pass through a
        // symbolic link.
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
        // Each description shows its patterns once.
        EXPECT_EQ(dialog->nameFilters(), (QStringList{QStringLiteral("图标文件 (*.ico)"),
                                                      QStringLiteral("光标文件 (*.cur)"),
                                                      QStringLiteral("所有文件 (*)")}));
        EXPECT_EQ(dialog->selectedNameFilter(), QStringLiteral("光标文件 (*.cur)"));
        // The user switches to the third filter and types a bare name.
        dialog->selectNameFilter(dialog->nameFilters()[2]);
        typeAndAccept(dialog, QStringLiteral("新图标"));
    }});
    const FileAnswer answer = qt.file(nullptr, saveIconRequest(dir.path()));
    EXPECT_TRUE(answer.accepted);
    // The default extension is appended to a bare name even when the all-files filter is selected.
    EXPECT_EQ(answer.path, dir.filePath(QStringLiteral("新图标.ico")));
    // The reported index is also one-based: the third filter gives 3.
    EXPECT_EQ(answer.filterIndex, 3);
}

TEST(QtPrompter, SavingOverAFileAsksFirst) {
    QTemporaryDir dir;
    // The temporary QFile closes at the end of the statement, leaving an empty old.ico to
    // overwrite.
    ASSERT_TRUE(QFile(dir.filePath("old.ico")).open(QIODevice::WriteOnly));
    QtPrompter qt;

    // No keeps the dialog open; the user then cancels it.
    {
        // Three new modal widgets in turn: the file dialog, the overwrite question, then the file
        // dialog again. It counts as new because last_ then points at the question box.
        DialogDriver driver({[&](QWidget* w) {
                                 if (auto* d = as<QFileDialog>(w)) typeAndAccept(d, "old.ico");
                             },
                             [&](QWidget* w) {
                                 if (auto* box = as<QMessageBox>(w))
                                     box->button(QMessageBox::No)->click();
                             },
                             [&](QWidget* w) {
                                 // Back in the file dialog, which is still open.
                                 EXPECT_NE(qobject_cast<QFileDialog*>(w), nullptr);
                                 w->close();
                             }});
        const FileAnswer answer = qt.file(nullptr, saveIconRequest(dir.path()));
        EXPECT_FALSE(answer.accepted);
        EXPECT_EQ(answer.filterIndex, 2) << "a cancelled dialog returns the index it was given";
    }
    // Yes takes the name.
    {
        DialogDriver driver({[&](QWidget* w) {
                                 // The bare name gains the default extension, becomes the existing
                                 // old.ico, and so still triggers the question.
                                 if (auto* d = as<QFileDialog>(w)) typeAndAccept(d, "old");
                             },
                             [&](QWidget* w) {
                                 if (auto* box = as<QMessageBox>(w))
                                     box->button(QMessageBox::Yes)->click();
                             }});
        const FileAnswer answer = qt.file(nullptr, saveIconRequest(dir.path()));
        EXPECT_TRUE(answer.accepted);
        EXPECT_EQ(answer.path, dir.filePath("old.ico"));
    }
    // Without the overwrite prompt nothing is asked.
    {
        FileRequest request = saveIconRequest(dir.path());
        request.overwritePrompt = false;
        DialogDriver driver({[&](QWidget* w) {
            if (auto* d = as<QFileDialog>(w)) typeAndAccept(d, "old.ico");
        }});
        const FileAnswer answer = qt.file(nullptr, request);
        EXPECT_TRUE(answer.accepted);
        EXPECT_EQ(answer.path, dir.filePath("old.ico"));
    }
}

// kind is left at its default, which the dialog shows as an open dialog. The wildcard default
// extension is reduced to none, so no suffix is added to typed names.
TEST(QtPrompter, OpenDialogKeepsTypedExtensionsAndWildcardDefaults) {
    QTemporaryDir dir;
    ASSERT_TRUE(QFile(dir.filePath("pattern.bmp")).open(QIODevice::WriteOnly));
    FileRequest request;
    request.title = QStringLiteral("请选择位图作为背景");
    request.filter = QStringLiteral("位图格式(*.bmp)|*.bmp");
    request.defaultExtension = QStringLiteral("*.*");
    request.initialFolder = dir.path();
    request.fileMustExist = true;
    QtPrompter qt;
    DialogDriver driver({[&](QWidget* w) {
        QFileDialog* dialog = as<QFileDialog>(w);
        if (!dialog) return;
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog->defaultSuffix(), QString());
        typeAndAccept(dialog, "pattern.bmp");
    }});
    const FileAnswer answer = qt.file(nullptr, request);
    EXPECT_TRUE(answer.accepted);
    EXPECT_EQ(answer.path, dir.filePath("pattern.bmp"));
    // With a single filter and no index given, the answer reports 1.
    EXPECT_EQ(answer.filterIndex, 1);
}

TEST(QtPrompter, ColourDialogStartsAtTheColourAndCarriesCustomColours) {
    ColourRequest request;
    request.initial = rgb(0x12, 0x34, 0x56);
    // QColorDialog's custom colours are shared across the whole application, so the prompter must
    // copy these sixteen in before showing the dialog and read them back after.
    for (int i = 0; i < 16; ++i)
        request.custom[size_t(i)] = rgb(i, 2 * i, 3 * i);
    QtPrompter qt;
    {
        DialogDriver driver({[&](QWidget* w) {
            QColorDialog* dialog = as<QColorDialog>(w);
            if (!dialog) return;
            EXPECT_EQ(dialog->currentColor(), QColor(0x12, 0x34, 0x56));
            for (int i = 0; i < 16; ++i)
                EXPECT_EQ(QColorDialog::customColor(i), QColor(i, 2 * i, 3 * i)) << i;
            QColorDialog::setCustomColor(5, QColor(200, 100, 50)); // the user adds one
            dialog->setCurrentColor(QColor(255, 128, 1));
            dialog->accept();
        }});
        const ColourAnswer answer = qt.colour(nullptr, request);
        EXPECT_TRUE(answer.accepted);
        EXPECT_EQ(answer.colour, rgb(255, 128, 1));
        EXPECT_EQ(answer.custom[5], rgb(200, 100, 50));
        // Slots the user did not touch come back as they were requested.
        EXPECT_EQ(answer.custom[6], rgb(6, 12, 18));
    }
    {
        DialogDriver driver({[](QWidget* w) { as<QColorDialog>(w)->reject(); }});
        const ColourAnswer answer = qt.colour(nullptr, request);
        EXPECT_FALSE(answer.accepted);
        EXPECT_EQ(answer.colour, request.initial);
        // Slot 5 was changed by the previous run, yet it comes back as requested, so each call
        // installs the request's custom colours afresh.
        EXPECT_EQ(answer.custom[5], rgb(5, 10, 15));
    }
}

TEST(QtPrompter, FontFamiliesAreTheInstalledOnes) {
    const QStringList families = QtPrompter().fontFamilies();
    EXPECT_TRUE(families.contains("DejaVu Sans"));
    EXPECT_TRUE(families.contains("Noto Serif CJK SC"));
    // The list must hold families actually installed here, not names that font matching would only
    // map to another face.
    EXPECT_FALSE(families.contains("Tahoma")) << "the list shows real faces, not mapped ones";
}
