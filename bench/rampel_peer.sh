#!/usr/bin/env bash
# The gamma corrector beside our own colour picker on the same X display (tools that only set a
# gamma value open no window to compare): time from start to the first window and peak memory
# (median of five runs each), and the CPU an idle rampel window uses over 10 s at its 16 ms tick.
set -uo pipefail
source "$(dirname "$0")/peer_lib.sh"
ensure_display

# The two take turns, run by run, so that other work on the machine weighs on both alike.
ours_runs=() peer_runs=()
for _ in 1 2 3 4 5; do
  ours_runs+=("$(measure 1 3000 "$build_dir/bin/rampel")")
  peer_runs+=("$(measure 1 3000 "$build_dir/bin/chromik")")
done
medians() {
  local t m
  t=$(printf '%s\n' "$@" | awk '{print $1}' | grep -v -- - | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  m=$(printf '%s\n' "$@" | awk '{print $2}' | grep -v -- - | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  echo "${t:--} ${m:--}"
}
ours=($(medians "${ours_runs[@]}"))
peer=($(medians "${peer_runs[@]}"))
row "rampel start to first window (vs chromik)" "${ours[0]}" "${peer[0]}" ms
row "rampel peak memory idle (vs chromik)" "$(kib_to_mib "${ours[1]}")" "$(kib_to_mib "${peer[1]}")" MiB

# Idle CPU: user + system ticks of the process over 10 s, after 2 s to settle, as a share of one
# core; the target is 3 %.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
workdir=$(mktemp -d)
(cd "$workdir" && exec "$build_dir/bin/rampel") >/dev/null 2>&1 &
pid=$!
sleep 2
before=$(cpu_ticks "$pid")
sleep 10
after=$(cpu_ticks "$pid")
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
rm -rf "$workdir"
percent=$(awk -v a="$before" -v b="$after" -v hz="$(getconf CLK_TCK)" 'BEGIN {printf "%.1f", (b - a) / hz / 10 * 100}')
row "rampel idle CPU over 10 s (target 3 %)" "$percent" "3" "%"
