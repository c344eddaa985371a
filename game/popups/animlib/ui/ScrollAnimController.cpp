/*
 * Pops list items by combining physics triggers with a position test. Init hands the controller to
 * the items, which build their own trigger children, then gives itself a trigger box and body, and
 * sets isActive after 0.1 s. An entering overlap goes from the controller to the ColliderChild,
 * which drops it if the item already counts as on screen, and otherwise on to the ScrollItem for
 * the tween. A leaving overlap renews that flag from the item's position.
 */
#include "game/popups/animlib/ui/ScrollAnimController.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace game {

using engine::GameObject;

void ScrollAnimController::Init() {
    Init_Item();
    Init_Collider();
    Invoke(
        "Active", [this] { Active(); }, 0.1f);
}

void ScrollAnimController::Init_Item() {
    GameObject* root = content.Get();
    if (!root) return;
    for (ScrollItem* item : root->GetComponentsInChildren<ScrollItem>()) item->Init(this);
}

// Trigger callbacks in 2D physics need a Rigidbody2D on at least one of the two objects, and the
// item children add none. Kinematic keeps forces and gravity from moving the list area.
void ScrollAnimController::Init_Collider() {
    auto* box = gameObject()->AddComponent<engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    if (auto* rect = engine::RectTransform::Of(gameObject())) box->SetSize(rect->size());
    col = box;
    auto* body = gameObject()->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    rb = body;
}

bool ScrollAnimController::Is_OnScreen(engine::Vec3 position) const {
    const GameObject* left = midLeft.Get();
    const GameObject* right = midRight.Get();
    if (!left || !right) return false;
    return left->transform().position().x <= position.x && position.x <= right->transform().position().x;
}

void ScrollAnimController::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!isActive || !other) return;
    if (auto* child = other->gameObject()->GetComponent<ColliderChild>()) child->Do_Anim();
}

void ScrollAnimController::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other) return;
    // An item that has left the marked range pops again when it next comes in.
    if (auto* child = other->gameObject()->GetComponent<ColliderChild>()) child->Is_OnScreen();
}

void ScrollItem::Init(ScrollAnimController* owner) {
    // Has to be set before Init_Item, because the new ColliderChild works out its on-screen state
    // through this handle straight away.
    controller = owner;
    rectTransform = engine::RectTransform::Of(gameObject());
    if (GameObject* h = holder.Get()) baseScale = h->transform().localScale();
    Init_Item(rectTransform ? rectTransform->sizeDelta() : engine::Vec2{100, 100});
}

void ScrollItem::Init_Item(engine::Vec2 size) {
    GameObject* child = GameObject::Create("Collider", gameObject());
    child->transform().SetLocalPosition({0, 0, 0});
    child->transform().SetLocalScale(engine::Vec3::One());
    engine::RectTransform::Ensure(child)->SetSizeDelta(size);
    auto* box = child->AddComponent<engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize(size);
    col = box;
    child->AddComponent<ColliderChild>()->Init(this);
}

bool ScrollItem::Is_OnScreen() const {
    const ScrollAnimController* owner = controller.Get();
    return owner && owner->Is_OnScreen(transform().position());
}

void ScrollItem::Do_Anim() {
    GameObject* h = holder.Get();
    if (!h) return;
    // Ends a pop that is still running, so that two scale tweens don't pull on the holder at once.
    // OutBack then overshoots baseScale a little before settling on it.
    engine::Tweens::Kill(h);
    h->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    engine::Tweens::Scale(h, baseScale, 0.5f).SetEase(engine::Ease::OutBack);
}

void ColliderChild::Init(ScrollItem* item) {
    controller = item;
    // An item already between the markers at set-up starts as on screen, so its first overlap
    // doesn't pop it.
    Is_OnScreen();
}

void ColliderChild::Is_OnScreen() {
    const ScrollItem* item = controller.Get();
    isOnScreen = item && item->Is_OnScreen();
}

void ColliderChild::Do_Anim() {
    if (isOnScreen) return;
    isOnScreen = true;
    if (ScrollItem* item = controller.Get()) item->Do_Anim();
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<ScrollAnimController>("ScrollAnimController")
        .Field("scrollRect", &ScrollAnimController::scrollRect)
        .Field("content", &ScrollAnimController::content)
        .Field("midLeft", &ScrollAnimController::midLeft)
        .Field("midRight", &ScrollAnimController::midRight);
    engine::TypeRegistry::Register<ScrollItem>("ScrollItem").Field("holder", &ScrollItem::holder);
    engine::TypeRegistry::Register<ColliderChild>("ColliderChild");
    return true;
}();
}  // namespace

}  // namespace game
