#!/usr/bin/env bash
# The colour picker beside gpick on the same X display: time from start to the first window and
# peak resident memory once idle (median of five runs each).
set -uo pipefail
source "$(dirname "$0")/peer_lib.sh"
ensure_package gpick
ensure_display

ours=($(measure 5 3000 "$build_dir/bin/chromik"))
peer=("-" "-")
command -v gpick >/dev/null && peer=($(measure 5 3000 gpick))
row "chromik start to first window (vs gpick)" "${ours[0]}" "${peer[0]}" ms
row "chromik peak memory idle (vs gpick)" "$(kib_to_mib "${ours[1]}")" "$(kib_to_mib "${peer[1]}")" MiB
