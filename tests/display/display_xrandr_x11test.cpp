// The RandR gamma device and display modes on a real X server: the ramp read back through a
// second connection, and a mode change to a smaller size added for the test (the server is
// shared, so the size in effect is put back).

#include "platform/display/gamma_resample.h"
#include "platform/display/xrandr_gamma.h"
#include "platform/display/xrandr_modes.h"

#include <QGuiApplication>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
// Xlib's macros (None, Bool...) must come after GoogleTest.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace {

// Opens one Xlib connection on the display named by DISPLAY when constructed and closes it when
// destroyed; display stays null if the open fails.
struct Connection {
    Display* display = XOpenDisplay(nullptr);
    ~Connection() {
        if (display) XCloseDisplay(display);
    }
};

// Two separate connections, so what the device writes through one can be observed through the
// other; the tests skip rather than fail when there is no DISPLAY or either connection did not
// open.
class XRandRTest : public testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || !first.display || !second.display)
            GTEST_SKIP() << "needs an X server";
    }
    Connection first, second;
};

// The ramp of the first active CRTC as another client sees it.
std::optional<platform::GammaRamp> rampSeenBy(Display* display) {
    // Walks the CRTCs in order, passing over those with no mode or no gamma, and gathers the first
    // usable one's channels into red, green and blue blocks of 256; every Xlib object is freed,
    // and the result is empty when no CRTC qualifies.
    XRRScreenResources* resources =
        XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display));
    std::optional<platform::GammaRamp> ramp;
    for (int k = 0; resources && k < resources->ncrtc && !ramp; ++k) {
        XRRCrtcInfo* info = XRRGetCrtcInfo(display, resources, resources->crtcs[k]);
        // The active flag is read before the CRTC info is freed.
        const bool active = info && info->mode != None;
        if (info) XRRFreeCrtcInfo(info);
        if (!active) continue;
        XRRCrtcGamma* gamma = XRRGetCrtcGamma(display, resources->crtcs[k]);
        if (!gamma || gamma->size <= 0) continue;
        platform::GammaRamp out{};
        // Channel c fills entries c * 256 to c * 256 + 255 of the ramp, the layout GammaRamp is
        // compared in.
        const unsigned short* channels[3] = {gamma->red, gamma->green, gamma->blue};
        for (int c = 0; c < 3; ++c)
            platform::gatherChannel(
                std::span<const std::uint16_t>(channels[c], size_t(gamma->size)),
                std::span<std::uint16_t, 256>(out.data() + c * 256, 256));
        XRRFreeGamma(gamma);
        ramp = out;
    }
    if (resources) XRRFreeScreenResources(resources);
    return ramp;
}

// The second block, entries 256 to 511, falls from 65280 in steps of 200 to 14280; the device must
// hand it back unchanged and the other connection must see it on the screen, and the neutral ramp
// is then written back to the shared server.
TEST_F(XRandRTest, RampIsWrittenToTheScreenAndReadBack) {
    std::unique_ptr<platform::GammaDevice> device = platform::openXRandRGamma(first.display);
    ASSERT_TRUE(device) << "the server offers no RandR gamma";
    platform::GammaRamp ramp = platform::neutralRamp();
    for (int i = 0; i < 256; ++i)
        ramp[size_t(256 + i)] = std::uint16_t(65280 - i * 200);
    ASSERT_TRUE(device->setRamp(ramp));
    EXPECT_EQ(device->ramp(), ramp);
    EXPECT_EQ(rampSeenBy(second.display), ramp);
    ASSERT_TRUE(device->setRamp(platform::neutralRamp()));
    EXPECT_EQ(rampSeenBy(second.display), platform::neutralRamp());
}

// A null display yields neither a gamma device nor a modes object.
TEST_F(XRandRTest, NoDisplayGivesNoDevice) {
    EXPECT_FALSE(platform::openXRandRGamma(nullptr));
    EXPECT_FALSE(platform::openXRandRModes(nullptr));
}

// After the first connected output is made primary, the listed modes must keep their count and
// sizes in order, the current width must not change, and changing to the current mode must
// succeed; the earlier primary is then put back.
TEST_F(XRandRTest, PrimaryOutputGivesTheSameModesAsTheFirstConnected) {
    std::unique_ptr<platform::DisplayModes> modes = platform::openXRandRModes(first.display);
    ASSERT_TRUE(modes);
    Display* d = second.display;
    const RROutput primaryBefore = XRRGetOutputPrimary(d, DefaultRootWindow(d));
    const std::vector<platform::DisplayMode> listed = modes->modes();
    const platform::DisplayMode now = modes->current();
    ASSERT_FALSE(listed.empty());

    XRRScreenResources* resources = XRRGetScreenResourcesCurrent(d, DefaultRootWindow(d));
    ASSERT_TRUE(resources);
    RROutput connected = None;
    for (int k = 0; k < resources->noutput && connected == None; ++k) {
        XRROutputInfo* info = XRRGetOutputInfo(d, resources, resources->outputs[k]);
        if (info && info->connection == RR_Connected) connected = resources->outputs[k];
        if (info) XRRFreeOutputInfo(info);
    }
    XRRFreeScreenResources(resources);
    ASSERT_NE(connected, None);
    XRRSetOutputPrimary(d, DefaultRootWindow(d), connected);
    // XSync waits until the server has handled the request, so the next query sees the new
    // primary.
    XSync(d, False);
    ASSERT_EQ(XRRGetOutputPrimary(d, DefaultRootWindow(d)), connected);

    const std::vector<platform::DisplayMode> viaPrimary = modes->modes();
    ASSERT_EQ(viaPrimary.size(), listed.size());
    for (size_t k = 0; k < listed.size(); ++k)
        EXPECT_EQ(std::pair(viaPrimary[k].width, viaPrimary[k].height),
                  std::pair(listed[k].width, listed[k].height));
    EXPECT_EQ(modes->current().width, now.width);
    EXPECT_EQ(modes->change(now), platform::DisplayChangeSuccessful);

    // The shared server as it was.
    XRRSetOutputPrimary(d, DefaultRootWindow(d), primaryBefore);
    XSync(d, False);
}

// Polls up to 200 times, 10 ms apart, with one last check after, about two seconds in all; returns
// whether the condition held.
bool waitFor(const std::function<bool()>& done) {
    for (int k = 0; k < 200; ++k) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

TEST_F(XRandRTest, SwitchesToASmallerModeAndBack) {
    std::unique_ptr<platform::DisplayModes> modes = platform::openXRandRModes(first.display);
    ASSERT_TRUE(modes);
    const platform::DisplayMode before = modes->current();
    // The start must be wider than 640, so that switching to 640 x 480 is a real change.
    ASSERT_GT(before.width, 640);
    EXPECT_EQ(before.bitsPerPixel, DefaultDepth(first.display, DefaultScreen(first.display)));

    // The size in effect answers 0 and touches nothing; a size not offered is a bad mode.
    EXPECT_EQ(modes->change(before), platform::DisplayChangeSuccessful);
    // 333 x 222 is not among the offered sizes, so it must come back as a bad mode.
    EXPECT_EQ(modes->change({before.bitsPerPixel, 333, 222}), platform::DisplayChangeBadMode);

    // A 640 x 480 mode added to the output the modes belong to.
    Display* d = second.display;
    XRRScreenResources* resources = XRRGetScreenResourcesCurrent(d, DefaultRootWindow(d));
    ASSERT_TRUE(resources);
    RROutput output = XRRGetOutputPrimary(d, DefaultRootWindow(d));
    // With no primary output set, the first output of the screen resources is used.
    if (!output) output = resources->outputs[0];
    XRRModeInfo info{};
    char name[] = "rampel-test-640x480";
    info.width = 640;
    info.height = 480;
    info.dotClock = 25175000;
    info.hTotal = 800;
    info.vTotal = 525;
    info.name = name;
    // The length leaves out the terminating NUL.
    info.nameLength = sizeof(name) - 1;
    const RRMode added = XRRCreateMode(d, DefaultRootWindow(d), &info);
    XRRAddOutputMode(d, output, added);
    // Synced before modes() is asked, so the new mode already exists on the server and is on the
    // output.
    XSync(d, False);
    XRRFreeScreenResources(resources);

    bool listed = false;
    for (const platform::DisplayMode& mode : modes->modes())
        listed = listed || (mode.width == 640 && mode.height == 480);
    EXPECT_TRUE(listed);

    EXPECT_EQ(modes->change({before.bitsPerPixel, 640, 480}), platform::DisplayChangeSuccessful);
    // The switch may take effect later; each poll syncs the second connection and rereads the
    // current mode, and the root window's own geometry must also become 640 x 480.
    EXPECT_TRUE(waitFor([&] {
        XSync(d, False);
        return modes->current().width == 640 && modes->current().height == 480;
    }));
    EXPECT_TRUE(waitFor([&] {
        XSync(d, False);
        Window root;
        int x, y;
        unsigned w = 0, h = 0, border, depth;
        XGetGeometry(d, DefaultRootWindow(d), &root, &x, &y, &w, &h, &border, &depth);
        return w == 640 && h == 480;
    }));

    // Back to where the shared server was.
    EXPECT_EQ(modes->change(before), platform::DisplayChangeSuccessful);
    EXPECT_TRUE(waitFor([&] { return modes->current().width == before.width; }));
    // The added mode is taken off the output before it is destroyed, and only after the original
    // size is back in effect.
    XRRDeleteOutputMode(d, output, added);
    XRRDestroyMode(d, added);
    XSync(d, False);
    EXPECT_EQ(modes->current().height, before.height);
}

} // namespace
