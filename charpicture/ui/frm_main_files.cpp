// The menus and their commands: new, the .mdl files, picture import and export, the stereogram,
// undo and redo, the style dialog and the about box.

#include "charpicture/mdl_file.h"
#include "charpicture/stereo_text.h"
#include "common/about_box.h"
#include "frm_main.h"
#include "frm_style.h"
#include "platform/prompter.h"

#include <QFileInfo>
#include <QMenuBar>

namespace charvo {

namespace {

// Shows one message through the platform prompter and returns the chosen button; every command
// message goes through here.
platform::Answer ask(QWidget* owner, const QString& text, const QString& title,
                     platform::MessageIcon icon, platform::Buttons buttons) {
    platform::MessageRequest request;
    request.text = text;
    request.title = title;
    request.icon = icon;
    request.buttons = buttons;
    return platform::prompter().message(owner, request);
}

} // namespace

void FrmMain::createMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("文件"));
    MnuNew = file->addAction(QStringLiteral("新建字符"), this, &FrmMain::NewGrid);
    file->addSeparator();
    MnuOpen = file->addAction(QStringLiteral("读取字符"), this, &FrmMain::OpenCharacters);
    MnuSave = file->addAction(QStringLiteral("保存字符"), this, &FrmMain::SaveCharacters);
    MnuSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    file->addSeparator();
    MnuImport =
        file->addAction(QStringLiteral("导入图片格式"), this, &FrmMain::ImportPictureCommand);
    MnuExport =
        file->addAction(QStringLiteral("导出图片格式"), this, &FrmMain::ExportPictureCommand);
    file->addSeparator();
    MnuCreate =
        file->addAction(QStringLiteral("建立立体ASCII字符"), this, &FrmMain::CreateStereogram);
    MnuCreate->setShortcut(QKeySequence(Qt::Key_F5));
    file->addSeparator();
    MnuExit = file->addAction(QStringLiteral("退出"), this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("编辑"));
    MnuUndo = edit->addAction(QStringLiteral("撤销"), this, &FrmMain::Undo);
    MnuUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    MnuRedo = edit->addAction(QStringLiteral("重复"), this, &FrmMain::Redo);
    MnuRedo->setShortcut(QKeySequence(Qt::Key_F4));
    edit->addSeparator();
    MnuStyle = edit->addAction(QStringLiteral("图形选项"), this, &FrmMain::ShowStyle);

    MnuAbout = menuBar()->addAction(QStringLiteral("关于"), this, &FrmMain::ShowAbout);
}

// The single dialog_ serves every command; each call overwrites extension, filter and title, while
// InitialDirectory, once AskFileName sets it to the home folder, is left as it is.
QString FrmMain::askFile(const QString& extension, const QString& filter, const QString& title,
                         bool save) {
    dialog_.DefaultExtension = extension;
    dialog_.setFilter(filter);
    dialog_.WindowTitle = title;
    return AskFileName(dialog_, this, save);
}

bool FrmMain::mayWrite(const QString& path) {
    // A path that does not exist needs no question; otherwise any answer but Yes stops the
    // command.
    if (!QFileInfo::exists(path)) return true;
    return ask(this,
               QStringLiteral("文件") + QStringLiteral("\r\n") + path + QStringLiteral("\r\n") +
                   QStringLiteral("已经存在，是否覆盖？"),
               QStringLiteral("覆盖？"), platform::MessageIcon::Question,
               platform::Buttons::YesNo) == platform::Answer::Yes;
}

void FrmMain::reportUnwritten(const QString& path, const QString& title) {
    // The old file, if any, is still whole: the write replaces it only when complete.
    ask(this, QStringLiteral("文件无法写入：") + QStringLiteral("\r\n") + path, title,
        platform::MessageIcon::Warning, platform::Buttons::Ok);
}

// After state_ resets, the pen is selected and the level bar, undo/redo items and grid are brought
// in line.
void FrmMain::NewGrid() {
    state_.NewGrid();
    ToolMouseDown(PenTool);
    showLevel();
    showHistoryState();
    refreshGrid();
}

void FrmMain::OpenCharacters() {
    const QString path = askFile(QStringLiteral("mdl"), QStringLiteral("字符文件(*.mdl)|*.mdl"),
                                 QStringLiteral("打开字符"), false);
    if (path.isEmpty()) return;
    // The history stays as it is: the next edit records the opened grid's successor.
    if (!ReadMdlFile(path, state_.grid)) {
        ask(this, QStringLiteral("File doesn't exists!"), QStringLiteral("Il file non esiste!"),
            platform::MessageIcon::Critical, platform::Buttons::Ok);
        return;
    }
    refreshGrid();
}

void FrmMain::SaveCharacters() {
    const QString title = QStringLiteral("保存为字符");
    const QString path =
        askFile(QStringLiteral("mdl"), QStringLiteral("字符文件(*.mdl)|*.mdl"), title, true);
    // An empty path (cancel) or a refused overwrite ends the command before anything is written.
    if (path.isEmpty() || !mayWrite(path)) return;
    if (!WriteMdlFile(path, state_.grid)) reportUnwritten(path, title);
}

void FrmMain::ImportPictureCommand() {
    const QString title = QStringLiteral("打开图片格式");
    const QString path = askFile(
        QStringLiteral("bmp"),
        QStringLiteral("图片格式 (*.bmp,*.jpg,*.gif,*.ico)|*.bmp;*.jpg;*.gif;*.ico"), title, false);
    if (path.isEmpty()) return;
    // Only Imported repaints; Missing and Unreadable each get their own message, the latter naming
    // the path.
    switch (ImportPicture(state_.grid, path)) {
    case ImportOutcome::Imported:
        refreshGrid();
        break;
    case ImportOutcome::Missing:
        ask(this, QStringLiteral("文件不存在"), QStringLiteral("文件不存在"),
            platform::MessageIcon::Critical, platform::Buttons::Ok);
        break;
    case ImportOutcome::Unreadable:
        ask(this, QStringLiteral("无法读取图片：") + QStringLiteral("\r\n") + path, title,
            platform::MessageIcon::Warning, platform::Buttons::Ok);
        break;
    }
}

void FrmMain::ExportPictureCommand() {
    const QString title = QStringLiteral("保存图片");
    const QString path =
        askFile(QStringLiteral("bmp"), QStringLiteral("位图格式(*.bmp)|*.bmp"), title, true);
    // Same guard as saving: cancel or a refused overwrite writes nothing.
    if (path.isEmpty() || !mayWrite(path)) return;
    if (!ExportGridBitmap(state_.grid, path)) reportUnwritten(path, title);
}

void FrmMain::CreateStereogram() {
    const QString title = QStringLiteral("建立立体ASCII图形");
    const QString path =
        askFile(QStringLiteral("bmp"), QStringLiteral("立体ASCII图形(*.bmp)|*.bmp"), title, true);
    if (path.isEmpty() || !mayWrite(path)) return;
    // The text and, in random-colour mode, its colours both draw from state_.random, the text
    // first.
    const QString text = BuildStereoText(state_.grid, *state_.random);
    // After a failed write the viewer question is skipped.
    if (!RenderStereoBitmap(path, text, state_.grid, state_.style, *state_.random)) {
        reportUnwritten(path, title);
        return;
    }
    if (ask(this, QStringLiteral("是否查看保存？"), QStringLiteral("保存图片"),
            platform::MessageIcon::Question, platform::Buttons::YesNo) == platform::Answer::Yes)
        openFile(path);
}

void FrmMain::Undo() {
    // Repaints only when Undo changed the grid, but the menu items are refreshed either way.
    if (state_.history.Undo(state_.grid)) refreshGrid();
    showHistoryState();
}

void FrmMain::Redo() {
    // Same as Undo: repaint on change, refresh the items always.
    if (state_.history.Redo(state_.grid)) refreshGrid();
    showHistoryState();
}

void FrmMain::ShowStyle() {
    // The dialog runs modally on the stack and writes state_.style only through its accept.
    FrmStyle style(state_.style, this);
    style.exec();
}

void FrmMain::ShowAbout() {
    common::frmAbout::showModeless(common::frmAbout::Variant::Companion, this);
}

} // namespace charvo
