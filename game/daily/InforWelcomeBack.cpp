/*
 * Fills the panel's two texts and restarts the pop-in of its elements on every enable, while the
 * close button is wired a single time in Awake. Close only deactivates the object, so showing it
 * again runs OnEnable and plays the animation from the start.
 */
#include "game/daily/InforWelcomeBack.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/audio/Sound.h"
#include "game/core/I18nExtension.h"

namespace game {

void InforWelcomeBack::Awake() {
    if (engine::Button* close = btnClose.Get()) close->onClick.Connect([this] { Close(); });
}

void InforWelcomeBack::OnEnable() {
    if (engine::Text* t = txtContent1.Get()) t->SetText(I18nExtension::GetTextI18n("WB_Day", {{"0", "1"}}));
    if (engine::Text* t = txtcontent2.Get())
        t->SetText(I18nExtension::GetTextI18n("WB_mission1", {{"0", "2"}}));
    for (std::size_t i = 0; i < lstobj.size(); ++i) {
        engine::GameObject* element = lstobj[i].Get();
        if (!element) continue;
        const float d = 0.1f * static_cast<float>(i + 1);
        // The scale drops to zero before the sequence starts, so an element left at full size by
        // an earlier showing stays hidden through its delay.
        element->transform().SetLocalScale({0, 0, 0});
        // The wait grows by 0.1 s per list position: 0.2 s for index 0, 0.3 s for index 1. An
        // empty handle still uses up its position, leaving a gap in the rhythm.
        engine::Tweens::NewSequence()
            .AppendInterval(0.1f + d)
            .Append(engine::Tweens::Scale(element, 1.025f, 0.2f))
            .Append(engine::Tweens::Scale(element, 1.f, 0.2f).SetEase(engine::Ease::OutBack));
    }
}

void InforWelcomeBack::Close() {
    Sound(&AudioManager::PlaySoundClickClose);
    gameObject()->SetActive(false);
}

namespace {
const bool kRegistered = [] {
    using I = InforWelcomeBack;
    engine::TypeRegistry::Register<I>("InforWelcomeBack")
        .Field("txtContent1", &I::txtContent1)
        .Field("txtcontent2", &I::txtcontent2)
        .Field("lstobj", &I::lstobj)
        .Field("btnClose", &I::btnClose);
    return true;
}();
}  // namespace

}  // namespace game
