// FrmEditor's menu bar, built from the menu table, and the commands behind its items.

#include "common/about_box.h"
#include "editor/extraction_ui/window_extract_environment.h"
#include "editor/files/open_command.h"
#include "editor/files/save_commands.h"
#include "editor/shell/frm_editor.h"
#include "editor/shell/menu_table.h"
#include "editor/shell/splash_windows.h"
#include "editor/shell/surface_view.h"
#include "editor/wmf2bmp/frm_wmf2bmp.h"
#include "platform/shell.h"
#include "platform/ui/tray.h"

#include <QDir>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QShortcut>
#include <vector>

namespace lumisk {

// Builds the menus from a flat table in which each row's level gives its depth. A row followed by
// a deeper row opens a submenu; any other row becomes an item. For example, rows File(0), Open(1),
// Edit(0) make File a menu on the bar holding Open, and Edit a second bar menu.
void FrmEditor::createMenus() {
    QMenuBar* bar = menuBar();
    // The bar is drawn inside the window rather than handed to a platform-wide menu bar.
    bar->setNativeMenuBar(false);
    const auto rows = EditorMenuRows();
    // The menu each depth adds to; depth 0 adds to the bar.
    std::vector<QMenu*> parents(4, nullptr);
    for (size_t i = 0; i < rows.size(); ++i) {
        const MenuRow& row = rows[i];
        const QString name = QString::fromLatin1(row.name);
        const QString caption = QString::fromUtf8(row.caption);
        // The last row can never open a submenu, because no row follows it.
        const bool opensSubmenu = i + 1 < rows.size() && rows[i + 1].level > row.level;
        // parents[level - 1] is the menu most recently opened one level up, so the table's levels
        // must stay below four, the size of parents.
        QMenu* parent = row.level > 0 ? parents[row.level - 1] : nullptr;

        if (opensSubmenu) {
            auto* menu = new QMenu(caption, this);
            menu->setObjectName(name);
            // A submenu that is neither at level 0 nor marked inBar with a parent is attached
            // nowhere, but Submenu and MenuItem still find it by name.
            if (row.level == 0)
                bar->addMenu(menu);
            else if (row.inBar && parent)
                parent->addMenu(menu);
            // The menu's own action carries the name as well, so MenuItem returns it and the row's
            // visibility hides or shows the submenu's entry.
            menu->menuAction()->setObjectName(name);
            menu->menuAction()->setVisible(row.visible);
            submenus_.insert(name, menu);
            menuItems_.insert(name, menu->menuAction());
            parents[row.level] = menu;
            continue;
        }

        // A caption of "-" marks a separator, which gets no text, no shortcut and no command.
        auto* item = new QAction(caption == QStringLiteral("-") ? QString() : caption, this);
        item->setObjectName(name);
        if (caption == QStringLiteral("-")) {
            item->setSeparator(true);
        } else {
            // An empty shortcut string leaves the item without one; the text is read in Qt's
            // portable form.
            if (row.shortcut[0])
                item->setShortcut(QKeySequence::fromString(QString::fromLatin1(row.shortcut),
                                                           QKeySequence::PortableText));
            wireMenuItem(item, name);
        }
        item->setVisible(row.visible);
        // An item at level 0 has no parent menu, so it is only kept in the name map.
        if (parent) parent->addAction(item);
        // On a duplicate name, QHash::insert keeps the later row.
        menuItems_.insert(name, item);
    }

    // A name the table lacks leaves the pointer null.
    mnuTray = Submenu(QStringLiteral("mnuTray"));
    MnuExit = MenuItem(QStringLiteral("MnuExit"));
    for (int k = 0; k < int(MnuRecent.size()); ++k)
        MnuRecent[k] = MenuItem(QStringLiteral("MnuRecent(%1)").arg(k));

    // The caption of the exit item shows Alt+F4; the window answers it even where no window
    // manager does.
    auto* altF4 = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    connect(altF4, &QShortcut::activated, this, &FrmEditor::MnuExit_Click);
}

// Turns a control name into a slot signature: with an index, "MnuIconSize(2)" calls
// MnuIconSize_Click(int) with 2; without one, "MnuSave" calls MnuSave_Click(). Only methods
// declared as slots are found by the meta-object.
void FrmEditor::wireMenuItem(QAction* item, const QString& name) {
    const ControlName control = ParseControlName(name);
    const QByteArray signature = (control.base + (control.index >= 0 ? QStringLiteral("_Click(int)")
                                                                     : QStringLiteral("_Click()")))
                                     .toLatin1();
    const int methodIndex = metaObject()->indexOfMethod(signature.constData());
    // An item with no matching slot is reported and left without a command.
    if (methodIndex < 0) {
        qWarning("FrmEditor: no command for menu item %s", qPrintable(name));
        return;
    }
    const QMetaMethod method = metaObject()->method(methodIndex);
    const int index = control.index;
    // Each item captures its own index, so one slot serves a whole control array. The direct
    // invoke runs the slot at once on this thread.
    connect(item, &QAction::triggered, this, [this, method, index] {
        if (index >= 0)
            method.invoke(this, Qt::DirectConnection, Q_ARG(int, index));
        else
            method.invoke(this, Qt::DirectConnection);
    });
}

// File menu.

void FrmEditor::MnuIconSize_Click(int index) {
    // The reset only changes the document, so the views are redrawn afterwards.
    ResetToBlankDocument(doc, index, *this);
    RefreshViews();
}

void FrmEditor::MnuOpen_Click() {
    lumisk::MnuOpen(doc, fileIO, *this);
}

void FrmEditor::MnuExtract_Click() {
    // The extract choice lives only for this call; the environment redraws through the callback it
    // is given.
    lumisk::ModPixmoorExtract choice;
    lumisk::WindowExtractEnvironment env(*this, this, fileIO.ExtractFilterIndex,
                                         [this] { RefreshViews(); });
    lumisk::MnuExtract(doc, choice, env);
}

// The save commands may merge a selection into the planes and rename the document.
void FrmEditor::MnuSave_Click() {
    lumisk::MnuSave(doc, palettes, fileIO, *this);
    RefreshViews();
}

void FrmEditor::MnuSaveAs_Click() {
    lumisk::MnuSaveAs(doc, palettes, fileIO, *this);
    RefreshViews();
}

void FrmEditor::MnuSaveAsBitmap_Click() {
    lumisk::MnuSaveAsBitmap(doc, palettes, fileIO, *this);
    RefreshViews();
}

void FrmEditor::MnuSaveAsCursor_Click() {
    lumisk::MnuSaveAsCursor(doc, palettes, fileIO, *this);
    RefreshViews();
}

// The recent files and the language items: frm_editor_shell.cpp.

void FrmEditor::MnuExit_Click() {
    // close() goes through closeEvent, the same path as the window's own close button.
    close();
}

// Edit, image, colour and effect menus.

void FrmEditor::w2b_Click() {
    // Proposed bitmaps go to the program's folder; the lists start in the working folder.
    WMF2BMP::ShowConverter(platform::applicationFolder(), QDir::currentPath(), this);
}

// Companion programs and the update program: one shell call each, its result unchecked.

void FrmEditor::smoothel_Click() {
    platform::shellExecute(QStringLiteral("/smoothel.exe"));
}
void FrmEditor::sc_Click() {
    platform::shellExecute(QStringLiteral("/snapra.exe"));
}
void FrmEditor::spcc_Click() {
    platform::shellExecute(QStringLiteral("/chromik.exe"));
}
void FrmEditor::test_Click() {
    platform::shellExecute(QStringLiteral("/glyphor.exe"));
}
void FrmEditor::asc_Click() {
    platform::shellExecute(QStringLiteral("/charvo.exe"));
}
void FrmEditor::iser_Click() {
    platform::shellExecute(QStringLiteral("/seekra.exe"));
}
void FrmEditor::pt_Click() {
    platform::shellExecute(QStringLiteral("/mergio.exe"));
}
void FrmEditor::gamma_Click() {
    platform::shellExecute(QStringLiteral("/rampel.exe"));
}
void FrmEditor::update_Click() {
    platform::shellExecute(QStringLiteral("/update.exe"));
}
// This item runs the same update program as update_Click and the tray's updatetray_Click.
void FrmEditor::cj_Click() {
    platform::shellExecute(QStringLiteral("/update.exe"));
}

// Help menu.

// "使用帮助", the mail and web items: frm_editor_shell.cpp.

void FrmEditor::star_Click() {
    // Each click makes a new window with the editor as its parent and shows it without waiting.
    auto* start = new frmstar(this);
    start->centreOnOwner();
    start->show();
}

void FrmEditor::MnuAbout_Click() {
    // From the Help menu the about box is modal; the tray's abouttray_Click opens it modeless, so
    // the tray menu returns at once.
    common::frmAbout::showModal(common::frmAbout::Variant::Editor, this);
}

// The tray's popup menu.

void FrmEditor::showmain_Click() {
    TrayForm1->restoreWindow();
}
void FrmEditor::updatetray_Click() {
    platform::shellExecute(QStringLiteral("/update.exe"));
}
void FrmEditor::help_Click() {
    platform::shellExecute(QStringLiteral("/help.chm"));
}

void FrmEditor::abouttray_Click() {
    common::frmAbout::showModeless(common::frmAbout::Variant::Editor, this);
}

} // namespace lumisk
