#!/usr/bin/env bash
# seekra's search beside wrestool over the same files: every icon group of every program and
# library (.exe, .dll, .cpl, .ocx) in the folder of a Wine installation's PE files, each side in
# one process, medians of five runs with a warm page cache. Also the longest stretch the search
# went without letting window events run (the window must answer at least every 50 ms).
set -uo pipefail
source "$(dirname "$0")/peer_lib.sh"
ensure_package wine64
ensure_package icoutils
bench="$build_dir/bench/seekra_bench"
folder=${SEEKRA_BENCH_FOLDER:-/usr/lib/x86_64-linux-gnu/wine/x86_64-windows}
[[ -x "$bench" && -d "$folder" ]] || { echo "seekra_peer: $bench or $folder is missing" >&2; exit 0; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

SEEKRA_BENCH_FOLDER="$folder" "$bench" --benchmark_filter='BM_SeekraWinePeFolder' \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=json >"$work/ours.json" 2>/dev/null
read -r ours gap < <(python3 - "$work/ours.json" <<'PY'
import json, sys
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("aggregate_name") == "median":
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
        print(f'{b["real_time"] * scale:.1f} {b["longest_gap_ms"]:.1f}')
PY
)

mapfile -d '' files < <(find "$folder" -maxdepth 1 -type f \( -iname '*.exe' -o -iname '*.dll' \
  -o -iname '*.cpl' -o -iname '*.ocx' \) -print0)
peer="-"
if command -v wrestool >/dev/null && [[ ${#files[@]} -gt 0 ]]; then
  wrestool -x -t14 -o "$work" "${files[@]}" >/dev/null 2>&1 # warm the cache
  times=()
  for _ in 1 2 3 4 5; do
    rm -f "$work"/*.ico
    start=$(date +%s%N)
    wrestool -x -t14 -o "$work" "${files[@]}" >/dev/null 2>&1
    times+=($(( ($(date +%s%N) - start) / 1000 )))
  done
  peer=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[3] / 1000}')
fi
row "seekra search of ${#files[@]} PE files, every icon kept (vs wrestool -x -t14)" "${ours:--}" "$peer" ms
row "seekra longest time without window events during it (target 50)" "${gap:--}" "50" ms
