// rampel: the gamma corrector of the suite.

#include "gamma/ui/form1.h"
#include "platform/display/xrandr_gamma.h"
#include "platform/display/xrandr_modes.h"
#include "platform/prompter.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::unique_ptr<platform::GammaDevice> device = platform::openApplicationGamma();
    const bool reached = bool(device);
    if (!device) device = std::make_unique<platform::MemoryGammaDevice>();
    std::unique_ptr<platform::DisplayModes> modes = platform::openApplicationModes();
    if (!modes) modes = std::make_unique<platform::MemoryDisplayModes>();

    // Modes live in the folder the program was started in.
    rampel::Form1 window(*device, *modes, QDir::currentPath());
    window.Form_Load();
    if (!reached) {
        platform::MessageRequest note;
        note.text = QStringLiteral("This display offers no gamma ramp to change. The adjustments "
                                   "are shown here but the screen stays as it is.");
        note.title = QStringLiteral("rampel");
        note.icon = platform::MessageIcon::Information;
        platform::prompter().message(&window, note);
    }
    return app.exec();
}
