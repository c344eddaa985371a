/*
 * Runs a reward round from title to closing. SetReward makes the cards at once or through the
 * box-opening routine, and a delayed routine then reveals the claim button. Claiming fades the
 * cards while their rewards fly off, and a landing raises the currency event and starts the
 * closing routine, where hiding_ lets a single one through. Flights can outlast the box, so their
 * callbacks hold a handle to it instead of a bare pointer.
 */
#include "game/popups/UIRewardBox.h"

#include "engine/anim/AnimationState.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/I18nExtension.h"
#include "game/data/DataManagerEvent.h"
#include "game/map/TopbarManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/effects/EffectController.h"
#include "game/upgrade/UpgradeController.h"

namespace game {

using engine::GameObject;
using engine::Handle;

// The first box takes the static slot behind Instance(); a later one is destroyed while that slot
// is held.
void UIRewardBox::Awake() {
    PopWindowsBase::Awake();
    instance_.ClaimOrDestroy(this);
}

void UIRewardBox::Start() {
    PopWindowsBase::Start();
    TopbarManager::ShowTopbarFull(true, true, false);
    EventDispatcher::Instance().Dispatch(EventName::HideNavi, std::any{});
    if (GameObject* boost = transformBoost.Get()) boost->SetActive(false);
    if (engine::Text* title = txtTile.Get()) title->SetLineSpacing(1.3f);
}

void UIRewardBox::OnDestroy() {
    PopWindowsBase::OnDestroy();
    // Drops the handles only; the card objects are not destroyed here.
    listRewardItem.clear();
}

void UIRewardBox::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    // The handler captures this as a bare pointer, so it has to be removed through
    // RemoveButtonEvents before the box goes away.
    if (engine::Button* claim = btnClaim.Get()) claim->onClick.Connect([this] { OnClickBtnClaim(); });
}

void UIRewardBox::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    // Clear removes all listeners on the button, including any that were connected outside
    // InitButtonEvents.
    if (engine::Button* claim = btnClaim.Get()) claim->onClick.Clear();
}

void UIRewardBox::UpdateTopbar() {
    PopWindowsBase::UpdateTopbar();
    TopbarManager::UpdateTopBarState();
}

void UIRewardBox::SetReward(const std::vector<GameRewardItem>& lstReward, bool isShowTxt, bool showGift,
                            const std::string& keyTile) {
    I18nExtension::SetTextI18n(txtTile.Get(), keyTile);
    // A reused box still has this set from its last closing. Without the reset, IEHide would leave
    // early and the box would stay open.
    hiding_ = false;
    if (showGift) {
        StartRoutine(IEShowGift(lstReward, isShowTxt));
        return;
    }
    MakeCards(lstReward, isShowTxt);
}

// Works in two passes: the whole row is created first, then the cards are started from the box's
// position. Rewards keep their order in the list.
void UIRewardBox::MakeCards(const std::vector<GameRewardItem>& lstReward, bool isShowTxt) {
    // A reused box starts its row afresh.
    for (const auto& card : listRewardItem)
        if (card) engine::Destroy(card->gameObject());
    listRewardItem.clear();
    if (const GameObject* tmpl = rewardItem.Get())
        for (const GameRewardItem& reward : lstReward) {
            // Without a rootReward the cards are parented to the popup itself, so they still
            // appear.
            GameObject* copy = engine::Instantiate(tmpl, rootReward ? rootReward.Get() : gameObject());
            if (auto* card = copy->GetComponent<RewardEffectItemController>()) {
                // Only copies that carry the controller are listed, and just the listed ones are
                // animated, claimed and cleared later.
                listRewardItem.emplace_back(card);
                card->SetUIIAPReward(reward);
            }
        }
    // World position of the box art, or of the popup when there is none; the cards use it as their
    // starting point.
    const engine::Vec3 from = rewardBox ? rewardBox->transform().position() : transform().position();
    for (const auto& card : listRewardItem) {
        if (!card) continue;
        CheckPlaySoundRiseUp(card->rewardType);
        card->SetIAPRewardState(0, from, isShowTxt);
    }
    // Claim shows as the cards land; with no cards it still shows, so the box can be closed.
    StartRoutine(IEShowBtnClaim(1));
}

// The list is taken by value because the routine goes on after SetReward has returned, when a
// reference to the caller's vector could be dangling.
engine::Routine UIRewardBox::IEShowGift(std::vector<GameRewardItem> lstReward, bool isShowTxt) {
    // The skeleton draws in this popup's canvas, so it sits above the popup's backdrop already.
    if (auto* box = animation.Get()) box->gameObject()->SetActive(true);
    SetAnim(0, open, false, 1);
    // Counted from the start, the cards are made at about 0.2 s, the box art is hidden at 0.7 s
    // and the claim button appears at 1.2 s, which is 0.2 plus the one-second delay MakeCards asks
    // for.
    co_await engine::WaitForSeconds(0.2f);
    MakeCards(lstReward, isShowTxt);
    co_await engine::WaitForSeconds(0.5f);
    if (auto* box = animation.Get()) box->gameObject()->SetActive(false);
}

// A routine of its own, so the delay runs alongside IEShowGift instead of lengthening it. The
// button is looked up after the wait, in case it has gone by then.
engine::Routine UIRewardBox::IEShowBtnClaim(float delay) {
    co_await engine::WaitForSeconds(delay);
    if (engine::Button* claim = btnClaim.Get()) claim->gameObject()->SetActive(true);
}

// Does nothing without a skeleton or an animation state, so a box without art still hands out its
// cards. The time scale is set on this track entry, not on the whole skeleton.
void UIRewardBox::SetAnim(int indexTrack, const std::string& nameAni, bool loop, float timescale) {
    engine::SkeletonGraphic* box = animation.Get();
    engine::AnimationState* state = box ? box->state() : nullptr;
    if (!state) return;
    if (engine::TrackEntry* entry = state->SetAnimation(indexTrack, nameAni, loop))
        entry->timeScale = timescale;
}

// A flag that is true mutes its kind. Anything other than coins and gems goes by the boost flag
// but plays the gem sound.
void UIRewardBox::CheckPlaySoundRiseUp(REWARD_TYPE rewardType) {
    if (rewardType == REWARD_TYPE::COIN) {
        if (!playedSoundCoinRiseUp) Sound(&AudioManager::PlaySoundCoinRiseUp);
    } else if (rewardType == REWARD_TYPE::GEM) {
        if (!playedSoundGemRiseUp) Sound(&AudioManager::PlaySoundGemRiseUp);
    } else if (!playSoundBoostRiseUp) {
        Sound(&AudioManager::PlaySoundGemRiseUp);
    }
}

// The counterpart for the flight to the top bar, with its own three flags, so rising and flying
// can be muted separately.
void UIRewardBox::CheckPlaySoundFlying(REWARD_TYPE rewardType) {
    if (rewardType == REWARD_TYPE::COIN) {
        if (!playedSoundCoinFlying) Sound(&AudioManager::PlaySoundCoinFlying);
    } else if (rewardType == REWARD_TYPE::GEM) {
        if (!playedSoundGemFlying) Sound(&AudioManager::PlaySoundGemFlying);
    } else if (!playSoundBoostFlying) {
        Sound(&AudioManager::PlaySoundGemFlying);
    }
}

void UIRewardBox::OnClickBtnClaim() {
    ClickSound();
    if (GameObject* header = goHeader.Get()) header->SetActive(false);
    // Hidden before any flight starts, so a second tap cannot claim the same cards again.
    if (engine::Button* claim = btnClaim.Get()) claim->gameObject()->SetActive(false);
    if (listRewardItem.empty()) {
        StartRoutine(IEHide());  // nothing flies, so nothing else would close it
        return;
    }
    EffectController* effects = EffectController::Instance();
    Handle<UIRewardBox> self(this);
    for (const auto& h : listRewardItem) {
        RewardEffectItemController* card = h.Get();
        if (!card) continue;
        // Copied out of the card because the landing callback may run after the card has been
        // destroyed.
        const REWARD_TYPE type = card->rewardType;
        CheckPlaySoundFlying(type);
        card->SetClaimState();
        if (engine::CanvasGroup* group = card->canvasGroup.Get())
            engine::UiTweens::Fade(group, 0, 0.4f).SetEase(engine::Ease::InQuad);
        engine::Tweens::Scale(card->gameObject(), 0.6f, 0.4f).SetEase(engine::Ease::Linear);
        // The fade and the shrink take 0.4 s and the card is destroyed at 0.5 s, so both finish
        // with 0.1 s to spare. Shortening this delay below 0.4 would cut them off.
        StartRoutine(DesTroyEffect(0.5f, card->gameObject()));
        // The currency event is raised even if the box has gone by then; only the closing needs a
        // live box.
        auto landed = [self, type] {
            DataManagerEvent::RaiseCurrencyEvents(type);
            if (UIRewardBox* box = self.Get()) box->StartRoutine(box->IEHide());
        };
        // With no effect controller the landing is run on the spot, so the event and the closing
        // still happen. IEHide waits a second first, so the box does not close in the middle of
        // this loop.
        if (effects)
            effects->IncreaseCurrency(card->transform().position().xy(), type, 2, landed, 2, 0);
        else
            landed();
    }
}

engine::Routine UIRewardBox::IEHide() {
    co_await engine::WaitForSeconds(1.f);
    // Tested after the wait because several landings can be waiting at once. With landings at 0,
    // 0.1 and 0.2 s, the first closes the box at 1.0 s and the others, if still running, stop here
    // at 1.1 and 1.2 s.
    if (hiding_) co_return;  // the first landing closes the box
    hiding_ = true;
    OnHide(true);
    // Start showed the top bar with its last argument false; this puts it back to true when the
    // upgrade screen exists, unless the box is a smile reward.
    if (!isSmileReward && UpgradeController::Instance()) TopbarManager::ShowTopbarFull(true, true, true);
}

engine::Routine UIRewardBox::DesTroyEffect(float time, GameObject* go) {
    // The card can be destroyed during the wait, for instance when MakeCards rebuilds the row, so
    // it is held by handle and checked again afterwards.
    Handle<GameObject> h(go);
    co_await engine::WaitForSeconds(time);
    if (GameObject* g = h.Get()) engine::Destroy(g);
}

namespace {
// Runs during static initialisation, and the constant exists only to trigger it.
// RegisterPopupTypes comes first because the registration below names PopWindowsBase as its base.
// listRewardItem and hiding_ are left out, being state of a running box.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<UIRewardBox>("UIRewardBox")
        .Base<PopWindowsBase>()
        .Field("animation", &UIRewardBox::animation)
        .Field("open", &UIRewardBox::open)
        .Field("rootReward", &UIRewardBox::rootReward)
        .Field("rewardBox", &UIRewardBox::rewardBox)
        .Field("transformBoost", &UIRewardBox::transformBoost)
        .Field("btnClaim", &UIRewardBox::btnClaim)
        .Field("rewardItem", &UIRewardBox::rewardItem)
        .Field("goHeader", &UIRewardBox::goHeader)
        .Field("playedSoundCoinRiseUp", &UIRewardBox::playedSoundCoinRiseUp)
        .Field("playedSoundGemRiseUp", &UIRewardBox::playedSoundGemRiseUp)
        .Field("playSoundBoostRiseUp", &UIRewardBox::playSoundBoostRiseUp)
        .Field("playedSoundCoinFlying", &UIRewardBox::playedSoundCoinFlying)
        .Field("playedSoundGemFlying", &UIRewardBox::playedSoundGemFlying)
        .Field("playSoundBoostFlying", &UIRewardBox::playSoundBoostFlying)
        .Field("txtTile", &UIRewardBox::txtTile)
        .Field("isSmileReward", &UIRewardBox::isSmileReward);
    return true;
}();
}  // namespace

}  // namespace game
