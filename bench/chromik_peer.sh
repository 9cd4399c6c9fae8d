#!/usr/bin/env bash
# chromik beside gpick on the same private X server: time from program start to its first
# window on the screen, and peak memory (VmHWM, 3 s after the window is up) on a first run with
# a fresh home folder and on later runs that find their settings (gpick sets itself up on its
# first run). Prints one table line per figure: ours, peer, ratio (ours / peer; below 1 is
# better).
#
#   bench/chromik_peer.sh [path/to/chromik] [runs]
#
# Installs gpick (Debian package) when it is missing. Needs Xvfb and python3.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
chromik="${1:-${CHROMIK:-$here/../build/bin/chromik}}"
runs="${2:-${RUNS:-10}}"

if [[ ! -x "$chromik" ]]; then
    echo "chromik_peer: no program at $chromik (build the chromik target first)" >&2
    exit 1
fi
if ! command -v gpick >/dev/null 2>&1; then
    echo "chromik_peer: installing gpick" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq >/dev/null && apt-get install -y -qq gpick >/dev/null
fi
command -v Xvfb >/dev/null || { echo "chromik_peer: Xvfb is missing" >&2; exit 1; }

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A display of our own: Xvfb picks a free number and writes it to the fd.
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 10 display_number <&3 || { echo "chromik_peer: Xvfb did not start" >&2; exit 1; }
exec 3<&-

/usr/bin/python3 - "$display_number" "$runs" "$work" "$chromik" "$(command -v gpick)" <<'PY'
import ctypes, ctypes.util, os, select, signal, statistics, subprocess, sys, time

display, runs, work, ours, peer = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5]

x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]

dpy = x11.XOpenDisplay((":" + display).encode())
if not dpy:
    sys.exit("chromik_peer: cannot open display :" + display)
SubstructureNotifyMask = 1 << 19
MapNotify = 19
x11.XSelectInput(dpy, x11.XDefaultRootWindow(dpy), SubstructureNotifyMask)
x11.XFlush(dpy)
fd = x11.XConnectionNumber(dpy)
event = (ctypes.c_long * 24)()  # XEvent is 192 bytes


def drain():
    mapped = False
    while x11.XPending(dpy):
        x11.XNextEvent(dpy, event)
        etype = ctypes.c_int.from_buffer(event, 0).value
        override = ctypes.c_int.from_buffer(event, 48).value  # XMapEvent.override_redirect
        if etype == MapNotify and not override:
            mapped = True
    return mapped


def one_run(program, home):
    """Seconds from start to the first top-level window mapped, and VmHWM in KiB."""
    os.makedirs(home, exist_ok=True)
    env = dict(os.environ, DISPLAY=":" + display, HOME=home,
               XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_RUNTIME_DIR=work, NO_AT_BRIDGE="1", QT_QPA_PLATFORM="xcb")
    drain()
    start = time.perf_counter()
    proc = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    shown = None
    try:
        while shown is None:
            if time.perf_counter() - start > 30:
                raise RuntimeError(program + " showed no window within 30 s")
            if proc.poll() is not None:
                raise RuntimeError(program + " ended before showing a window")
            select.select([fd], [], [], 0.05)
            if drain():
                shown = time.perf_counter() - start
        time.sleep(3.0)  # let it finish what it loads after showing, then read its peak
        with open("/proc/%d/status" % proc.pid) as status:
            hwm = next(int(l.split()[1]) for l in status if l.startswith("VmHWM:"))
    finally:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
    return shown, hwm


def measure(program):
    """First run with a fresh home (it may set itself up), then runs that find their settings."""
    home = os.path.join(work, "home-" + os.path.basename(program))
    _, first_kib = one_run(program, home)
    samples = [one_run(program, home) for _ in range(runs)]
    return (statistics.median(s for s, _ in samples) * 1000,
            first_kib / 1024,
            statistics.median(m for _, m in samples) / 1024)


ours_ms, ours_first, ours_later = measure(ours)
peer_ms, peer_first, peer_later = measure(peer)
print("| chromik vs gpick (Xvfb, %d runs) | ours | peer | ratio |" % runs)
print("|---|---|---|---|")
print("| start to first window, ms (median) | %.1f | %.1f | %.2f |" % (ours_ms, peer_ms, ours_ms / peer_ms))
print("| peak memory, first run, MiB (VmHWM) | %.1f | %.1f | %.2f |" % (ours_first, peer_first, ours_first / peer_first))
print("| peak memory, later runs, MiB (VmHWM median) | %.1f | %.1f | %.2f |" % (ours_later, peer_later, ours_later / peer_later))
PY
