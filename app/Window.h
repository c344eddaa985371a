#pragma once
// The game's one desktop window (SDL2): opens it, polls its events and keeps the frame clock. The
// engine core knows nothing of it; the renderer reaches the window through handle().
#include <cstdint>
#include <optional>
#include <string>

#include "app/X11Watch.h"

namespace app {

struct WindowEvents {
    bool quit = false;            // the window was closed
    std::optional<bool> focused;  // focus gained or lost
    std::optional<bool> paused;   // minimised or restored
};

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False, with `error`, when there is no display to show a window on (no video driver, or only one
    // that draws off screen, which would run an invisible window forever).
    bool Open(const std::string& title, int width, int height, std::string& error);
    // Once its renderer exists (which may replace the system window): a window destroyed from outside
    // then reads as closed instead of ending the process with an X error.
    void WatchForDestruction();
    WindowEvents Poll();
    // Real seconds since the previous call (0 on the first).
    double FrameSeconds();
    // Sleeps what is left of a frame of `seconds` since the last FrameSeconds().
    void WaitForFrame(double seconds);
    SDL_Window* handle() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    X11Watch x11_;
    std::uint64_t last_ = 0;
    bool started_ = false;
};

}  // namespace app
