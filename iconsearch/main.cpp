// seekra: the icon searcher of the suite.

#include "iconsearch/icon_source.h"
#include "iconsearch/ui/frm_main.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    seekra::frmMain window(seekra::PlatformIconSource());
    window.Form_Load();
    return app.exec();
}
