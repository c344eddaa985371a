#pragma once
// Press feedback for buttons: ClickZoomButton shrinks its own object and greys the listed images while
// held; ClickZoomOutButton swells the first listed object instead. 0.2 s tweens on game time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"

namespace game {

class ClickZoomButton : public engine::ComponentOf<ClickZoomButton>,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler {
public:
    const char* TypeName() const override { return "ClickZoomButton"; }

    std::vector<engine::Handle<engine::GameObject>> objImg;
    engine::Vec3 originalScale = engine::Vec3::One();
    engine::Tween tween1, tween2;  // release, press

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    // The object that is scaled and how far a press takes it.
    virtual engine::GameObject* Scaled() const;
    virtual float PressScale() const { return 0.9f; }
    void Tint(bool pressed) const;
};

class ClickZoomOutButton final : public engine::ComponentOf<ClickZoomOutButton, ClickZoomButton> {
public:
    const char* TypeName() const override { return "ClickZoomOutButton"; }

protected:
    engine::GameObject* Scaled() const override;
    float PressScale() const override { return 1.05f; }
};

}  // namespace game
