/*
 * Writes and reads a screen's gamma ramp through RandR 1.2. The CRTC list and ramp sizes are
 * fetched when the device opens and fetched again at most once a second. setRamp spreads each of
 * the three 256-entry channels to every listed CRTC's ramp size. ramp gathers the channels back
 * from the first CRTC listed.
 */
#include "platform/display/xrandr_gamma.h"

#include "platform/display/gamma_resample.h"
#include "platform/display/x11_display.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <chrono>
#include <vector>

namespace platform {

namespace {

struct ResourcesFree {
    void operator()(XRRScreenResources* resources) const { XRRFreeScreenResources(resources); }
};
using Resources = std::unique_ptr<XRRScreenResources, ResourcesFree>;

// True for version 1.2 or any later one, such as 1.5 or 2.0; false when the extension is absent.
bool hasRandR12(Display* display) {
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XRRQueryExtension(display, &event, &error)) return false;
    if (!XRRQueryVersion(display, &major, &minor)) return false;
    return major > 1 || (major == 1 && minor >= 2);
}

struct GammaCrtc {
    RRCrtc id;
    int size; // entries per channel
};

// CRTCs whose gamma can be set, the active ones first in the server's order.
std::vector<GammaCrtc> gammaCrtcs(Display* display) {
    // Active means the CRTC drives a mode; idle CRTCs are appended after the active ones, so the
    // front is active whenever any CRTC is.
    std::vector<GammaCrtc> active, idle;
    Resources resources(XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display)));
    if (!resources) return {};
    for (int k = 0; k < resources->ncrtc; ++k) {
        const RRCrtc crtc = resources->crtcs[k];
        const int size = XRRGetCrtcGammaSize(display, crtc);
        // A zero or negative gamma size leaves the CRTC out of both lists.
        if (size <= 0) continue;
        XRRCrtcInfo* info = XRRGetCrtcInfo(display, resources.get(), crtc);
        // When the info request fails, the CRTC counts as idle rather than being dropped.
        const bool on = info && info->mode != None;
        if (info) XRRFreeCrtcInfo(info);
        (on ? active : idle).push_back({crtc, size});
    }
    active.insert(active.end(), idle.begin(), idle.end());
    return active;
}

class XRandRGamma : public GammaDevice {
public:
    XRandRGamma(Display* display, std::vector<GammaCrtc> crtcs)
        : display_(display), crtcs_(std::move(crtcs)), fetched_(Clock::now()) {}

    // Returns true only when at least one CRTC is listed and every one got a gamma buffer; a
    // failed allocation skips that CRTC and carries on with the rest.
    bool setRamp(const GammaRamp& ramp) override {
        const std::vector<GammaCrtc>& crtcs = currentCrtcs();
        bool all = !crtcs.empty();
        for (const GammaCrtc& crtc : crtcs) {
            XRRCrtcGamma* gamma = XRRAllocGamma(crtc.size);
            if (!gamma) {
                all = false;
                continue;
            }
            // The ramp holds red, green and blue runs of 256 entries back to back, so channel c
            // starts at c x 256.
            unsigned short* channels[3] = {gamma->red, gamma->green, gamma->blue};
            for (int c = 0; c < 3; ++c) {
                const std::vector<std::uint16_t> spread = spreadChannel(
                    std::span<const std::uint16_t, 256>(ramp.data() + c * 256, 256), crtc.size);
                // spreadChannel returns exactly crtc.size entries, the size of the buffer
                // XRRAllocGamma made.
                std::copy(spread.begin(), spread.end(), channels[c]);
            }
            XRRSetCrtcGamma(display_, crtc.id, gamma);
            XRRFreeGamma(gamma);
        }
        // Applied when this returns: another client reading the ramp sees it.
        XSync(display_, False);
        return all;
    }

    // Reads only the front CRTC: the first active one, or the first idle one when none is active.
    std::optional<GammaRamp> ramp() const override {
        const std::vector<GammaCrtc>& crtcs = currentCrtcs();
        if (crtcs.empty()) return std::nullopt;
        XRRCrtcGamma* gamma = XRRGetCrtcGamma(display_, crtcs.front().id);
        if (!gamma) return std::nullopt;
        GammaRamp ramp{};
        const unsigned short* channels[3] = {gamma->red, gamma->green, gamma->blue};
        // A ramp with no entries or a missing channel gives nothing rather than a zero table.
        const bool readable = gamma->size > 0 && channels[0] && channels[1] && channels[2];
        if (readable)
            for (int c = 0; c < 3; ++c)
                gatherChannel(std::span<const std::uint16_t>(channels[c], size_t(gamma->size)),
                              std::span<std::uint16_t, 256>(ramp.data() + c * 256, 256));
        // Freed before the readable check so both paths release the buffer.
        XRRFreeGamma(gamma);
        if (!readable) return std::nullopt;
        return ramp;
    }

private:
    using Clock = std::chrono::steady_clock;

    // The ramp is read many times a second and written in bursts while a slider moves: the
    // CRTCs and their ramp sizes (a request answered by the server, and two more per CRTC) are
    // asked for again once a second only.
    const std::vector<GammaCrtc>& currentCrtcs() const {
        const Clock::time_point now = Clock::now();
        // An empty list is fetched again on every call, so CRTCs that reappear are picked up
        // without waiting out the second.
        if (crtcs_.empty() || now - fetched_ > std::chrono::seconds(1)) {
            crtcs_ = gammaCrtcs(display_);
            fetched_ = now;
        }
        return crtcs_;
    }

    Display* display_;
    // Mutable because the const ramp() refreshes the cache too.
    mutable std::vector<GammaCrtc> crtcs_;
    mutable Clock::time_point fetched_;
};

} // namespace

// The list is fetched once here to refuse a display without CRTCs; the device starts with this
// list and its time.
std::unique_ptr<GammaDevice> openXRandRGamma(Display* display) {
    if (!display || !hasRandR12(display)) return nullptr;
    std::vector<GammaCrtc> crtcs = gammaCrtcs(display);
    if (crtcs.empty()) return nullptr;
    return std::make_unique<XRandRGamma>(display, std::move(crtcs));
}

std::unique_ptr<GammaDevice> openApplicationGamma() {
    return openXRandRGamma(applicationXDisplay());
}

} // namespace platform
