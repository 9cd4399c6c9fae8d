#!/usr/bin/env bash
# glyphor's Blur beside ImageMagick's -blur 0x1 on the same 2000 x 2000 picture, one thread
# each. A reference figure only: the kernels differ (eight neighbours in place against a
# Gaussian), so the ratio column stays empty.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VANTOREL_BUILD:-$root/build}
bench="$build/bench/glyphor_bench"
magick=convert-im6.q16
[[ -x "$bench" ]] || { echo "glyphor_peer: $bench is missing; build first" >&2; exit 0; }
command -v "$magick" >/dev/null || { echo "glyphor_peer: $magick is missing" >&2; exit 0; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

ours=$("$bench" --benchmark_filter='^BM_Blur2000$' --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_format=json 2>/dev/null |
  /usr/bin/python3 -c 'import json, sys
for b in json.load(sys.stdin)["benchmarks"]:
    if b.get("aggregate_name") == "median":
        print("%.1f" % b["real_time"])')

# The picture in ImageMagick's own memory-mapped format, so reading it costs next to nothing.
"$magick" -size 2000x2000 xc:gray +noise Random -depth 8 "$work/in.mpc"
times=()
for _ in 1 2 3 4 5; do
  start=$(date +%s%N)
  "$magick" -limit thread 1 "$work/in.mpc" -blur 0x1 "$work/out.mpc"
  end=$(date +%s%N)
  times+=("$(( (end - start) / 1000000 ))")
done
peer=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p)
printf '%s\t%s ms\t%s ms\t-\n' "glyphor Blur 2000x2000 (reference: ImageMagick -blur 0x1)" "$ours" "$peer"
