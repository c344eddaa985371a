#pragma once
// Triangles for a polyline on screen: a band of a width that may change along it, coloured by a
// gradient over its length. Shared by line and trail renderers. Stateless.
#include <functional>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

struct Gradient;

class LineStrip {
public:
    // points in screen pixels; width(t) in pixels and colour(t) for t in 0..1 along the length.
    static void Append(DrawItem& item, const std::vector<Vec2>& points,
                       const std::function<float(float)>& width, const std::function<Color(float)>& color);
};

}  // namespace engine
