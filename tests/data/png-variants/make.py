#!/usr/bin/python3
# Writes the PNG variants of lumisk-cli's quick-path tests (Pillow, and ImageMagick for the
# interlaced and 16-bit pictures). Run from this folder; the output is committed beside it.
import io, struct, subprocess, zlib
from PIL import Image, ImageCms
from PIL.PngImagePlugin import PngInfo


def pattern(mode, size, colours=None, alpha=True):
    im = Image.new("RGBA", (size, size))
    for y in range(size):
        for x in range(size):
            n = (x * 7 + y * 13) % (colours or 256)
            a = 255 if not alpha else (0, 127, 128, 255, 255, 255)[(x + 2 * y) % 6]
            im.putpixel((x, y), ((n * 37) % 256, (n * 91) % 256, (n * 53) % 256, a))
    return im if mode == "RGBA" else im.convert(mode)


def save(im, name, **options):
    im.save(name, **options)


save(pattern("RGBA", 32), "rgba8.png")
save(pattern("RGBA", 16, alpha=False).convert("RGB"), "rgb8.png")
save(pattern("RGBA", 48, colours=12), "rgba-few-colours.png")
# The sixteen standard colours and black and white alone: the 4-bit and 1-bit classes.
standard = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
            (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
            (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
im = Image.new("RGB", (16, 16))
for i in range(256):
    im.putpixel((i % 16, i // 16), standard[(i * 5) % 16])
save(im, "rgb-standard16.png")
im = Image.new("1", (32, 32))
for i in range(1024):
    im.putpixel((i % 32, i // 32), 255 if (i * 7) % 3 else 0)
save(im, "gray1-mono.png")
# Palettes: 8 bits with a transparent entry, 4 bits, 1 bit.
p = pattern("RGBA", 32, colours=40, alpha=False).convert("RGB").quantize(40)
save(p, "palette8-trns.png", transparency=3)
save(pattern("RGBA", 16, colours=10, alpha=False).convert("RGB").quantize(10), "palette4.png",
     bits=4)
save(pattern("RGBA", 16, colours=2, alpha=False).convert("RGB").quantize(2), "palette1.png",
     bits=1)
# Gray: 8 bits, with alpha, with a transparent level, and 2 bits.
save(pattern("RGBA", 32).convert("L"), "gray8.png")
save(pattern("RGBA", 32).convert("LA"), "gray-alpha8.png")
save(pattern("RGBA", 16).convert("L"), "gray8-trns.png", transparency=0)


def raw_png(name, size, depth, colour_type, rows, extra=b""):
    """A PNG written chunk by chunk, for bit depths Pillow does not write."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    header = struct.pack(">IIBBBBB", size, size, depth, colour_type, 0, 0, 0)
    pixels = zlib.compress(b"".join(b"\0" + row for row in rows))
    open(name, "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + extra +
                           chunk(b"IDAT", pixels) + chunk(b"IEND", b""))


# 2-bit gray, four pixels a byte; and 4-bit gray with level 5 transparent.
raw_png("gray2.png", 16, 2, 0, [bytes((x * 37 + y * 11) % 256 for x in range(4)) for y in range(16)])
trns = struct.pack(">I", 2) + b"tRNS" + struct.pack(">H", 5)
trns += struct.pack(">I", zlib.crc32(b"tRNS" + struct.pack(">H", 5)))
raw_png("gray4-trns.png", 16, 4, 0, [bytes((x * 29 + y * 7) % 256 for x in range(8)) for y in range(16)],
        extra=trns)
save(pattern("RGBA", 16, alpha=False).convert("RGB"), "rgb8-trns.png", transparency=(0, 0, 0))
# Chunks that do not change the pixels: gamma, chromaticities, a colour profile, text.
info = PngInfo()
info.add(b"gAMA", struct.pack(">I", 100000))
info.add(b"cHRM", struct.pack(">8I", 31270, 32900, 64000, 33000, 30000, 60000, 15000, 6000))
info.add_text("Comment", "made for the quick-path tests")
srgb = ImageCms.ImageCmsProfile(ImageCms.createProfile("sRGB")).tobytes()
save(pattern("RGBA", 32), "rgba8-gamma-profile-text.png", pnginfo=info, icc_profile=srgb)
# Interlaced, and 16 bits a channel (ImageMagick).
subprocess.run(["convert", "rgba8.png", "-interlace", "PNG", "rgba8-interlaced.png"], check=True)
subprocess.run(["convert", "rgba8.png", "-depth", "16", "PNG64:rgba16.png"], check=True)
# Pictures the quick path leaves to the full command.
save(pattern("RGBA", 24), "rgba8-24px.png")
im = pattern("RGBA", 32).crop((0, 0, 32, 16))
save(im, "rgba8-32x16.png")
data = open("rgba8.png", "rb").read()
open("rgba8-cut.png", "wb").write(data[:len(data) * 2 // 3])
# An eXIf chunk just before IEND (the orientation it could carry is not the quick path's to judge).
exif = b"MM\x00\x2a\x00\x00\x00\x08\x00\x00"
chunk = struct.pack(">I", len(exif)) + b"eXIf" + exif + struct.pack(">I", zlib.crc32(b"eXIf" + exif))
open("rgba8-exif.png", "wb").write(data[:-12] + chunk + data[-12:])
# A damaged pixel chunk: one byte of IDAT's data flipped, its checksum left.
pos = data.index(b"IDAT") + 8
open("rgba8-bad-crc.png", "wb").write(data[:pos] + bytes([data[pos] ^ 0x55]) + data[pos + 1:])
# palette1-second-plte.png is not made here: the quick reader's fuzz target found it (a palette
# picture whose pixel data is followed by a second palette and more pixel data, which the picture
# loader refuses).
