#include "app/X11Watch.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace app {
namespace {

struct Watched {
    ::Window window = 0;
    Display* display = nullptr;
    bool gone = false;
    XErrorHandler previous = nullptr;
};

Watched& W() {
    static Watched watched;
    return watched;
}

// Errors about the watched window (core or GLX, as the renderer may draw through either) mean it is
// gone; after that, calls still in flight on it fail and are expected. Any other error goes to the
// handler that was there before (SDL's, which ends the process as Xlib does).
int OnXError(Display* display, XErrorEvent* error) {
    Watched& w = W();
    if (w.window != 0 && (error->resourceid == w.window || w.gone)) {
        w.gone = true;
        return 0;
    }
    return w.previous ? w.previous(display, error) : 0;
}

}  // namespace

unsigned long X11Watch::CurrentWindow() const {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window_ || !SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    W().display = info.info.x11.display;
    return W().window = info.info.x11.window;
}

void X11Watch::Attach(SDL_Window* window) {
    window_ = window;
    if (CurrentWindow() == 0) return;
    Watched& w = W();
    w.gone = false;
    w.previous = XSetErrorHandler(OnXError);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    attached_ = true;
}

void X11Watch::Notice(const SDL_Event& event) {
    if (!attached_ || event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return;
    const XEvent& x = event.syswm.msg->msg.x11.event;
    // Creating a renderer can replace the X window behind the same SDL window, destroying the first.
    if (x.type == DestroyNotify && x.xdestroywindow.window == CurrentWindow()) W().gone = true;
}

bool X11Watch::WindowGone() const { return attached_ && W().gone; }

void X11Watch::Detach() {
    if (!attached_) return;
    // SDL puts back Xlib's fatal handler before it closes the display, so the errors of the last calls
    // on a dead window are taken in here first.
    if (W().display) XSync(W().display, False);
    XSetErrorHandler(W().previous);
    W() = {};
    attached_ = false;
    window_ = nullptr;
}

}  // namespace app
