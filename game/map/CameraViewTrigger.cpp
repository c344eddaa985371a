/*
 * Builds the trigger child once in Awake and keeps handles to its body and box, which SetView and
 * Update use and skip when empty.
 */
#include "game/map/CameraViewTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "game/map/ItemControlPerformance.h"

namespace game {

void CameraViewTrigger::Awake() {
    gameObject()->SetTag(kMainCameraTag);
    engine::GameObject* holder = engine::GameObject::Create("ViewTrigger", gameObject());
    // The child needs the tag too, as decorations check the tag of the collider that touched them.
    holder->SetTag(kMainCameraTag);
    holder->transform().SetLocalPosition({0, 0, kBehindEverything});
    auto* body = holder->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0);
    body_ = body;
    auto* view = holder->AddComponent<engine::BoxCollider2D>();
    view->SetIsTrigger(true);
    view_ = view;
}

void CameraViewTrigger::SetView(float orthographicSize, float aspect) {
    // Orthographic size is half the height: 5 with aspect 2 gives a box 20 by 10.
    if (engine::BoxCollider2D* view = view_.Get())
        view->SetSize({2 * orthographicSize * aspect, 2 * orthographicSize});
}

void CameraViewTrigger::Update() {
    if (engine::Rigidbody2D* body = body_.Get()) body->AddForce({0, 0});
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<CameraViewTrigger>("CameraViewTrigger");
    return true;
}();
}  // namespace

}  // namespace game
