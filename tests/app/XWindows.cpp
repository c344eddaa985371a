/*
 * Acts on the game's window from outside, over an X connection of the test's own: samples its
 * pixels, destroys it, or sends it mouse and key input. The window is found by title through
 * FindTopLevel, asked again after short sleeps until it answers or the wait runs out. An XPlayer
 * looks it up once, in its constructor, and later calls use that stored id, so ok() has to be true
 * before any of them. Click, Drag and Wheel are built from MoveTo and Button, whose requests end
 * in Sync, so input reaches the server in order and with pauses.
 */
#include "tests/app/XWindows.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <set>
#include <thread>

namespace testsupport {
namespace {

// The game's windows come and go while they are looked at (SDL may replace the first window when it
// creates a renderer), so errors about a vanished window are expected; Xlib's default handler would
// end the test process and leave the game running.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// Xlib has one error handler for the whole process, not one per display, so the earlier one is put
// back when the scope ends.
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
    // Only direct children of the root are looked at, and the first match ends the search.
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        // A window may vanish after the tree was read, or have no title; both are passed over. The
        // name is Xlib's memory, freed whether or not it matched.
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
    // The window can still vanish after its size was read; the image is then null and counts as no
    // colours.
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) return 0;
    std::set<unsigned long> seen;
    // One pixel in 8 each way: a 1280x720 window gives 160 x 90 = 14400 samples.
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
    // The limit counts the sleeps alone, so slow X calls make the real wait longer.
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
        // The same id must be seen on two looks in a row. With looks of A, B, B the third one
        // picks B; a look that finds nothing sets `seen` to 0 and the count starts over.
        if (now && now == seen) window = now;
        seen = now;
        if (!window) std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    if (window) {
        XDestroyWindow(display, window);
        // The destroy request is only queued until now; the sync sends it and waits until the
        // server has dealt with it, while errors are still ignored.
        XSync(display, False);
    }
    XCloseDisplay(display);
    return window != 0;
}

// The test extension's client library is loaded when used: only its run-time file is installed.
struct XPlayer::Api {
    void* library = nullptr;
    int (*motion)(Display*, int, int, int, unsigned long) = nullptr;
    int (*button)(Display*, unsigned, Bool, unsigned long) = nullptr;
    int (*key)(Display*, unsigned, Bool, unsigned long) = nullptr;
};

// Each early return leaves ok_ false and whatever was opened so far for the destructor to release.
// The function types come from the fields of Api, so those must match the library's signatures.
XPlayer::XPlayer(const std::string& display, const std::string& title, int logicalW, int logicalH, int waitMs)
    : logicalW_(logicalW), logicalH_(logicalH) {
    api_ = new Api;
    api_->library = dlopen("libXtst.so.6", RTLD_NOW);
    if (!api_->library) return;
    api_->motion = reinterpret_cast<decltype(api_->motion)>(dlsym(api_->library, "XTestFakeMotionEvent"));
    api_->button = reinterpret_cast<decltype(api_->button)>(dlsym(api_->library, "XTestFakeButtonEvent"));
    api_->key = reinterpret_cast<decltype(api_->key)>(dlsym(api_->library, "XTestFakeKeyEvent"));
    Display* d = XOpenDisplay(display.c_str());
    display_ = d;
    if (!d || !api_->motion || !api_->button || !api_->key) return;
    ::Window window = 0, seen = 0;
    for (int waited = 0; !window && waited < waitMs; waited += 300) {
        QuietErrors quiet;
        const ::Window now = FindTopLevel(d, title);
        if (now && now == seen) window = now;
        seen = now;
        if (!window) std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    window_ = window;
    ok_ = window != 0;
}

// The display closes before the library is unloaded, because the extension hooks a close function
// of its own into the display.
XPlayer::~XPlayer() {
    if (display_) XCloseDisplay(static_cast<Display*>(display_));
    if (api_->library) dlclose(api_->library);
    delete api_;
}

// XSync waits for the server, not for the game; the pause gives the game time to take the event
// in.
void XPlayer::Sync(int pauseMs) {
    XSync(static_cast<Display*>(display_), False);
    std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
}

void XPlayer::MoveTo(float x, float y) {
    Display* d = static_cast<Display*>(display_);
    QuietErrors quiet;
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, window_, &a)) return;
    // The smaller ratio keeps the whole logical screen visible, and the rest becomes equal bars.
    // For 1920x1080 in a 1280x800 window the scale is 2/3 and top is (800 - 720) / 2 = 40, so
    // (960, 540) lands at (640, 400).
    const float scale =
        std::min(static_cast<float>(a.width) / logicalW_, static_cast<float>(a.height) / logicalH_);
    const float left = (a.width - logicalW_ * scale) / 2, top = (a.height - logicalH_ * scale) / 2;
    int rootX = 0, rootY = 0;
    ::Window child = 0;
    XTranslateCoordinates(d, window_, DefaultRootWindow(d), static_cast<int>(left + x * scale),
                          static_cast<int>(top + y * scale), &rootX, &rootY, &child);
    // Fake motion takes root coordinates, hence the translation above. The last argument is a
    // delay, and CurrentTime is 0: no delay.
    api_->motion(d, DefaultScreen(d), rootX, rootY, CurrentTime);
    Sync(30);
}

void XPlayer::Button(unsigned button, bool press) {
    api_->button(static_cast<Display*>(display_), button, press ? True : False, CurrentTime);
    Sync(60);
}

void XPlayer::Click(float x, float y) {
    MoveTo(x, y);
    Button(1, true);
    Button(1, false);
}

// The pointer travels in 12 steps with the button held, so the game sees movement and not one
// jump. From x = 1400 with dx = -700 the first step is at about 1341.7 and the last at 700.
void XPlayer::Drag(float x, float y, float dx, float dy) {
    MoveTo(x, y);
    Button(1, true);
    constexpr int kSteps = 12;
    for (int i = 1; i <= kSteps; ++i) MoveTo(x + dx * i / kSteps, y + dy * i / kSteps);
    Button(1, false);
}

void XPlayer::Wheel(float x, float y, int notches) {
    MoveTo(x, y);
    // X reports the wheel as buttons, 4 for up and 5 for down, with one press and release for each
    // notch.
    const unsigned button = notches > 0 ? 4 : 5;
    for (int i = 0; i < std::abs(notches); ++i) {
        Button(button, true);
        Button(button, false);
    }
}

void XPlayer::Key(const char* keysymName) {
    Display* d = static_cast<Display*>(display_);
    const unsigned code = XKeysymToKeycode(d, XStringToKeysym(keysymName));
    // Code 0 means the name is unknown or no key on this keyboard gives it; nothing is sent.
    if (code == 0) return;
    api_->key(d, code, True, CurrentTime);
    Sync(60);
    api_->key(d, code, False, CurrentTime);
    Sync(60);
}

bool XPlayer::Resize(int width, int height) {
    Display* d = static_cast<Display*>(display_);
    QuietErrors quiet;
    XResizeWindow(d, window_, static_cast<unsigned>(width), static_cast<unsigned>(height));
    // At the screen's corner a window no larger than the screen lies wholly on it, so the pointer
    // can reach every part.
    XMoveWindow(d, window_, 0, 0);
    for (int waited = 0; waited < 5000; waited += 100) {
        Sync(100);
        XWindowAttributes a;
        if (XGetWindowAttributes(d, window_, &a) && a.width == width && a.height == height) return true;
    }
    return false;
}

}  // namespace testsupport
