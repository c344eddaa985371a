/*
 * Scales the splash art once from the screen's width-to-height ratio, then draws a tip number and
 * puts its translation in the label. Calling ShowTips(true) again draws a new tip.
 */
#include "game/startup/ControlSplash.h"

#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/io/Prefs.h"
#include "engine/io/Random.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr int kBeginnerTips[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 25, 26, 27};

void Scale(const engine::Handle<engine::RectTransform>& rect, float s) {
    if (engine::RectTransform* r = rect.Get()) r->gameObject()->transform().SetLocalScale({s, s, 1});
}

}  // namespace

void ControlSplash::Start() {
    const float ratio =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // 1024x768 gives 1.33 and shrinks the four pieces to 0.8; 1920x1080 gives 1.78, matches
    // neither branch and keeps the scene's own layout.
    if (ratio < 1.65f) {
        for (const auto* rect : {&bg, &logo, &plant1, &plant2}) Scale(*rect, 0.8f);
        if (engine::RectTransform* p = plant1.Get()) p->SetAnchoredPosition({-335, 444});
    } else if (ratio >= 2.0f) {
        Scale(bg, 1.2f);
    }
    ShowTips(true);
}

int ControlSplash::DrawTip() {
    if (!engine::Prefs::HasKey(kFirstTipKey)) {
        // Written as soon as tip 1 is drawn, so later draws use the list, which does not contain
        // 1.
        engine::Prefs::SetInt(kFirstTipKey, 1);
        return 1;
    }
    constexpr int count = static_cast<int>(std::size(kBeginnerTips));
    return kBeginnerTips[engine::Random::Range(0, count)];
}

void ControlSplash::ShowTips(bool active) {
    if (engine::GameObject* root = tipRoot.Get()) root->SetActive(active);
    if (!active) return;
    const int tip = DrawTip();
    if (engine::Text* text = txtTip.Get())
        text->SetText(engine::LocalizationManager::GetTranslation("Tips/Tip" + std::to_string(tip)));
}

}  // namespace game
