// rampel: the gamma corrector of the suite.

#include "gamma/ui/display_start.h"
#include "gamma/ui/form1.h"
#include "gamma/ui/menu_style.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(new rampel::MenuBarStyle(QApplication::style()->name()));
    rampel::DisplayServices display = rampel::openDisplayServices();
    // Modes live in the folder the program was started in.
    rampel::Form1 window(*display.gamma, *display.modes, QDir::currentPath());
    window.Form_Load();
    if (!display.gammaReached) rampel::tellGammaUnreachable(&window);
    return app.exec();
}
