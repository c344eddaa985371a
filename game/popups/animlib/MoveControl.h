#pragma once
// The reward-icon flights of the animation library: icons pop up where a reward was earned and fly
// along curved paths to a target, leaving coloured particle trails. Icons live on the effect canvas
// and are pooled (the pool only grows). Every tween here targets this component and writes the icon
// through a handle, so a flight whose icon vanishes still finishes and calls back. Game time; main
// thread only. Owned by the AnimationController's object.
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace game {

// How the icons of one reward fly (there is no 10).
enum class GiftMoveType {
    Linear = 0,
    Bezier = 1,
    Multi_Bezier_Expand = 2,
    Disappear = 3,
    ZoomIn = 4,
    FlyUp = 5,
    Fade = 6,
    Multi_Bezier_Appear = 7,
    Multi_Bezier_Numerous = 8,
    Multi_Bezier_Double = 9,
    Bezier_Random = 11,
};

// Colour 0 tints the trail's particles and gradient, colour 1 its material.
using ColorPair = std::array<engine::Color, 2>;

class MoveControl final : public engine::ComponentOf<MoveControl> {
public:
    using Callback = std::function<void()>;
    const char* TypeName() const override { return "MoveControl"; }

    engine::Handle<engine::GameObject> parent;  // the effect canvas
    engine::Handle<engine::GameObject> trail;   // trail template: particles on the root and 5 children
    engine::Color material = engine::Color::White();
    std::deque<engine::Handle<engine::GameObject>> pool;
    float duration = 1;

    void AssignCamera();

    void Move_Linear(const engine::Sprite& sprite, engine::Vec2 size, ColorPair color, engine::Vec3 start,
                     engine::Vec3 target, Callback onComplete);
    void Move_Bezier(const engine::Sprite& sprite, engine::Vec2 size, ColorPair color, engine::Vec3 start,
                     engine::Vec3 target, Callback onComplete);
    void Move_BezierRandom(const engine::Sprite& sprite, engine::Vec2 size, ColorPair color,
                           engine::Vec3 start, engine::Vec3 target, Callback onComplete);
    void Move_MultiBezier_Expand(const engine::Sprite& sprite, engine::Vec2 size, ColorPair color,
                                 engine::Vec3 start, engine::Vec3 target, Callback onComplete);
    void Move_MultiBezier_Appear(const engine::Sprite& sprite, engine::Vec2 size, ColorPair color,
                                 engine::Vec3 start, engine::Vec3 target, Callback onComplete);
    void Move_MultiBezier_Double(const engine::Sprite& sprite, engine::Vec2 size, ColorPair color,
                                 engine::Vec3 start, engine::Vec3 target, Callback onComplete,
                                 bool ischeckUpdateTopbar);
    void Move_MultiBezier_Numerous(const engine::Sprite& sprite, engine::Vec2 size, ColorPair color,
                                   engine::Vec3 start, engine::Vec3 target, Callback onComplete, int value,
                                   bool ischeckUpdateTopbar);
    void Move_Disappear(const engine::Sprite& sprite, engine::Vec2 size, engine::Vec3 start,
                        Callback onComplete);
    void Move_ZoomIn(const engine::Sprite& sprite, engine::Vec2 size, engine::Vec3 start,
                     Callback onComplete);
    void Move_FlyUp(const engine::Sprite& sprite, engine::Vec2 size, engine::Vec3 start, Callback onComplete);
    void Move_Fade(const engine::Sprite& sprite, engine::Vec2 size, engine::Vec3 start, Callback onComplete);

    // Building blocks.
    engine::GameObject* Spawn(const engine::Sprite& sprite, engine::Vec2 size, engine::Vec3 position);
    void Appear(engine::GameObject* icon, Callback onComplete, ColorPair color, bool hasTrail, float delay);
    void AddTrail(engine::GameObject* icon, ColorPair color);
    void Enqueue(engine::GameObject* icon);
    // [start, bend, end]: the bend leans from the midpoint towards a corner of the box the two span.
    static std::array<engine::Vec3, 3> GetPath(engine::Vec3 start, engine::Vec3 end, float curveValue);
    // Nearest first; ties keep their order.
    static void SortByDistance(std::vector<engine::Handle<engine::GameObject>>& icons, engine::Vec3 target);
    void Move_BezierNoSpawn(engine::GameObject* icon, engine::Vec3 target, Callback onComplete,
                            float curveValue, float delay);
    void Move_BezierNoSpawn_TargetPath(engine::Vec3 bend, engine::GameObject* icon, engine::Vec3 target,
                                       Callback onComplete, float delay);
    void Move_FadeNoSpawn(engine::GameObject* icon, Callback onComplete);

    static void Scale_Earn(engine::GameObject* object, engine::Vec3 scale_default);
    // A random gap between icons, in seconds.
    static float GetTime();

    engine::GameObject* TrailOf(const engine::GameObject* icon) const;

private:
    // An icon flown along a path bent by `bend` from the straight line (the two bezier kinds).
    void BendFlight(const engine::Sprite& sprite, engine::Vec2 size, ColorPair color, engine::Vec3 start,
                    engine::Vec3 target, float bend, Callback onComplete);
    using Icons = std::vector<engine::Handle<engine::GameObject>>;
    Icons SpawnAround(const engine::Sprite& sprite, engine::Vec2 size, engine::Vec3 start, int count,
                      float radius);
    // Runs `then` once every icon has appeared (cumulative gaps scaled by gapScale).
    void AppearAll(const Icons& icons, ColorPair color, float gapScale, Callback then);
    void GroupFlight(Icons icons, engine::Vec3 target, float curveRange, float gapScale, Callback onComplete,
                     bool refresh);
    void PairedFlight(Icons icons, engine::Vec3 target, Callback onComplete, bool refresh);
    engine::Tween PathTo(engine::GameObject* icon, std::vector<engine::Vec3> points, float time);
    engine::Tween ScaleTo(engine::GameObject* icon, engine::Vec3 to, float time);
    engine::Tween MoveTo(engine::GameObject* icon, engine::Vec3 to, float time);
    engine::Tween FadeTo(engine::GameObject* icon, float to, float time);
    // Calls back once `count` arrivals have been counted.
    static Callback Counter(int count, Callback onComplete, bool refresh);

    std::map<engine::ObjectId, engine::Handle<engine::GameObject>> trails_;  // icon -> its trail
};

}  // namespace game
