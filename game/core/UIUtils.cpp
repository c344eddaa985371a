/*
 * Stateless helpers that act on the widgets passed in. The counting animation is the one that goes
 * on after its call returns, as a tween, and a click action stays behind in its trigger.
 */
#include "game/core/UIUtils.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw std::invalid_argument(std::string("not a hexadecimal digit: '") + c + "'");
}

// Two digits make 0 to 255, scaled to 0 to 1: "80" is 8 x 16 + 0 = 128, about 0.502. The caller
// must make sure that at + 1 is still inside the text.
float Channel(std::string_view hex, std::size_t at) {
    return static_cast<float>(HexDigit(hex[at]) * 16 + HexDigit(hex[at + 1])) / 255.f;
}

}  // namespace

void UIUtils::SetAlphaImg(engine::Image* img, float alpha) {
    if (img) img->SetAlpha(alpha);
}

engine::Color UIUtils::HexToColor(std::string_view hex) {
    if (hex.size() < 6)
        throw std::invalid_argument("colour text shorter than six characters: \"" + std::string(hex) + "\"");
    return {Channel(hex, 0), Channel(hex, 2), Channel(hex, 4), 1.f};
}

void UIUtils::Reset(engine::Transform& transform) {
    transform.SetLocalScale(engine::Vec3::One());
    transform.SetLocalEulerAngles({});
    transform.SetLocalPosition({});
}

void UIUtils::OnPlayCountAnimation(engine::Text* text, int from, int to, float duration,
                                   const std::string& textBefore, const std::string& textAfter,
                                   std::function<void()> onComplete) {
    // The tween outlives this call, so each step looks the label up through the handle instead of
    // keeping a raw pointer that could dangle.
    engine::Handle<engine::Text> label(text);
    auto tween = engine::Tweens::Int(from, to, duration, [label, textBefore, textAfter](int counter) {
        if (engine::Text* t = label.Get()) t->SetText(textBefore + std::to_string(counter) + textAfter);
    });
    tween.SetClock(engine::Clock::Real).SetTarget(text);
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

void UIUtils::OnInitButton(engine::PointerEventTrigger* trigger,
                           engine::PointerEventTrigger::Callback action) {
    if (!trigger) return;
    if (trigger->CountEntries(engine::EventTriggerType::PointerClick) > 0) return;
    trigger->AddEntry(engine::EventTriggerType::PointerClick, std::move(action));
}

void UIUtils::Destroy(engine::GameObject* container) {
    if (!container) return;
    // The children are collected first, so destroying them cannot shift the indexes still to be
    // visited.
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < container->childCount(); ++i) children.push_back(container->GetChild(i));
    for (engine::GameObject* child : children) engine::Destroy(child);
}

}  // namespace game
