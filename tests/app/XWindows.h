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

}  // namespace testsupport
