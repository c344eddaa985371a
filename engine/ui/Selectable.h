#pragma once
// Base of interactive widgets: the interactable switch (also off under a canvas group that is not
// interactable), the press transition of its target graphic (colour tint or scale) and selection.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

enum class Transition { None = 0, ColorTint = 1, Scale = 2 };

struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
};

class CanvasGroup;

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Own switch, canvas groups above, active and enabled.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    float pressedScale = 0.95f;  // for Transition::Scale
    Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* g) { targetGraphic_ = g; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;  // applies the transition for the current state
    virtual void OnStateChanged() {}

private:
    using GroupChain = std::vector<std::pair<const CanvasGroup*, int>>;
    const GroupChain& Groups() const;
    void ApplyTransition();
    bool interactable_ = true;
    bool pressed_ = false;
    bool scaled_ = false;
    Vec3 restScale_ = Vec3::One();
    Handle<Graphic> targetGraphic_;

    // The canvas groups on this object and its parents, nearest first, each with the depth of its
    // object: kept while the tree version holds, and past it while the object's place in the tree does.
    // A copy starts without them.
    struct KeptGroups {
        bool valid = false;
        std::uint64_t tree = 0;
        std::uint64_t place = 0;
        GroupChain groups;
        KeptGroups() = default;
        KeptGroups(const KeptGroups&) {}
        KeptGroups& operator=(const KeptGroups&) { return *this; }
    };
    mutable KeptGroups kept_;
};

}  // namespace engine
