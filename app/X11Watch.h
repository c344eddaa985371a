#pragma once
// On X11, notices the game window being destroyed from outside (a window manager or a tool destroying
// it instead of asking it to close), so the loop ends, and keeps the X errors that calls still in
// flight on the dead window raise from ending the process. Does nothing on other video drivers.
// One window at a time; main thread only.
#include <SDL.h>

namespace app {

class X11Watch {
public:
    void Attach(SDL_Window* window);
    // Reads the event telling that the attached window was destroyed.
    void Notice(const SDL_Event& event);
    bool WindowGone() const;
    // After the window is destroyed and before the video subsystem quits.
    void Detach();

private:
    unsigned long CurrentWindow() const;  // the X window now behind the SDL window; 0 when none

    SDL_Window* window_ = nullptr;
    bool attached_ = false;
};

}  // namespace app
