// glyphor: the 3D text editor of the suite.

#include "text3d/ui/frm_logo_editor.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    glyphor::FrmLogoEditor window(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("glyphor-textures")));
    window.Form_Load();
    return app.exec();
}
