// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program on the X display of $DISPLAY, waits until it maps its first
// window, asks that window to close as a window manager would, and checks that
// the program then ends by itself with status 0. Given a class, it also checks
// that the window is one a desktop lists and ties to the program's entry: of
// that class (WM_CLASS), of the normal type and transient for no window.
//
//   xsmoke PROGRAM [CLASS]   exit 0 on success; prints what went wrong otherwise

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

long pidOf(Display *dpy, Window w) {
    const Atom netWmPid = XInternAtom(dpy, "_NET_WM_PID", True);
    if (netWmPid == None) return -1;
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char *data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(dpy, w, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data && count == 1)
        pid = long(*reinterpret_cast<unsigned long *>(data));
    if (data) XFree(data);
    return pid;
}

// A mapped top-level window of the process, or None.
Window mappedWindowOf(Display *dpy, pid_t pid) {
    Window root, parent, *children = nullptr;
    unsigned int n = 0;
    Window found = None;
    if (!XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &n)) return None;
    for (unsigned int i = 0; i < n && found == None; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(dpy, children[i], &a) && a.map_state == IsViewable &&
            pidOf(dpy, children[i]) == pid)
            found = children[i];
    }
    if (children) XFree(children);
    return found;
}

// What is wrong with a program's first window for a desktop, or nullptr.
const char *unlistable(Display *dpy, Window w, const char *wantClass) {
    XClassHint hint{};
    if (!XGetClassHint(dpy, w, &hint)) return "the window has no WM_CLASS";
    const bool classOk = hint.res_class && std::strcmp(hint.res_class, wantClass) == 0;
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    if (!classOk) return "the window's class (WM_CLASS) is not the one of its desktop entry";
    Window owner = None;
    if (XGetTransientForHint(dpy, w, &owner)) return "the window is transient for another (WM_TRANSIENT_FOR)";
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char *data = nullptr;
    const Atom normal = XInternAtom(dpy, "_NET_WM_WINDOW_TYPE_NORMAL", False);
    const bool typeOk =
        XGetWindowProperty(dpy, w, XInternAtom(dpy, "_NET_WM_WINDOW_TYPE", False), 0, 1, False, XA_ATOM,
                           &type, &format, &count, &after, &data) == Success &&
        data && count == 1 && *reinterpret_cast<Atom *>(data) == normal;
    if (data) XFree(data);
    return typeOk ? nullptr : "the window is not of type _NET_WM_WINDOW_TYPE_NORMAL";
}

void askToClose(Display *dpy, Window w) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, w, False, NoEventMask, &e);
    XFlush(dpy);
}

int fail(pid_t child, const char *what, const char *program) {
    std::fprintf(stderr, "xsmoke: %s: %s\n", program, what);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return 1;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: xsmoke PROGRAM [CLASS]\n");
        return 2;
    }
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "xsmoke: cannot open the display\n");
        return 2;
    }
    const pid_t child = fork();
    if (child == 0) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        execl(argv[1], argv[1], static_cast<char *>(nullptr));
        _exit(127);
    }
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    Window w = None;
    while ((w = mappedWindowOf(dpy, child)) == None) {
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "xsmoke: %s ended before it showed a window\n", argv[1]);
            return 1;
        }
        if (Clock::now() > deadline) return fail(child, "no window was mapped within 20 s", argv[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // let it paint
    if (argc == 3)
        if (const char *wrong = unlistable(dpy, w, argv[2])) return fail(child, wrong, argv[1]);
    askToClose(dpy, w);
    const auto end = Clock::now() + std::chrono::seconds(10);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) != child) {
        if (Clock::now() > end) return fail(child, "still running 10 s after its window was closed", argv[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    XCloseDisplay(dpy);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "xsmoke: %s ended with status %d\n", argv[1], status);
        return 1;
    }
    std::printf("xsmoke: %s showed its window and ended cleanly\n", argv[1]);
    return 0;
}
