/*
 * Cuts convex polygons along straight lines and turns the results into indexed triangles. Both
 * ClipHalfPlane overloads run the same Clip loop, one collecting into a vector, the other into a
 * fixed-size polygon; SubtractRect chains the vector form to peel off what lies around a hole.
 * AppendFan then adds a polygon behind whatever the vertex and index lists already hold.
 */
#include "engine/ui/MeshClip.h"

namespace engine {
namespace {

// One clipping step over any polygon store; both forms cut alike.
template <class Out>
void Clip(const Vertex* polygon, std::size_t n, Vec2 normal, float limit, Out&& add) {
    for (std::size_t i = 0; i < n; ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % n];
        // Signed distance from the cutting line, scaled by the normal's length: zero or less is
        // inside, so a corner exactly on the line is kept.
        const float da = normal.x * a.position.x + normal.y * a.position.y - limit;
        const float db = normal.x * b.position.x + normal.y * b.position.y - limit;
        if (da <= 0) add(a);
        if ((da <= 0) != (db <= 0)) {
            // The ends lie on different sides here, so the divisor is not 0; da = -2 and db = 6
            // give t = 0.25, a quarter of the way from a to b.
            const float t = da / (da - db);
            add(Vertex{a.position + (b.position - a.position) * t, Lerp(a.color, b.color, t),
                       Lerp(a.uv, b.uv, t)});
        }
    }
}

void Fan(const Vertex* polygon, int n, std::vector<Vertex>& vertices, std::vector<int>& indices) {
    if (n < 3) return;
    // Indices count from the start of the whole list: a quad appended after 4 vertices gives 4, 5,
    // 6 and 4, 6, 7.
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), polygon, polygon + n);
    for (int i = 1; i + 1 < n; ++i) {
        indices.push_back(base);
        indices.push_back(base + i);
        indices.push_back(base + i + 1);
    }
}

}  // namespace

std::vector<Vertex> ClipHalfPlane(const std::vector<Vertex>& polygon, Vec2 normal, float limit) {
    std::vector<Vertex> out;
    Clip(polygon.data(), polygon.size(), normal, limit, [&](const Vertex& v) { out.push_back(v); });
    return out;
}

ClipPolygon ClipHalfPlane(const ClipPolygon& polygon, Vec2 normal, float limit) {
    ClipPolygon out;
    Clip(polygon.vertices, static_cast<std::size_t>(polygon.size), normal, limit,
         [&](const Vertex& v) { out.Add(v); });
    return out;
}

std::vector<std::vector<Vertex>> SubtractRect(const std::vector<Vertex>& polygon, const Rect& hole) {
    std::vector<std::vector<Vertex>> out;
    auto keep = [&](std::vector<Vertex> piece) {
        if (piece.size() >= 3) out.push_back(std::move(piece));
    };
    const float x0 = hole.x, x1 = hole.x + hole.width, y0 = hole.y, y1 = hole.y + hole.height;
    keep(ClipHalfPlane(polygon, {1, 0}, x0));  // left of the hole
    // Negating both normal and limit keeps the other side, here x >= x0. Later cuts work on this
    // remainder, so the pieces share edges but do not overlap.
    std::vector<Vertex> rest = ClipHalfPlane(polygon, {-1, 0}, -x0);
    keep(ClipHalfPlane(rest, {-1, 0}, -x1));  // right of it
    rest = ClipHalfPlane(rest, {1, 0}, x1);
    keep(ClipHalfPlane(rest, {0, 1}, y0));  // below it
    rest = ClipHalfPlane(rest, {0, -1}, -y0);
    keep(ClipHalfPlane(rest, {0, -1}, -y1));  // above it
    return out;
}

void AppendFan(const std::vector<Vertex>& polygon, std::vector<Vertex>& vertices, std::vector<int>& indices) {
    Fan(polygon.data(), static_cast<int>(polygon.size()), vertices, indices);
}

void AppendFan(const ClipPolygon& polygon, std::vector<Vertex>& vertices, std::vector<int>& indices) {
    Fan(polygon.vertices, polygon.size, vertices, indices);
}

}  // namespace engine
