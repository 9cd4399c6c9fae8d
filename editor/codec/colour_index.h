#pragma once
// Fast colour bookkeeping for the writers: a small hash from colour to palette index and the
// colour class of an image. They give exactly what the palette module's scans give (the file
// tests hold them to it over many images); they only avoid searching a 256-entry list for every
// pixel.

#include "editor/codec/pixel_view.h"
#include "platform/colour.h"

#include <array>
#include <cstdint>

namespace lumisk::icofile {

class ColourIndex {
public:
    ColourIndex() { keys_.fill(Empty); }
    // The index stored for the colour, or -1.
    int find(platform::Colour colour) const {
        for (std::uint32_t slot = hash(colour);; slot = (slot + 1) % Slots) {
            if (keys_[slot] == colour) return values_[slot];
            if (keys_[slot] == Empty) return -1;
        }
    }
    // Keeps the first index a colour was given; false when it had one already or the table is
    // full.
    bool insert(platform::Colour colour, int index) {
        if (size_ >= Slots / 2) return false;
        for (std::uint32_t slot = hash(colour);; slot = (slot + 1) % Slots) {
            if (keys_[slot] == colour) return false;
            if (keys_[slot] == Empty) {
                keys_[slot] = colour;
                values_[slot] = std::int16_t(index);
                ++size_;
                return true;
            }
        }
    }
    int size() const { return size_; }

private:
    static constexpr int Slots = 1024; // twice the most colours any table here holds
    static constexpr platform::Colour Empty = -1;
    static std::uint32_t hash(platform::Colour colour) {
        return (std::uint32_t(colour) * 0x9E3779B1u) >> 22;
    }
    std::array<platform::Colour, Slots> keys_;
    std::array<std::int16_t, Slots> values_{};
    int size_ = 0;
};

// ClassifyDepth over a plane of pixels: 2, 16, 256 or -1.
int ClassifyDepthOf(const PixelView& image, bool reserve);

} // namespace lumisk::icofile
