#include "engine/ui/MeshClip.h"

namespace engine {

std::vector<Vertex> ClipHalfPlane(const std::vector<Vertex>& polygon, Vec2 normal, float limit) {
    std::vector<Vertex> out;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % n];
        const float da = normal.x * a.position.x + normal.y * a.position.y - limit;
        const float db = normal.x * b.position.x + normal.y * b.position.y - limit;
        if (da <= 0) out.push_back(a);
        if ((da <= 0) != (db <= 0)) {
            const float t = da / (da - db);
            out.push_back(
                {a.position + (b.position - a.position) * t, Lerp(a.color, b.color, t), Lerp(a.uv, b.uv, t)});
        }
    }
    return out;
}

std::vector<std::vector<Vertex>> SubtractRect(const std::vector<Vertex>& polygon, const Rect& hole) {
    std::vector<std::vector<Vertex>> out;
    auto keep = [&](std::vector<Vertex> piece) {
        if (piece.size() >= 3) out.push_back(std::move(piece));
    };
    const float x0 = hole.x, x1 = hole.x + hole.width, y0 = hole.y, y1 = hole.y + hole.height;
    keep(ClipHalfPlane(polygon, {1, 0}, x0));   // left of the hole
    std::vector<Vertex> rest = ClipHalfPlane(polygon, {-1, 0}, -x0);
    keep(ClipHalfPlane(rest, {-1, 0}, -x1));   // right of it
    rest = ClipHalfPlane(rest, {1, 0}, x1);
    keep(ClipHalfPlane(rest, {0, 1}, y0));   // below it
    rest = ClipHalfPlane(rest, {0, -1}, -y0);
    keep(ClipHalfPlane(rest, {0, -1}, -y1));   // above it
    return out;
}

void AppendFan(const std::vector<Vertex>& polygon, std::vector<Vertex>& vertices, std::vector<int>& indices) {
    if (polygon.size() < 3) return;
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), polygon.begin(), polygon.end());
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
        indices.push_back(base);
        indices.push_back(base + i);
        indices.push_back(base + i + 1);
    }
}

}  // namespace engine
