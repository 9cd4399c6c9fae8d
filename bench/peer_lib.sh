# Shared by the *_peer.sh scripts: a private Xvfb, a Debian package installed on demand, and the
# median start-up time and memory of a program measured by window_probe.
# Rows go to standard output as: figure TAB ours TAB peer TAB ratio.

bench_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${VANTOREL_BUILD:-$bench_root/build}
probe="$build_dir/bench/window_probe"

ensure_package() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed" && return 0
  local as_root=()
  [[ $(id -u) -ne 0 ]] && as_root=(sudo)
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "$1" >/dev/null 2>&1
}

ensure_display() {
  if [[ -z "${DISPLAY:-}" ]]; then
    source "$bench_root/scripts/xvfb-lib.sh"
    start_xvfb
  fi
}

# measure RUNS SETTLE_MS PROGRAM [ARGS...]: prints "median_ms median_peak_kib".
measure() {
  local runs=$1 settle=$2
  shift 2
  local times=() peaks=() line
  for _ in $(seq 1 "$runs"); do
    line=$("$probe" "$settle" "$@" 2>/dev/null) || continue
    times+=("${line% *}")
    peaks+=("${line#* }")
  done
  [[ ${#times[@]} -gt 0 ]] || { echo "- -"; return; }
  local mt mp
  mt=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  mp=$(printf '%s\n' "${peaks[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  echo "$mt $mp"
}

# row FIGURE OURS PEER UNIT: one table row with the ratio ours/peer.
row() {
  local ratio="-"
  [[ "$2" != "-" && "$3" != "-" && "$3" != "0" ]] && ratio=$(awk -v a="$2" -v b="$3" 'BEGIN {printf "%.2f", a / b}')
  printf '%s\t%s %s\t%s %s\t%s\n' "$1" "$2" "$4" "$3" "$4" "$ratio"
}

kib_to_mib() { [[ "$1" == "-" ]] && echo - || awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
