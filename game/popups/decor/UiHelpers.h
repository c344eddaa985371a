#pragma once
// Small components placed on screen objects: a scaler to the screen's proportions, a timer that removes
// its object, a soft drop shadow under a UI element, a gentle pulse, the drawing-order lift of effects
// inside a popup and a fitter that lays its rectangle out in its first frame.
#include <array>
#include <map>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/MeshElement.h"

namespace game {

// Sizes its object to the screen's proportions when created: 1.1 on wide screens, 0.85 on ordinary
// ones, smaller on narrow ones.
class ScalerObj final : public engine::ComponentOf<ScalerObj> {
public:
    const char* TypeName() const override { return "ScalerObj"; }
    float baseWidth = 1920, baseHeight = 1080;
    float raito = 0;
    float _scale = 1;

protected:
    void Awake() override;
};

// Removes its object `time` seconds of game time after it starts.
class SelfDestruction final : public engine::ComponentOf<SelfDestruction> {
public:
    const char* TypeName() const override { return "SelfDestruction"; }
    float time = 0;

protected:
    void Start() override;
};

// A soft drop shadow drawn under the element's rectangle: a tinted inner quad fading out over a band
// and rounded corners.
class Shadows final : public engine::ComponentOf<Shadows, engine::MeshElement> {
public:
    struct ShadowVertex {
        engine::Vec2 position;  // content coordinates: origin top-left, y down
        engine::Color tint;
    };
    const char* TypeName() const override { return "Shadows"; }

    int shadowCornerRadius = 10;
    float shadowScale = 1.1f;
    int shadowOffsetX = 0;
    int shadowOffsetY = 0;
    static constexpr int shadowCornerSubdivisions = 3;
    mutable std::array<ShadowVertex, 20> k_Vertices{};

    void GenerateVisualContent(engine::MeshWriter& writer, engine::Vec2 size) const override;
};

// Makes its object pulse gently while it is enabled, on real time (it goes on while the game is paused).
class TodayAnimation final : public engine::ComponentOf<TodayAnimation> {
public:
    const char* TypeName() const override { return "TodayAnimation"; }
    engine::Tween tween;
    void callAnimations();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Lifts listed particle systems, canvases and skeleton renderers above the popup that holds them by its
// own canvas's sorting order.
class SetOrderLayerUI final : public engine::ComponentOf<SetOrderLayerUI> {
public:
    const char* TypeName() const override { return "SetOrderLayerUI"; }
    std::vector<engine::Handle<engine::ParticleSystem>> lstParticle;
    std::vector<engine::Handle<engine::Canvas>> lstObjCanvas;
    std::vector<engine::Handle<engine::SkeletonAnimation>> lstAnim;

    // Each renderer's order becomes its own first order plus the canvas's current order, however often
    // this runs.
    void SetLayer();

private:
    int BaseOf(const engine::Object* renderer, int current);
    std::map<engine::ObjectId, int> baseOrders_;
};

class ForceRebuildContentSizeFitter final
    : public engine::ComponentOf<ForceRebuildContentSizeFitter, engine::ContentSizeFitter> {
public:
    const char* TypeName() const override { return "ForceRebuildContentSizeFitter"; }

protected:
    void Start() override;
};

}  // namespace game
