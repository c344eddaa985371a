// The win popup's end: the rewarded win ad (plain button or lucky bar), the upgrade-ad bonus on
// Continue, the interstitial, the reward flights, the key header and key box, the teardown of the
// level and the curtain back to the map, and the popup's two countdowns.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/MonoExtensions.h"
#include "game/core/ShowObject.h"
#include "game/core/UIUtils.h"
#include "game/daily/SeasonPassManager.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerEvent.h"
#include "game/events/emergencyrush/EventEmergencyRushManager.h"
#include "game/level/GameController.h"
#include "game/level/UIGameplay.h"
#include "game/levelend/GameLoseController.h"
#include "game/levelend/GamePauseController.h"
#include "game/levelend/GameWinController.h"
#include "game/levelend/MoveLuckyGameWin.h"
#include "game/map/TopbarManager.h"
#include "game/map/TopbarMapController.h"
#include "game/popups/UIController.h"
#include "game/popups/effects/EffectController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/ConfigAdsInter.h"
#include "game/services/MaxController.h"
#include "game/services/MyFirebaseTracking.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/GameData.h"

namespace game {

namespace {

// Falls back to 0, the plain Continue and ad buttons, while the config is not loaded. Nonzero
// values use the lucky bar.
int Variant() {
    const GameConfigManager* config = GameConfigManager::Instance();
    return config ? config->tableGameConfig.ControlGameWin_ABTest : 0;
}

void Interactable(const engine::Handle<engine::Button>& button, bool on) {
    if (engine::Button* b = button.Get()) b->SetInteractable(on);
}

// Gives the reward flights their end points. An object that is gone yields the fallback, so the
// flight still has a usable point.
engine::Vec2 PositionOf(const engine::Handle<engine::GameObject>& object, engine::Vec2 fallback) {
    engine::GameObject* o = object.Get();
    return o ? o->transform().position().xy() : fallback;
}

}  // namespace

// Truncates to whole coins. With MoreAdsCoinEarning at 20 and index at 1.5, it gives 20 before the
// win ad and 20 + 30 = 50 after it.
int GameWinController::UpgradeAdBonus() const {
    const float m = GameSetting::MoreAdsCoinEarning;
    // The banner shows this amount once the win ad was watched, so Continue pays the same.
    return static_cast<int>(std::trunc(watchedAds ? m + m * index : m));
}

// The extra paid on top of the coins already won, not the new total. With _AddCoin at 100, an
// index of 0.5 gives 50 in the plain variant, and an _AddCoinAds of 3 gives 300 in the bar
// variants. It reads _AddCoin as it is now, so a caller must take the value before adding to
// _AddCoin.
float GameWinController::WinAdBonus() const {
    return Variant() != 0 ? _AddCoinAds * static_cast<float>(_AddCoin) : index * static_cast<float>(_AddCoin);
}

// The text is set at once but the banner only appears 5 seconds later; DelayRewardAds rewrites the
// amount if the win ad is watched.
void GameWinController::ShowObjMoreAdsUpgrade() {
    if (GameSetting::MoreAdsCoinEarning == 0) {
        SetActive(objMoreAdsUpgrade, false);
        return;
    }
    if (engine::Text* t = txtMoreAdsUpgrade.Get()) t->SetText("+" + std::to_string(UpgradeAdBonus()));
    StartRoutine(DelayobjMoreAdsUpgrade(true));
}

// The wait comes before the change in either direction. When hiding, it leaves the closing clip
// started by RewardAdsUpgrade time to play before the object goes inactive.
engine::Routine GameWinController::DelayobjMoreAdsUpgrade(bool show) {
    co_await engine::WaitForSeconds(5.f);
    SetActive(objMoreAdsUpgrade, show);
    PlayClip(objMoreAdsUpgrade.Get(), "animoreAdsUpgrade");
}

// Counts up from the number on screen, not from a stored one, so callers raise _AddCoin first and
// pass the new total.
engine::Routine GameWinController::PulseCoin(int to) {
    engine::Text* coin = txtCoin.Get();
    if (!coin) co_return;
    int from = 0;
    // std::stoi throws on text that does not start with a number, such as an empty label, and on
    // overflow; the count then starts from 0.
    try {
        from = std::stoi(coin->text());
    } catch (...) {
        from = 0;
    }
    UIUtils::OnPlayCountAnimation(coin, from, to, 0.5f, "", "");
    engine::Tweens::Scale(coin->gameObject(), 1.1f, 0.5f).SetEase(engine::Ease::OutBack);
    co_await engine::WaitForSeconds(0.5f);
    // Fetched again through the handle, because the label may have been destroyed during the wait.
    if (engine::Text* c = txtCoin.Get()) engine::Tweens::Scale(c->gameObject(), 1.f, 0.1f);
}

// OnClickBtnContinue calls this behind its continued_ guard, so the bonus is paid at most once per
// popup.
void GameWinController::RewardAdsUpgrade() {
    if (GameSetting::MoreAdsCoinEarning == 0) return;
    PlayClip(objMoreAdsUpgrade.Get(), "animoreAdsUpgradeOff");
    StartRoutine(DelayobjMoreAdsUpgrade(false));
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    // The banner is already closing at this point, so a level with this flag at 1 loses the banner
    // without being paid. Endless mode ignores the flag.
    if (!GameUtils::IsEndLess() && model->common.GetInt(GameController::kWatchAdsPassLeve) == 1) return;
    const int amount = UpgradeAdBonus();
    if (DataManager* manager = DataManager::GetInstance())
        manager->AddWorldmapCoin(GameSetting::IDWorldMap, amount, "RewardAdsUpgrade",
                                 "Reward_RewardAdsUpgrade", TYPE_ECONOMY::EARN, false);
    // Must happen before IeDeLayShowMap runs, since that routine takes the amount of the coin
    // flight from _AddCoin.
    _AddCoin += amount;
    StartRoutine(PulseCoin(_AddCoin));
}

// Reached from the Continue and no-thanks buttons and, in the bar variants, from DelayRewardAds.
// Only the first call passes continued_, so the bonus, the tracking and the teardown are not
// repeated.
void GameWinController::OnClickBtnContinue() {
    if (continued_) return;
    continued_ = true;
    // Comes before the balances are read below, so the tracked coin balance already holds the
    // upgrade bonus.
    RewardAdsUpgrade();
    if (newPatients_ > 0) PlayClip(Group(5), "AniGrRewardOff");
    ClickSound();
    if (GameController* driver = GameController::Instance())
        if (auto* nurse = driver->_NurseController.Get()) nurse->RestartNurse();
    Interactable(btnContinue, false);
    Interactable(btnClose, false);
    // The two routines overlap: the panels fold away over 0.5 seconds while WaitGameWin moves on
    // after 0.1 seconds.
    StartRoutine(IeDeLayClose());
    StartRoutine(WaitGameWin());
    // The stored level was advanced when the popup was created, so the level just won is one below
    // it: with 13 stored, 12 is tracked.
    const int level = GameData::OnGetLevel() - 1;
    if (GameUtils::IsMinigameEndless())
        MyFirebaseTracking::TrackLevelEndMinigame(level, 1, TotalCoinEarn);
    else
        MyFirebaseTracking::TrackLevelEnd(level,
                                          GameUtils::IsEndLess()              ? 4
                                          : GameUtils::IsEventEmergencyRush() ? 5
                                                                              : 1,
                                          TotalCoinEarn);
    if (DataModel* model = DataManager::GetDataModel()) {
        ByteBrewTracking::GemEconomy(level, model->currency.CurrentGem(), TYPE_ECONOMY::BALANCE, "");
        ByteBrewTracking::CoinEconomy(level, model->GetDataWorldmap(GameSetting::IDWorldMap).CurrentCoin(),
                                      TYPE_ECONOMY::BALANCE, "");
    }
}

// The interstitial goes first because its check reads Num_Levels, which the next line overwrites
// with the new level.
void GameWinController::OnClickBtnClose() {
    ShowAdsInter();
    GameSetting::Num_Levels = GameData::OnGetLevel();
    PopWindowsBase::OnClickBtnClose();
}

void GameWinController::OnClickBtnWatchAds() {
    ClickSound();
    StartRoutine(DelayDelayRewardAdsLucky());
}

void GameWinController::ShowNoAdNotice() {
    if (UIController* opener = UIController::Instance()) opener->InitUIWarningNoAds();
}

// Undoes the locks of DelayDelayRewardAdsLucky, so the player can try again or decline after an ad
// that failed or was not earned.
void GameWinController::GiveBackAdButtons() {
    isWatchingAds = false;
    Interactable(btnAdsReward, true);
    Interactable(btnNothanks, true);
}

// Runs from the click to the ad call: check the connection and the ad, stop the bar in the bar
// variants, then show the ad. The coins are paid later, in DelayRewardAds, and only if the ad
// reports the reward as earned.
engine::Routine GameWinController::DelayDelayRewardAdsLucky() {
    if (isWatchingAds || continued_) co_return;
    // Checked before the bar stops and the buttons lock, so a player without an ad can still leave.
    if (!GameUtils::CheckHasInternet()) {
        if (UIController* opener = UIController::Instance())
            opener->ShowWarning(WarningController::WARNING_TYPE::NO_INTERNET);
        co_return;
    }
    if (!MaxController::IsRewardedAdReady()) {
        ShowNoAdNotice();
        co_return;
    }
    // From here a second click is turned away by the check at the top. The flag stays set until
    // GiveBackAdButtons clears it or DelayRewardAds has paid.
    isWatchingAds = true;
    if (Variant() > 0) {
        if (MoveLuckyGameWin* bar = moveLuckyGameWin.Get()) bar->StarRandomvalue();
        Interactable(btnAdsReward, false);
        Interactable(btnNothanks, false);
        // The wait captures a handle rather than a pointer, so a bar destroyed while it is still
        // moving ends the wait.
        engine::Handle<MoveLuckyGameWin> bar(moveLuckyGameWin);
        // A bar that is not on screen cannot stop, so it is not waited for.
        co_await engine::WaitUntil([bar] {
            return !bar.Get() || !bar.Get()->gameObject()->activeInHierarchy() || bar.Get()->checkDone;
        });
        co_await engine::WaitForSeconds(0.2f);
    }
    // The ad may finish after the popup is gone. The callback then finds an empty handle and does
    // nothing.
    engine::Handle<GameWinController> self(this);
    const bool shown =
        MaxController::ShowRewardedAd("GameWinAds", "Click_BtnWatchAds_Gamewin", [self](bool earned) {
            GameWinController* popup = self.Get();
            if (!popup) return;
            if (earned)
                popup->StartRoutine(popup->DelayRewardAds());
            else
                popup->GiveBackAdButtons();
        });
    // No ad came up, so the buttons are released here instead of by the callback.
    if (!shown) {
        GiveBackAdButtons();
        ShowNoAdNotice();
    }
}

// Pays the win ad. The short wait is on real time, so a stopped or slowed game clock does not hold
// back the reward.
engine::Routine GameWinController::DelayRewardAds() {
    co_await engine::WaitForSecondsRealtime(0.1f);
    const int variant = Variant();
    // Taken once, before _AddCoin grows below; a later call would compute the bonus from the
    // raised sum. With _AddCoin at 80 and a multiplier of 2, the bonus is 160 and _AddCoin ends at
    // 240.
    const float bonus = WinAdBonus();
    if (variant != 0) {
        game::Show(btnAdsReward, false);
        game::Show(btnNothanks, false);
        ByteBrewTracking::TrackAdsRewardComplete(
            nullptr, variant == 2 ? "AdsGamewinLucky_type2" : "AdsGamewinLucky_type1");
    }
    TotalCoinEarn = static_cast<int>(std::trunc(bonus + static_cast<float>(TotalCoinEarn)));
    const int paid = static_cast<int>(std::trunc(bonus));
    if (DataManager* manager = DataManager::GetInstance())
        manager->AddWorldmapCoin(GameSetting::IDWorldMap, paid, "AdsGamewin", "Reward_AdsGamewin",
                                 TYPE_ECONOMY::EARN, false);
    // Set before the banner text is rebuilt, because UpgradeAdBonus adds the index share only once
    // this is true. It also keeps ShowAdsInter from showing an interstitial after the rewarded ad.
    watchedAds = true;
    if (engine::Text* t = txtMoreAdsUpgrade.Get()) t->SetText("+" + std::to_string(UpgradeAdBonus()));
    _AddCoin += paid;
    StartRoutine(PulseCoin(_AddCoin));
    SaveAdsState();
    ByteBrewTracking::TrackAdsRewardComplete(nullptr, "AdsGamewin");
    if (DataModel* model = DataManager::GetDataModel()) model->happiness.AddTaskScore(3, 6, 1);
    isWatchingAds = false;
    // The bar variants have just hidden both of their buttons, so the popup continues by itself
    // after a second in which the coin count can play. The plain variant only loses its ad button
    // and waits for Continue.
    if (variant != 0) {
        co_await engine::WaitForSeconds(1.f);
        OnClickBtnContinue();
    } else {
        game::Show(btnWatchAds, false);
    }
}

// Shows nothing when the stored level, already the next one, opens a following hospital, when the
// win ad was watched, or when there is no connection. After that, endless mode and the other modes
// each ask their own frequency rule.
void GameWinController::ShowAdsInter() {
    if (IsFirstLevelOfNextHospital(GameData::OnGetLevel())) return;
    if (watchedAds || !GameUtils::CheckHasInternet()) return;
    if (GameUtils::IsEndLess()) {
        if (!ConfigAdsInter::CheckShowAdsInterGameEndLess()) return;
        // Once the counter has reached the configured frequency it starts over, so the next
        // endless interstitial is counted from this one.
        if (GameSetting::countEndLessMode == ConfigAdsInter::LevelfrequencyEndLessMode)
            GameSetting::countEndLessMode = 0;
        MaxController::ShowInterstitial("GamewinEndless");
    } else if (ConfigAdsInter::CheckShowAdsInterGamewin(GameSetting::Num_Levels)) {
        MaxController::ShowInterstitial("Gamewin");
    }
}

// Most panels vanish at once, while group 0 stays for the half second its closing clip is given.
engine::Routine GameWinController::IeDeLayClose() {
    PlayClip(Group(0), "AniClose");
    for (size_t slot : {1, 4, 8, 2, 9}) SetGroup(slot, false);
    // During Emergency Rush this group stays up, as the coins still have to fly to the event's
    // object.
    if (!GameUtils::IsEventEmergencyRush()) SetGroup(6, false);
    co_await engine::WaitForSeconds(0.5f);
    SetGroup(0, false);
}

// The short delay lets the click and the closing clip start before an interstitial can cover the
// screen.
engine::Routine GameWinController::WaitGameWin() {
    co_await engine::WaitForSeconds(0.1f);
    ShowAdsInter();
    if (TutorialManage* tutorial = TutorialManage::Instance()) tutorial->StopOnTutorials();
    if (engine::Image* black = imgBlack.Get())
        if (auto* canvas = black->gameObject()->GetComponent<engine::Canvas>()) canvas->SetSortingOrder(1);
    StartRoutine(IeDeLayShowMap());
    // Updated only after ShowAdsInter has tested the old value.
    GameSetting::Num_Levels = GameData::OnGetLevel();
}

// Swaps the level's HUD for the map's top bar, then flies the rewards in order: gems, coins, card,
// keys. Emergency Rush leaves after its coin flight, and levels that are not normal skip the card.
engine::Routine GameWinController::IeDeLayShowMap() {
    if (UIGameplay* hud = UIGameplay::Instance()) engine::Destroy(hud->gameObject());
    if (GamePauseController* pause = GamePauseController::Instance()) pause->OnHide(false);
    if (engine::Image* black = imgBlack.Get()) black->SetColor({0, 0, 0, 0.6f});
    if (TopbarMapController* bar = TopbarMapController::Instance())
        bar->ShowTopbarCustom(true, true, false, false, true, true, false, false);
    // With the layout switched off, the remaining reward items keep their places as others are
    // hidden, so the start points read below stay correct.
    if (engine::GameObject* rewards = Group(5))
        if (auto* layout = rewards->GetComponent<engine::HorizontalLayoutGroup>()) layout->SetEnabled(false);
    co_await engine::EndOfFrame();
    co_await engine::WaitForSeconds(0.3f);

    EffectController* effects = EffectController::Instance();
    const engine::Vec2 centre = transform().position().xy();
    const bool gems = _AddGem > 0;
    if (gems) {
        StartRoutine(IeDeLayGr(3));
        // The currency event is raised on landing, so listeners react when the icons arrive.
        // Without an effect controller it is raised at once.
        auto landed = [] { DataManagerEvent::RaiseCurrencyEvents(REWARD_TYPE::GEM); };
        const engine::Vec2 from =
            PositionOf(Items.size() > 3 ? Items[3] : engine::Handle<engine::GameObject>{}, centre);
        if (effects)
            effects->IncreaseCurrency(from, REWARD_TYPE::GEM, _AddGem, landed, 0.15f, 0);
        else
            landed();
    }
    engine::Handle<GameWinController> self(this);
    const engine::Vec2 coinFrom =
        PositionOf(Items.size() > 2 ? Items[2] : engine::Handle<engine::GameObject>{}, centre);
    // Here the coins go to the event's object instead of the top bar, and their landing starts the
    // way out, so the card and key steps are not played.
    if (GameUtils::IsEventEmergencyRush()) {
        StartRoutine(IeDeLayGr(2));
        auto landed = [self] {
            if (GameWinController* popup = self.Get()) popup->StartRoutine(popup->IeDelayOnHide(0.5f));
        };
        const engine::Vec2 to = PositionOf(ObjEventEmergencyRush, centre);
        if (effects)
            effects->CollectRewards(REWARD_TYPE::COIN, {coinFrom.x, coinFrom.y, 0}, to, landed, true, 5,
                                    true);
        else
            landed();
        co_return;
    }
    if (_AddCoin > 0) {
        // Spaces the two flights, so the coins set off after the gems; without gems there is
        // nothing to wait for.
        if (gems) co_await engine::WaitForSeconds(0.62f);
        StartRoutine(IeDeLayGr(2));
        auto landed = [] {
            Sound(&AudioManager::PlaySoundGemCounting);
            DataManagerEvent::RaiseCurrencyEvents(REWARD_TYPE::COIN);
        };
        if (effects)
            effects->IncreaseCurrency(coinFrom, REWARD_TYPE::COIN, _AddCoin, landed, 0.15f, 0);
        else
            landed();
    }
    if (Items.size() > 1) SetActive(Items[1], false);
    if (!GameUtils::IsLevelNormal()) {
        co_await engine::WaitForSeconds(0.5f);
        StartRoutine(KeyStep());
        co_return;
    }
    co_await engine::WaitForSeconds(0.2f);
    if (!Items.empty()) SetActive(Items[0], false);
    // Carries the sequence on: KeyStep starts from here on a normal level. It therefore has to run
    // even when no flight can be played, which is why the last branch calls it directly.
    auto cardLanded = [self] {
        GameWinController* popup = self.Get();
        if (!popup) return;
        Sound(&AudioManager::PlaySoundCoinAppear);
        if (TopbarMapController* bar = TopbarMapController::Instance()) bar->UpdateCard();
        popup->StartRoutine(popup->IeDeLayGr(0));
        popup->StartRoutine(popup->KeyStep());
    };
    TopbarMapController* bar = TopbarMapController::Instance();
    engine::Text* card = bar ? bar->txtCard.Get() : nullptr;
    const engine::Vec3 to = card ? card->transform().position() : engine::Vec3{};
    engine::GameObject* icon = iconItem.empty() ? nullptr : iconItem[0].Get();
    if (effects && icon)
        effects->MoveObjectGameWin(icon, icon->transform().position(), to, 1, 0.2f, 0, cardLanded, false);
    else
        cardLanded();
}

// Plays the collected keys into the header, then ends in one of three ways: no keys leaves at
// once, a box still short of its goal waits for a tap, and a full box plays its opening and leaves
// by itself.
engine::Routine GameWinController::KeyStep() {
    co_await engine::WaitForSeconds(0);
    co_await ShowItemKeyHeader(nullptr);
    co_await engine::WaitForSeconds(0);
    PlayClip(Group(0), "AniClose");
    if (GameSetting::collectedKey < 1) {
        SetGroup(0, false);
        SetGroup(10, false);
        StartRoutine(IeDelayOnHide(0));
        co_return;
    }
    StartRoutine(PlayItemKeyHeader(0));
    co_await engine::WaitForSeconds(0.5f);
    SetGroup(0, false);
    StartRoutine(PlayItemKeyHeader(1));
    if (TopbarMapController* bar = TopbarMapController::Instance()) bar->UpdateKey();
    co_await engine::WaitForSeconds(1.f);
    DataModel* model = DataManager::GetDataModel();
    const GameConfigManager* config = GameConfigManager::Instance();
    const int keys = model ? model->GetDataWorldmap(GameSetting::IDWorldMap).TotalKeys() : 0;
    // Stays 0 when the config, the model or the goal list is missing, so the check below does not
    // stop to wait for a tap.
    int goal = 0;
    if (config && model && !config->tableConfigBoxReward.KeyGameWin.Goal.empty()) {
        const auto& goals = config->tableConfigBoxReward.KeyGameWin.Goal;
        // The number of boxes so far picks the goal, held inside the list. With goals 5, 10 and
        // 15, one box gives 10, and seven boxes give the last goal, 15. A negative count is read
        // as 0.
        const size_t box = static_cast<size_t>(std::max(0, model->currency.TotalBoxKey()));
        goal = goals[std::min(box, goals.size() - 1)];
    }
    if (keys < goal) {
        SetActive(grbgTxtTapToContinue, true);
        if (engine::SkeletonGraphic* gift = anigiftKey.Get()) gift->gameObject()->SetActive(false);
        SetGroup(10, true);
        // Continue locked this button, so it is switched on again to serve as the tap to continue.
        if (engine::Button* close = btnClose.Get()) {
            close->gameObject()->SetActive(true);
            close->SetEnabled(true);
            close->SetInteractable(true);
            // The earlier listeners go, so a tap here only starts the way back to the map.
            close->onClick.Clear();
            engine::Handle<GameWinController> self(this);
            close->onClick.Connect([self] {
                if (GameWinController* popup = self.Get()) popup->StartRoutine(popup->IeDelayOnHide(0));
            });
        }
        co_return;
    }
    co_await engine::WaitForSeconds(0.2f);
    SetActive(bgtextkey, false);
    SetGroup(10, true);
    PlaySkeletonGraphic(anigiftKey.Get(), "DailyGift_open", false);
    SetGroup(3, false);
    if (engine::Image* black = imgBlack.Get()) black->SetColor({0, 0, 0, 0.72f});
    co_await engine::WaitForSeconds(0.5f);
    // The top bar's key box pays its reward when its bar is full; the map leads on either way.
    StartRoutine(IeDelayOnHide(0));
}

// Every way out through Continue ends here. Repeated taps or overlapping routines can start it
// more than once, and leaving_ lets only the first one through.
engine::Routine GameWinController::IeDelayOnHide(float time) {
    co_await engine::WaitForSeconds(time);
    if (leaving_) co_return;
    leaving_ = true;
    ResetCollected();
    if (GameController* driver = GameController::Instance()) {
        driver->Load();
        driver->RestartGameplay();
    }
    // The callback captures nothing from the popup, because hiding destroys the popup and the map
    // may finish loading afterwards.
    if (UIController* opener = UIController::Instance())
        opener->CreatLoadingSceneMap(0, [] {
            TopbarManager::UpdateTopBarState();
            if (TopbarMapController* bar = TopbarMapController::Instance()) bar->UpdateFullTopbar();
        });
    OnHide(false);
}

// Refreshes at once and then every second of real time. At zero or below the text is left alone,
// so the last positive time stays on screen.
void GameWinController::SetTextTimeSeasonPass() {
    engine::Handle<GameWinController> self(this);
    tcdSeasonPass = MonoExtensions::InvokeRepeatingSafe(
        this,
        [self] {
            GameWinController* popup = self.Get();
            const int seconds = SeasonPassManager::GetTimeCountDown();
            if (popup && seconds > 0)
                if (engine::Text* t = popup->txtTimeSSP.Get())
                    t->SetText(GameUtils::GetTimeStringUIMap(seconds));
        },
        engine::WaitForSecondsRealtime(0), engine::WaitForSecondsRealtime(1));
}

// Works like the season pass countdown, but derives the seconds left from the event's end time on
// each tick.
void GameWinController::SetTextventEmergencyRush() {
    engine::Handle<GameWinController> self(this);
    tcdEventEmergencyRush = MonoExtensions::InvokeRepeatingSafe(
        this,
        [self] {
            GameWinController* popup = self.Get();
            const int seconds = EventEmergencyRushManager::CountTime(EventEmergencyRushManager::TimeEnd());
            if (popup && seconds > 0)
                if (engine::Text* t = popup->txtTimeEventEmergencyRush.Get())
                    t->SetText(GameUtils::GetTimeStringUIMap(seconds));
        },
        engine::WaitForSecondsRealtime(0), engine::WaitForSecondsRealtime(1));
}

}  // namespace game
