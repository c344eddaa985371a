/*
 * Decides when a gift popup may be offered and pays a randomly drawn reward once a rewarded ad has
 * been watched. CanAutoShowPopup tries the open-game, win and lose offers in that order and leaves
 * the kind in adsGameWin and adsGameLose. KeyOfKind later reads those flags to choose which stored
 * counter a taken or declined gift raises, so they must survive until the counting is done.
 * OnDisable and AfterAd clear them. Taken gifts count against the configured limits; declined ones
 * have counters of their own.
 */
#include "game/map/MysteriousGiftController.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/io/Random.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"
#include "game/map/MapButtonController.h"
#include "game/map/TopbarManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/MaxController.h"
#include "game/store/IAPRewardController.h"
#include "game/upgrade/GameData.h"

namespace game {

namespace {

// A missing counter is stored as 0 on first read.
int Counter(DataModel& model, const char* key) {
    if (!model.common.HasKey(key)) model.common.SetInt(key, 0);
    return model.common.GetInt(key, 0);
}

// Applies no cap; the limits are tested in CanAutoShowPopup.
void Raise(DataModel& model, const char* key) { model.common.SetInt(key, Counter(model, key) + 1); }

}  // namespace

// Win is tested before lose, and open-game is the fallback when neither flag is set, so a popup
// opened without either counts as open-game.
const char* MysteriousGiftController::KeyOfKind(const char* win, const char* lose, const char* openGame) {
    if (adsGameWin) return win;
    if (adsGameLose) return lose;
    return openGame;
}

// Not a plain query: a true result uses up the offer by marking the open-game one shown or
// resetting a streak, so call it only when the popup will follow. At most one offer is granted per
// call.
bool MysteriousGiftController::CanAutoShowPopup() {
    const GameConfigManager* config = GameConfigManager::Instance();
    DataModel* model = DataManager::GetDataModel();
    if (!config || !model) return false;
    const TableConfigBoxReward& boxes = config->tableConfigBoxReward;
    const int level = GameData::OnGetLevel();
    const auto& open = boxes.MySteryOpenGame;
    // Condition works here as an on switch, not as a streak length, and isShowOpenGame stops a
    // second open-game offer for as long as it stays 1.
    if (isShowOpenGame == 0 && open.Condition == 1 && level >= open.LevelUnlock &&
        Counter(*model, kOpenGameCount) < open.Num) {
        isShowOpenGame = 1;
        return true;
    }
    const auto& win = boxes.MysteryWin;
    // The count holds gifts taken, not offers made: with Num 2 the offer ends after two watched
    // ads, however many were declined. When the level or the limit blocks it, the streak is kept
    // and the lose offer is tried.
    if (GameSetting::streakWinMysteriousGift >= win.Condition && level >= win.LevelUnlock &&
        Counter(*model, kWinCount) < win.Num) {
        // Back to 0, so a full new streak is needed before the next win offer.
        GameSetting::streakWinMysteriousGift = 0;
        adsGameWin = true;
        return true;
    }
    const auto& lose = boxes.MysteryLose;
    if (GameSetting::streakLoseMysteriousGift >= lose.Condition && level >= lose.LevelUnlock &&
        Counter(*model, kLoseCount) < lose.Num) {
        GameSetting::streakLoseMysteriousGift = 0;
        adsGameLose = true;
        return true;
    }
    return false;
}

void MysteriousGiftController::ResetData() {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    // kOpenGameCount is not in the list, so the open-game limit keeps counting across resets.
    for (const char* key : {kWinCount, kLoseCount, kDeclineLose, kDeclineWin, kDeclineOpenGame})
        model->common.SetInt(key, 0);
}

// One row can give several items: Coin 100, Gem 0 and Boost 2 gives a coin item, no gem item and
// whatever RandomBoost returns for 2. A missing config or an empty table gives an empty list.
std::vector<GameRewardItem> MysteriousGiftController::DrawReward() {
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!config || config->tableRewardConfig.Mystery.empty()) return {};
    const auto& rows = config->tableRewardConfig.Mystery;
    const ConfigRewardData& row =
        rows[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(rows.size())))];
    std::vector<GameRewardItem> rewards;
    if (row.Coin >= 1)
        rewards.push_back(GameRewardItem::CreateNew(static_cast<int>(REWARD_TYPE::COIN), row.Coin, 0));
    if (row.Gem >= 1)
        rewards.push_back(GameRewardItem::CreateNew(static_cast<int>(REWARD_TYPE::GEM), row.Gem, 0));
    if (row.Boost >= 1)
        for (const GameRewardItem& boost : GameUtils::RandomBoost(row.Boost)) rewards.push_back(boost);
    return rewards;
}

void MysteriousGiftController::Start() {
    PopWindowsBase::Start();
    TopbarManager::ShowTopbarFull(true, true, true);
    MapButtonController::HideNaviOverMap();
}

void MysteriousGiftController::OnDisable() {
    adsGameWin = adsGameLose = false;
    PopWindowsBase::OnDisable();
}

void MysteriousGiftController::UpdateTopbar() {
    PopWindowsBase::UpdateTopbar();
    TopbarManager::UpdateTopBarState();
}

void MysteriousGiftController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (auto* b = btnWatch.Get()) b->onClick.Connect([this] { OnClickBtnWatch(); });
}

void MysteriousGiftController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    if (auto* b = btnWatch.Get()) b->onClick.Clear();
}

// Called by an animation event. Icons are filled up to the shorter of the two lists, so surplus
// images keep their sprite and surplus types are not shown.
void MysteriousGiftController::SetUI() {
    StartRoutine(Reveal());
    for (size_t i = 0; i < lstImgReward.size() && i < lstRewardType.size(); ++i)
        if (engine::Image* image = lstImgReward[i].Get())
            image->SetSprite(GameUtils::GetRewardIcon(lstRewardType[i], REWARD_SIZE::LARGE));
}

engine::Routine MysteriousGiftController::Reveal() {
    // Real time keeps the reveal going while game time is paused.
    co_await engine::WaitForSecondsRealtime(kRevealDelay);
    if (engine::ClipAnimation* scroll = animScroll.Get()) scroll->Play(kScrollClip);
}

void MysteriousGiftController::OnClickBtnClose() {
    // Counted before the base closes the popup, because OnDisable clears the kind flags and the
    // decline would then land on the open-game counter.
    if (DataModel* model = DataManager::GetDataModel())
        Raise(*model, KeyOfKind(kDeclineWin, kDeclineLose, kDeclineOpenGame));
    PopWindowsBase::OnClickBtnClose();
}

void MysteriousGiftController::OnClickBtnWatch() {
    ClickSound();
    if (!GameUtils::CheckHasInternet()) {
        if (UIController* opener = UIController::Instance())
            opener->ShowWarning(WarningController::WARNING_TYPE::NO_INTERNET);
        return;
    }
    // The ad may outlast the popup, so the callback holds a handle instead of this. If the popup
    // is gone by then, no reward is drawn; if the ad was not rewarded, the popup just stays open.
    engine::Handle<MysteriousGiftController> self(this);
    MaxController::ShowRewardedAd("MysteriousGift", "Click_MysteriousGift", [self](bool rewarded) {
        if (!rewarded) return;
        if (MysteriousGiftController* popup = self.Get()) popup->StartRoutine(popup->AfterAd());
    });
}

engine::Routine MysteriousGiftController::AfterAd() {
    co_await engine::EndOfFrame();
    const std::vector<GameRewardItem> rewards = DrawReward();
    DataModel* model = DataManager::GetDataModel();
    // Must come before the flags are cleared below, since they choose the counter.
    if (model) Raise(*model, KeyOfKind(kWinCount, kLoseCount, kOpenGameCount));
    // Saved before the reward popup opens, so the player has the reward even if that popup never
    // appears.
    GameUtils::SaveListGameRewardItem(rewards, "AdsMyster", TYPE_ECONOMY::ADS, "Reward_AdsMyster", false);
    // The chain goes on once the reward popup closes, not this one.
    std::function<void()> taken = std::move(onHideCallBack);
    // Emptied so that the OnHide at the end cannot run the callback as well. It runs when the
    // reward popup hides, or at once when there is no opener.
    onHideCallBack = nullptr;
    if (UIController* opener = UIController::Instance())
        opener->InitUIIAPReward(
            [rewards](PopWindowsBase* popup) {
                if (auto* reward = dynamic_cast<IAPRewardController*>(popup))
                    reward->SetReward(rewards, false);
            },
            [taken] {
                if (taken) taken();
            });
    else if (taken)
        taken();
    adsGameWin = adsGameLose = false;
    ByteBrewTracking::TrackAdsRewardComplete(nullptr, "Click_MysteriousGift");
    if (model) {
        model->happiness.AddTaskScore(3, 6, 1);
        model->happiness.AddTaskScore(3, 8, 1);
    }
    // Hides directly rather than through OnClickBtnClose, which would also count this taken gift
    // as declined.
    OnHide(false);
}

namespace {
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<MysteriousGiftController>("MysteriousGiftController")
        .Base<PopWindowsBase>()
        .Field("btnWatch", &MysteriousGiftController::btnWatch)
        .Field("animScroll", &MysteriousGiftController::animScroll)
        .Field("lstImgReward", &MysteriousGiftController::lstImgReward);
    // The string is the event name an animation clip uses to reach SetUI, so the two must stay
    // equal.
    engine::AnimationEvents::Register<MysteriousGiftController>("SetUI", &MysteriousGiftController::SetUI);
    return true;
}();
}  // namespace

}  // namespace game
