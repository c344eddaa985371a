#pragma once
// Clipping of coloured convex polygons by half-planes, for filled images and the shine band.
#include <cassert>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

// A small convex polygon kept on the stack: fills and the shine band cut a triangle or a quad by two
// half-planes at a time, each adding at most one vertex, and rebuild every frame while they change.
struct ClipPolygon {
    static constexpr int kCapacity = 8;
    Vertex vertices[kCapacity];
    int size = 0;

    void Add(const Vertex& v) {
        assert(size < kCapacity && "clipped too often for a small polygon");
        if (size < kCapacity) vertices[size++] = v;
    }
};

// Keeps the part of a convex polygon where dot(normal, p) <= limit; colours and image coordinates
// interpolate at new edges.
std::vector<Vertex> ClipHalfPlane(const std::vector<Vertex>& polygon, Vec2 normal, float limit);
ClipPolygon ClipHalfPlane(const ClipPolygon& polygon, Vec2 normal, float limit);

// The parts of a convex polygon outside a rectangle (up to four convex pieces).
std::vector<std::vector<Vertex>> SubtractRect(const std::vector<Vertex>& polygon, const Rect& hole);

// Adds a convex polygon as a triangle fan to vertex and index lists.
void AppendFan(const std::vector<Vertex>& polygon, std::vector<Vertex>& vertices, std::vector<int>& indices);
void AppendFan(const ClipPolygon& polygon, std::vector<Vertex>& vertices, std::vector<int>& indices);

}  // namespace engine
