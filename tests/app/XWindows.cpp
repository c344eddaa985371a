#include "tests/app/XWindows.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <set>
#include <thread>

namespace testsupport {
namespace {

// The game's windows come and go while they are looked at (SDL may replace the first window when it
// creates a renderer), so errors about a vanished window are expected; Xlib's default handler would
// end the test process and leave the game running.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

struct QuietErrors {
    QuietErrors() : previous(XSetErrorHandler(IgnoreXError)) {}
    ~QuietErrors() { XSetErrorHandler(previous); }
    XErrorHandler previous;
};

bool Viewable(Display* display, ::Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// The viewable top-level window titled `title`; 0 when none.
::Window FindTopLevel(Display* display, const std::string& title) {
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    ::Window found = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name) {
            if (title == name && Viewable(display, children[i])) found = children[i];
            XFree(name);
        }
    }
    XFree(children);
    return found;
}

// Distinct colours of a sparse grid of the window's pixels.
int ColoursShown(Display* display, ::Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return 0;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) return 0;
    std::set<unsigned long> seen;
    for (int y = 0; y < attributes.height; y += 8)
        for (int x = 0; x < attributes.width; x += 8) seen.insert(XGetPixel(image, x, y));
    XDestroyImage(image);
    return static_cast<int>(seen.size());
}

}  // namespace

bool WindowShowsAPicture(const std::string& displayName, const std::string& title, int colours, int waitMs) {
    QuietErrors quiet;
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display) return false;
    bool shown = false;
    for (int waited = 0; !shown && waited < waitMs; waited += 100) {
        const ::Window window = FindTopLevel(display, title);
        shown = window && ColoursShown(display, window) >= colours;
        if (!shown) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    XCloseDisplay(display);
    return shown;
}

bool DestroyTopLevelWindow(const std::string& displayName, const std::string& title, int waitMs) {
    QuietErrors quiet;
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display) return false;
    // Only a window that stayed the same for a few frames is the game's running window.
    ::Window window = 0, seen = 0;
    for (int waited = 0; !window && waited < waitMs; waited += 300) {
        const ::Window now = FindTopLevel(display, title);
        if (now && now == seen) window = now;
        seen = now;
        if (!window) std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    if (window) {
        XDestroyWindow(display, window);
        XSync(display, False);
    }
    XCloseDisplay(display);
    return window != 0;
}

}  // namespace testsupport
