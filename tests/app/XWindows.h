#pragma once
// What a window manager may do to the game's window, on the X display named (":1"). Kept apart from
// the tests: Xlib's macros clash with GoogleTest's names.
#include <string>

namespace testsupport {

// Waits up to `waitMs` for a top-level window titled `title`, then destroys it. False when none
// showed or the display cannot be opened.
bool DestroyTopLevelWindow(const std::string& display, const std::string& title, int waitMs);

// Waits up to `waitMs` for a top-level window titled `title` whose picture holds at least `colours`
// distinct colours (a frame was drawn into it, not just a cleared window). False otherwise.
bool WindowShowsAPicture(const std::string& display, const std::string& title, int colours, int waitMs);

// A player's mouse and keyboard on the game's window, sent through the X server's test extension (so
// they arrive as the devices' own events). Places are in the game's logical screen (`logicalW` x
// `logicalH`, origin top-left), letterboxed into the window as the game draws it.
class XPlayer {
public:
    XPlayer(const std::string& display, const std::string& title, int logicalW, int logicalH, int waitMs);
    ~XPlayer();
    XPlayer(const XPlayer&) = delete;
    XPlayer& operator=(const XPlayer&) = delete;
    // False when the display, the window or the test extension is missing.
    bool ok() const { return ok_; }
    void Click(float x, float y);
    void Drag(float x, float y, float dx, float dy);
    // Wheel notches at (x, y): up when `notches` > 0.
    void Wheel(float x, float y, int notches);
    void Key(const char* keysymName);
    // Resizes the window, as a window manager would; true once the window has that size.
    bool Resize(int width, int height);

private:
    void MoveTo(float x, float y);
    void Button(unsigned button, bool press);
    void Sync(int pauseMs);

    struct Api;
    Api* api_ = nullptr;
    void* display_ = nullptr;
    unsigned long window_ = 0;
    int logicalW_, logicalH_;
    bool ok_ = false;
};

}  // namespace testsupport
