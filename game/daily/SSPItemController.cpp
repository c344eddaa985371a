/*
 * Runs one reward cell of the season pass track. Init takes the table row, looks up the season
 * record and calls SetUI, which redraws the cell from scratch and picks its state from the
 * record's level and claim lists. A click on the claim button reaches ClaimReward, directly or
 * after a rewarded ad; that records the claim, grants the rewards and leaves the showing to
 * Feedback. The popup's claimingReward flag, raised in ClaimReward and lowered from Feedback,
 * keeps claims from overlapping. Init has to come first, since the row, the rewards and the record
 * are set there.
 */
#include "game/daily/SSPItemController.h"

#include <algorithm>

#include "engine/core/Routine.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/audio/Sound.h"
#include "game/core/EnumText.h"
#include "game/core/EventManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/daily/DataHappinessTask.h"
#include "game/daily/SSPTracking.h"
#include "game/daily/SeasonPassController.h"
#include "game/daily/SeasonPassManager.h"
#include "game/data/DataManager.h"
#include "game/map/TopbarManager.h"
#include "game/popups/UIController.h"
#include "game/popups/WarningController.h"
#include "game/popups/effects/EffectController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/MaxController.h"
#include "game/store/IAPRewardController.h"

namespace game {
namespace {

constexpr const char* kSource = "Reward_SSP";
constexpr float kLargestBox = 210;

bool Holds(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Tests a range, not a list: a type whose enum value lies from HEAD to ACCESSORY counts as a
// wardrobe part. A new type placed between the two would be drawn and counted as one too.
bool IsWardrobePart(int type) {
    return type >= static_cast<int>(REWARD_TYPE::HEAD) && type <= static_cast<int>(REWARD_TYPE::ACCESSORY);
}

// Types that Feedback presents in the reward popup even when they come alone; other single rewards
// fly to their target instead.
bool OpensRewardPopup(int type) {
    return IsWardrobePart(type) || type == static_cast<int>(REWARD_TYPE::AVATAR) ||
           type == static_cast<int>(REWARD_TYPE::FRAME);
}

// Expects a non-null image, which the callers check. An image without a RectTransform keeps its
// size.
void SetSize(engine::Image* image, float w, float h) {
    if (auto* rect = engine::RectTransform::Of(image->gameObject())) rect->SetSizeDelta({w, h});
}

}  // namespace

void SSPItemController::Start() {
    if (engine::Button* claim = btnClaim.Get()) claim->onClick.Connect([this] { OnClickBtnClaim(); });
    if (engine::Button* bubble = btnShowBb.Get()) bubble->onClick.Connect([this] { BtnClickShowBB(); });
}

// Ends the SetUI calls on onLoadAdsDone. Only Init subscribes, so an item that is enabled again
// hears the event only after another Init. The flag makes a second call harmless, which OnDestroy
// relies on.
void SSPItemController::OnDisable() {
    if (subscribed_) EventManager::onLoadAdsDone -= Delegate<>(this, &SSPItemController::SetUI);
    subscribed_ = false;
}

void SSPItemController::OnDestroy() {
    OnDisable();
    if (engine::Button* claim = btnClaim.Get()) claim->onClick.Clear();
    if (engine::Button* bubble = btnShowBb.Get()) bubble->onClick.Clear();
}

void SSPItemController::Init(const SSPRewardData& row) {
    // Copied before anything else because Index(), used further down and in SetUI, is worked out
    // from data.Level.
    data = row;
    DataModel* model = DataManager::GetDataModel();
    modelData = model ? model->seasonPass.GetSSPData(SeasonPassManager::ID()) : nullptr;
    SeasonPassController* popup = SeasonPassController::Instance();
    if (sspType == SSP_TYPE::GOLD) {
        lstRewards = data.GoldRewards;
        // Read once per Init: SetUI and the unlock animation use this stored value, so buying the
        // gold pass shows in them only after the flag has been set again. A missing record counts
        // as not unlocked.
        unlockedGoldType = modelData && modelData->Type == DataSeasonPass::SSPTypeGold;
        if (popup) popup->lstItemGold.emplace_back(this);
    } else {
        lstRewards = data.FreeRewards;
        if (popup) popup->lstItemFree.emplace_back(this);
    }
    // The flag keeps repeated Init calls from adding a second subscription, which would run SetUI
    // twice for one event.
    if (!subscribed_) EventManager::onLoadAdsDone += Delegate<>(this, &SSPItemController::SetUI);
    subscribed_ = true;
    SetUI();
    // Index() is the row's Level - 1, so the row of Level 5 has index 4 and is within reach once
    // the record's Level is 4. The info button shows for rows beyond that, and for gold rows
    // without the gold pass even when they are reached.
    const bool outOfReach = modelData && modelData->Level < Index();
    const bool goldUnbought =
        sspType == SSP_TYPE::GOLD && (!modelData || modelData->Type != DataSeasonPass::SSPTypeGold);
    Show(btnShowBb.Get(), outOfReach || goldUnbought);
}

// Draws only the picture, the amount and the background, none of the claim state. Several rewards
// share one box without an amount; a single reward shows its own icon. An empty list just hides
// the chest background and leaves the rest as it was.
void SSPItemController::DrawReward() {
    engine::Image* reward = imgReward.Get();
    Show(goBgChest, false);
    if (lstRewards.size() > 1) {
        if (reward) {
            // Rows from Level 50 on get the chest, lower ones the gift box. The native size is set
            // first because the scaling below starts from it.
            reward->SetSprite(data.Level >= kChestFromLevel ? sprChestBox : sprGiftBox);
            reward->SetNativeSize();
            // A box drawn larger than the item keeps its shape inside it.
            if (auto* rect = engine::RectTransform::Of(reward->gameObject())) {
                const engine::Vec2 size = rect->sizeDelta();
                // One factor for both sides keeps the proportions: a 300 x 240 sprite is scaled by
                // 210 / 300 = 0.7 to 210 x 168. Smaller sprites are not enlarged.
                const float largest = std::max(size.x, size.y);
                if (largest > kLargestBox) rect->SetSizeDelta(size * (kLargestBox / largest));
            }
            reward->gameObject()->transform().SetLocalPosition({0, 0, 0});
        }
        Show(txtReward.Get(), false);
        if (engine::Image* bg = imgBg.Get()) bg->SetSprite(sprBgSpecial);
        Show(goBgChest, true);
        return;
    }
    if (lstRewards.empty()) return;
    const GameRewardItem& item = lstRewards.front();
    const auto type = static_cast<REWARD_TYPE>(item.type);
    if (reward) {
        if (type == REWARD_TYPE::COIN || type == REWARD_TYPE::GEM) {
            reward->SetSprite(type == REWARD_TYPE::COIN ? sprCoin : sprGem);
            SetSize(reward, 188, 188);
        } else if (IsWardrobePart(item.type)) {
            // The wardrobe part's id travels in the quantity.
            reward->SetSprite(GameUtils::GetRewardIcon(type, REWARD_SIZE::LARGE, 0, item.quantity));
            SetSize(reward, 188, 188);
            if (!reward->sprite().valid()) reward->SetNativeSize();
        } else {
            reward->SetSprite(GameUtils::GetRewardIcon(type, REWARD_SIZE::LARGE, item.idPartFashion));
            SetSize(reward, 148, 148);
        }
        reward->gameObject()->transform().SetLocalPosition({0, 65, 0});
    }
    if (engine::Text* amount = txtReward.Get()) {
        amount->gameObject()->SetActive(true);
        // For a wardrobe part the quantity is an id, so it is shown as 1 instead of a meaningless
        // large number.
        amount->SetText(
            GameUtils::GetRewardQuantityFormat(type, IsWardrobePart(item.type) ? 1 : item.quantity));
    }
    if (engine::Image* bg = imgBg.Get()) bg->SetSprite(sprBgNormal);
}

// Also runs as the onLoadAdsDone handler, so it can be called repeatedly. It first clears the
// claim button and the claimed marks, then draws, then decides. DrawReward has to come before
// SetClaimed(true), because it switches the amount of a single reward on and SetClaimed hides it.
// Without a record the cell stays a plain picture.
void SSPItemController::SetUI() {
    ShowClaim(false);
    SetClaimed(false);
    DrawReward();
    if (!modelData) return;
    const int idx = Index();
    const int level = modelData->Level;
    if (sspType == SSP_TYPE::GOLD) {
        Show(imgLock.Get(), !unlockedGoldType);
        if (level < idx) return;
        if (Holds(modelData->ClaimStateGold, idx)) {
            SetClaimed(true);
            // Players who came from an older version may have lost a wardrobe part: it can be taken again.
            if (GameSetting::CheckUserUpdate() && !data.Gold_id_reward.empty() &&
                IsWardrobePart(data.Gold_id_reward[0]) && !data.Gold_reward.empty()) {
                DataModel* model = DataManager::GetDataModel();
                // Turns the reward type into a kind counted from 1: HEAD gives 1, the type after
                // it 2. The part is offered again only while its BuyOption is 0.
                const int kind = data.Gold_id_reward[0] - static_cast<int>(REWARD_TYPE::HEAD) + 1;
                if (model && model->fashion.GetFashionData(data.Gold_reward[0], kind).BuyOption == 0) {
                    SetClaimed(false);
                    ShowClaim(unlockedGoldType);
                }
            }
            return;
        }
        // Reached and not yet claimed, but the button appears only with the gold pass; otherwise
        // the lock set above stays as the only mark.
        ShowClaim(unlockedGoldType);
        return;
    }
    Show(imgLock.Get(), false);
    if (level < idx) return;
    // The first claim of a free reward is plain. The button is put in its non-ad form here because
    // an earlier pass may have left it in the ad form.
    if (!Holds(modelData->ClaimStateFree, idx)) {
        SetClaimStateAds(false);
        ShowClaim(true);
        return;
    }
    // No further claim: the ad claim is already used, or the row lies past the ad range. The row
    // of Level 50 has index 49 and can still offer an ad; Level 51 has index 50 and is finished
    // after the free claim.
    if (Holds(modelData->ClaimStateFreeAds, idx) || idx > kLastAdIndex) {
        SetClaimed(true);
        return;
    }
    // The free claim is done and the ad claim is open. AdsConfig of the row decides whether it is
    // offered; with 0 the row counts as claimed below.
    if (data.AdsConfig != 0) {
        SetClaimStateAds(true);
        ShowClaim(true);
        return;
    }
    SetClaimStateAds(false);
    SetClaimed(true);
}

bool SSPItemController::ClaimShown() const {
    const engine::Button* claim = btnClaim.Get();
    return claim && claim->gameObject()->activeSelf();
}

void SSPItemController::ShowClaim(bool shown) { Show(btnClaim.Get(), shown); }

// Keeps the flag and the look of the button together. OnClickBtnClaim chooses between the direct
// claim and the ad by claimAds, so the sprite and the labels must not be changed without it.
void SSPItemController::SetClaimStateAds(bool ad) {
    claimAds = ad;
    Show(goGroupWatch, ad);
    Show(goTextClaim, !ad);
    if (engine::Image* claim = imgClaim.Get()) claim->SetSprite(ad ? sprBtnClaim2 : sprBtnClaim1);
}

// Switching it off does not bring the amount back; DrawReward does that for a single reward.
void SSPItemController::SetClaimed(bool on) {
    Show(goTick, on);
    Show(goBlur, on);
    if (on) Show(txtReward.Get(), false);
}

// Counterpart of the ShowTopbarFull call at the start of a claim click. Static, so that ad and
// popup callbacks can still use it after the item is gone.
void SSPItemController::DropTopbar() { TopbarManager::UpdateTopBarState(); }

void SSPItemController::OnClickBtnClaim() {
    TopbarManager::ShowTopbarFull(true, true, true);
    SeasonPassController* popup = SeasonPassController::Instance();
    // One claim at a time for the whole popup: task slots test and set the same flag. The top bar
    // was already pushed above, so it is dropped before leaving.
    if (!popup || popup->claimingReward) {
        DropTopbar();
        return;
    }
    Sound(&AudioManager::PlaySoundClickBtn);
    if (!claimAds) {
        ShowClaim(false);
        ClaimReward();
    } else if (!GameUtils::CheckHasInternet()) {
        DropTopbar();
        if (UIController* ui = UIController::Instance())
            ui->ShowWarning(WarningController::WARNING_TYPE::NO_INTERNET);
    } else {
        // The ad can outlast this item, so the callback holds a handle and looks it up again
        // instead of keeping the raw pointer.
        engine::Handle<SSPItemController> self(this);
        const bool shown = MaxController::ShowRewardedAd("SSPAds", "Click_PopupSSP", [self](bool completed) {
            SSPItemController* item = self.Get();
            if (!completed) {
                DropTopbar();
                if (item) item->ShowClaim(true);
                return;
            }
            if (!item) {
                DropTopbar();
                return;
            }
            // The handle is passed as a parameter, not captured: parameters are copied into the
            // coroutine frame, while the captures of this temporary lambda would be gone after the
            // first suspension. The item is looked up once more after the wait, since it may have
            // been destroyed within the frame.
            item->StartRoutine([](engine::Handle<SSPItemController> h) -> engine::Routine {
                co_await engine::EndOfFrame();
                SSPItemController* live = h.Get();
                if (!live) {
                    DropTopbar();
                    co_return;
                }
                live->ClaimReward();
                ByteBrewTracking::TrackAdsRewardComplete(nullptr, "AdsSeasonPass");
                if (DataModel* model = DataManager::GetDataModel()) model->happiness.AddTaskScore(3, 6, 1);
            }(self));
        });
        // Hidden only once an ad is really on its way, to stop a second click; the callback shows
        // it again if the ad is not completed.
        if (shown) {
            ShowClaim(false);
        } else {
            // No ad to show: the button stays for another try.
            DropTopbar();
            if (UIController* ui = UIController::Instance())
                ui->ShowWarning(WarningController::WARNING_TYPE::NO_ADS_READY);
        }
    }
    EventManager::RaiseOnCheckShowNotiEvent();
}

void SSPItemController::ClaimReward() {
    SeasonPassController* popup = SeasonPassController::Instance();
    // Raised before anything is recorded or granted, so no other claim can start until Feedback's
    // callbacks lower it.
    if (popup) popup->claimingReward = true;
    SetClaimed(true);
    DataModel* model = DataManager::GetDataModel();
    if (model) {
        if (sspType == SSP_TYPE::GOLD)
            model->seasonPass.AddClaimStateGold(SeasonPassManager::ID(), Index());
        else
            model->seasonPass.AddClaimStateFree(SeasonPassManager::ID(), Index());
    }
    const std::string track = sspType == SSP_TYPE::GOLD ? "GOLD" : "FREE";
    GameUtils::SaveListGameRewardItem(lstRewards, kSource, TYPE_ECONOMY::EARN,
                                      std::string(kSource) + "_" + track, true);
    const std::string kind = sspType == SSP_TYPE::GOLD ? "ClaimGoldReward" : "ClaimFreeReward";
    // A single reward is tracked whatever its quantity; in a list, entries with quantity 0 are
    // left out.
    for (const GameRewardItem& reward : lstRewards)
        if (lstRewards.size() == 1 || reward.quantity > 0)
            TrackingClaimReward(std::to_string(reward.type), kind, std::to_string(reward.quantity));
    Feedback();
}

void SSPItemController::TrackingClaimReward(const std::string& id, const std::string& type,
                                            const std::string& number) {
    // The id goes through std::stoi, which throws on text that is not a number. ClaimReward passes
    // std::to_string of the type, which meets this.
    SSPTracking::TrackSSP({{"Type", type},
                           {"id Reward", id},
                           {"TypeReward", EnumToString(static_cast<REWARD_TYPE>(std::stoi(id)))},
                           {"NumberReward", number},
                           {"LevelSSP", std::to_string(data.Level)}});
}

// Shows what was granted and ends the claim. Several rewards, or one wardrobe part, avatar or
// frame, open the reward popup; another single reward flies to its target. Nothing is granted
// here, so a missing UI or effect costs only the show.
void SSPItemController::Feedback() {
    UIController* ui = UIController::Instance();
    const bool several = lstRewards.size() > 1;
    if (several || (lstRewards.size() == 1 && OpensRewardPopup(lstRewards.front().type))) {
        if (!ui) {
            DropTopbar();
            if (SeasonPassController* popup = SeasonPassController::Instance()) popup->claimingReward = false;
            return;
        }
        // Copied so that the popup callback does not depend on this item still existing.
        const std::vector<GameRewardItem> rewards = lstRewards;
        ui->InitUIIAPReward(
            [rewards, several](PopWindowsBase* shown) {
                if (auto* reward = dynamic_cast<IAPRewardController*>(shown))
                    reward->SetReward(rewards, false);
                if (SeasonPassController* popup = SeasonPassController::Instance()) {
                    popup->claimingReward = false;
                    if (several) popup->UpdateListSsp();
                }
            },
            [] { DropTopbar(); });
        return;
    }
    // Captures nothing from the item. The list is refreshed 0.75 seconds later on the real clock,
    // and the popup is looked up again then because it may have closed meanwhile.
    auto landed = [] {
        SeasonPassController* popup = SeasonPassController::Instance();
        if (!popup) return;
        DropTopbar();
        popup->claimingReward = false;
        engine::Handle<SeasonPassController> live(popup);
        engine::Tweens::DelayedCall(
            0.75f,
            [live] {
                if (SeasonPassController* p = live.Get()) p->UpdateListSsp();
            },
            engine::Clock::Real);
    };
    EffectController* effects = EffectController::Instance();
    // Nothing can fly, so the ending runs at once; otherwise claimingReward would stay raised and
    // block later claims.
    if (lstRewards.empty() || !effects || !imgReward.Get()) {
        landed();
        return;
    }
    const auto type = static_cast<REWARD_TYPE>(lstRewards.front().type);
    const int icons = type == REWARD_TYPE::COIN || type == REWARD_TYPE::GEM ? 5 : 1;
    effects->CollectRewards(type, imgReward->gameObject()->transform().position(),
                            effects->GetEndPosition(type).xy(), landed, true, icons, true);
}

void SSPItemController::BtnClickShowBB() {
    Sound(&AudioManager::PlaySoundClickBtn);
    // Disabled until the bubble reports back through the callback made in SetShowBubble, so clicks
    // cannot stack bubbles.
    if (engine::Button* bubble = btnShowBb.Get()) bubble->SetInteractable(false);
    SetShowBubble();
}

void SSPItemController::SetShowBubble() {
    SeasonPassController* popup = SeasonPassController::Instance();
    engine::Handle<SSPItemController> self(this);
    auto again = [self] {
        if (SSPItemController* item = self.Get())
            if (engine::Button* bubble = item->btnShowBb.Get()) bubble->SetInteractable(true);
    };
    // No bubble will call back here, so the button is enabled directly.
    if (!popup || !imgReward.Get()) {
        again();
        return;
    }
    const engine::Vec3 at = imgReward->gameObject()->transform().position();
    if (lstRewards.size() > 1) {
        popup->ShowBubbleReward(BR_CONTENT_TYPE::REWARD, at, {0, 50}, lstRewards, "", again, {});
        return;
    }
    // The gold text appears only on a gold item without the pass. A gold item with the pass that
    // is still out of reach gets the same text as a free one.
    std::string term = "SeasonPass/tus_UnlockFree";
    if (sspType == SSP_TYPE::GOLD && !SeasonPassManager::HasGoldPass()) term = "SeasonPass/tus_UnlockGold";
    popup->ShowBubbleReward(BR_CONTENT_TYPE::TEXT, at, {0, 50}, {}, I18nExtension::GetTextI18n(term), again,
                            {420, 140});
}

// With the pass unlocked, the lock is put back for the 1.5 seconds that ShowClaimAfterUnlock
// waits, then removed there.
void SSPItemController::CheckPlayAnimGoldPass() {
    if (unlockedGoldType) {
        isPlayAnim = true;
        Show(imgLock.Get(), true);
    } else {
        Show(imgLock.Get(), false);
    }
    StartRoutine(ShowClaimAfterUnlock());
}

engine::Routine SSPItemController::ShowClaimAfterUnlock() {
    if (isPlayAnim) co_await engine::WaitForSeconds(1.5f);
    // The lock has opened.
    if (unlockedGoldType) Show(imgLock.Get(), false);
    // Same reach rule as in SetUI, checked against the gold claim list so that a reward already
    // taken gets no button.
    if (modelData && modelData->Level >= Index() && !Holds(modelData->ClaimStateGold, Index()))
        ShowClaim(true);
}

// Changes only what is visible. The record is untouched, so the next SetUI puts the real state
// back.
void SSPItemController::ShowLock() {
    Show(imgLock.Get(), true);
    ShowClaim(false);
}

// A small pop of the claim button: for a target of 1 it grows to 1.05 in 0.3 seconds and settles
// at 1 in another 0.1. It scales only and does not activate a hidden button.
void SSPItemController::DelayShowButton(float x, float y, float z) {
    engine::Button* claim = btnClaim.Get();
    if (!claim) return;
    engine::GameObject* object = claim->gameObject();
    auto seq = engine::Tweens::NewSequence();
    seq.Append(engine::Tweens::Scale(object, engine::Vec3{1.05f * x, 1.05f * y, 1.05f * z}, 0.3f)
                   .SetEase(engine::Ease::Linear));
    seq.Append(engine::Tweens::Scale(object, engine::Vec3{x, y, z}, 0.1f).SetEase(engine::Ease::Linear));
}

namespace {
// The initialiser is run for its side effect, the registration. The row, the record and the claim
// flags are not registered, since they are filled while the game runs.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<SSPItemController>("SSPItemController")
        .Field("sspType", &SSPItemController::sspType)
        .Field("imgLock", &SSPItemController::imgLock)
        .Field("imgReward", &SSPItemController::imgReward)
        .Field("imgClaim", &SSPItemController::imgClaim)
        .Field("imgBg", &SSPItemController::imgBg)
        .Field("btnClaim", &SSPItemController::btnClaim)
        .Field("btnShowBb", &SSPItemController::btnShowBb)
        .Field("txtReward", &SSPItemController::txtReward)
        .Field("sprGiftBox", &SSPItemController::sprGiftBox)
        .Field("sprChestBox", &SSPItemController::sprChestBox)
        .Field("sprCoin", &SSPItemController::sprCoin)
        .Field("sprGem", &SSPItemController::sprGem)
        .Field("sprBgSpecial", &SSPItemController::sprBgSpecial)
        .Field("sprBgNormal", &SSPItemController::sprBgNormal)
        .Field("sprBtnClaim1", &SSPItemController::sprBtnClaim1)
        .Field("sprBtnClaim2", &SSPItemController::sprBtnClaim2)
        .Field("goGroupWatch", &SSPItemController::goGroupWatch)
        .Field("goTextClaim", &SSPItemController::goTextClaim)
        .Field("goTick", &SSPItemController::goTick)
        .Field("goBlur", &SSPItemController::goBlur)
        .Field("goBgChest", &SSPItemController::goBgChest);
    return true;
}();
}  // namespace

}  // namespace game
