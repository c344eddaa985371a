// The lose popup's buttons and its way back: the ad for coins with its daily count and spacing, the two
// passes (an ad or a skip-loss charge), and continue through the leaving sequence to a retry or the map.
#include <cmath>

#include "engine/anim/ClipAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/core/UIUtils.h"
#include "game/data/DataManager.h"
#include "game/level/GameController.h"
#include "game/level/ManagerHospital.h"
#include "game/levelend/GameLoseController.h"
#include "game/map/MapController.h"
#include "game/map/TopbarManager.h"
#include "game/popups/UIController.h"
#include "game/popups/effects/EffectController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/ConfigAdsInter.h"
#include "game/services/MaxController.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "game/upgrade/GameData.h"

namespace game {

namespace {

// Decides which buttons the lose popup offers and carries out what they do. Each offer is checked
// against stored counters, the connection and the level, and each click checks the connection
// again since it may have dropped in the meantime. The coin ad pays a bonus on top of what was
// granted at creation and leaves the popup open. The passes close the popup and hand over to the
// level's driver. Continue plays the coin flight, then the leaving sequence, and ends in a restart
// or in quitting; `leaving_` keeps that sequence from starting twice.
int CommonInt(const char* key) {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->common.GetInt(key, 0) : 0;
}

// Returns true when the caller must stop. The result does not depend on the warning being shown:
// without a UIController the click is still refused, just silently.
bool NoInternetWarned() {
    if (GameUtils::CheckHasInternet()) return false;
    if (UIController* opener = UIController::Instance())
        opener->ShowWarning(WarningController::WARNING_TYPE::NO_INTERNET);
    return true;
}

}  // namespace

// The handlers capture the popup itself, so they must not outlive it; RemoveButtonEvents is the
// counterpart that drops them.
void GameLoseController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (auto* b = btnTryAgain.Get()) b->onClick.Connect([this] { OnClickBtnContinue(); });
    if (auto* b = btnWatchAds.Get()) b->onClick.Connect([this] { OnClickBtnWatchAdsPassLevel(); });
    if (auto* b = btnSkipLose.Get()) b->onClick.Connect([this] { OnClickBtnSkipLose(); });
    if (auto* b = btnAdsCoin.Get()) b->onClick.Connect([this] { OnClickBtnWatchAds(); });
}

// Clear empties the whole click list of each button, including handlers connected elsewhere.
void GameLoseController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    for (auto* b : {btnTryAgain.Get(), btnWatchAds.Get(), btnSkipLose.Get(), btnAdsCoin.Get()})
        if (b) b->onClick.Clear();
}

void GameLoseController::UpdateTopbar() {
    PopWindowsBase::UpdateTopbar();
    TopbarManager::UpdateTopBarState();
}

// Offers the coin ad only from the unlock level, with at least 10 coins earned, online, under the
// count limit and after the waiting time. It reads `data`, so Awake must have loaded the table
// first.
bool GameLoseController::CanShowBtnWatchAds() const {
    if (GameData::OnGetLevel() < data.LevelUnlock || GameSetting::_CoinCusFinish < 10) return false;
    if (!GameUtils::CheckHasInternet() || CommonInt(kAdsCount) >= data.NumPlusAds) return false;
    DataModel* model = DataManager::GetDataModel();
    // The default "0" is not a date, so a player without a stored time fails the parse below and
    // is allowed the ad.
    const std::string last = model ? model->common.GetString(kAdsNextTime, "0") : "0";
    DateTime when;
    if (!DateTimeUtils::TryParseExactFormat(last, when)) return true;  // never, or reset: long ago
    // The spacing is measured on server time in whole seconds. With a ResetTime of 300, an ad
    // stored at 12:00:00 blocks the button at 12:04:59 (299) and frees it at 12:05:00 (300).
    const auto since =
        std::chrono::duration_cast<std::chrono::seconds>(TimeUtils::GetStableServerTime() - when);
    return since.count() >= data.ResetTime;
}

// The ad pass and the skip-loss charge exclude each other: this needs a charge count below 1,
// CanShowBtnSkipLose a count above 0. The 10-coin minimum applies only in endless play, and the
// pass has its own limit in `data.Num`.
bool GameLoseController::CanShowBtnWatchAdsPassLevel() const {
    if (GameData::OnGetLevel() < data.LevelUnlock) return false;
    if (GameUtils::IsEndLess() && GameSetting::_CoinCusFinish < 10) return false;
    if (CommonInt(GameController::kCountWatchAdsPassLeve) >= data.Num) return false;
    return GameUtils::CheckHasInternet() && MaxController::IsRewardedAdReady() &&
           !GameUtils::IsMinigameEndless() && !GameUtils::IsEventEmergencyRush() &&
           CommonInt(GameController::kSkipLoseCount) < 1;
}

// A charge needs a connection and a ready rewarded ad as well, the same two checks the click
// repeats before using it.
bool GameLoseController::CanShowBtnSkipLose() const {
    return CommonInt(GameController::kSkipLoseCount) > 0 && GameUtils::CheckHasInternet() &&
           MaxController::IsRewardedAdReady() && !GameUtils::IsMinigameEndless() &&
           !GameUtils::IsEventEmergencyRush();
}

bool GameLoseController::CanShowSavePack() const { return CommonInt(GameController::kSkipLoseCount) < 1; }

// A usable charge replaces both ad buttons, and the early return keeps the lines below from
// bringing the ad pass back. Without one, only the pass is decided again; the coin ad keeps the
// state LoadGameLose gave it.
void GameLoseController::UpdateUIButtonAds() {
    if (engine::GameObject* pack = saveMePack.Get()) pack->SetActive(CanShowSavePack());
    if (CanShowBtnSkipLose()) {
        game::Show(btnWatchAds.Get(), false);
        game::Show(btnAdsCoin.Get(), false);
        game::Show(btnSkipLose.Get(), true);
        UpdateUIText();
        return;
    }
    game::Show(btnSkipLose.Get(), false);
    game::Show(btnWatchAds.Get(), CanShowBtnWatchAdsPassLevel());
}

// Fills the charges left and their maximum into one text, both read from storage so that it shows
// the current count.
void GameLoseController::UpdateUIText() {
    I18nExtension::SetTextI18n(txtNumSkipLose.Get(), "IAP/Time",
                               {{"0", std::to_string(CommonInt(GameController::kSkipLoseCount))},
                                {"1", std::to_string(CommonInt(kSkipLoseCountMax))}});
}

void GameLoseController::OnClickBtnWatchAds() {
    ClickSound();
    if (NoInternetWarned()) return;
    // The ad can end after the popup is gone. The callback therefore holds a handle and starts the
    // reward routine only if the popup still exists.
    engine::Handle<GameLoseController> self(this);
    MaxController::ShowRewardedAd("GameLoseAds", "Click_BtnWatchAdsCoin_GameLose", [self](bool rewarded) {
        if (GameLoseController* popup = self.Get()) popup->StartRoutine(popup->AfterCoinAd(rewarded));
    });
}

// Pays the ad bonus and brings the texts, the stored ad state and the reports up to date. An ad
// that ended without a reward changes nothing, so the button stays and no ad is counted.
engine::Routine GameLoseController::AfterCoinAd(bool rewarded) {
    if (!rewarded) co_return;
    co_await engine::NextFrame();
    // Remembered so that ShowAdsInter does not put an interstitial in front of a player who has
    // already watched an ad here.
    watchedAds = true;
    // The bonus is a share of everything paid so far, upgrade included, and must be worked out
    // before `_AddCoin` grows. With `_AddCoin` at 25 and an index of 0.5 it is 12, the fraction
    // being cut off.
    const int bonus = static_cast<int>(std::trunc(index * static_cast<float>(_AddCoin)));
    if (DataManager* manager = DataManager::GetInstance())
        manager->AddWorldmapCoin(GameSetting::IDWorldMap, bonus, "GameLose", "Reward_AdsGamelose",
                                 TYPE_ECONOMY::ADS, false);
    const float upgrade = GameSetting::MoreAdsCoinEarning;
    auto shown = [](engine::Text* text) { return text ? std::atoi(text->text().c_str()) : 0; };
    if (upgrade != 0) {
        // Both labels grow by the same rate. From a base of 20, an upgrade of 5 and an index of
        // 0.5, the upgrade label goes to 7 (7.5 cut) and the coin text to 30, together the new
        // `_AddCoin` of 37.
        addCoinWatchAdsUpgrade = upgrade + upgrade * index;
        engine::Text* extra = txtAddCoinWatchAdsUpgrade.Get();
        // The label starts with a "+", so reading its number begins at the second character.
        UIUtils::OnPlayCountAnimation(extra, extra ? std::atoi(extra->text().c_str() + 1) : 0,
                                      static_cast<int>(std::trunc(addCoinWatchAdsUpgrade)), 0.5f, "+", "");
        UIUtils::OnPlayCountAnimation(txtCoin.Get(), shown(txtCoin.Get()),
                                      static_cast<int>(std::trunc(_AddCoinOld + _AddCoinOld * index)), 0.5f,
                                      "", "");
        _AddCoin += bonus;
    } else {
        // Here the sum comes first because the animation counts up to `_AddCoin` itself.
        _AddCoin += bonus;
        UIUtils::OnPlayCountAnimation(txtCoin.Get(), shown(txtCoin.Get()), _AddCoin, 0.5f, "", "");
    }
    if (engine::Text* coin = txtCoin.Get()) {
        engine::GameObject* object = coin->gameObject();
        // A short bounce: up to 1.1, then back to 1. The second step goes through a handle because
        // the text may be destroyed while the first is running.
        engine::Tweens::Scale(object, 1.1f, 0.5f)
            .SetEase(engine::Ease::OutBack)
            .OnComplete([h = engine::Handle<engine::GameObject>(object)] {
                if (engine::GameObject* o = h.Get()) engine::Tweens::Scale(o, 1.f, 0.1f);
            });
    }
    // The use is recorded only after the reward was paid, and the button is hidden at once, so one
    // popup gives the coin ad once.
    SaveAdsState();
    game::Show(btnAdsCoin.Get(), false);
    ByteBrewTracking::Instance()->TrackAdsRewardComplete(nullptr, "AdsGamelose");
    if (DataModel* model = DataManager::GetDataModel()) model->happiness.AddTaskScore(3, 6, 1);
}

// Stores the count and the time that CanShowBtnWatchAds reads. Despite the key's name, the time
// saved is that of this ad, not of the next one; the waiting time is added when checking.
void GameLoseController::SaveAdsState() {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    model->common.SetInt(kAdsCount, model->common.GetInt(kAdsCount, 0) + 1);
    model->common.SetString(kAdsNextTime,
                            DateTimeUtils::ToStringFormatExact(TimeUtils::GetStableServerTime()));
}

void GameLoseController::OnClickBtnWatchAdsPassLevel() {
    ClickSound();
    if (NoInternetWarned()) return;
    // Without an ad on offer the pass would give the life back and reopen the loss for nothing.
    if (!MaxController::IsRewardedAdReady()) return;
    // The popup is closed before the driver takes over, and what follows uses only the driver.
    ClosePopup();
    if (GameController* driver = GameController::Instance()) driver->WatchAdsSkipLevel();
}

void GameLoseController::OnClickBtnSkipLose() {
    ClickSound();
    if (NoInternetWarned()) return;
    if (!MaxController::IsRewardedAdReady()) return;
    // The lose popup goes before the pass opens the win popup.
    ClosePopup();
    if (GameController* driver = GameController::Instance()) driver->SkipLose();
    UpdateUIText();
}

// The `isReleased` check makes a repeated close harmless, which matters because the passes,
// NextStep and BackToLevel can each ask for it.
void GameLoseController::ClosePopup() {
    if (!isReleased) OnHide(true);
}

void GameLoseController::OnClickBtnContinue() {
    if (leaving_) return;
    ConnectDB::LoadInfoLevel(GameData::OnGetLevel());
    if (engine::GameObject* pack = saveMePack.Get()) pack->SetActive(false);
    EffectController* effects = EffectController::Instance();
    // With no coins to show, or no effects object to show them, the flight is skipped and leaving
    // starts directly. A reopened popup takes this way too, since its `_AddCoin` stays 0 unless a
    // coin ad pays.
    if (_AddCoin < 1 || !effects) {
        StartLeaving();
        return;
    }
    // With an upgrade the coin text has shown only the base, so it now counts on to the full sum,
    // for instance from 20 to 25.
    if (GameSetting::MoreAdsCoinEarning != 0)
        if (engine::Text* coin = txtCoin.Get())
            UIUtils::OnPlayCountAnimation(coin, std::atoi(coin->text().c_str()), _AddCoin, 0.5f, "", "");
    // The coins start from the goal image, or from the origin when the layout has none.
    engine::Vec2 from{0, 0};
    if (engine::Image* finish = imgFinish.Get()) from = finish->gameObject()->transform().position().xy();
    engine::Handle<GameLoseController> self(this);
    // Display only: the coins were granted when the popup opened.
    effects->IncreaseCurrency(
        from, REWARD_TYPE::COIN, _AddCoin,
        [self] {
            // Leaving begins when the effect reports back, and only if the popup is still there.
            if (GameLoseController* popup = self.Get()) popup->StartLeaving();
        },
        0.5f, 0);
}

// Continue can arrive here directly or through the effect's callback. The flag lets the first call
// through and turns later ones away, so the level is not restarted or quit twice.
void GameLoseController::StartLeaving() {
    if (leaving_) return;
    leaving_ = true;
    StartRoutine(Leaving());
}

// Plays the closing clips, darkens the screen and then moves on. The popup itself stays until
// NextStep or BackToLevel closes it.
engine::Routine GameLoseController::Leaving() {
    // The popup's own clip component is switched off first, so it does not go on animating the
    // groups that are hidden or closed below.
    if (auto* clips = gameObject()->GetComponent<engine::ClipAnimation>()) clips->SetEnabled(false);
    for (std::size_t i : {3u, 1u})
        if (engine::GameObject* group = Group(i)) group->SetActive(false);
    game::Show(txtLevel.Get(), false);
    // Skips a group that is missing, has no clip component or does not hold the named clip, so a
    // layout without some of these still leaves normally.
    auto play = [this](std::size_t i, const char* clip) {
        engine::GameObject* group = Group(i);
        auto* clips = group ? group->GetComponent<engine::ClipAnimation>() : nullptr;
        if (clips && clips->GetClip(clip)) clips->Play(clip);
    };
    play(0, "AniCloseGL");
    for (std::size_t i : {6u, 8u, 2u}) play(i, "AniClose");
    if (engine::Button* button = btnTryAgain.Get()) button->SetEnabled(false);
    ClickSound();
    // Gives the closing clips half a second before the dark image covers them.
    co_await engine::WaitForSeconds(0.5f);
    if (engine::Image* black = imgBlack2.Get()) {
        black->gameObject()->SetActive(true);
        // The alpha is set to 0 before fading to 1 over a third of a second, so the image does not
        // flash. NextStep does not wait for the fade to finish.
        black->SetAlpha(0);
        engine::UiTweens::Fade(black, 1.f, 1.f / 3.f);
    }
    NextStep();
}

// Endless play and ordinary levels follow separate interstitial rules. Offline, or after a coin ad
// in this popup, none is requested.
void GameLoseController::ShowAdsInter() {
    if (watchedAds || !GameUtils::CheckHasInternet()) return;
    const bool allowed = GameUtils::IsEndLess()
                             ? ConfigAdsInter::CheckShowAdsInterGameEndLess()
                             : ConfigAdsInter::CheckShowAdsInterGamelose(GameSetting::Num_Levels);
    if (allowed) MaxController::ShowInterstitial("GameLose");
}

void GameLoseController::NextStep() {
    ShowAdsInter();
    GameController* driver = GameController::Instance();
    const GameConfigManager* config = GameConfigManager::Instance();
    // Without a config the threshold is 0, so a level of 0 or more is not sent away by it. With a
    // threshold of 4, level 3 quits and level 4 restarts.
    const int unlockUpgrade = config ? config->tableLevelUnlockFeature.Level_unlock_Upgrade : 0;
    const bool leave = GameUtils::IsMinigameEndless() || GameUtils::IsEventEmergencyRush() ||
                       GameData::OnGetLevel() < unlockUpgrade;
    // A missing driver leaves nothing to restart, so the popup just closes, as it does after
    // quitting.
    if (leave || !driver) {
        if (driver) driver->QuitGameplay();
        ClosePopup();
        return;
    }
    // The popup is not closed here: BackToLevel runs on it and has to wait for the old driver to
    // go.
    driver->RestartGameplay();
    StartRoutine(BackToLevel());
}

// Waits frame by frame until the old GameController is gone, so the menus are not opened over a
// level that is still being torn down. After the close it works on other objects and touches no
// member of the popup.
engine::Routine GameLoseController::BackToLevel() {
    while (GameController::Instance()) co_await engine::NextFrame();
    ClosePopup();
    UIController* opener = UIController::Instance();
    if (!opener) co_return;
    // With IsControlUpgrade true, the level selection opens directly and the upgrade screen with
    // its resets is skipped.
    if (GameUtils::IsControlUpgrade()) {
        opener->InitSellectGamePlay();
        co_return;
    }
    opener->InitUIUpgrade();
    // The lists left from the lost level are emptied before the hospital is set up again, so no
    // old entries are carried into the next try.
    GameSetting::List_ID_OrderCheckUp.clear();
    GameSetting::Group1.clear();
    GameSetting::Group2.clear();
    GameSetting::Group3.clear();
    GameSetting::List_ID_OrderMedicineStore.clear();
    if (ManagerHospital* hospitals = ManagerHospital::Instance()) hospitals->InsHos();
    MapController::SetAcitve(false, true);
}

}  // namespace game
