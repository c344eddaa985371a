#pragma once
// The moving pieces of a pull-pin level and their rules: the pins the player taps (PullPinCrossbar),
// the items that fall (PullPinItem) and the explosives (PullPinTNT). Contacts decide what is an
// arrival, a loss or a blast and report it to the host, which counts and decides. Scene components
// inside a level template (items are also spawned from the level's item templates); main thread.
//
// Physics: Box2D through engine/physics, gravity (0, -9.81) units/s², one step per fixed update of
// game time (Time::fixedDeltaTime), 8 velocity and 3 position iterations. Pushes are forces
// (ForceMode2D::Force, acting over the next step), in the engine's units, pointing away from the
// scene's origin: the wall push (x·speedItem·500, y·speedJumpItem·500) once per item, the blast push
// (100·x, 200·y). Contacts arrive after the step: collision enters in the order the step made them,
// then trigger exits; for one pair the collider created first hears first.
#include <string>

#include "engine/anim/ClipAnimation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene2d/SpriteRenderer.h"

namespace game {

class PullPinCrossbar final : public engine::ComponentOf<PullPinCrossbar>, public engine::PointerListener2D {
public:
    const char* TypeName() const override { return "PullPinCrossbar"; }
    static constexpr const char* kHandClip = "Hand4";
    static constexpr float kHandShown = 1.5f;

    int id = 1;  // 1 pulled out once, 2 flip pin open at start, 3 flip pin closed at start
    int idName = 0;
    engine::Handle<engine::ClipAnimation> anim;
    engine::Handle<engine::PolygonCollider2D> box2D;
    bool isOpen = false, isStart = false, isRun = false;
    engine::Handle<engine::SkeletonAnimation> hand;
    float _time = -1, timeEnd = 2;

    // Whether a tap now would act (the host accepts play and the pin is not locked).
    bool Tappable() const;
    void OnMouseDown() override;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine Hint();
};

class PullPinItem final : public engine::ComponentOf<PullPinItem>, public engine::ContactListener2D {
public:
    const char* TypeName() const override { return "PullPinItem"; }
    static constexpr float kArrivedLife = 0.5f;
    static constexpr float kLostLife = 1.f;
    static constexpr float kWallPush = 500.f;

    int id = 1;  // 1 good (arrives on a "Floor" surface), 2 bad, 3 good (arrives leaving a "Floor" trigger)
    engine::Handle<engine::Rigidbody2D> r2;
    bool _isCheck = false;
    bool ischeckwin = false;

    void Nova();
    void KnockBack();
    void Move();
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void Effect(int idEffect);
    void Arrive();
    bool gone_ = false;
};

class PullPinTNT final : public engine::ComponentOf<PullPinTNT>, public engine::ContactListener2D {
public:
    const char* TypeName() const override { return "PullPinTNT"; }
    static constexpr float kBlastLife = 0.2f;

    engine::Handle<engine::Rigidbody2D> r2;
    engine::Handle<engine::CircleCollider2D> box2D;
    engine::Handle<engine::SpriteRenderer> spr;
    bool ischeckNova = false;

    void Nova(float radius);
    void KnockBack();
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    void OnEnable() override;
    void Update() override;
};

// A marker with no behaviour, kept so templates that carry it load.
class PullPinFloorCheckBox final : public engine::ComponentOf<PullPinFloorCheckBox> {
public:
    const char* TypeName() const override { return "PullPinFloorCheckBox"; }
};

}  // namespace game
