#pragma once
// Base of everything a canvas draws (images, text, custom elements). A graphic fills a mesh in its
// rectangle's local coordinates (pivot at the origin, y up); the UI renderer maps it to the screen,
// multiplies in canvas-group alpha and draws shadow and outline effects found on the same object.
// raycastTarget makes the graphic a pointer receiver (see EventSystem).
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Differs.h"

namespace engine {

class Canvas;
class Material;
class RectTransform;

// Local-space geometry of a graphic; text uses the same local space for its origin and axes.
struct GraphicMesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::string texture;  // sprite name whose image the triangles sample (see DrawItem)
    std::optional<TextDraw> text;

    int AddVertex(Vec2 position, Color color);
    void AddTriangle(int a, int b, int c);
    void AddQuad(const Vec2 corners[4], Color color);  // bottom-left, top-left, top-right, bottom-right
    void Clear();
};

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { Set(color_, c); }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { Set(color_, {color_.r, color_.g, color_.b, a}); }
    bool raycastTarget = true;

    // A multiplier that selectables (press tint) and toggles (checkmark) use, so the graphic's own
    // colour stays what the game and tweens set.
    Color transitionTint() const { return tint_; }
    void SetTransitionTint(Color c) { Set(tint_, c); }

    // Shared with whoever else holds it (see Material); null draws the graphic as it is.
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> m) {
        material_ = std::move(m);
        CountChange();
    }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // Local geometry; the base draws nothing.
    virtual void PopulateMesh(GraphicMesh& mesh) const {}
    // Preferred size for layout; negative components mean "none".
    virtual Vec2 PreferredSize() const { return {-1, -1}; }
    // Whether a screen point hits this graphic (default: inside its rectangle).
    virtual bool Raycast(Vec2 screen) const;

    // Counts changes made through the setters (colour, tint, material and the subclasses' content and
    // settings); setting an equal value again does not count, a material always does. Each change also
    // moves the object's change mark, so the UI keeps a graphic's drawing while its object's mark holds.
    std::uint32_t changeCount() const { return changes_; }

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
    void CountChange() {
        ++changes_;
        TouchMark();
    }
    // For the subclasses' settings: a change only when the value differs (see Differs).
    template <class V>
    void Change(V& field, V value) {
        if (!Differs(field, value)) return;
        field = std::move(value);
        CountChange();
    }

private:
    void Set(Color& field, Color c) {
        if (Differs(field, c)) CountChange();
        field = c;
    }

    Color color_ = Color::White();
    Color tint_ = Color::White();
    std::shared_ptr<Material> material_;
    std::uint32_t changes_ = 0;
};

}  // namespace engine
