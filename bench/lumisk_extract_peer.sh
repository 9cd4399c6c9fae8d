#!/usr/bin/env bash
# Icon extraction beside wrestool, over every program and library (.exe .dll .cpl .ocx) of the
# Wine installation's library folder (wine64 is installed when missing). Each side runs once per
# round in one process, after a warm-up round for the page cache; the rows give the medians of
# the rounds (start-up included) and the ratio ours / peer (the target is 0.1 or below):
#   - every icon written as a file: lumisk-cli extract --all against wrestool -x -t14;
#   - counting: lumisk-cli extract --count against wrestool -l -t14.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/peer_lib.sh"
cli="$build_dir/bin/lumisk-cli"
rounds=${LUMISK_EXTRACT_ROUNDS:-7}

[[ -x "$cli" ]] || { echo "lumisk_extract_peer: $cli is missing; build first" >&2; exit 0; }
ensure_package icoutils
ensure_package wine64
folder=""
for candidate in /usr/lib/x86_64-linux-gnu/wine/x86_64-windows /usr/lib/wine/x86_64-windows; do
  [[ -d "$candidate" ]] && { folder=$candidate; break; }
done
[[ -n "$folder" ]] || { echo "lumisk_extract_peer: no Wine library folder" >&2; exit 0; }
command -v wrestool >/dev/null || { echo "lumisk_extract_peer: wrestool is missing" >&2; exit 0; }

shopt -s nullglob
files=("$folder"/*.exe "$folder"/*.dll "$folder"/*.cpl "$folder"/*.ocx)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# ms COMMAND...: wall time of one run in milliseconds.
ms() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 || true
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}
median() { sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)] / 1000}'; }

ours_all() { rm -rf "$work/ours"; "$cli" extract --all "$work/ours" "${files[@]}"; }
peer_all() { rm -rf "$work/peer"; mkdir -p "$work/peer"; wrestool -x -t14 -o "$work/peer" "${files[@]}"; }
ours_count() { "$cli" extract --count "${files[@]}"; }
peer_count() { wrestool -l -t14 "${files[@]}"; }

for f in ours_all peer_all ours_count peer_count; do ms $f >/dev/null; done # warm-up
declare -A times
for f in ours_all peer_all ours_count peer_count; do times[$f]=""; done
for _ in $(seq 1 "$rounds"); do
  for f in ours_all peer_all ours_count peer_count; do times[$f]+="$(ms $f) "; done
done
ours_icons=$(ls "$work/ours" | wc -l)
peer_icons=$(ls "$work/peer" | wc -l)
for pair in "all:extract every icon (${#files[@]} files, $ours_icons/$peer_icons icons) vs wrestool -x" \
            "count:count icon groups (${#files[@]} files) vs wrestool -l"; do
  kind=${pair%%:*}
  ours=$(tr ' ' '\n' <<<"${times[ours_$kind]}" | grep . | median)
  peer=$(tr ' ' '\n' <<<"${times[peer_$kind]}" | grep . | median)
  row "lumisk-cli extract: ${pair#*:}" "$ours" "$peer" ms
done
