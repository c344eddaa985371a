/*
 * Sets up one shared controller and routes each reward flight to the matching method of its
 * MoveControl. Awake has to claim the shared instance slot before Move does anything, and it also
 * makes sure that a mover and an effect canvas exist. Move then points that canvas at the current
 * main camera, picks one flight by kind and hands the completion callback on to it. The flight
 * itself runs in MoveControl's tweens, after Move has returned. A static initialiser registers
 * both component types and their fields.
 */
#include "game/popups/animlib/AnimationController.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

void AnimationController::Awake() {
    // A controller that loses the claim leaves here, before it can add a mover or a canvas to its
    // object.
    if (!instance_.Claim(this)) return;
    // An assigned mover wins, then one already on this object; a new one is added only when both
    // are absent.
    if (!moveControl) moveControl = gameObject()->GetComponent<MoveControl>();
    if (!moveControl) moveControl = gameObject()->AddComponent<MoveControl>();
    if (!moveControl->parent) {
        // Without an effect canvas of its own, the icons get one on this object.
        auto* canvasObject = engine::GameObject::Create("EffectCanvas", gameObject());
        auto* canvas = canvasObject->AddComponent<engine::Canvas>();
        canvas->SetSortingLayerName("Effects");
        engine::RectTransform::Ensure(canvasObject);
        moveControl->parent = canvasObject;
    }
    // Only a root object is kept across scene loads; a nested controller shares the lifetime of
    // its parent.
    if (gameObject()->parent() == nullptr) engine::DontDestroyOnLoad(gameObject());
}

void AnimationController::Move(const engine::Sprite& sprite, engine::Vec2 size, ColorPair color,
                               engine::Vec3 start, engine::Vec3 target, GiftMoveType moveType,
                               std::function<void()> onComplete, int value, bool ischeckUpdateTopbar) {
    if (!instance_.Holds(this)) return;
    MoveControl* move = moveControl.Get();
    if (!move) {
        if (onComplete) onComplete();  // nothing can fly; the caller still hears back
        return;
    }
    // Repeated before each flight because this object can outlive the scene whose camera the
    // canvas was last given.
    move->AssignCamera();
    switch (moveType) {
        case GiftMoveType::Linear:
            move->Move_Linear(sprite, size, color, start, target, std::move(onComplete));
            break;
        case GiftMoveType::Bezier:
            move->Move_Bezier(sprite, size, color, start, target, std::move(onComplete));
            break;
        case GiftMoveType::Bezier_Random:
            move->Move_BezierRandom(sprite, size, color, start, target, std::move(onComplete));
            break;
        case GiftMoveType::Multi_Bezier_Expand:
            move->Move_MultiBezier_Expand(sprite, size, color, start, target, std::move(onComplete));
            break;
        case GiftMoveType::Multi_Bezier_Appear:
            move->Move_MultiBezier_Appear(sprite, size, color, start, target, std::move(onComplete));
            break;
        case GiftMoveType::Multi_Bezier_Double:
            move->Move_MultiBezier_Double(sprite, size, color, start, target, std::move(onComplete),
                                          ischeckUpdateTopbar);
            break;
        case GiftMoveType::Multi_Bezier_Numerous:
            move->Move_MultiBezier_Numerous(sprite, size, color, start, target, std::move(onComplete), value,
                                            ischeckUpdateTopbar);
            break;
        // From here on the icon does not travel to a target and leaves no trail, so neither target
        // nor color is passed on.
        case GiftMoveType::Disappear:
            move->Move_Disappear(sprite, size, start, std::move(onComplete));
            break;
        case GiftMoveType::ZoomIn:
            move->Move_ZoomIn(sprite, size, start, std::move(onComplete));
            break;
        case GiftMoveType::FlyUp:
            move->Move_FlyUp(sprite, size, start, std::move(onComplete));
            break;
        case GiftMoveType::Fade:
            move->Move_Fade(sprite, size, start, std::move(onComplete));
            break;
    }
}

namespace {
// Initialising this constant is what runs the registration, during static initialisation and
// without an explicit call.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<MoveControl>("MoveControl")
        .Field("parent", &MoveControl::parent)
        .Field("trail", &MoveControl::trail)
        .Field("material", &MoveControl::material)
        .Field("duration", &MoveControl::duration);
    engine::TypeRegistry::Register<AnimationController>("AnimationController")
        .Field("moveControl", &AnimationController::moveControl);
    return true;
}();
}  // namespace

}  // namespace game
