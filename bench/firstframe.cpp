// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program on the X display named by DISPLAY and watches it from the
// outside: the time from exec to the first frame of its first top-level
// window (mapped, viewable and painted), then its peak resident memory.
//
//   bench_firstframe [--timeout MS] [--settle MS] PROGRAM [ARGS...]
//
// Prints one line, "frame_ms=… map_ms=… hwm_kb=… maxrss_kb=…", and exits 0;
// exits 1 when no frame came in time or the program ended first.
//
// A Qt window on X has no background of its own (back pixmap None), so until
// the program paints, the server leaves the root's pixels in it. The X server
// must therefore run with a black root (Xvfb -br): the first frame is the first
// moment a pixel of the window's middle row is not black. That row crosses the
// client area of every window of the package, none of which is black there.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

namespace {

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// A window may vanish between the event and the request about it.
int ignoreErrors(Display *, XErrorEvent *) {
    return 0;
}

std::optional<long> windowPid(Display *dpy, Window w, Atom netWmPid) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    std::optional<long> pid;
    if (XGetWindowProperty(dpy, w, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data && type == XA_CARDINAL && format == 32 && count == 1)
        pid = *reinterpret_cast<long *>(data);
    if (data) XFree(data);
    return pid;
}

bool viewable(Display *dpy, Window w, int &width, int &height) {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(dpy, w, &a) || a.map_state != IsViewable) return false;
    width = a.width;
    height = a.height;
    return true;
}

// True when some pixel of the window's middle row is not black.
bool painted(Display *dpy, Window w, int width, int height) {
    XImage *row = XGetImage(dpy, w, 0, height / 2, unsigned(width), 1, AllPlanes, ZPixmap);
    if (!row) return false;
    bool any = false;
    for (int x = 0; x < width && !any; ++x)
        any = XGetPixel(row, x, 0) != 0;
    XDestroyImage(row);
    return any;
}

long statusKb(pid_t pid, const char *field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    const std::string key = std::string(field) + ":";
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, key.size(), key) == 0) return std::strtol(line.c_str() + key.size(), nullptr, 10);
    return -1;
}

// Ends the program politely, then for good; its rusage gives the peak memory
// the kernel counted.
long endProgram(pid_t pid) {
    kill(pid, SIGTERM);
    rusage usage{};
    int status = 0;
    for (int i = 0; i < 200; ++i) {
        if (wait4(pid, &status, WNOHANG, &usage) == pid) return usage.ru_maxrss;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    wait4(pid, &status, 0, &usage);
    return usage.ru_maxrss;
}

pid_t start(char **argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execv(argv[0], argv);
        _exit(127);
    }
    return pid;
}

struct Options {
    double timeoutMs = 10000;
    double settleMs = 500;
    char **program = nullptr;
};

std::optional<Options> parse(int argc, char **argv) {
    Options o;
    int i = 1;
    for (; i + 1 < argc && argv[i][0] == '-'; i += 2) {
        if (!std::strcmp(argv[i], "--timeout"))
            o.timeoutMs = std::atof(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--settle"))
            o.settleMs = std::atof(argv[i + 1]);
        else
            return std::nullopt;
    }
    if (i >= argc) return std::nullopt;
    o.program = argv + i;
    return o;
}

} // namespace

int main(int argc, char **argv) {
    const auto options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: %s [--timeout MS] [--settle MS] PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "cannot open the display \"%s\"\n", std::getenv("DISPLAY"));
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Atom netWmPid = XInternAtom(dpy, "_NET_WM_PID", False);
    // Without a window manager the program's top-level windows are children of
    // the root, so their maps are reported here.
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, False);

    const double t0 = nowMs();
    const pid_t pid = start(options->program);
    if (pid < 0) return 2;

    Window win = None;
    int width = 0, height = 0;
    double mapMs = -1, frameMs = -1;
    pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
    while (frameMs < 0 && nowMs() - t0 < options->timeoutMs) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "%s ended before its first frame\n", options->program[0]);
            return 1;
        }
        while (XPending(dpy)) {
            XEvent e;
            XNextEvent(dpy, &e);
            if (win == None && e.type == MapNotify && windowPid(dpy, e.xmap.window, netWmPid) == pid &&
                viewable(dpy, e.xmap.window, width, height)) {
                win = e.xmap.window;
                mapMs = nowMs() - t0;
            }
        }
        if (win == None) {
            poll(&fd, 1, 5);
        } else if (painted(dpy, win, width, height)) {
            frameMs = nowMs() - t0;
        } else {
            usleep(200);
        }
    }
    if (frameMs < 0) {
        endProgram(pid);
        std::fprintf(stderr, "%s showed no frame within %.0f ms\n", options->program[0], options->timeoutMs);
        return 1;
    }
    usleep(useconds_t(options->settleMs * 1000));
    const long hwm = statusKb(pid, "VmHWM");
    const long maxrss = endProgram(pid);
    std::printf("frame_ms=%.3f map_ms=%.3f hwm_kb=%ld maxrss_kb=%ld\n", frameMs, mapMs, hwm, maxrss);
    XCloseDisplay(dpy);
    return 0;
}
