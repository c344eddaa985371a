/*
 * Builds the nodes behind the tween calls and passes them to the TweenManager, which owns them;
 * callers get a handle made from the node's id. Transform tweens share a few helpers that pair a
 * getter with a setter and reach the object through a Handle, while Adopt records the target's id
 * so the tween ends with its object. Options set here go on the node before Adopt gives it away.
 * Kills and counts are predicates run by the manager.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/OffsetNode.h"
#include "engine/tween/PathNode.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/SpeedNode.h"

namespace engine {
namespace {

// Waits out its delay; its work is the completion callback.
class WaitNode final : public TweenNode {
public:
    // With no duration, FullDuration is the delay alone. For a delay of 2, Goto(1.9) returns
    // before the node starts, and Goto(2) starts it, applies nothing and runs onComplete in the
    // same step.
    WaitNode() : TweenNode(0) {}

protected:
    bool Apply(float, std::int64_t) override { return true; }
};

// Takes plain functions, so one template serves position, scale and angles, whole or by axis. The
// lambdas outlive this call and hold a Handle instead of the raw pointer, testing it on each use.
// A null target gives an empty handle and no node.
template <class T>
Tween TransformTween(GameObject* target, T (*get)(const Transform&), void (*set)(Transform&, T), T to,
                     float duration) {
    if (!target) {
        Log::Warning("tween", "transform tween without an object");
        return {};
    }
    Handle<GameObject> h(target);
    return Tweens::To<T>(
        target, [h, get] { return h ? get(h->transform()) : T{}; },
        [h, set](T v) {
            if (h) set(h->transform(), v);
        },
        to, duration);
}

// Like TransformTween, but the value comes from a curve over t instead of an end value. The
// rotation flag is captured by both lambdas, so reading and writing stay on the same property.
Tween OffsetTween(GameObject* target, OffsetNode::Curve curve, float duration, bool rotation) {
    if (!target) {
        Log::Warning("tween", "transform tween without an object");
        return {};
    }
    Handle<GameObject> h(target);
    auto get = [h, rotation] {
        if (!h) return Vec3{};
        return rotation ? h->transform().localEulerAngles() : h->transform().localScale();
    };
    auto set = [h, rotation](Vec3 v) {
        if (!h) return;
        if (rotation)
            h->transform().SetLocalEulerAngles(v);
        else
            h->transform().SetLocalScale(v);
    };
    return Tweens::Adopt(std::make_unique<OffsetNode>(get, set, std::move(curve), duration), target);
}

Tween SpeedTween(GameObject* target, Vec3 (*get)(const Transform&), void (*set)(Transform&, Vec3), Vec3 to,
                 float speed) {
    // Written as a negation so that a NaN speed is refused as well.
    if (!target || !(speed > 0)) {
        Log::Warning("tween", "speed move needs an object and a speed above 0");
        return {};
    }
    Handle<GameObject> h(target);
    auto node = std::make_unique<SpeedNode>([h, get] { return h ? get(h->transform()) : Vec3{}; },
                                            [h, set](Vec3 v) {
                                                if (h) set(h->transform(), v);
                                            },
                                            to, speed);
    // Any other ease would make the speed vary along the way.
    node->options().ease = Ease::Linear;
    return Tweens::Adopt(std::move(node), target);
}

Vec3 Position(const Transform& t) { return t.position(); }
Vec3 LocalPosition(const Transform& t) { return t.localPosition(); }
Vec3 LocalScale(const Transform& t) { return t.localScale(); }
Vec3 LocalEuler(const Transform& t) { return t.localEulerAngles(); }
float PositionX(const Transform& t) { return t.position().x; }
float PositionY(const Transform& t) { return t.position().y; }
float LocalX(const Transform& t) { return t.localPosition().x; }
float LocalY(const Transform& t) { return t.localPosition().y; }
void SetPosition(Transform& t, Vec3 v) { t.SetPosition(v); }
void SetLocalPosition(Transform& t, Vec3 v) { t.SetLocalPosition(v); }
void SetLocalScale(Transform& t, Vec3 v) { t.SetLocalScale(v); }
void SetLocalEuler(Transform& t, Vec3 v) { t.SetLocalEulerAngles(v); }
// The axis setters read the other axes at the moment of writing, so an X and a Y tween can run on
// one object together. A whole-vector tween writes all three and would override them.
void SetPositionX(Transform& t, float v) { t.SetPosition({v, t.position().y, t.position().z}); }
void SetPositionY(Transform& t, float v) { t.SetPosition({t.position().x, v, t.position().z}); }
void SetLocalX(Transform& t, float v) { t.SetLocalPosition({v, t.localPosition().y, t.localPosition().z}); }
void SetLocalY(Transform& t, float v) { t.SetLocalPosition({t.localPosition().x, v, t.localPosition().z}); }

}  // namespace

// The target must be set before the node is moved into Add. With a null target the id stays 0,
// which TargetAlive takes as alive and HasTarget never matches, so such a tween does not end with
// any object and Kill(object) passes over it.
Tween Tweens::Adopt(std::unique_ptr<TweenNode> node, const Object* target) {
    if (target) node->options().target = target->Id();
    return Tween(TweenManager::Add(std::move(node))->Id());
}

Tween Tweens::Move(GameObject* target, Vec3 to, float duration) {
    return TransformTween<Vec3>(target, Position, SetPosition, to, duration);
}
Tween Tweens::MoveSpeed(GameObject* target, Vec3 to, float speed) {
    return SpeedTween(target, Position, SetPosition, to, speed);
}
Tween Tweens::MoveLocalSpeed(GameObject* target, Vec3 to, float speed) {
    return SpeedTween(target, LocalPosition, SetLocalPosition, to, speed);
}
Tween Tweens::MoveX(GameObject* target, float to, float duration) {
    return TransformTween<float>(target, PositionX, SetPositionX, to, duration);
}
Tween Tweens::MoveY(GameObject* target, float to, float duration) {
    return TransformTween<float>(target, PositionY, SetPositionY, to, duration);
}
Tween Tweens::MoveLocal(GameObject* target, Vec3 to, float duration) {
    return TransformTween<Vec3>(target, LocalPosition, SetLocalPosition, to, duration);
}
Tween Tweens::MoveLocalX(GameObject* target, float to, float duration) {
    return TransformTween<float>(target, LocalX, SetLocalX, to, duration);
}
Tween Tweens::MoveLocalY(GameObject* target, float to, float duration) {
    return TransformTween<float>(target, LocalY, SetLocalY, to, duration);
}
Tween Tweens::Scale(GameObject* target, Vec3 to, float duration) {
    return TransformTween<Vec3>(target, LocalScale, SetLocalScale, to, duration);
}
Tween Tweens::Scale(GameObject* target, float to, float duration) {
    return Scale(target, Vec3{to, to, to}, duration);
}

Tween Tweens::RotateLocal(GameObject* target, Vec3 eulerTo, float duration, RotateMode mode) {
    Tween t = TransformTween<Vec3>(target, LocalEuler, SetLocalEuler, eulerTo, duration);
    // The start angles are unknown until the tween is reached, so the short way is worked out in
    // the prepare step, which runs right after the getter. From 350 to 10 the difference of -340
    // becomes 20, so the end becomes 370 and the turn goes forward by 20. Full mode leaves the end
    // at 10 and turns back through 340.
    if (mode == RotateMode::Shortest) {
        if (auto* node = dynamic_cast<ValueNode<Vec3>*>(TweenManager::Find(t.Id()))) {
            node->SetPrepare([](Vec3& from, Vec3& to) {
                to = {from.x + std::remainder(to.x - from.x, 360.f),
                      from.y + std::remainder(to.y - from.y, 360.f),
                      from.z + std::remainder(to.z - from.z, 360.f)};
            });
        }
    }
    return t;
}

Tween Tweens::Path(GameObject* target, std::vector<Vec3> points, float duration, PathSpace space,
                   int resolution) {
    if (!target) {
        Log::Warning("tween", "path tween without an object");
        return {};
    }
    Handle<GameObject> h(target);
    // Fixed once for both lambdas: a start read in one space and written in the other would make
    // the object jump under a moved parent.
    const bool local = space == PathSpace::Local;
    auto get = [h, local] {
        if (!h) return Vec3{};
        return local ? h->transform().localPosition() : h->transform().position();
    };
    auto set = [h, local](Vec3 v) {
        if (!h) return;
        if (local)
            h->transform().SetLocalPosition(v);
        else
            h->transform().SetPosition(v);
    };
    return Adopt(std::make_unique<PathNode>(get, set, std::move(points), duration, resolution), target);
}

Tween Tweens::PunchScale(GameObject* target, Vec3 punch, float duration, int vibrato, float elasticity) {
    // The curve is copied into the lambda, since this local is gone by the time the tween runs.
    PunchCurve curve(punch, vibrato, elasticity);
    return OffsetTween(
        target, [curve](float t) { return curve.At(t); }, duration, false);
}

Tween Tweens::ShakeScale(GameObject* target, float duration, Vec3 strength, int vibrato, float randomness,
                         bool fadeOut) {
    // The seed is drawn when the shake is made, not when it starts, so repeatable runs depend on
    // shakes being created in the same order.
    ShakeCurve curve(strength, duration, vibrato, randomness, fadeOut, TweenManager::NextSeed());
    return OffsetTween(
        target, [curve](float t) { return curve.At(t); }, duration, false);
}

Tween Tweens::ShakeRotation(GameObject* target, float duration, Vec3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    ShakeCurve curve(strength, duration, vibrato, randomness, fadeOut, TweenManager::NextSeed());
    return OffsetTween(
        target, [curve](float t) { return curve.At(t); }, duration, true);
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> setter) {
    // No getter, so the given start is kept. There is no target either: whatever the setter refers
    // to must outlive the tween, or the caller must kill it first.
    return Adopt(std::make_unique<ValueNode<float>>(nullptr, std::move(setter), from, to, duration), nullptr);
}

Tween Tweens::Int(int from, int to, float duration, std::function<void(int)> setter) {
    // Each step is rounded to the nearest whole number, so 0 to 10 at eased progress 0.26 hands
    // over 3.
    return Adopt(std::make_unique<ValueNode<int>>(nullptr, std::move(setter), from, to, duration), nullptr);
}

Tween Tweens::Alpha(const Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
                    float to, float duration) {
    // Both colours are placeholders: the getter replaces the first at startup and the prepare step
    // the second.
    auto node =
        std::make_unique<ValueNode<Color>>(std::move(getter), std::move(setter), Color{}, Color{}, duration);
    // The end takes its red, green and blue from the start, so only alpha changes between them.
    // The setter still gets a whole colour each step, which overwrites colour changes made
    // elsewhere during the fade.
    node->SetPrepare([to](Color& from, Color& end) {
        end = from;
        end.a = to;
    });
    return Adopt(std::move(node), target);
}

Tween Tweens::DelayedCall(float delay, std::function<void()> fn, Clock clock) {
    auto node = std::make_unique<WaitNode>();
    node->options().delay = delay;
    node->options().clock = clock;
    node->options().onComplete = std::move(fn);
    return Adopt(std::move(node), nullptr);
}

Sequence Tweens::NewSequence() { return Sequence(TweenManager::Add(std::make_unique<SequenceNode>())->Id()); }

int Tweens::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    const ObjectId id = target->Id();
    // Matches by id, through the virtual HasTarget, so that a sequence can answer for its parts.
    return TweenManager::KillWhere([id](const TweenNode& n) { return n.HasTarget(id); }, complete);
}

int Tweens::KillById(std::string_view id, bool complete) {
    // Tweens are unnamed by default, so an empty id would otherwise match every one of those.
    if (id.empty()) return 0;
    return TweenManager::KillWhere([id](const TweenNode& n) { return n.options().id == id; }, complete);
}

int Tweens::KillAll(bool complete) {
    // Goes through the normal kill, so `complete` is honoured here, unlike in Clear.
    return TweenManager::KillWhere([](const TweenNode&) { return true; }, complete);
}

bool Tweens::IsTweening(const Object* target) {
    if (!target) return false;
    const ObjectId id = target->Id();
    return TweenManager::CountWhere([id](const TweenNode& n) { return n.HasTarget(id); }) > 0;
}

int Tweens::ActiveCount() {
    return TweenManager::CountWhere([](const TweenNode&) { return true; });
}

void Tweens::Clear() { TweenManager::Clear(); }

}  // namespace engine
