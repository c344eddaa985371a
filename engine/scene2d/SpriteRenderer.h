#pragma once
// A sprite in the world, drawn as its image (or its placeholder look when it has none): placed on the
// object by the sprite's pivot, sized by its native size over its pixels per unit and the object's
// scale, tinted by `color` (alpha included), optionally flipped. Sorting layer and order come from
// Renderer2D. No clock.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/scene2d/Renderer2D.h"

namespace engine {

class SpriteRenderer final : public ComponentOf<SpriteRenderer>, public Renderer2D {
public:
    const char* TypeName() const override { return "SpriteRenderer"; }

    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    void SetSprite(std::string_view name) { sprite_ = name.empty() ? Sprite{} : Sprite::Named(name); }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    // The sprite's rectangle in the object's local units (centred), empty without a sprite.
    Rect localBounds() const;
    // Its world bounding rectangle.
    Rect bounds() const;

    void Draw(const WorldDraw& draw) const override;

protected:
    void Awake() override;

private:
    Sprite sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
