/*
 * Opens an SDL window, turns its event queue into one summary per poll and paces frames with the
 * performance counter. Open comes first, and whatever it managed to start before failing is
 * released by the destructor. Each frame then polls, measures the time since the last measurement
 * and, after its work, waits out the rest; measuring and waiting share one timestamp, which only
 * the measuring moves.
 */
#include "app/Window.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/render/SdlBackend.h"

namespace app {

Window::~Window() {
    // Destroying an X window that is already gone raises an error the watch still absorbs.
    if (window_) SDL_DestroyWindow(window_);
    x11_.Detach();
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Window::Open(const std::string& title, int width, int height, std::string& error) {
    // Without a display SDL would try its drivers in turn, printing their own complaints.
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        error = "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return false;
    }
    // Set before the later checks can fail, so the destructor quits the subsystems even when Open
    // returns false from here on.
    started_ = true;
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        error = "no display to open a window on (the video driver '" + driver + "' draws off screen)";
        return false;
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!window_) {
        error = std::string("window creation failed: ") + SDL_GetError();
        return false;
    }
    return true;
}

void Window::WatchForDestruction() { x11_.Attach(window_); }

// Drains the whole queue, so the last change wins: focus lost and regained between two polls
// reports only true. With no such event the optionals stay empty, which differs from false.
WindowEvents Window::Poll() {
    WindowEvents out;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) out.quit = true;
        x11_.Notice(e);
        // Pointer and keys (Escape is the game's back key) go to the engine's input.
        engine::SdlBackend::HandleEvent(e);
        if (e.type != SDL_WINDOWEVENT) continue;
        switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                out.focused = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                out.focused = false;
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                out.paused = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
                out.paused = false;
                break;
            default:
                break;
        }
    }
    // Checked after the loop because an X error can also mark the window gone, with no event
    // queued for it.
    if (x11_.WindowGone()) out.quit = true;
    return out;
}

double Window::FrameSeconds() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double seconds =
        last_ == 0 ? 0.0 : static_cast<double>(now - last_) / SDL_GetPerformanceFrequency();
    last_ = now;
    return seconds;
}

void Window::WaitForFrame(double seconds) {
    const double spent =
        static_cast<double>(SDL_GetPerformanceCounter() - last_) / SDL_GetPerformanceFrequency();
    // The test keeps a negative remainder out of the unsigned cast. Fractions of a millisecond are
    // dropped: 5 ms spent of 16.67 waits 11 ms.
    if (spent < seconds) SDL_Delay(static_cast<Uint32>((seconds - spent) * 1000.0));
}

}  // namespace app
