// Starts a program on the current X display and reports how long it took to map its first
// top-level window, and its peak resident memory once it has been idle for a while.
// Usage: window_probe SETTLE_MS PROGRAM [ARGS...]
// Prints: "<milliseconds to first window> <peak resident KiB>", or exits 1 on failure.

#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

long peakResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_probe SETTLE_MS PROGRAM [ARGS...]\n");
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window_probe: no X display\n");
        return 1;
    }
    // Every top-level window that gets mapped shows up as a MapNotify on the root; menus and
    // tooltips (override-redirect) do not count as the program's window.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    if (child < 0) return 1;

    long firstWindowMs = -1;
    const auto deadline = start + std::chrono::seconds(30);
    while (firstWindowMs < 0 && std::chrono::steady_clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect && firstWindowMs < 0)
                firstWindowMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - start)
                                    .count();
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) break;  // it died before showing anything
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (firstWindowMs >= 0) std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const long peak = peakResidentKiB(child);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    if (firstWindowMs < 0 || peak < 0) return 1;
    std::printf("%ld %ld\n", firstWindowMs, peak);
    return 0;
}
