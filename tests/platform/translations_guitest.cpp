// Qt's own dialogs speak Chinese like the programs: message box buttons, the file dialog's
// labels and the colour dialog's title, whatever the locale.

#include "platform/ui/qt_prompter.h"
#include "platform/ui/translations.h"
#include "support/when_shown.h"

#include <QColorDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// Takes away what an earlier test installed.
void removeTranslations() {
    // Only translators that are direct children of the application and carry the object name
    // qt_zh_CN are taken away; any other translator stays installed. Each is unhooked from the
    // application before it is deleted.
    for (QTranslator* translator :
         qApp->findChildren<QTranslator*>(QStringLiteral("qt_zh_CN"), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace

TEST(QtTranslations, QtsOwnTextsAreChineseOnceInstalled) {
    // Removing first makes the untranslated check below hold whatever order the tests run in.
    removeTranslations();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
    ASSERT_TRUE(platform::InstallQtChineseTranslations());
    ASSERT_TRUE(platform::InstallQtChineseTranslations()) << "a second call is harmless";
    // The repeated install above must not add a second translator: exactly one named qt_zh_CN is a
    // child of the application.
    EXPECT_EQ(qApp->findChildren<QTranslator*>(QStringLiteral("qt_zh_CN")).size(), 1);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("是(&Y)"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("查找范围："));
    // The dialog is built after the install, so its title comes through the translator.
    QColorDialog colours;
    EXPECT_EQ(colours.windowTitle(), QStringLiteral("选择颜色"));
}

TEST(QtTranslations, ThePromptersMessageBoxHasChineseButtons) {
    // With the translator gone, this checks that a prompter message gets Chinese buttons on its
    // own.
    removeTranslations();
    QStringList buttons;
    // Registered before the message because the message box is modal. The callback records every
    // button's text, then rejects the box so that message() returns.
    testsupport::whenShown<QMessageBox>([&](QMessageBox* box) {
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        box->reject();
    });
    platform::QtPrompter prompter;
    platform::MessageRequest request;
    request.text = QStringLiteral("?");
    request.buttons = platform::Buttons::YesNoCancel;
    prompter.message(nullptr, request);
    EXPECT_TRUE(buttons.contains(QStringLiteral("是(&Y)"))) << buttons.join(' ').toStdString();
    EXPECT_TRUE(buttons.contains(QStringLiteral("取消"))) << buttons.join(' ').toStdString();
}
