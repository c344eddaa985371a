/*
 * Pays out a won minigame and plays the popup's steps from opening to the return to the map. Awake
 * fixes the amounts and, on a first win, pays the base reward at once, so the later animations
 * only display money already granted. OnShow starts DelayAnim, which reveals the groups and ends
 * in ShowItem. Claiming or finishing an ad pays the bar's extra through SetADDCoin, then
 * IEDelayClaim flies the rewards and WaitQuitGame leaves. The flags claimed_ and barGranted_ keep
 * the two buttons from starting the exit or paying the bar twice.
 */
#include "game/minigames/UIGameWinPullPin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Canvas.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerEvent.h"
#include "game/map/TopbarManager.h"
#include "game/minigames/MiniGameStage.h"
#include "game/minigames/PullPinGameController.h"
#include "game/minigames/UIGameLosePullPin.h"
#include "game/minigames/UIPullPinGamePlay.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/popups/effects/EffectController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/MaxController.h"
#include "game/services/MyFirebaseTracking.h"
#include "game/startup/APIServerManager.h"
#include "game/upgrade/GameData.h"

namespace game {

namespace {

constexpr const char* kSource = "MiniGamePullPin";

void PushData() {
    if (APIServerManager* server = APIServerManager::Instance()) server->DOPushData();
}

// Falls back to 1 when there is no data model, so events still carry a number.
int Progress() {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->currency.TotalLevelMiniGamePullPin() : 1;
}

void Report(const char* event) {
    ByteBrewTracking::CustomEventTracking(event, {{"Level", std::to_string(GameSetting::Num_Levels)},
                                                  {"LevelMinigame", std::to_string(Progress())}});
}

}  // namespace

// Any nonzero setting turns the variant on; without a config it is off.
bool UIGameWinPullPin::ABTest() {
    const GameConfigManager* config = GameConfigManager::Instance();
    return config && config->tableGameConfig.ControlMiniGame_ABTest != 0;
}

void UIGameWinPullPin::Awake() {
    PopWindowsBase::Awake();
    // A second copy returns before LoadGameWin, so it cannot pay the reward or raise the progress
    // again.
    if (!instance_.ClaimOrDestroy(this)) return;
    LoadGameWin();
}

// Rewards and progress are touched only in the MINIGAME state, while the win event is sent in
// every state.
void UIGameWinPullPin::LoadGameWin() {
    if (GameSetting::STATE_GAME == StateGame::MINIGAME) {
        const auto& reward = GameSetting::RewardNum;
        // Both amounts come from the row only if it has at least two entries. {50, 3} gives 50
        // coins and 3 gems, but {50} alone gives the defaults of 100 and 1.
        _AddCoin = reward.size() > 1 ? reward[0] : 100;
        _AddGem = reward.size() > 1 ? reward[1] : 1;
        // Until the needle enters a cell the bar multiplies by 1.
        _AddCoinAds = _AddCoin;
        _AddGemAds = _AddGem;
        // isCompleted is cleared when UIInfoMinigame is enabled. Without a host the win counts as
        // a repeat and pays nothing.
        firstWin_ = PullPinGameController::Instance() && !GameSetting::isCompleted;
        if (firstWin_) {
            SetADDCoin(true);
            if (DataModel* model = DataManager::GetDataModel())
                model->currency.TotalLevelMiniGamePullPin(model->currency.TotalLevelMiniGamePullPin() + 1);
            if (DataManager* data = DataManager::GetInstance())
                data->SetTutorial("LevelMiniGame" + std::to_string(GameSetting::IDLevelMiniGame), 1);
        }
        // Set on repeat wins too; writing the same value again changes nothing.
        SetKeyWinMiniGame();
    }
    // Sent after the progress was raised, so a first win at progress 4 reports LevelMinigame 5.
    Report("WinMiniGame");
}

// With true it pays the base reward; with false it shows the multiplied totals and pays only the
// difference. With a base of 100 coins and 1 gem and a multiplier of 2.5, the texts show 250 and
// 2, and 150 coins and 1 gem are added to the 100 and 1 already paid.
void UIGameWinPullPin::SetADDCoin(bool isCheckClick) {
    DataManager* data = DataManager::GetInstance();
    DataModel* model = DataManager::GetDataModel();
    int coins = _AddCoin, gems = _AddGem;
    if (!isCheckClick) {
        if (engine::Text* t = txtCoin.Get()) t->SetText(std::to_string(_AddCoinAds));
        if (engine::Text* t = txtGem.Get()) t->SetText(std::to_string(_AddGemAds));
        if (engine::ClipAnimation* bar = ObiSetxWatchAds.Get()) bar->Stop();
        // The bar never takes away what the base reward gave.
        coins = std::max(0, _AddCoinAds - _AddCoin);
        gems = std::max(0, _AddGemAds - _AddGem);
    }
    // Coins go to the purse of the current world map, while gems below go to the shared currency.
    // A zero amount is skipped, so it leaves no entry of its own.
    if (data && coins > 0)
        data->AddWorldmapCoin(GameSetting::IDWorldMap, coins, kSource,
                              "Reward_Winlevel" + std::to_string(GameSetting::LevelMiniGame),
                              TYPE_ECONOMY::EARN, false);
    if (model && gems > 0)
        model->currency.AddGem(gems, TYPE_ECONOMY::EARN, kSource, "Reward_WinMiniGame", false);
    // Pushed once after both grants, so the server gets coins and gems together.
    PushData();
}

// Uses the same key that UIInfoMinigame writes on Skip, so a win and a skip leave the same mark
// for this map level.
void UIGameWinPullPin::SetKeyWinMiniGame() {
    engine::Prefs::SetInt("SkipMiniLevel" + std::to_string(GameData::OnGetLevel()), 1);
}

// Always multiplies the base amounts, so passing over several cells does not compound. The casts
// drop the fraction: 1.5 times 1 gem stays 1, and 1.5 times 25 coins gives 37.
void UIGameWinPullPin::SetMultiplier(float number) {
    _AddCoinAds = static_cast<int>(number * static_cast<float>(_AddCoin));
    _AddGemAds = static_cast<int>(number * static_cast<float>(_AddGem));
    if (engine::Text* t = txtCoinAds.Get()) t->SetText(std::to_string(_AddCoinAds));
    if (engine::Text* t = txtGemAds.Get()) t->SetText(std::to_string(_AddGemAds));
}

void UIGameWinPullPin::OnShow() {
    PopWindowsBase::OnShow();
    Sound(&AudioManager::Sound_Win_MiniGame);
    StartRoutine(DelayAnim());
}

void UIGameWinPullPin::Start() {
    PopWindowsBase::Start();
    TopbarManager::ShowTopbarCoinGem(true, true, false);
}

// Ad readiness can change while the popup is open, so the button is checked each frame, but
// SetActive is called only when the state differs.
void UIGameWinPullPin::Update() {
    if (engine::Button* ad = btnWatchAds.Get()) {
        const bool shown = BarShown() && !claimed_ && MaxController::IsRewardedAdReady();
        if (ad->gameObject()->activeSelf() != shown) ad->gameObject()->SetActive(shown);
    }
}

void UIGameWinPullPin::UpdateTopbar() {
    PopWindowsBase::UpdateTopbar();
    TopbarManager::UpdateTopBarState();
}

void UIGameWinPullPin::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    for (auto* b : {btnClaim.Get(), btnClaim2.Get()})
        if (b) b->onClick.Connect([this] { OnClaim(); });
    if (auto* b = btnWatchAds.Get()) b->onClick.Connect([this] { OnClickBtnWatchAds(); });
}

void UIGameWinPullPin::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    for (auto* b : {btnClaim.Get(), btnClaim2.Get(), btnWatchAds.Get()})
        if (b) b->onClick.Clear();
}

// An index past the end is ignored, so a template with fewer groups still runs through the steps.
void UIGameWinPullPin::ShowGroup(int index, bool shown) {
    if (index < static_cast<int>(Groupobj.size())) game::Show(Groupobj[index], shown);
}

// Does nothing when the group, its animation or the named clip is absent.
void UIGameWinPullPin::GroupClip(int index, const char* clip) {
    if (index >= static_cast<int>(Groupobj.size()) || !Groupobj[index]) return;
    if (auto* anim = Groupobj[index]->GetComponent<engine::ClipAnimation>(); anim && anim->GetClip(clip))
        anim->Play(clip);
}

// Also acts as the test for whether a claim should pay the multiplier, so hiding the group early
// would drop that extra.
bool UIGameWinPullPin::BarShown() const {
    return kGroupBar < static_cast<int>(Groupobj.size()) && Groupobj[kGroupBar] &&
           Groupobj[kGroupBar]->activeSelf();
}

void UIGameWinPullPin::LoadImgHeader() {
    UIGameLosePullPin::LoadImgHeader(imgHeader.Get(), lstText, txtHeader.Get());
}

// On a first win group 0 appears at once, group 1 after 0.25 s, group 2 after 0.5 s and group 3
// after 1 s. A repeat win shows group 2 together with group 1, leaves group 3 hidden and ends
// there. The waits use real time, so a stopped game clock does not hold them up.
engine::Routine UIGameWinPullPin::DelayAnim() {
    const bool ab = ABTest();
    ShowGroup(1, false), ShowGroup(2, false), ShowGroup(3, false);
    GroupClip(1, ab ? "AniG2MinigameAbT1" : "AniG2MinigameAbT0");
    GroupClip(2, ab ? "AniG1MinigameAbT1" : "AniG1MinigameAbT0");
    // The bar multiplies a reward, so a repeat win, which pays none, gets the plain group even in
    // the variant. Exactly one of the two groups is switched on.
    const bool bar = ab && firstWin_;
    ShowGroup(kGroupPlain, !bar);
    ShowGroup(kGroupBar, bar);
    ShowGroup(0, true);
    co_await engine::WaitForSecondsRealtime(0.25f);
    ShowGroup(1, true);
    LoadImgHeader();
    if (!firstWin_) {
        ShowGroup(2, true), ShowGroup(kGroupBar, false), ShowGroup(kGroupPlain, true);
        StartRoutine(ShowItem());
        co_return;
    }
    co_await engine::WaitForSecondsRealtime(0.25f);
    ShowGroup(2, true);
    co_await engine::WaitForSecondsRealtime(0.5f);
    ShowGroup(3, true);
    StartRoutine(ShowItem());
}

// The amounts are hidden first so the template's placeholder numbers are not seen before ShowBadge
// writes the real ones.
engine::Routine UIGameWinPullPin::ShowItem() {
    game::Show(txtCoin, false);
    game::Show(txtGem, false);
    co_await engine::WaitForSecondsRealtime(0.2f);
    StartRoutine(ShowBadge(0, txtCoin.Get(), _AddCoin));
    StartRoutine(ShowBadge(1, txtGem.Get(), _AddGem));
}

engine::Routine UIGameWinPullPin::ShowBadge(int index, engine::Text* amount, int value) {
    // Held as a handle because the text may be destroyed before the frame ends; the raw pointer
    // must not be used after the wait.
    engine::Handle<engine::Text> text(amount);
    co_await engine::EndOfFrame();
    if (index < static_cast<int>(Items.size())) game::Show(Items[index], true);
    if (engine::Text* t = text.Get()) {
        t->SetText(std::to_string(value));
        t->gameObject()->SetActive(true);
    }
    if (index < static_cast<int>(GrEfReward.size())) game::Show(GrEfReward[index], true);
}

// A repeat win has nothing to fly, so it leaves at once. On a first win the bar's extra is paid
// here if the bar is shown, and IEDelayClaim then sets claimed_.
void UIGameWinPullPin::OnClaim() {
    if (claimed_) return;
    if (!firstWin_) {
        claimed_ = true;
        UIPullPinGamePlay::DestroyHud();
        if (PullPinGameController* host = PullPinGameController::Instance()) host->QuitGameplay();
        OnHide(true);
    } else {
        // barGranted_ is set before paying, so another click before the claim steps begin cannot
        // pay twice.
        if (BarShown() && !barGranted_) {
            barGranted_ = true;
            SetADDCoin(false);
        }
        StartRoutine(IEDelayClaim());
    }
    MyFirebaseTracking::TrackLevelEndMinigame(GameSetting::IDMiniGame, 1, _AddCoin);
}

void UIGameWinPullPin::OnClickBtnWatchAds() {
    if (claimed_) return;
    Sound(&AudioManager::PlaySoundClickBtn);
    if (!GameUtils::CheckHasInternet()) {
        if (UIController* opener = UIController::Instance())
            opener->ShowWarning(WarningController::WARNING_TYPE::NO_INTERNET);
        return;
    }
    // The ad may end after the popup is gone, so the callback checks the handle. It also pays
    // nothing when the ad was not earned or a claim is already running.
    engine::Handle<UIGameWinPullPin> self(this);
    MaxController::ShowRewardedAd(kAdPlacement, kAdLocation, [self](bool earned) {
        UIGameWinPullPin* popup = self.Get();
        if (!earned || !popup || popup->claimed_) return;
        // The ad pays what the bar shows, once, then the claim steps run.
        if (!popup->barGranted_) {
            popup->barGranted_ = true;
            popup->SetADDCoin(false);
        }
        popup->StartRoutine(popup->IEDelayClaim());
    });
}

engine::Routine UIGameWinPullPin::IEDelayClaim() {
    // Both buttons can start this routine, so the flag is tested again here and only the first run
    // goes on.
    if (claimed_) co_return;
    claimed_ = true;
    Sound(&AudioManager::PlaySoundClickBtn);
    // The variant uses its own claim button; only the one in use is disabled and animated.
    engine::Button* claim = (ABTest() ? btnClaim2 : btnClaim).Get();
    if (claim) {
        claim->SetInteractable(false);
        if (auto* clip = claim->gameObject()->GetComponent<engine::ClipAnimation>()) clip->Play("AniClose");
    }
    for (engine::GameObject* o :
         {imgHeader ? imgHeader->gameObject() : nullptr, txtContent ? txtContent->gameObject() : nullptr})
        if (auto* clip = o ? o->GetComponent<engine::ClipAnimation>() : nullptr) clip->Play("AniClose");
    co_await engine::WaitForSecondsRealtime(0.5f);
    // The bar gets half a second more before it is hidden, so the flight starts 1 s after the
    // claim instead of 0.5 s.
    if (BarShown()) {
        co_await engine::WaitForSecondsRealtime(0.5f);
        ShowGroup(kGroupBar, false);
    }
    for (int i = 0; i < 2 && i < static_cast<int>(Items.size()); ++i) game::Show(Items[i], false);
    EffectController* effects = EffectController::Instance();
    const auto& reward = GameSetting::RewardNum;
    engine::Handle<UIGameWinPullPin> self(this);
    // Raises the coin event before leaving. The handle guards against the popup being destroyed
    // while the effect still holds this callback.
    auto quit = [self] {
        DataManagerEvent::RaiseCurrencyEvents(REWARD_TYPE::COIN);
        if (UIGameWinPullPin* popup = self.Get()) popup->StartRoutine(popup->WaitQuitGame());
    };
    // With no reward row or no effects there is nothing to fly, so quit is called directly instead
    // of waiting for a callback.
    if (reward.empty() || !effects) {
        quit();
    } else if (reward[0] != 0) {
        effects->IncreaseCurrency(PointOf(imggem), REWARD_TYPE::GEM, _AddGem, nullptr, 0.5f, 0);
        // Only the coin flight gets quit, so the exit is started once and not once per currency.
        // Both flights carry the base amounts, not the multiplied ones.
        effects->IncreaseCurrency(PointOf(imgCoin), REWARD_TYPE::COIN, _AddCoin, quit, 0.5f, 0);
    } else {
        // With zero coins in the row neither flight runs, and the exit starts without the coin
        // event.
        StartRoutine(WaitQuitGame());
    }
    Report("ClaimMiniGame");
}

// Gives the top bar one more second on screen, then removes the HUD, lets the host quit and hides
// the popup last.
engine::Routine UIGameWinPullPin::WaitQuitGame() {
    co_await engine::WaitForSecondsRealtime(1.f);
    UIPullPinGamePlay::DestroyHud();
    if (PullPinGameController* host = PullPinGameController::Instance()) host->QuitGameplay();
    OnHide(true);
}

namespace {
const bool kRegistered = [] {
    RegisterPopupTypes();
    using W = UIGameWinPullPin;
    // The strings are the names templates use for these members; a renamed string no longer
    // matches existing templates.
    engine::TypeRegistry::Register<W>("UIGameWinPullPin")
        .Base<PopWindowsBase>()
        .Field("btnClaim", &W::btnClaim)
        .Field("btnClaim2", &W::btnClaim2)
        .Field("btnWatchAds", &W::btnWatchAds)
        .Field("imgHeader", &W::imgHeader)
        .Field("lstText", &W::lstText)
        .Field("txtHeader", &W::txtHeader)
        .Field("txtCoin", &W::txtCoin)
        .Field("txtGem", &W::txtGem)
        .Field("txtContent", &W::txtContent)
        .Field("txtCoinAds", &W::txtCoinAds)
        .Field("txtGemAds", &W::txtGemAds)
        .Field("imgCoin", &W::imgCoin)
        .Field("imggem", &W::imggem)
        .Field("Groupobj", &W::Groupobj)
        .Field("Items", &W::Items)
        .Field("GrEfReward", &W::GrEfReward)
        .Field("ObiSetxWatchAds", &W::ObiSetxWatchAds);
    return true;
}();
}  // namespace

}  // namespace game
