/*
 * Turns a pass of widget calls into retained UI objects kept in slots_, matched by call order.
 * Begin rewinds used_, each Label, Button or Window takes the next slot through Place and then
 * restyles it, and End hides the slots left over. Clicks arrive between passes through a listener
 * that counts them in the slot, and Button reads and clears that count. Widgets land relative to
 * origin_, which Window shifts while its fill function runs.
 */
#include "engine/debuggui/DebugGui.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr Color kWindow{0.1f, 0.1f, 0.12f, 0.85f};
constexpr Color kButton{0.3f, 0.32f, 0.38f, 0.95f};

// Anchor and pivot both sit at the parent's top-left corner, where y grows upward, so a screen y
// of 30 becomes an anchored y of -30.
void PlaceAt(GameObject* object, Rect area) {
    RectTransform* rect = RectTransform::Ensure(object);
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({area.width, area.height});
    rect->SetAnchoredPosition({area.x, -area.y});
}

}  // namespace

void DebugGui::Awake() {
    GameObject* root = GameObject::Create("DebugGui", gameObject());
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingLayerName("Loading");
    canvas->SetSortingOrder(32000);
    RectTransform::Ensure(root)->Stretch();
    root_ = root;
}

void DebugGui::Begin() {
    used_ = 0;
    origin_ = {0, 0};
}

void DebugGui::End() {
    // With five slots and three used, slots 3 and 4 are hidden; they stay in the list for a later,
    // longer pass.
    for (std::size_t i = used_; i < slots_.size(); ++i)
        if (GameObject* object = slots_[i].object.Get()) object->SetActive(false);
}

DebugGui::Slot* DebugGui::Place(Rect area, const std::string& text) {
    // Without the root made in Awake nothing is placed, and Button answers false.
    if (!root_) return nullptr;
    if (used_ == slots_.size()) {
        Slot slot;
        GameObject* object = GameObject::Create("Widget", root_.Get());
        slot.image = object->AddComponent<Image>();
        slot.button = object->AddComponent<engine::Button>();
        GameObject* caption = GameObject::Create("Text", object);
        RectTransform::Ensure(caption)->Stretch();
        slot.text = caption->AddComponent<Text>();
        slot.text->SetAlignment(TextAnchor::MiddleCenter);
        slot.text->raycastTarget = false;
        slot.object = object;
        slots_.push_back(slot);
        const std::size_t at = slots_.size() - 1;
        // The listener keeps the index, not a reference, because push_back may move the slots.
        slots_[at].button->onClick.Connect([this, at] { ++slots_[at].clicks; });
    }
    // The slot is used up even when its object is gone, so later calls keep their positions.
    Slot& slot = slots_[used_++];
    GameObject* object = slot.object.Get();
    if (!object) return nullptr;
    object->SetActive(true);
    // Sibling order follows call order, so a later widget comes after an earlier one.
    object->SetAsLastSibling();
    PlaceAt(object, {origin_.x + area.x, origin_.y + area.y, area.width, area.height});
    slot.text->SetText(text);
    return &slot;
}

void DebugGui::Label(Rect area, const std::string& text, Color color, int fontSize) {
    Slot* slot = Place(area, text);
    if (!slot) return;
    // The slot may have been a button or window last pass, so each kind sets its whole look and
    // input state again.
    slot->image->SetColor(Color::Clear());
    slot->image->raycastTarget = false;
    slot->button->SetInteractable(false);
    slot->text->SetColor(color);
    slot->text->SetFontSize(fontSize);
    slot->text->SetAlignment(TextAnchor::UpperLeft);
    slot->clicks = 0;
}

bool DebugGui::Button(Rect area, const std::string& text) {
    Slot* slot = Place(area, text);
    if (!slot) return false;
    slot->image->SetColor(kButton);
    slot->image->raycastTarget = true;
    slot->button->SetInteractable(true);
    slot->text->SetColor(Color::White());
    slot->text->SetFontSize(20);
    slot->text->SetAlignment(TextAnchor::MiddleCenter);
    const bool pressed = slot->clicks > 0;
    slot->clicks = 0;  // many clicks between two passes still act once
    return pressed;
}

Rect DebugGui::Window(int id, Rect area, const std::string& title, const std::function<void(int)>& fill) {
    if (Slot* frame = Place(area, title)) {
        frame->image->SetColor(kWindow);
        frame->image->raycastTarget = true;  // clicks on the window do not reach the game under it
        frame->button->SetInteractable(false);
        frame->text->SetColor(Color::White());
        frame->text->SetFontSize(16);
        frame->text->SetAlignment(TextAnchor::UpperCenter);
        frame->clicks = 0;
    }
    const Vec2 outer = origin_;
    // Offsets add up: a label at (10, 20) in a window at (100, 50) lands at (110, 70), and nested
    // windows shift further.
    origin_ = {outer.x + area.x, outer.y + area.y};
    if (fill) fill(id);
    origin_ = outer;
    return area;
}

std::vector<GameObject*> DebugGui::Shown() const {
    std::vector<GameObject*> out;
    for (std::size_t i = 0; i < used_ && i < slots_.size(); ++i)
        if (GameObject* object = slots_[i].object.Get()) out.push_back(object);
    return out;
}

engine::Button* DebugGui::FindButton(const std::string& caption) const {
    for (std::size_t i = 0; i < used_ && i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        // Labels and windows carry a button too, but a non-interactable one, so this test skips
        // them. The first match wins when captions repeat.
        if (slot.button && slot.button->interactable() && slot.text && slot.text->text() == caption)
            return slot.button.Get();
    }
    return nullptr;
}

}  // namespace engine
