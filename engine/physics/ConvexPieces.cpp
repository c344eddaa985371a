/*
 * Normalises an outline and cuts it up. Repeated and collinear points go first, then a clockwise
 * outline is reversed, because the convexity test and ear clipping both read a positive Cross as a
 * left turn. A concave outline is cut into triangles, a convex one of up to 8 points stays whole,
 * and a larger one becomes a fan. If fewer than three points are left, there are no pieces.
 */
#include "engine/physics/ConvexPieces.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kMaxPoints = 8;

// Twice the signed area of triangle o, a, b, positive for a left turn: (0,0), (1,0), (0,1) gives
// 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float SignedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) a += Cross({0, 0}, p[i], p[(i + 1) % p.size()]);
    return a / 2;
}

// Drops repeated and collinear points, which Box2D would weld or reject.
std::vector<Vec2> Clean(std::vector<Vec2> p) {
    bool changed = true;
    while (changed && p.size() >= 3) {
        changed = false;
        for (std::size_t i = 0; i < p.size(); ++i) {
            Vec2 prev = p[(i + p.size() - 1) % p.size()], cur = p[i], next = p[(i + 1) % p.size()];
            if ((cur - prev).Length() < 1e-4f || std::abs(Cross(prev, cur, next)) < 1e-7f) {
                p.erase(p.begin() + static_cast<long>(i));
                changed = true;
                // Start over, since the erased point's neighbours now have new neighbours to be
                // tested against.
                break;
            }
        }
    }
    return p;
}

bool IsConvex(const std::vector<Vec2>& p) {
    for (std::size_t i = 0; i < p.size(); ++i)
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0) return false;
    return true;
}

bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Points on an edge count as inside, so they also block an ear.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

std::vector<std::vector<Vec2>> EarClip(std::vector<Vec2> p) {
    std::vector<std::vector<Vec2>> out;
    int guard = static_cast<int>(p.size()) * static_cast<int>(p.size());
    while (p.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (std::size_t i = 0; i < p.size() && !clipped; ++i) {
            std::size_t ia = (i + p.size() - 1) % p.size(), ib = (i + 1) % p.size();
            Vec2 a = p[ia], b = p[i], c = p[ib];
            if (Cross(a, b, c) <= 0) continue;  // reflex corner
            bool empty = true;
            for (std::size_t j = 0; j < p.size() && empty; ++j)
                if (j != ia && j != i && j != ib && InsideTriangle(p[j], a, b, c)) empty = false;
            if (!empty) continue;
            out.push_back({a, b, c});
            // Each ear removes one point, so an L of 6 points gives 3 ears and a last triangle.
            p.erase(p.begin() + static_cast<long>(i));
            clipped = true;
        }
        if (!clipped) break;  // not a simple polygon; keep what was found
    }
    if (p.size() == 3 && Cross(p[0], p[1], p[2]) > 0) out.push_back(p);
    return out;
}

}  // namespace

std::vector<std::vector<Vec2>> ConvexPieces(const std::vector<Vec2>& outline) {
    std::vector<Vec2> p = Clean(outline);
    if (p.size() < 3) return {};
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
    if (!IsConvex(p)) return EarClip(p);
    if (static_cast<int>(p.size()) <= kMaxPoints) return {p};
    // A large convex outline becomes a fan of pieces sharing its first point.
    std::vector<std::vector<Vec2>> out;
    // Each piece holds p[0] and up to 7 more, and the step of 6 repeats the last one so neighbours
    // share an edge: 12 points give p0, p1..p7 and p0, p7..p11.
    for (std::size_t start = 1; start + 1 < p.size(); start += kMaxPoints - 2) {
        std::vector<Vec2> piece{p[0]};
        for (std::size_t i = start; i < p.size() && piece.size() < kMaxPoints; ++i) piece.push_back(p[i]);
        out.push_back(std::move(piece));
    }
    return out;
}

}  // namespace engine
