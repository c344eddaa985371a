#pragma once
// A sprite in the world, drawn as its image (or its placeholder look when it has none): placed on the
// object by the sprite's pivot, sized by its native size over its pixels per unit and the object's
// scale, tinted by `color` (alpha included), optionally flipped. Sorting layer and order come from
// Renderer2D. No clock.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/scene2d/Renderer2D.h"

namespace engine {

namespace detail {
std::uint64_t NextSpriteLook();
}

class SpriteRenderer final : public ComponentOf<SpriteRenderer>, public Renderer2D {
public:
    const char* TypeName() const override { return "SpriteRenderer"; }

    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite) {
        sprite_ = std::move(sprite);
        LookChanged();
    }
    void SetSprite(std::string_view name) {
        sprite_ = name.empty() ? Sprite{} : Sprite::Named(name);
        LookChanged();
    }
    Color color() const { return color_; }
    void SetColor(Color color) {
        color_ = color;
        LookChanged();
    }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) {
        flipX_ = flip;
        LookChanged();
    }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) {
        flipY_ = flip;
        LookChanged();
    }
    // Engine-internal: a new value after every write of the sprite, colour or flips, unique across
    // renderers (the world renderer keeps geometry while it holds).
    std::uint64_t lookStamp() const { return look_; }

    // The sprite's rectangle in the object's local units (centred), empty without a sprite.
    Rect localBounds() const;
    // Its world bounding rectangle.
    Rect bounds() const;

    void Draw(const WorldDraw& draw) const override;

protected:
    void Awake() override;

private:
    void LookChanged() { look_ = detail::NextSpriteLook(); }

    Sprite sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    std::uint64_t look_ = 0;
};

}  // namespace engine
