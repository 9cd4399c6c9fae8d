/*
 * Loads Qt's Simplified Chinese translation file and installs it into the running application. The
 * first path that loads wins. The loaded translator is recorded as a named child of the
 * application, so later calls find it there and return at once.
 */
#include "platform/ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

namespace {

// Used both as the translation file's base name passed to QTranslator::load and as the object name
// that marks the installed translator.
const QString TranslatorName = QStringLiteral("qt_zh_CN");

} // namespace

bool InstallQtChineseTranslations() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return false;
    // The translator lives as a child of the application: installed once, gone with it.
    if (app->findChild<QTranslator*>(TranslatorName, Qt::FindDirectChildrenOnly)) return true;
    auto* translator = new QTranslator(app);
    translator->setObjectName(TranslatorName);
    // Qt's configured translations folder is tried first, then a fixed system folder.
    const QStringList folders{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                              QStringLiteral("/usr/share/qt6/translations")};
    for (const QString& folder : folders) {
        if (translator->load(TranslatorName, folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
    }
    // On failure nothing is kept, so a later call tries loading again rather than remembering the
    // failure.
    delete translator;
    return false;
}

} // namespace platform
