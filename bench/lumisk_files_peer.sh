#!/usr/bin/env bash
# The icon file engine beside its peers. Prints tab-separated rows: figure, ours, peer, ratio
# (ours / peer, per item; below 1 we are faster).
#   - decoding a 32 x 32 8-bit icon, and decoding plus encoding it, in one process: our Google
#     benchmark against Pillow in one Python process;
#   - converting 1,000 PNG files to .ico one program run each, and in one run, and one file
#     alone (hyperfine): lumisk-cli against icotool -c;
#   - listing an icon's images, one run per file: lumisk-cli info against icotool -l.
# Pillow lives in the system Python (/usr/bin/python3); another python3 on PATH may lack it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMISK_BUILD_DIR:-$root/build}
python=/usr/bin/python3
bench="$build/bench/lumisk_files_bench"
cli="$build/bin/lumisk-cli"
files=${LUMISK_PEER_FILES:-1000}

for need in "$bench" "$cli" "$python"; do
  [[ -x "$need" ]] || { echo "lumisk_files_peer: $need is missing; build first" >&2; exit 0; }
done
for tool in icotool hyperfine; do
  command -v "$tool" >/dev/null || { echo "lumisk_files_peer: $tool is missing" >&2; exit 0; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

row() { printf '%s\t%s\t%s\t%s\n' "$1" "$2" "$3" "$4"; }

# Our figures: nanoseconds per image from the benchmark's median.
"$bench" --benchmark_filter='BM_DecodeIco32x8|BM_DecodeEncodeIco32x8' \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=json >"$work/ours.json" 2>/dev/null

# A 32 x 32 icon of 200 colours with transparency, written by the editor's engine (8 bits), for
# Pillow to work on; the benchmark builds the same kind of icon in memory.
"$python" - "$work" <<'EOF'
import sys
from PIL import Image
work = sys.argv[1]
im = Image.new("RGBA", (32, 32))
for y in range(32):
    for x in range(32):
        n = (x * 7 + y * 5) % 200
        a = 0 if (x * 3 + y) % 11 == 0 else 255
        im.putpixel((x, y), (n, 255 - n, (n * 3) % 256, a))
im.save(f"{work}/sample.png")
EOF
"$cli" convert "$work/sample.png" "$work/sample.ico" >/dev/null

"$python" - "$work/sample.ico" >"$work/peer.txt" <<'EOF'
import io, sys, time
from PIL import Image
data = open(sys.argv[1], "rb").read()

def rate(step, seconds=2.0):
    n, start = 0, time.perf_counter()
    while time.perf_counter() - start < seconds:
        step()
        n += 1
    return (time.perf_counter() - start) / n * 1e9  # ns per image

def decode():
    im = Image.open(io.BytesIO(data))
    im.load()

# Saving the one image as a bitmap entry, as we do; and Pillow's own default (PNG entries for
# every standard size up to the image's).
def decode_encode_bmp():
    im = Image.open(io.BytesIO(data))
    im.load()
    im.save(io.BytesIO(), format="ICO", sizes=[(32, 32)], bitmap_format="bmp")

def decode_encode_default():
    im = Image.open(io.BytesIO(data))
    im.load()
    im.save(io.BytesIO(), format="ICO")

# The best of three rounds: the machine may be busy with other work.
print(*(min(rate(step) for _ in range(3)) for step in (decode, decode_encode_bmp,
                                                       decode_encode_default)))
EOF

"$python" - "$work/ours.json" "$work/peer.txt" <<'EOF'
import json, sys
ours = {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("aggregate_name") == "median":
        scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
        ours[b["run_name"]] = b["real_time"] * scale
peer = [float(v) for v in open(sys.argv[2]).read().split()]
for name, label, theirs in (
        ("BM_DecodeIco32x8", "ico decode 32x32x8 vs Pillow", peer[0]),
        ("BM_DecodeEncodeIco32x8", "ico decode+encode 32x32x8 vs Pillow (bmp entry)", peer[1]),
        ("BM_DecodeEncodeIco32x8", "ico decode+encode 32x32x8 vs Pillow (default save)", peer[2])):
    mine = ours[name]
    print(f"{label}\t{mine / 1000:.2f} us\t{theirs / 1000:.2f} us\t{mine / theirs:.3f}")
EOF

# Whole programs: one run per file.
mkdir -p "$work/png" "$work/ours" "$work/icotool"
"$python" - "$work/png" "$files" <<'EOF'
import sys
from PIL import Image
folder, count = sys.argv[1], int(sys.argv[2])
for i in range(count):
    im = Image.new("RGBA", (32, 32))
    for y in range(32):
        for x in range(32):
            im.putpixel((x, y), ((x * i) % 256, (y * 7 + i) % 256, (x + y) % 256,
                                 0 if (x + y + i) % 9 == 0 else 255))
    im.save(f"{folder}/f{i:04d}.png")
EOF
seconds() { date +%s.%N; }
start=$(seconds)
for f in "$work"/png/*.png; do "$cli" convert "$f" "$work/ours/$(basename "$f" .png).ico"; done
mid=$(seconds)
for f in "$work"/png/*.png; do icotool -c -o "$work/icotool/$(basename "$f" .png).ico" "$f"; done
end=$(seconds)
"$python" -c "
ours = ($mid - $start) / $files * 1e6
peer = ($end - $mid) / $files * 1e6
print(f'lumisk-cli convert vs icotool -c ($files files, per file)\t{ours:.0f} us\t{peer:.0f} us\t{ours / peer:.2f}')
"

# One run for every file against the loop of icotool -c (target: at least 10 times faster).
mkdir -p "$work/batch"
start=$(seconds)
"$cli" convert --to ico --out-dir "$work/batch" "$work"/png/*.png
batch_end=$(seconds)
"$python" -c "
ours = ($batch_end - $start) * 1e3
peer = ($end - $mid) * 1e3
print(f'lumisk-cli convert --to ico of $files files in one run vs a loop of icotool -c (target ratio <= 0.1)\t{ours:.0f} ms\t{peer:.0f} ms\t{ours / peer:.3f}')
"

# One file, whole process (target: no slower than icotool -c): hyperfine's median of 300 runs
# each, without a shell between, each run writing a new file (replacing an existing one waits
# for the disk first, which icotool never does).
hyperfine -N --warmup 20 --runs 300 --export-json "$work/one.json" \
  --prepare "rm -f $work/one.ico" "$cli convert $work/png/f0001.png $work/one.ico" \
  --prepare "rm -f $work/one-peer.ico" "icotool -c -o $work/one-peer.ico $work/png/f0001.png" \
  >/dev/null 2>&1
"$python" - "$work/one.json" <<'EOF2'
import json, sys
ours, peer = (r["median"] * 1e6 for r in json.load(open(sys.argv[1]))["results"])
print(f"lumisk-cli convert of one file vs icotool -c (target ratio <= 1)\t{ours:.0f} us\t{peer:.0f} us\t{ours / peer:.2f}")
EOF2

# Listing the images, one run per file.
start=$(seconds)
for f in "$work"/ours/*.ico; do "$cli" info "$f" >/dev/null; done
mid=$(seconds)
for f in "$work"/ours/*.ico; do icotool -l "$f" >/dev/null; done
end=$(seconds)
"$python" -c "
ours = ($mid - $start) / $files * 1e6
peer = ($end - $mid) / $files * 1e6
print(f'lumisk-cli info vs icotool -l ($files files, per file)\t{ours:.0f} us\t{peer:.0f} us\t{ours / peer:.2f}')
"
