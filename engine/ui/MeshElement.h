#pragma once
// Base of custom elements that build their own shapes. Subclasses write vertices and triangles in
// content coordinates like layout documents use: origin at the top-left corner of the element's
// rectangle, x right, y down, in the element's units; the tint passed to a vertex is used as given.
//
//   class Badge : public engine::ComponentOf<Badge, engine::MeshElement> {
//       void GenerateVisualContent(engine::MeshWriter& w, engine::Vec2 size) const override {
//           int a = w.Vertex({0, 0}, red), b = w.Vertex({size.x, 0}, red), c = w.Vertex({0, size.y}, red);
//           w.Triangle(a, b, c);
//       }
//   };
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {

class MeshWriter {
public:
    MeshWriter(GraphicMesh& mesh, Rect rect) : mesh_(mesh), rect_(rect) {}
    int Vertex(Vec2 content, Color tint);
    void Triangle(int a, int b, int c);
    // Reserves room for a known count (one allocation, as callers expect).
    void Reserve(int vertices, int indices);
    int vertexCount() const;

private:
    GraphicMesh& mesh_;
    Rect rect_;
};

class MeshElement : public Graphic {
public:
    void PopulateMesh(GraphicMesh& mesh) const override;
    virtual void GenerateVisualContent(MeshWriter& writer, Vec2 size) const = 0;

protected:
    MeshElement() = default;
    MeshElement(const MeshElement&) = default;
};

}  // namespace engine
