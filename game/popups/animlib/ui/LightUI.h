#pragma once
// Makes a gleam sweep across an image, a button or a top-bar icon again and again, by driving the
// shine effect on the same object: a preset per kind of element (or the template's own values), then a
// looping sweep with random or fixed pauses for the object's life. Game time; main thread only.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ShineEffect.h"

namespace game {

enum class TypeUI { Image = 0, Button = 1, Custom = 2, IconTopbar = 3 };
enum class TypeAnim { None = 0, Move = 1 };

class LightUI final : public engine::ComponentOf<LightUI> {
public:
    const char* TypeName() const override { return "LightUI"; }
    LightUI() = default;
    LightUI(TypeUI type, TypeAnim anim) : type(type), anim(anim) {}
    LightUI(const LightUI& o);

    TypeUI type = TypeUI::Image;
    TypeAnim anim = TypeAnim::Move;
    bool isActive = false;
    float duration = 1;
    float delay = 0;
    bool randomDelay = false;
    engine::Vec2 start_delay{0, 0};
    float first_delay = 0;
    bool randomStartTime = false;
    engine::Vec2 start_Time{0, 0};
    float width_start = 0.25f, width_end = 0.25f;
    engine::Vec2 width_duration{0, 0};
    float softness_start = 1, softness_end = 1;
    engine::Vec2 softness_duration{0, 0};
    float brightness_start = 1, brightness_end = 1;
    engine::Vec2 brightness_duration{0, 0};
    float rotation_start = 135, rotation_end = 135;
    engine::Vec2 rotation_duration{0, 0};
    float highlight_start = 1, highlight_end = 1;
    engine::Vec2 highlight_duration{0, 0};
    engine::Handle<engine::ShineEffect> effect;
    engine::Tween tween_location, tween_width, tween_softness, tween_brightness, tween_rotation,
        tween_highlight;

    void ConfigTypeUI(bool isRef);
    void ConfigTypeAnim();
    void Reference();
    void Do_Animation();
    void Set_TypeUI(TypeUI value);
    void Set_TypeAnim(TypeAnim value);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    using Setter = void (engine::ShineEffect::*)(float);
    void ApplyPreset();
    void Write(Setter set, float value);
    void Animate(engine::Tween& tween, Setter set, float from, float to, engine::Vec2 window);
    bool restarting_ = false;
};

}  // namespace game
