#pragma once
// The UI's layout on the frame loop: each root canvas is fitted to the screen and laid out, unless
// nothing its layout reads changed since it last ran and moved nothing.
#include <vector>

namespace engine {

class Canvas;

namespace detail {

// The sorting canvases in drawing order; the roots among them are laid out.
void LayOutRoots(const std::vector<Canvas*>& sorted);

}  // namespace detail
}  // namespace engine
