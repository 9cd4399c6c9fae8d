// glyphor: the 3D text editor of the suite.

#include "platform/shell.h"
#include "text3d/ui/frm_logo_editor.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    glyphor::FrmLogoEditor window(platform::suiteDataFile(QStringLiteral("glyphor-textures")));
    window.Form_Load();
    return app.exec();
}
