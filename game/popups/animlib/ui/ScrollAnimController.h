#pragma once
// Makes the items of a horizontal scroll list pop in as they scroll into view. ScrollAnimController
// sits on the list's visible area with a trigger box; each ScrollItem gives itself a trigger child
// (ColliderChild); an item that enters the box while counted off screen pops from half size. Whether an
// item is on screen is decided by its x between two marker objects. The controller ignores overlaps
// for its first 0.1 s. Game time; main thread only.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

class ScrollItem;

class ColliderChild final : public engine::ComponentOf<ColliderChild> {
public:
    const char* TypeName() const override { return "ColliderChild"; }

    engine::Handle<ScrollItem> controller;
    bool isOnScreen = false;

    void Init(ScrollItem* item);
    void Is_OnScreen();
    // Pops the item once when it comes in from off screen.
    void Do_Anim();
};

class ScrollAnimController final : public engine::ComponentOf<ScrollAnimController>,
                                   public engine::ContactListener2D {
public:
    const char* TypeName() const override { return "ScrollAnimController"; }

    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::GameObject> content;
    engine::Handle<engine::GameObject> midLeft, midRight;
    engine::Vec2 scrollPos{};
    engine::Handle<engine::BoxCollider2D> col;
    engine::Handle<engine::Rigidbody2D> rb;
    bool isActive = false;

    void Init();
    void Init_Item();
    void Init_Collider();
    void Active() { isActive = true; }
    bool Is_OnScreen(engine::Vec3 position) const;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

protected:
    void Start() override { Init(); }
};

class ScrollItem final : public engine::ComponentOf<ScrollItem> {
public:
    const char* TypeName() const override { return "ScrollItem"; }

    engine::Handle<ScrollAnimController> controller;
    engine::Handle<engine::GameObject> holder;
    engine::Handle<engine::BoxCollider2D> col;
    engine::Vec3 baseScale = engine::Vec3::One();
    float time = 0;
    engine::Handle<engine::RectTransform> rectTransform;

    void Init(ScrollAnimController* owner);
    void Init_Item(engine::Vec2 size);
    bool Is_OnScreen() const;
    void Do_Anim();
};

}  // namespace game
