#!/usr/bin/env bash
# The editor against KolourPaint opening the same 32 x 32 icon on the same X display: time to
# the first window and peak resident memory once idle.
set -uo pipefail
source "$(dirname "$0")/peer_lib.sh"
ensure_package kolourpaint
ensure_display
icon="$bench_root/tests/data/fixtures/ico/s32-b8.ico"
ours=($(measure 5 4000 "$build_dir/bin/lumisk" "$icon"))
peer=("-" "-")
command -v kolourpaint >/dev/null && peer=($(measure 5 4000 kolourpaint "$icon"))
row "lumisk start to first window (vs kolourpaint)" "${ours[0]}" "${peer[0]}" ms
row "lumisk peak memory idle (vs kolourpaint)" "$(kib_to_mib "${ours[1]}")" "$(kib_to_mib "${peer[1]}")" MiB
