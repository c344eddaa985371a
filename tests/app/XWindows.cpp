#include "tests/app/XWindows.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <thread>

namespace testsupport {
namespace {

::Window FindTopLevel(Display* display, const std::string& title) {
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    ::Window found = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name) {
            if (title == name) found = children[i];
            XFree(name);
        }
    }
    XFree(children);
    return found;
}

}  // namespace

bool DestroyTopLevelWindow(const std::string& displayName, const std::string& title, int waitMs) {
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display) return false;
    ::Window window = 0;
    for (int waited = 0; !window && waited < waitMs; waited += 50) {
        window = FindTopLevel(display, title);
        if (!window) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (window) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // a few frames drawn into it
        XDestroyWindow(display, window);
        XSync(display, False);
    }
    XCloseDisplay(display);
    return window != 0;
}

}  // namespace testsupport
