#pragma once
// The UI's drawing: hands each sorting canvas's items to the draw list, keeping what a canvas's walk and
// each graphic worked out while nothing they read changed.
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class Canvas;

namespace detail {

// The canvases in drawing order, each with its key.
void SubmitCanvases(DrawList& list, const std::vector<std::pair<Canvas*, DrawKey>>& prepared);

}  // namespace detail
}  // namespace engine
