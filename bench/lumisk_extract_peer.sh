#!/usr/bin/env bash
# Icon extraction beside wrestool, over every program and library (.exe .dll .cpl .ocx) of the
# Wine installation's library folder (wine64 is installed when missing). Each side runs as one
# process per round (hyperfine), after a warm-up run for the page cache; the rows give the
# medians of the rounds (start-up included) and the ratio ours / peer (the target is 0.1 or below):
#   - every icon written as a file: lumisk-cli extract --all against wrestool -x -t14;
#   - counting: lumisk-cli extract --count against wrestool -l -t14.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/peer_lib.sh"
cli="$build_dir/bin/lumisk-cli"
rounds=${LUMISK_EXTRACT_ROUNDS:-20}

[[ -x "$cli" ]] || { echo "lumisk_extract_peer: $cli is missing; build first" >&2; exit 0; }
ensure_package icoutils
ensure_package wine64
folder=""
for candidate in /usr/lib/x86_64-linux-gnu/wine/x86_64-windows /usr/lib/wine/x86_64-windows; do
  [[ -d "$candidate" ]] && { folder=$candidate; break; }
done
[[ -n "$folder" ]] || { echo "lumisk_extract_peer: no Wine library folder" >&2; exit 0; }
for tool in wrestool hyperfine; do
  command -v "$tool" >/dev/null || { echo "lumisk_extract_peer: $tool is missing" >&2; exit 0; }
done
python=/usr/bin/python3

shopt -s nullglob
files=("$folder"/*.exe "$folder"/*.dll "$folder"/*.cpl "$folder"/*.ocx)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# hyperfine runs each side without a shell between, clearing the output folder before each run
# outside the timed part; one warm-up run fills the page cache.
printf 'rm -rf "%s/ours"\n' "$work" >"$work/reset-ours.sh"
printf 'rm -rf "%s/peer"; mkdir -p "%s/peer"\n' "$work" "$work" >"$work/reset-peer.sh"
hyperfine -N -i --warmup 1 --runs "$rounds" --export-json "$work/times.json" \
  --prepare "bash $work/reset-ours.sh" "$cli extract --all $work/ours ${files[*]}" \
  --prepare "bash $work/reset-peer.sh" "wrestool -x -t14 -o $work/peer ${files[*]}" \
  --prepare "true" "$cli extract --count ${files[*]}" \
  --prepare "true" "wrestool -l -t14 ${files[*]}" >/dev/null 2>&1
mapfile -t medians < <("$python" -c "
import json, sys
for r in json.load(open(sys.argv[1]))['results']:
    print(f\"{r['median'] * 1e3:.1f}\")" "$work/times.json")
declare -A times=([ours_all]=${medians[0]} [peer_all]=${medians[1]} [ours_count]=${medians[2]}
                  [peer_count]=${medians[3]})
ours_icons=$(ls "$work/ours" | wc -l)
peer_icons=$(ls "$work/peer" | wc -l)
for pair in "all:extract every icon (${#files[@]} files, $ours_icons/$peer_icons icons) vs wrestool -x" \
            "count:count icon groups (${#files[@]} files) vs wrestool -l"; do
  kind=${pair%%:*}
  ours=${times[ours_$kind]}
  peer=${times[peer_$kind]}
  row "lumisk-cli extract: ${pair#*:}" "$ours" "$peer" ms
done
