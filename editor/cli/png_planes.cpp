#include "png_planes.h"

#include "editor/codec/picture_planes.h"

#include <csetjmp>
#include <cstring>
#include <png.h>

namespace lumisk::cli {

namespace {

constexpr unsigned char Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t be32(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 |
           std::uint32_t(p[3]);
}

// Chunks that leave the decoded pixels as they are: the picture loader reads colour spaces,
// gamma, a background colour and text as information and never converts by them.
bool harmless(std::string_view type) {
    static constexpr std::string_view Known[] = {"IHDR", "PLTE", "tRNS", "IDAT", "IEND",
                                                 "gAMA", "cHRM", "sRGB", "iCCP", "bKGD",
                                                 "pHYs", "tEXt", "zTXt", "iTXt", "tIME"};
    for (std::string_view known : Known)
        if (type == known) return true;
    return false;
}

// Every chunk whole and known, IEND reached, and an IHDR of an icon's size first.
std::optional<int> plainPictureSize(std::string_view file) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    if (file.size() < 8 + 12 + 13 || std::memcmp(bytes, Signature, 8) != 0) return std::nullopt;
    if (be32(bytes + 8) != 13 || file.substr(12, 4) != "IHDR") return std::nullopt;
    const std::uint32_t width = be32(bytes + 16), height = be32(bytes + 20);
    if (width != height || (width != 16 && width != 32 && width != 48)) return std::nullopt;
    std::size_t pos = 8;
    while (file.size() - pos >= 12) {
        const std::uint32_t length = be32(bytes + pos);
        if (length > file.size() - pos - 12) return std::nullopt;
        const std::string_view type = file.substr(pos + 4, 4);
        if (!harmless(type)) return std::nullopt;
        if (type == "IEND") return int(width);
        pos += 12 + length;
    }
    return std::nullopt;
}

struct Reading {
    std::string_view file;
    std::size_t pos = 0;
    bool warned = false;
    std::jmp_buf failed;
};

[[noreturn]] void onError(png_structp png, png_const_charp) {
    std::longjmp(static_cast<Reading*>(png_get_error_ptr(png))->failed, 1);
}

void onWarning(png_structp png, png_const_charp) {
    static_cast<Reading*>(png_get_error_ptr(png))->warned = true;
}

void readBytes(png_structp png, png_bytep out, png_size_t count) {
    auto* reading = static_cast<Reading*>(png_get_io_ptr(png));
    if (count > reading->file.size() - reading->pos) png_error(png, "cut short");
    std::memcpy(out, reading->file.data() + reading->pos, count);
    reading->pos += count;
}

// Decodes into `rgba` (size * size * 4 bytes, allocated by the caller so that nothing is made
// between setjmp and a jump back). Only plain data lives in this frame.
bool decodeRgba(Reading& reading, int size, unsigned char* rgba, png_bytep* rows) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, onError, onWarning);
    if (!png) return false;
    // The chunks after the pixels are read into a structure of their own, as the picture
    // loader reads them: without one, libpng would pass over them unchecked (a second palette,
    // say, which the loader refuses).
    png_infop info = png_create_info_struct(png);
    png_infop end = png_create_info_struct(png);
    if (!info || !end) {
        png_destroy_read_struct(&png, &info, &end);
        return false;
    }
    if (setjmp(reading.failed)) {
        png_destroy_read_struct(&png, &info, &end);
        return false;
    }
    png_set_read_fn(png, &reading, readBytes);
    png_set_user_limits(png, png_uint_32(size), png_uint_32(size));
    // Compressed text and colour profiles unpack to at most this; a larger one is left to the
    // full command.
    png_set_chunk_malloc_max(png, png_alloc_size_t(1) << 20);
    png_read_info(png, info);
    const int depth = png_get_bit_depth(png, info);
    const int type = png_get_color_type(png, info);
    if (depth > 8) { // 16-bit channels: how they become 8 bits is the picture loader's business
        png_destroy_read_struct(&png, &info, &end);
        return false;
    }
    png_set_expand(png); // palette to RGB, low gray depths to 8 bits, tRNS to alpha
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER); // opaque where there is no alpha
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != png_size_t(size) * 4) {
        png_destroy_read_struct(&png, &info, &end);
        return false;
    }
    for (int y = 0; y < size; ++y)
        rows[y] = rgba + std::size_t(y) * std::size_t(size) * 4;
    png_read_image(png, rows);
    png_read_end(png, end);
    png_destroy_read_struct(&png, &info, &end);
    return !reading.warned;
}

} // namespace

std::optional<PngPlanes> ReadPngPlanes(std::string_view file) {
    const std::optional<int> size = plainPictureSize(file);
    if (!size) return std::nullopt;
    const auto pixels = std::size_t(*size) * std::size_t(*size);
    std::vector<unsigned char> rgba(pixels * 4);
    std::vector<png_bytep> rows(static_cast<std::size_t>(*size));
    Reading reading;
    reading.file = file;
    if (!decodeRgba(reading, *size, rgba.data(), rows.data())) return std::nullopt;

    PngPlanes planes;
    planes.size = *size;
    planes.mask.resize(pixels);
    planes.colour.resize(pixels);
    for (std::size_t i = 0; i < pixels; ++i) {
        const unsigned char* p = &rgba[4 * i];
        const std::uint32_t argb =
            std::uint32_t(p[3]) << 24 | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
        const icofile::PlanePixels pixels = icofile::PlanesOfPixel(argb, true);
        planes.mask[i] = pixels.mask;
        planes.colour[i] = pixels.colour;
    }
    return planes;
}

} // namespace lumisk::cli
