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

bool hasRandR12(Display* display) {
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XRRQueryExtension(display, &event, &error)) return false;
    if (!XRRQueryVersion(display, &major, &minor)) return false;
    return major > 1 || (major == 1 && minor >= 2);
}

// CRTCs whose gamma can be set, the active ones first in the server's order.
std::vector<RRCrtc> gammaCrtcs(Display* display) {
    std::vector<RRCrtc> active, idle;
    Resources resources(XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display)));
    if (!resources) return {};
    for (int k = 0; k < resources->ncrtc; ++k) {
        const RRCrtc crtc = resources->crtcs[k];
        if (XRRGetCrtcGammaSize(display, crtc) <= 0) continue;
        XRRCrtcInfo* info = XRRGetCrtcInfo(display, resources.get(), crtc);
        const bool on = info && info->mode != None;
        if (info) XRRFreeCrtcInfo(info);
        (on ? active : idle).push_back(crtc);
    }
    active.insert(active.end(), idle.begin(), idle.end());
    return active;
}

class XRandRGamma : public GammaDevice {
public:
    explicit XRandRGamma(Display* display) : display_(display) {}

    bool setRamp(const GammaRamp& ramp) override {
        const std::vector<RRCrtc> crtcs = gammaCrtcs(display_);
        readFrom_ = crtcs;
        fetched_ = std::chrono::steady_clock::now();
        bool all = !crtcs.empty();
        for (RRCrtc crtc : crtcs) {
            const int size = XRRGetCrtcGammaSize(display_, crtc);
            XRRCrtcGamma* gamma = size > 0 ? XRRAllocGamma(size) : nullptr;
            if (!gamma) {
                all = false;
                continue;
            }
            unsigned short* channels[3] = {gamma->red, gamma->green, gamma->blue};
            for (int c = 0; c < 3; ++c) {
                const std::vector<std::uint16_t> spread = spreadChannel(
                    std::span<const std::uint16_t, 256>(ramp.data() + c * 256, 256), size);
                std::copy(spread.begin(), spread.end(), channels[c]);
            }
            XRRSetCrtcGamma(display_, crtc, gamma);
            XRRFreeGamma(gamma);
        }
        XSync(display_, False);
        return all;
    }

    std::optional<GammaRamp> ramp() const override {
        // Read many times a second: the CRTC list is fetched again once a second only.
        const auto now = std::chrono::steady_clock::now();
        if (readFrom_.empty() || now - fetched_ > std::chrono::seconds(1)) {
            readFrom_ = gammaCrtcs(display_);
            fetched_ = now;
        }
        const std::vector<RRCrtc>& crtcs = readFrom_;
        if (crtcs.empty()) return std::nullopt;
        XRRCrtcGamma* gamma = XRRGetCrtcGamma(display_, crtcs.front());
        if (!gamma) return std::nullopt;
        GammaRamp ramp{};
        const unsigned short* channels[3] = {gamma->red, gamma->green, gamma->blue};
        const bool readable = gamma->size > 0 && channels[0] && channels[1] && channels[2];
        if (readable)
            for (int c = 0; c < 3; ++c)
                gatherChannel(std::span<const std::uint16_t>(channels[c], size_t(gamma->size)),
                              std::span<std::uint16_t, 256>(ramp.data() + c * 256, 256));
        XRRFreeGamma(gamma);
        if (!readable) return std::nullopt;
        return ramp;
    }

private:
    Display* display_;
    mutable std::vector<RRCrtc> readFrom_;
    mutable std::chrono::steady_clock::time_point fetched_;
};

} // namespace

std::unique_ptr<GammaDevice> openXRandRGamma(Display* display) {
    if (!display || !hasRandR12(display) || gammaCrtcs(display).empty()) return nullptr;
    return std::make_unique<XRandRGamma>(display);
}

std::unique_ptr<GammaDevice> openApplicationGamma() {
    return openXRandRGamma(applicationXDisplay());
}

} // namespace platform
