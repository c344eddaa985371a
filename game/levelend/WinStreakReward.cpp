/*
 * Announces the streak reward and plays its claim. Start marks the announcement as shown and hides
 * the Claim button, which a routine brings back after a delay. A click sends two icons towards the
 * group, and a shared callback counts the landings. The second landing hides the icons and starts
 * the routine that closes the popup, so both icons must report in, even one that cannot fly.
 */
#include "game/levelend/WinStreakReward.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/effects/EffectController.h"

namespace game {

void WinStreakReward::Awake() {
    PopWindowsBase::Awake();
    instance_.Claim(this);
}

void WinStreakReward::OnDestroy() { PopWindowsBase::OnDestroy(); }

void WinStreakReward::Start() {
    PopWindowsBase::Start();
    if (engine::Button* b = btnClaim.Get()) b->gameObject()->SetActive(false);
    // Written on showing, not on Claim, so a popup left early still counts as shown.
    // WinStreak::ApplyWin raises this flag only from 0, so it holds at 2 until a loss clears it.
    if (DataModel* model = DataManager::GetDataModel()) model->currency.IsCheckClaimWinStreakReward(2);
    GameSetting::SetTextRewardWinStreakReward(txtReward.Get());
    StartRoutine(ShowClaim());
}

engine::Routine WinStreakReward::ShowClaim() {
    co_await engine::WaitForSeconds(kClaimDelay);
    if (engine::Button* b = btnClaim.Get()) b->gameObject()->SetActive(true);
}

void WinStreakReward::OnClickBtnClaim() {
    // A second click would start the flights again and push the landing count past 2, so the first
    // one locks the method.
    if (claimed_) return;
    claimed_ = true;
    if (engine::Button* b = btnClaim.Get()) b->gameObject()->SetActive(false);
    for (const auto& o : {objRewrad1, objRewrad2})
        if (engine::GameObject* g = o.Get()) g->SetActive(false);
    engine::GameObject* group = groupRewrad.Get();
    // Without a group the icons fly to the popup's own position.
    const engine::Vec3 end = group ? group->transform().position() : transform().position();
    const auto* canvas = gameObject()->GetComponent<engine::Canvas>();
    // The flying copies take the sorting order of the popup's canvas, or orderInLayer when it has
    // none.
    const int order = canvas ? canvas->sortingOrder() : orderInLayer;
    // The flights can outlast the popup, so the callback holds a handle and looks it up on landing
    // instead of keeping a bare pointer.
    engine::Handle<WinStreakReward> self(this);
    auto land = [self] {
        WinStreakReward* popup = self.Get();
        // The first landing makes the count 1 and returns; the second makes it 2 and goes on to
        // the close.
        if (!popup || ++popup->landed_ < 2) return;
        for (const auto& o : {popup->imgBoost1, popup->imgBoost2})
            if (engine::GameObject* g = o.Get()) g->SetActive(false);
        popup->StartRoutine(popup->HideAfterFlight());
    };
    EffectController* effects = EffectController::Instance();
    for (const auto& icon : {imgBoost1, imgBoost2}) {
        engine::GameObject* g = icon.Get();
        // Our canvas is in pixels, so the copy keeps its size (divisor 1).
        if (effects && g)
            effects->MoveObjectNeedMore(g, g->transform().position(), end, 1, order, 0.5f, 0, 1, land);
        else
            land();
    }
}

engine::Routine WinStreakReward::HideAfterFlight() {
    // Leaves half a second between the last landing and the close.
    co_await engine::WaitForSeconds(0.5f);
    OnHide(true);
}

void WinStreakReward::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (engine::Button* b = btnClaim.Get()) b->onClick.Connect([this] { OnClickBtnClaim(); });
}

// The click handler captures this, so it is dropped together with the base class's own.
void WinStreakReward::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    if (engine::Button* b = btnClaim.Get()) b->onClick.Clear();
}

namespace {
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<WinStreakReward>("WinStreakReward")
        .Base<PopWindowsBase>()
        .Field("btnClaim", &WinStreakReward::btnClaim)
        .Field("txtReward", &WinStreakReward::txtReward)
        .Field("objRewrad1", &WinStreakReward::objRewrad1)
        .Field("objRewrad2", &WinStreakReward::objRewrad2)
        .Field("imgBoost1", &WinStreakReward::imgBoost1)
        .Field("imgBoost2", &WinStreakReward::imgBoost2)
        .Field("groupRewrad", &WinStreakReward::groupRewrad);
    return true;
}();
}  // namespace

}  // namespace game
