/*
 * Appends coloured vertices and triangles to a mesh and finds a graphic's rectangle and canvas
 * from its object. Indices count from the start of the whole vertex list, so several shapes can
 * share one mesh until Clear empties it.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

int GraphicMesh::AddVertex(Vec2 position, Color color) {
    vertices.push_back({position, color});
    return static_cast<int>(vertices.size()) - 1;
}

void GraphicMesh::AddTriangle(int a, int b, int c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

void GraphicMesh::AddQuad(const Vec2 corners[4], Color color) {
    // Taken before the corners go in, so the indices stay right in a mesh that already has
    // vertices: with 4 present the triangles are 4 5 6 and 4 6 7.
    const int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], color});
    AddTriangle(base, base + 1, base + 2);
    AddTriangle(base, base + 2, base + 3);
}

void GraphicMesh::Clear() {
    vertices.clear();
    indices.clear();
    texture.clear();
    text.reset();
}

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const {
    return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

bool Graphic::Raycast(Vec2 screen) const {
    const RectTransform* rt = rectTransform();
    return rt && RectTransform::RectangleContainsScreenPoint(*rt, screen);
}

}  // namespace engine
