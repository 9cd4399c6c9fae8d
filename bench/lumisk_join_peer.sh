#!/usr/bin/env bash
# lumisk-cli join of ten single-image icons as a whole process (start-up included; it needs no
# GUI application object) beside icotool -c joining the same ten images from PNG files. Rows:
# the median of the runs, ours and the peer's, and the ratio ours / peer; the target for ours
# is 20 ms.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/peer_lib.sh"
cli="$build_dir/bin/lumisk-cli"
runs=${LUMISK_JOIN_RUNS:-21}
data="$root/tests/data/builder"

[[ -x "$cli" ]] || { echo "lumisk_join_peer: $cli is missing; build first" >&2; exit 0; }
command -v icotool >/dev/null || { echo "lumisk_join_peer: icotool is missing" >&2; exit 0; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
inputs=()
for name in s16-b1 s32-b1 s48-b1 s16-b4 s32-b4 s48-b4 s16-b8 s32-b8 s48-b8 s48-b24; do
  inputs+=("$data/$name.ico")
done
# The peer joins the same pictures; it reads PNG files, so it gets them as PNGs.
pngs=()
for f in "${inputs[@]}"; do
  png="$work/$(basename "$f" .ico).png"
  icotool -x -o "$png" "$f"
  pngs+=("$png")
done

us() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 || true
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}
median() { sort -n | awk '{a[NR]=$1} END {printf "%.2f", a[int((NR+1)/2)] / 1000}'; }

ours() { "$cli" join "$work/ours.ico" "${inputs[@]}"; }
peer() { icotool -c -o "$work/peer.ico" "${pngs[@]}"; }
ours >/dev/null 2>&1 && peer >/dev/null 2>&1 # warm-up
ours_times="" peer_times=""
for _ in $(seq 1 "$runs"); do
  ours_times+="$(us ours) "
  peer_times+="$(us peer) "
done
o=$(echo "$ours_times" | tr ' ' '\n' | grep . | median)
p=$(echo "$peer_times" | tr ' ' '\n' | grep . | median)
printf 'lumisk-cli join of 10 icons vs icotool -c (whole process, target 20 ms)\t%s ms\t%s ms\t%s\n' \
  "$o" "$p" "$(awk -v a="$o" -v b="$p" 'BEGIN {printf "%.2f", a / b}')"
