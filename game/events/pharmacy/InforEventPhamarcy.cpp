/*
 * Writes the info screen's texts on each enable and starts one routine per part that fades it in
 * and scales it up with a small bounce. The routines put their tweens into one shared list, which
 * is emptied before a new showing starts.
 */
#include "game/events/pharmacy/InforEventPhamarcy.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/audio/Sound.h"
#include "game/core/I18nExtension.h"
#include "game/popups/LeastPopup.h"

namespace game {

void InforEventPhamarcy::Awake() {
    if (engine::Button* close = btnClose.Get()) close->onClick.Connect([this] { Close(); });
}

void InforEventPhamarcy::OnEnable() {
    SetText();
    PlayShowPopupAnimation();
}

void InforEventPhamarcy::SetText() {
    // The shorter list sets the limit: texts beyond the terms keep their content, and missing
    // texts are passed over.
    for (std::size_t i = 0; i < lsttxt.size() && i < std::size(kTerms); ++i)
        I18nExtension::SetTextI18n(lsttxt[i].Get(), kTerms[i]);
}

void InforEventPhamarcy::PlayShowPopupAnimation() {
    tweens_.clear();
    // Part 2 gets a delay of 0.3 s; ShowPart waits 0.1 s more on its own, so it appears after 0.4
    // s.
    for (std::size_t i = 0; i < lstobj.size(); ++i)
        StartRoutine(ShowPart(lstobj[i], 0.1f + 0.1f * static_cast<float>(i)));
}

engine::Routine InforEventPhamarcy::ShowPart(engine::Handle<engine::GameObject> part, float delay) {
    if (engine::GameObject* p = part.Get()) p->transform().SetLocalScale({0, 0, 0});
    co_await engine::WaitForSeconds(0.1f);
    co_await engine::WaitForSeconds(delay);
    // The part is looked up again after the waits, since it may have been destroyed meanwhile.
    engine::GameObject* p = part.Get();
    if (!p) co_return;
    if (auto* group = p->GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(0);
        engine::Handle<engine::CanvasGroup> g(group);
        // The start delay is also the fade's length, so later parts fade more slowly: part 4 takes
        // 0.5 s.
        tweens_.push_back(engine::Tweens::Float(0, 1, delay, [g](float a) {
            if (engine::CanvasGroup* c = g.Get()) c->SetAlpha(a);
        }));
    }
    // Grows slightly past full size; the next tween settles the part at 1.
    tweens_.push_back(engine::Tweens::Scale(p, {1.025f, 1.025f, 1.025f}, 0.2f));
    co_await engine::WaitForSeconds(0.2f);
    if (!part.Get()) co_return;
    tweens_.push_back(engine::Tweens::Scale(part.Get(), {1, 1, 1}, 0.2f).SetEase(engine::Ease::OutBack));
    co_await engine::WaitForSeconds(0.2f);
}

void InforEventPhamarcy::Close() {
    Sound(&AudioManager::PlaySoundClickClose);
    gameObject()->SetActive(false);
}

namespace {
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<InforEventPhamarcy>("InforEventPhamarcy")
        .Field("lstobj", &InforEventPhamarcy::lstobj)
        .Field("lsttxt", &InforEventPhamarcy::lsttxt)
        .Field("btnClose", &InforEventPhamarcy::btnClose);
    engine::TypeRegistry::Register<EventPhamarcyPopup>("UIPhamarcy").Base<PopWindowsBase>();
    return true;
}();
}  // namespace

}  // namespace game
