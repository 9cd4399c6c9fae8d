// The main window on a real X server with the RandR gamma device: the ramp another client reads
// is neutral at start and follows the brightness slider moved with the mouse.

#include "platform/display/gamma_resample.h"
#include "platform/display/x11_display.h"
#include "platform/display/xrandr_gamma.h"
#include "rampel_fixture.h"

#include <QGuiApplication>
#include <QScrollBar>
// Xlib's macros (None, Bool...) must come after GoogleTest.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace {

// The ramp of the first active CRTC, read through a connection of our own.
std::optional<platform::GammaRamp> rampSeenBy(Display* display) {
    XRRScreenResources* resources =
        XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display));
    std::optional<platform::GammaRamp> ramp;
    for (int k = 0; resources && k < resources->ncrtc && !ramp; ++k) {
        XRRCrtcInfo* info = XRRGetCrtcInfo(display, resources, resources->crtcs[k]);
        const bool active = info && info->mode != None;
        if (info) XRRFreeCrtcInfo(info);
        XRRCrtcGamma* gamma = active ? XRRGetCrtcGamma(display, resources->crtcs[k]) : nullptr;
        if (!gamma) continue;
        platform::GammaRamp out{};
        const unsigned short* channels[3] = {gamma->red, gamma->green, gamma->blue};
        for (int c = 0; c < 3 && gamma->size > 0; ++c)
            platform::gatherChannel(
                std::span<const std::uint16_t>(channels[c], size_t(gamma->size)),
                std::span<std::uint16_t, 256>(out.data() + c * 256, 256));
        XRRFreeGamma(gamma);
        ramp = out;
    }
    if (resources) XRRFreeScreenResources(resources);
    return ramp;
}

TEST(RampelOnX, BrightnessSliderChangesTheScreensRamp) {
    Display* own = platform::applicationXDisplay();
    if (!own) GTEST_SKIP() << "needs an X server";
    Display* other = XOpenDisplay(nullptr);
    ASSERT_TRUE(other);
    std::unique_ptr<platform::GammaDevice> device = platform::openApplicationGamma();
    ASSERT_TRUE(device) << "the server offers no RandR gamma";
    // Somebody else's ramp is in effect before the program starts.
    platform::GammaRamp dim = platform::neutralRamp();
    for (auto& entry : dim)
        entry /= 2;
    ASSERT_TRUE(device->setRamp(dim));
    ASSERT_EQ(rampSeenBy(other), dim);

    platform::MemoryDisplayModes modes;
    QTemporaryDir folder;
    {
        rampel::Form1 form(*device, modes, folder.path());
        form.Form_Load();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        EXPECT_EQ(rampSeenBy(other), platform::neutralRamp());

        // A click right of the handle is a large change: +10.
        QScrollBar* brightness = form.HScroll[1];
        QTest::mouseClick(brightness, Qt::LeftButton, {},
                          QPoint(brightness->width() - 20, brightness->height() / 2));
        EXPECT_EQ(brightness->value(), 110);
        const std::optional<platform::GammaRamp> seen = rampSeenBy(other);
        ASSERT_TRUE(seen);
        EXPECT_EQ((*seen)[0], 2560);
        EXPECT_EQ((*seen)[256 + 245], 65280);
        // The table reads the same ramp back on the next ticks.
        form.form2()->show();
        QTest::qWait(3 * rampel::Form1::TickMs);
        EXPECT_EQ(form.form2()->Text1[0]->text(), "2560");
        form.PExitItem->trigger();
    }
    EXPECT_EQ(rampSeenBy(other), platform::neutralRamp());
    XCloseDisplay(other);
}

} // namespace
