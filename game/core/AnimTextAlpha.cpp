/*
 * Blinks by chaining two half-second fades on the object's canvas group, which a repeating call
 * set up in Start sets off again each second.
 */
#include "game/core/AnimTextAlpha.h"

#include "engine/core/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEffect.h"

namespace game {
namespace {

constexpr const char* kBlink = "AnimTextAlpha.Blink";
constexpr float kHalf = 0.5f;

}  // namespace

void AnimTextAlpha::Start() {
    text = gameObject()->GetComponent<engine::Text>();
    if (!text) return;
    if (_shadow) _shadow->SetEnabled(false);
    if (_outline) _outline->SetEnabled(false);
    InvokeRepeating(
        kBlink, [this] { Blink(); }, 0, 1);
}

void AnimTextAlpha::Blink() {
    engine::CanvasGroup* group = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!group) return;
    // The callback runs half a second later, so it tests a handle in case the group has gone by
    // then.
    engine::Handle<engine::CanvasGroup> target(group);
    t1 = engine::UiTweens::Fade(group, kHalf, kHalf).OnComplete([this, target] {
        if (target) t2 = engine::UiTweens::Fade(target.Get(), 1, kHalf);
    });
}

// The first tween's callback captures this, so neither fade may outlive the component.
void AnimTextAlpha::OnDestroy() {
    t1.Kill();
    t2.Kill();
}

}  // namespace game
