/*
 * Lets an element draw in top-left, y-down coordinates by converting each vertex into its
 * rectangle's y-up space.
 */
#include "engine/ui/MeshElement.h"

#include "engine/ui/RectTransform.h"

namespace engine {

int MeshWriter::Vertex(Vec2 content, Color tint) {
    // With rect y = -50 and height 100, content y = 10 lands at 40.
    return mesh_.AddVertex({rect_.x + content.x, rect_.y + rect_.height - content.y}, tint);
}

void MeshWriter::Triangle(int a, int b, int c) { mesh_.AddTriangle(a, b, c); }

void MeshWriter::Reserve(int vertices, int indices) {
    // reserve() takes a total, so what the mesh already holds is added.
    mesh_.vertices.reserve(mesh_.vertices.size() + vertices);
    mesh_.indices.reserve(mesh_.indices.size() + indices);
}

int MeshWriter::vertexCount() const { return static_cast<int>(mesh_.vertices.size()); }

void MeshElement::PopulateMesh(GraphicMesh& mesh) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    MeshWriter writer(mesh, r);
    GenerateVisualContent(writer, {r.width, r.height});
}

}  // namespace engine
