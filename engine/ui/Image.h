#pragma once
// Draws a sprite in the rectangle, tinted by the colour: its image when it has one, else its generated
// placeholder look. Simple stretches it; sliced keeps the sprite's borders at their pixel size
// (placeholders look the same as simple); filled shows the part given by the fill amount, for bars and
// radial timers. Tiled draws as simple.
#include <cstring>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

class Image final : public ComponentOf<Image, Graphic> {
public:
    const char* TypeName() const override { return "Image"; }

    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite s) {
        if (!SameSprite(s, sprite_)) CountChange();
        sprite_ = std::move(s);
    }
    void SetSprite(std::string_view name) { SetSprite(Sprite::Named(name)); }

    // The settings that shape the mesh, behind setters so that a change is counted (changeCount).
    ImageType type() const { return type_; }
    void SetType(ImageType t) { Change(type_, t); }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { Change(fillMethod_, m); }
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { Change(fillOrigin_, origin); }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { Change(fillClockwise_, clockwise); }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool keep) { Change(preserveAspect_, keep); }

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f) {
        f = f < 0 ? 0 : (f > 1 ? 1 : f);
        if (std::memcmp(&f, &fillAmount_, sizeof f) != 0) CountChange();
        fillAmount_ = f;
    }

    // Sizes the rectangle to the sprite's native size.
    void SetNativeSize();

    void PopulateMesh(GraphicMesh& mesh) const override;
    Vec2 PreferredSize() const override;

private:
    static bool SameSprite(const Sprite& a, const Sprite& b) {
        return a.name == b.name && a.size == b.size && a.borderLeft == b.borderLeft &&
               a.borderBottom == b.borderBottom && a.borderRight == b.borderRight &&
               a.borderTop == b.borderTop && a.pixelsPerUnit == b.pixelsPerUnit && a.pivot == b.pivot;
    }

    Sprite sprite_;
    float fillAmount_ = 1;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
