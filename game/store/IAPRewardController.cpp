/*
 * Runs the reward popup from opening to closing. SetReward clones a cell for each reward, keeps it
 * in listRewardItem and starts its rise, while a routine brings up Claim a second later.
 * OnClickBtnClaim walks the same list, fades the cells and gives each flight a landing callback;
 * the first callback to run sets closing_ and starts IEClose, which hides the popup and tidies the
 * small stores and the top bar. GetEndPosition and MoveParabolDuration, which uses ArcOf, provide
 * the target and the curved path for a flight.
 */
#include "game/store/IAPRewardController.h"

#include <cfloat>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManagerEvent.h"
#include "game/map/TopbarManager.h"
#include "game/map/TopbarMapController.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIConstants.h"
#include "game/popups/UIController.h"
#include "game/popups/effects/EffectController.h"
#include "game/store/StoreController.h"
#include "game/upgrade/UpgradeController.h"

namespace game {

using engine::GameObject;
using engine::Handle;
using engine::Vec2;
using engine::Vec3;

void IAPRewardController::Awake() {
    PopWindowsBase::Awake();
    instance_.ClaimOrDestroy(this);
}

void IAPRewardController::Start() {
    PopWindowsBase::Start();
    TopbarManager::ShowTopbarFull(true, true, false);
    EventDispatcher::Instance().Dispatch(EventName::HideNavi, std::any{});
    if (GameObject* boost = transformBoost.Get()) boost->SetActive(false);
}

void IAPRewardController::OnDestroy() {
    PopWindowsBase::OnDestroy();
    listRewardItem.clear();
}

void IAPRewardController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (engine::Button* claim = btnClaim.Get()) claim->onClick.Connect([this] { OnClickBtnClaim(); });
}

void IAPRewardController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    if (engine::Button* claim = btnClaim.Get()) claim->onClick.Clear();
}

void IAPRewardController::UpdateTopbar() {
    PopWindowsBase::UpdateTopbar();
    TopbarManager::UpdateTopBarState();
}

void IAPRewardController::SetRewardTypeAndQuantity(int rewardType, int quantity) {
    SetReward({GameRewardItem::CreateNew(rewardType, quantity, -1)}, false);
}

void IAPRewardController::SetReward(const std::vector<GameRewardItem>& lstReward, bool isShowTxt) {
    if (lstReward.empty()) {
        // No cell would ever bring up Claim, so nothing could close the popup.
        closing_ = true;
        // Hides directly instead of through IEClose: there is nothing to wait for, and the small
        // stores stay open.
        OnHide(true);
        return;
    }
    if (const GameObject* tmpl = rewardItem.Get())
        for (const GameRewardItem& reward : lstReward) {
            GameObject* copy = engine::Instantiate(tmpl, rootReward ? rootReward.Get() : gameObject());
            copy->SetActive(true);
            if (auto* cell = copy->GetComponent<RewardEffectItemController>()) {
                listRewardItem.emplace_back(cell);
                cell->SetUIIAPReward(reward);
            }
        }
    const Vec3 to = rewardBox ? rewardBox->transform().position() : transform().position();
    // Covers the whole list, not just the cells added above, and SetReward never empties it. A
    // second call on the same popup would start the earlier cells again, so fill a popup once.
    for (const auto& cell : listRewardItem) {
        if (!cell) continue;
        PlaySound(cell->rewardType, false);
        cell->SetIAPRewardState(0, to, isShowTxt);
    }
    StartRoutine(IEShowBtnClaim());
}

engine::Routine IAPRewardController::IEShowBtnClaim() {
    co_await engine::WaitForSeconds(1.f);
    if (engine::Button* claim = btnClaim.Get()) claim->gameObject()->SetActive(true);
}

// The flags fall into three groups, coin, gem and everything else, with one flag for rising and
// one for flying in each; a true flag mutes that sound. The last group has its own flags but
// borrows the gem sounds: an INFINITY_HEART in flight checks playSoundBoostFlying and plays
// PlaySoundGemFlying.
void IAPRewardController::PlaySound(REWARD_TYPE type, bool flying) {
    const bool skip = type == REWARD_TYPE::COIN  ? (flying ? playedSoundCoinFlying : playedSoundCoinRiseUp)
                      : type == REWARD_TYPE::GEM ? (flying ? playedSoundGemFlying : playedSoundGemRiseUp)
                                                 : (flying ? playSoundBoostFlying : playSoundBoostRiseUp);
    if (skip) return;
    if (type == REWARD_TYPE::COIN)
        Sound(flying ? &AudioManager::PlaySoundCoinFlying : &AudioManager::PlaySoundCoinRiseUp);
    else
        Sound(flying ? &AudioManager::PlaySoundGemFlying : &AudioManager::PlaySoundGemRiseUp);
}

void IAPRewardController::OnClickBtnClaim() {
    ClickSound();
    if (GameObject* header = goHeader.Get()) header->SetActive(false);
    // Hidden before any flight starts. listRewardItem is not emptied here, so another click while
    // the cells still exist would fly them and raise their events again.
    if (engine::Button* claim = btnClaim.Get()) claim->gameObject()->SetActive(false);
    EffectController* effects = EffectController::Instance();
    // A flight may land after the popup is gone, so the callback holds a handle and looks the
    // popup up again instead of capturing this.
    Handle<IAPRewardController> self(this);
    for (const auto& h : listRewardItem) {
        RewardEffectItemController* cell = h.Get();
        if (!cell) continue;
        // Copied out because the cell is destroyed after one second, possibly before its callback
        // runs.
        const REWARD_TYPE type = cell->rewardType;
        PlaySound(type, false);
        PlaySound(type, true);
        cell->SetClaimState();
        if (engine::CanvasGroup* group = cell->canvasGroup.Get())
            engine::UiTweens::Fade(group, 0, 0.4f).SetEase(engine::Ease::InQuad);
        engine::Tweens::Scale(cell->gameObject(), 0.6f, 0.4f).SetEase(engine::Ease::Linear);
        // One second outlasts the 0.4 second fade and shrink above, so both can finish before the
        // cell goes.
        StartRoutine(DestroyLater(1.f, cell->gameObject()));
        // The event is raised before the popup is checked, so the counter is told even when the
        // popup no longer exists. With a coin and a gem, the first to land raises its event and
        // starts the close; the second finds closing_ set and only raises its event.
        auto landed = [self, type] {
            DataManagerEvent::RaiseCurrencyEvents(type);
            IAPRewardController* popup = self.Get();
            if (popup && !popup->closing_) {
                popup->closing_ = true;
                popup->StartRoutine(popup->IEClose());
            }
        };
        if (effects)
            effects->IncreaseCurrency(cell->transform().position().xy(), type, 2, landed, 2,
                                      cell->idRewardspecial);
        else
            landed();
    }
}

// Past OnHide this routine uses only the other controllers' instances and none of the popup's own
// fields, so it does not depend on what hiding leaves of the popup. Keep it that way when adding
// steps.
engine::Routine IAPRewardController::IEClose() {
    co_await engine::WaitForSeconds(1.f);
    OnHide(true);
    if (UIController* opener = UIController::Instance())
        for (const char* store : {UIConstants::UIStoreAISmall, UIConstants::UIStoreSmall})
            if (PopWindowsBase* open = opener->GetActiveUIPopup(store)) open->OnHide(true);
    // Back to the upgrade screen's full bar only where it is the screen shown under the reward: the
    // screen waits made but unshown behind the map, and a full store left open keeps its own bar
    // (covered by the full one) and restores the full one itself as it closes.
    UIController* ui = UIController::Instance();
    UpgradeController* upgrade = UpgradeController::Instance();
    const bool upgradeShown = ui && upgrade && upgrade->gameObject()->activeInHierarchy() &&
                              upgrade->gameObject()->parent() == ui->canvasObject();
    if (upgradeShown && !StoreController::Instance() && GameSetting::STATE_GAME != StateGame::GAMEPLAY)
        TopbarManager::ShowTopbarFull(true, true, true);
}

// The cell may be destroyed by other means during the wait, so only the handle is consulted
// afterwards, never the raw pointer.
engine::Routine IAPRewardController::DestroyLater(float seconds, GameObject* go) {
    Handle<GameObject> h(go);
    co_await engine::WaitForSeconds(seconds);
    if (GameObject* g = h.Get()) engine::Destroy(g);
}

// More than a query: falling back to transformBoost also switches that object on, after Start has
// hidden it.
Vec3 IAPRewardController::GetEndPosition(int rewardType) {
    TopbarMapController* bar = TopbarMapController::Instance();
    GameObject* target = nullptr;
    if (bar) {
        if (rewardType == static_cast<int>(REWARD_TYPE::HEART) ||
            rewardType == static_cast<int>(REWARD_TYPE::INFINITY_HEART))
            target = bar->transformHeart.Get();
        else if (rewardType == static_cast<int>(REWARD_TYPE::GEM))
            target = bar->transformGem.Get();
        else if (rewardType == static_cast<int>(REWARD_TYPE::COIN))
            target = bar->transformCoin.Get();
    }
    // Types 1 to 4 never use transformBoost. With no top bar, type 1 gets the popup's own
    // position, while type 7 gets transformBoost if it is set.
    if (!target && rewardType != 1 && rewardType != 2 && rewardType != 3 && rewardType != 4) {
        target = transformBoost.Get();
        if (target) target->SetActive(true);
    }
    return target ? target->transform().position() : transform().position();
}

// Start, end and centre form an equilateral triangle with side r, so the arc spans 60 degrees.
// From (0,0) to (2,0), r is 2, h is about 1.73 and the centre is (1,-1.73), to the right of the
// direction of travel. The two points must differ, because r is a divisor.
void IAPRewardController::ArcOf(Vec2 start, Vec2 end, Vec2& centre, float& a0, float& sweep) {
    const float dx = end.x - start.x, dy = end.y - start.y;
    const float r = std::sqrt(dx * dx + dy * dy);
    const float h = std::sqrt(std::fmax(r * r - r * r / 4, 0.f));
    centre = {start.x + dx / 2 + h * dy / r, start.y + dy / 2 - h * dx / r};
    a0 = std::atan2(start.y - centre.y, start.x - centre.x);
    const float pi = std::numbers::pi_v<float>;
    // Brings the angle difference to -60 degrees even when atan2 wraps. From (0,0) to (2,0) the
    // difference is -60: plus 180 is 120, less 180 is -60. From (0,0) to (0,2) it runs from -150
    // to 150, which is 300: plus 180 is 480, modulo 180 is 120, less 180 is again -60.
    sweep = std::fmod(std::atan2(end.y - centre.y, end.x - centre.x) - a0 + pi, pi) - pi;
}

engine::Routine IAPRewardController::MoveParabolDuration(GameObject* mover, Vec3 start, Vec3 end, float,
                                                         float duration, std::function<void()> action,
                                                         bool isDestroy) {
    Handle<GameObject> h(mover);
    const float dx = end.x - start.x, dy = end.y - start.y;
    // Guards two divisions, by the chord length in ArcOf and by duration below. When either is
    // unusable the mover jumps straight to the end and the action still runs.
    if (h && std::sqrt(dx * dx + dy * dy) > FLT_MIN && duration > 0) {
        Vec2 centre;
        float a0 = 0, sweep = 0;
        ArcOf(start.xy(), end.xy(), centre, a0, sweep);
        const float r = std::sqrt(dx * dx + dy * dy);
        for (float progress = 0; progress < 1;) {
            GameObject* g = h.Get();
            if (!g) co_return;
            const float a = a0 + progress * sweep;
            g->transform().SetPosition({centre.x + r * std::cos(a), centre.y + r * std::sin(a), start.z});
            // The first 40 % advances at two thirds of the speed, so the whole move takes 1.2
            // times duration: for 1 second, 0.6 for the first part and 0.6 for the rest.
            progress += engine::Time::deltaTime() / (progress < 0.4f ? 1.5f * duration : duration);
            co_await engine::EndOfFrame();
        }
    }
    // Looked up again because the mover may have vanished during the last wait; the action is then
    // skipped, as it is inside the loop.
    GameObject* g = h.Get();
    if (!g) co_return;
    // Lands exactly on the end, since the last step can stop short of it. The arc keeps start.z,
    // so the depth changes only here.
    g->transform().SetPosition(end);
    if (action) action();
    if (isDestroy) engine::Destroy(g);
}

namespace {
// Exists for its side effect during static initialisation. Initialisation order between source
// files is not fixed, so RegisterPopupTypes is called explicitly before the base type is named.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<IAPRewardController>("IAPRewardController")
        .Base<PopWindowsBase>()
        .Field("rootReward", &IAPRewardController::rootReward)
        .Field("rewardBox", &IAPRewardController::rewardBox)
        .Field("transformBoost", &IAPRewardController::transformBoost)
        .Field("btnClaim", &IAPRewardController::btnClaim)
        .Field("rewardItem", &IAPRewardController::rewardItem)
        .Field("goHeader", &IAPRewardController::goHeader)
        .Field("playedSoundCoinRiseUp", &IAPRewardController::playedSoundCoinRiseUp)
        .Field("playedSoundGemRiseUp", &IAPRewardController::playedSoundGemRiseUp)
        .Field("playSoundBoostRiseUp", &IAPRewardController::playSoundBoostRiseUp)
        .Field("playedSoundCoinFlying", &IAPRewardController::playedSoundCoinFlying)
        .Field("playedSoundGemFlying", &IAPRewardController::playedSoundGemFlying)
        .Field("playSoundBoostFlying", &IAPRewardController::playSoundBoostFlying);
    return true;
}();
}  // namespace

}  // namespace game
