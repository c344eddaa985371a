/*
 * Keeps a row of tabs in step with the page asked for. Scroll maps a page number to a tab,
 * ShowGrBtn repaints sprites, labels and button states for that tab, and page 4 also starts
 * GlideTo to move the scroll view. ShowGrBtn can be called alone to change the look without sound
 * or movement.
 */
#include "game/upgrade/UiUpgradeGrBtn.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextEffect.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/UIUtils.h"
#include "game/popups/decor/ScrollViewFocusFunctions.h"

namespace game {

namespace {
constexpr int kButtons = 4;
// Serves both as the page number and as the index in lstObj of the object to glide to, so the list
// needs at least five entries for the glide to start.
constexpr int kGlidePage = 4;
}  // namespace

void UiUpgradeGrBtn::Scroll(int Page) {
    Sound(&AudioManager::PlaySoundClickClose);
    isHss = true;
    // Ends a glide still under way, so that two of them never write the scroll position in the
    // same frame.
    StopAllRoutines();
    switch (Page) {
        // Pages and tabs are numbered differently: 0 and 1 both select tab 0, then 2, 3 and 4
        // select tabs 1, 2 and 3. Other numbers change no tab.
        case 0:
        case 1:
            ShowGrBtn(0);
            break;
        case 2:
            ShowGrBtn(1);
            break;
        case 3:
            ShowGrBtn(2);
            break;
        case kGlidePage:
            if (static_cast<int>(lstObj.size()) > kGlidePage && lstObj[kGlidePage])
                StartRoutine(GlideTo(lstObj[kGlidePage].Get()));
            ShowGrBtn(3);
            break;
        default:
            break;
    }
}

engine::Routine UiUpgradeGrBtn::GlideTo(engine::RectTransform* target) {
    const engine::Handle<engine::RectTransform> item(target);
    engine::ScrollRect* view = scrollRect.Get();
    if (!view || !item) co_return;
    const engine::Vec2 from = view->normalizedPosition();
    const engine::Vec2 to = ScrollViewFocusFunctions::CalculateFocusedScrollPosition(view, item.Get());
    // The view is tested again on each pass because it may be destroyed while the routine waits
    // for the next frame.
    for (float t = 0; t < 1 && scrollRect;) {
        // Here duration acts as a speed: 1 takes one second and 2 takes half a second. It must be
        // above zero for the glide to end. Capping t at 1 makes the last step land exactly on the
        // target.
        t = std::min(1.f, t + duration * engine::Time::unscaledDeltaTime());
        // Starts fast and slows towards the end: at t 0.5 the view has already covered 0.75 of the
        // way.
        const float eased = 1 - (1 - t) * (1 - t);
        scrollRect->SetNormalizedPosition(
            {from.x + (to.x - from.x) * eased, from.y + (to.y - from.y) * eased});
        co_await engine::NextFrame();
    }
}

void UiUpgradeGrBtn::SetSprite(int button, int sprite) {
    if (button >= static_cast<int>(_Btn.size()) || sprite >= static_cast<int>(_Sprimg.size())) return;
    engine::Button* b = _Btn[static_cast<std::size_t>(button)].Get();
    auto* image = b ? b->gameObject()->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    image->SetSprite(_Sprimg[static_cast<std::size_t>(sprite)]);
    image->SetNativeSize();
}

void UiUpgradeGrBtn::ShowGrBtn(int Page) {
    if (Page < 0 || Page >= kButtons) return;
    // All tabs are first set idle, with sprites 3, 4, 4, 5, and the chosen one is painted over
    // them below. For page 1 the result is 3, 1, 4, 5.
    for (int i = 0; i < kButtons; ++i) SetSprite(i, i == 0 ? 3 : i == 3 ? 5 : 4);
    const engine::Color deselect = UIUtils::HexToColor(colorDeselect);
    for (std::size_t i = 0; i < txtNameTab.size(); ++i) {
        engine::Text* label = txtNameTab[i].Get();
        if (!label) continue;
        const bool chosen = static_cast<int>(i) == Page;
        label->SetColor(chosen ? UIUtils::HexToColor(colorSelect) : UIUtils::HexToColor("FFFFFF"));
        for (engine::TextEffect* effect : label->gameObject()->GetComponents<engine::TextEffect>()) {
            // Text effects are on for idle labels and off for the chosen one.
            effect->SetEnabled(!chosen);
            effect->SetEffectColor(deselect);
        }
    }
    SetSprite(Page, Page == 0 ? 0 : Page == 3 ? 2 : 1);
    // The chosen tab cannot be pressed again until another one is selected.
    for (int i = 0; i < kButtons && i < static_cast<int>(_Btn.size()); ++i)
        if (engine::Button* b = _Btn[static_cast<std::size_t>(i)].Get()) b->SetInteractable(i != Page);
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<UiUpgradeGrBtn>("UiUpgradeGrBtn")
        .Field("_Sprimg", &UiUpgradeGrBtn::_Sprimg)
        .Field("_Btn", &UiUpgradeGrBtn::_Btn)
        .Field("txtNameTab", &UiUpgradeGrBtn::txtNameTab)
        .Field("duration", &UiUpgradeGrBtn::duration)
        .Field("isHss", &UiUpgradeGrBtn::isHss)
        .Field("colorSelect", &UiUpgradeGrBtn::colorSelect)
        .Field("colorDeselect", &UiUpgradeGrBtn::colorDeselect)
        .Field("lstObj", &UiUpgradeGrBtn::lstObj)
        .Field("scrollRect", &UiUpgradeGrBtn::scrollRect);
    return true;
}();
}  // namespace

}  // namespace game
