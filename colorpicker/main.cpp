// chromik: the colour picker of the suite.

#include "colorpicker/colour_model.h"
#include "colorpicker/ui/frm_color_picker.h"
#include "platform/ui/translations.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::InstallQtChineseTranslations();
    chromik::modColor state;
    chromik::frmColorPicker window(state);
    // Form_Load runs the start-up sequence after construction; the event loop then runs until the
    // window's closeEvent quits it.
    window.Form_Load();
    return app.exec();
}
