/*
 * Lists, reads and changes the display modes of one RandR output on the default screen of an X
 * connection. Each query fetches fresh screen resources and chooses the output again, so the
 * object holds only the display. A change looks for the wanted size among the output's modes and
 * prefers the refresh rate nearest the current one. It applies the mode to the output's CRTC under
 * a server grab, growing the screen before the change and shrinking it after, so the CRTC always
 * fits.
 */
#include "platform/display/xrandr_modes.h"

#include "platform/display/x11_display.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Deleters so that each Xlib structure is released by its matching free call on every return path.
struct ResourcesFree {
    void operator()(XRRScreenResources* p) const { XRRFreeScreenResources(p); }
};
struct OutputFree {
    void operator()(XRROutputInfo* p) const { XRRFreeOutputInfo(p); }
};
struct CrtcFree {
    void operator()(XRRCrtcInfo* p) const { XRRFreeCrtcInfo(p); }
};
using Resources = std::unique_ptr<XRRScreenResources, ResourcesFree>;
using OutputInfo = std::unique_ptr<XRROutputInfo, OutputFree>;
using CrtcInfo = std::unique_ptr<XRRCrtcInfo, CrtcFree>;

// Refresh in Hz is the pixel clock over the pixels per frame: 148500000 / (2200 x 1125) = 60. Zero
// totals give 0 instead of a division by zero.
double refreshOf(const XRRModeInfo& mode) {
    if (mode.hTotal == 0 || mode.vTotal == 0) return 0;
    return double(mode.dotClock) / (double(mode.hTotal) * double(mode.vTotal));
}

// Linear search of the screen's mode table; null for an id not in it, such as None.
const XRRModeInfo* modeInfo(const XRRScreenResources* resources, RRMode id) {
    for (int k = 0; k < resources->nmode; ++k)
        if (resources->modes[k].id == id) return &resources->modes[k];
    return nullptr;
}

// Left empty when no output qualifies: id None and null info.
struct ChosenOutput {
    RROutput id = None;
    OutputInfo info;
};

// The output the modes belong to, with its state: the primary one, else the first connected.
ChosenOutput chosenOutput(Display* display, XRRScreenResources* resources) {
    // The primary is taken only if it is among the screen's outputs, whatever its connection
    // state; its info is null if that request fails.
    const RROutput primary = XRRGetOutputPrimary(display, DefaultRootWindow(display));
    for (int k = 0; k < resources->noutput; ++k)
        if (resources->outputs[k] == primary && primary != None)
            return {primary, OutputInfo(XRRGetOutputInfo(display, resources, primary))};
    // Otherwise the first connected output, in the server's order.
    for (int k = 0; k < resources->noutput; ++k) {
        // The state read to choose the output is the one its caller wants.
        OutputInfo info(XRRGetOutputInfo(display, resources, resources->outputs[k]));
        if (info && info->connection == RR_Connected)
            return {resources->outputs[k], std::move(info)};
    }
    return {};
}

class XRandRModes : public DisplayModes {
public:
    explicit XRandRModes(Display* display) : display_(display) {}

    // The chosen output's modes in its own order; ids missing from the mode table are skipped, and
    // a failed query gives an empty list.
    std::vector<DisplayMode> modes() const override {
        std::vector<DisplayMode> list;
        Resources resources(fetch());
        if (!resources) return list;
        const OutputInfo info = chosenOutput(display_, resources.get()).info;
        if (!info) return list;
        for (int k = 0; k < info->nmode; ++k)
            if (const XRRModeInfo* mode = modeInfo(resources.get(), info->modes[k]))
                list.push_back(record(*mode));
        return list;
    }

    DisplayMode current() const override {
        // The depth is set first so every return reports it, with the other fields left at the
        // type's defaults.
        DisplayMode now;
        now.bitsPerPixel = depth();
        Resources resources(fetch());
        if (!resources) return now;
        const OutputInfo info = chosenOutput(display_, resources.get()).info;
        CrtcInfo crtc(info && info->crtc ? XRRGetCrtcInfo(display_, resources.get(), info->crtc)
                                         : nullptr);
        // A disabled or unassigned output falls back to Xlib's cached screen size; an active mode
        // missing from the table leaves only the depth.
        if (crtc && crtc->mode != None) {
            if (const XRRModeInfo* mode = modeInfo(resources.get(), crtc->mode))
                now = record(*mode);
        } else {
            now.width = DisplayWidth(display_, DefaultScreen(display_));
            now.height = DisplayHeight(display_, DefaultScreen(display_));
        }
        return now;
    }

    // Returns DisplayChangeSuccessful without a request when the current mode already has the
    // wanted size, whatever its refresh. It returns DisplayChangeBadMode when the output lacks
    // that size, and DisplayChangeFailed on a failed query or a rejected configuration.
    int change(const DisplayMode& wanted) override {
        Resources resources(fetch());
        if (!resources) return DisplayChangeFailed;
        ChosenOutput chosen = chosenOutput(display_, resources.get());
        const RROutput output = chosen.id;
        const OutputInfo info = std::move(chosen.info);
        if (!info || !info->crtc) return DisplayChangeFailed;
        CrtcInfo crtc(XRRGetCrtcInfo(display_, resources.get(), info->crtc));
        if (!crtc) return DisplayChangeFailed;
        const XRRModeInfo* now = modeInfo(resources.get(), crtc->mode);
        if (now && int(now->width) == wanted.width && int(now->height) == wanted.height)
            return DisplayChangeSuccessful;

        // The size must still be offered; among its modes prefer the refresh rate in effect.
        const XRRModeInfo* best = nullptr;
        // With no current mode the target rate is 0, so the lowest refresh wins. At 60 Hz,
        // candidates 75 and 59.94 pick 59.94; ties keep the first in the output's list.
        const double rate = now ? refreshOf(*now) : 0;
        for (int k = 0; k < info->nmode; ++k) {
            const XRRModeInfo* mode = modeInfo(resources.get(), info->modes[k]);
            if (!mode || int(mode->width) != wanted.width || int(mode->height) != wanted.height)
                continue;
            if (!best || std::abs(refreshOf(*mode) - rate) < std::abs(refreshOf(*best) - rate))
                best = mode;
        }
        if (!best) return DisplayChangeBadMode;
        return apply(resources.get(), info->crtc, *crtc, *best, output) ? DisplayChangeSuccessful
                                                                        : DisplayChangeFailed;
    }

private:
    // The caller owns the result and wraps it in Resources.
    XRRScreenResources* fetch() const {
        return XRRGetScreenResourcesCurrent(display_, DefaultRootWindow(display_));
    }
    int depth() const { return DefaultDepth(display_, DefaultScreen(display_)); }
    // The mode's entry: the root depth, its size, its refresh from refreshOf and its RandR id.
    DisplayMode record(const XRRModeInfo& mode) const {
        return {depth(), int(mode.width), int(mode.height), refreshOf(mode), mode.id};
    }

    // The screen grows before the CRTC takes a larger mode and shrinks after it took a smaller
    // one, to the area every active CRTC covers.
    bool apply(XRRScreenResources* resources, RRCrtc target, const XRRCrtcInfo& crtc,
               const XRRModeInfo& mode, RROutput output) {
        // The screen size needed is the target's new extent joined with every other active CRTC. A
        // target at x 1920 taking 1280x1024, beside a 1920x1080 CRTC at the origin, gives
        // 3200x1080.
        int width = int(crtc.x + mode.width), height = int(crtc.y + mode.height);
        for (int k = 0; k < resources->ncrtc; ++k) {
            if (resources->crtcs[k] == target) continue;
            CrtcInfo other(XRRGetCrtcInfo(display_, resources, resources->crtcs[k]));
            if (!other || other->mode == None) continue;
            width = std::max(width, int(other->x + other->width));
            height = std::max(height, int(other->y + other->height));
        }
        const int screen = DefaultScreen(display_);
        // Xlib's own screen size is only updated by events this connection may not have read.
        Window root = 0;
        int rootX = 0, rootY = 0;
        unsigned rootWidth = 0, rootHeight = 0, border = 0, rootDepth = 0;
        XGetGeometry(display_, DefaultRootWindow(display_), &root, &rootX, &rootY, &rootWidth,
                     &rootHeight, &border, &rootDepth);
        const int oldWidth = int(rootWidth), oldHeight = int(rootHeight);
        // Xlib's cached size and millimetres stay a consistent pair for the pixel pitch.
        const double mmPerPixelX =
            double(DisplayWidthMM(display_, screen)) / std::max(1, DisplayWidth(display_, screen));
        const double mmPerPixelY = double(DisplayHeightMM(display_, screen)) /
                                   std::max(1, DisplayHeight(display_, screen));
        // Sets the screen size at the old millimetres per pixel, with at least 1 mm per side.
        auto resize = [&](int w, int h) {
            XRRSetScreenSize(display_, DefaultRootWindow(display_), w, h,
                             std::max(1, int(std::lround(w * mmPerPixelX))),
                             std::max(1, int(std::lround(h * mmPerPixelY))));
        };
        // While the server is grabbed, other clients' requests wait, so none acts on the screen
        // between the resizes and the CRTC change.
        XGrabServer(display_);
        Resources fresh;
        // Grows only, each side taking the larger of old and needed, because the CRTC's new area
        // must fit the screen before it is set.
        if (width > oldWidth || height > oldHeight) {
            resize(std::max(width, oldWidth), std::max(height, oldHeight));
            // A new screen size is a new configuration: the old timestamp would be refused.
            fresh.reset(fetch());
            // fresh owns the new resources until the function returns; the caller's resources stay
            // untouched.
            if (fresh) resources = fresh.get();
        }
        RROutput outputs[] = {output};
        // Keeps the CRTC's position and rotation and drives only the chosen output; the
        // configuration timestamp comes from the resources passed.
        const Status status = XRRSetCrtcConfig(display_, resources, target, CurrentTime, crtc.x,
                                               crtc.y, mode.id, crtc.rotation, outputs, 1);
        // Runs after success whenever the needed size differs from the old one. This covers mixed
        // cases too: old 1920x1200 needing 2560x1080 grows to 2560x1200 first, then settles at
        // 2560x1080.
        if (status == RRSetConfigSuccess && (width != oldWidth || height != oldHeight))
            resize(width, height);
        XUngrabServer(display_);
        // Waits for the server, so the new mode is in effect when this returns.
        XSync(display_, False);
        return status == RRSetConfigSuccess;
    }

    Display* display_;
};

// The same version test as the gamma device: 1.2 or later.
bool hasRandR12(Display* display) {
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XRRQueryExtension(display, &event, &error) || !XRRQueryVersion(display, &major, &minor))
        return false;
    return major > 1 || (major == 1 && minor >= 2);
}

} // namespace

// Only the version is checked here; the outputs are examined again on each call.
std::unique_ptr<DisplayModes> openXRandRModes(Display* display) {
    if (!display || !hasRandR12(display)) return nullptr;
    return std::make_unique<XRandRModes>(display);
}

std::unique_ptr<DisplayModes> openApplicationModes() {
    return openXRandRModes(applicationXDisplay());
}

} // namespace platform
