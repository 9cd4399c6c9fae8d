// charvo: the character picture converter of the suite.

#include "charpicture/mod_stereo.h"
#include "charpicture/ui/frm_main.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    charvo::ModStereo state;
    charvo::FrmMain window(state);
    window.show();
    return app.exec();
}
