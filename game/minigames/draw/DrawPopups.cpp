/*
 * Runs the two result popups of the drawing puzzle. The win side records the completion and the
 * reward during Awake, so the later claim is mostly animation: button press, closing clips,
 * currency flights, a short wait, then the map. Two flags carry that sequence, one refusing a
 * second press and one letting the map load a single time although two flights report back. The
 * lose side either clears the drawn lines and hides itself or leaves for the map.
 */
#include "game/minigames/draw/DrawPopups.h"

#include <string>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerEvent.h"
#include "game/map/TopbarManager.h"
#include "game/minigames/MiniGameStage.h"
#include "game/minigames/draw/DrawPuzzle.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/popups/effects/EffectController.h"
#include "game/services/MyFirebaseTracking.h"

namespace game {
namespace {

// Falls back to 1 without a data model, so the level reported by SaveReward is then 0.
int PullPinProgress() {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->currency.TotalLevelMiniGamePullPin() : 1;
}

}  // namespace

// --- WinDrawControl ---

void WinDrawControl::Awake() {
    PopWindowsBase::Awake();
    Sound(&AudioManager::Sound_Win_MiniGame);
    // A second copy stops here, before it can record the completion or save the reward again.
    if (!instance_.ClaimOrDestroy(this)) return;
    I18nExtension::SetTextI18n(txtBtn.Get(), GameSetting::isCompleted ? "Continue" : "MiniGame/Taptoclaim");
    if (DataManager* data = DataManager::GetInstance())
        data->SetTutorial("DrawCompleted" + std::to_string(GameSetting::IDGameDraw), 1);
    // Runs before any button can be pressed, so the reward does not depend on the player claiming
    // it.
    SaveReward();
    LoadReward();
}

void WinDrawControl::SaveReward() {
    // Emptied first so that another call cannot add the same items twice. An amount of zero or
    // less adds no item.
    Rewards.clear();
    if (GameSetting::rewardCoin > 0)
        Rewards.push_back(
            GameRewardItem::CreateNew(static_cast<int>(REWARD_TYPE::COIN), GameSetting::rewardCoin, 0));
    if (GameSetting::rewardGem > 0)
        Rewards.push_back(
            GameRewardItem::CreateNew(static_cast<int>(REWARD_TYPE::GEM), GameSetting::rewardGem, 0));
    GameUtils::SaveListGameRewardItem(Rewards, kChange, TYPE_ECONOMY::EARN,
                                      "Reward_DrawOnelineReward_DrawOneline", false);
    MyFirebaseTracking::TrackLevelEndMinigame(PullPinProgress() - 1, 1, GameSetting::rewardCoin);
}

void WinDrawControl::LoadReward() {
    if (engine::Text* t = txtCoin.Get()) t->SetText(std::to_string(GameSetting::rewardCoin));
    if (engine::Text* t = txtGem.Get()) t->SetText(std::to_string(GameSetting::rewardGem));
}

void WinDrawControl::Start() {
    PopWindowsBase::Start();
    // Opens the way for OnClaim, which refuses presses while either flag is set.
    isCountinue = isQuit = false;
    TopbarManager::ShowTopbarFull(true, true, false);
}

void WinDrawControl::OnEnable() {
    PopWindowsBase::OnEnable();
    Sound(&AudioManager::PlaySoundGemRiseUp);
    StartRoutine(Reveal());
}

engine::Routine WinDrawControl::Reveal() {
    // The items stay back until the groups have finished revealing.
    co_await RevealGroupsInTurn(Groupobj, Items);
    for (const auto& item : Items) game::Show(item, true);
}

void WinDrawControl::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (auto* b = btnClaim.Get()) b->onClick.Connect([this] { OnClaim(); });
}

void WinDrawControl::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    if (auto* b = btnClaim.Get()) b->onClick.Clear();
}

// Sets isQuit before asking for the scene, so later calls return at once. Without an opener the
// flag is still set and no scene is requested.
void WinDrawControl::LoadMap() {
    if (isQuit) return;  // the second flight's arrival must not load the map again
    isQuit = true;
    if (UIController* opener = UIController::Instance())
        opener->CreatLoadingScene(GameSetting::CurrentSceneMap, nullptr, true, false);
}

void WinDrawControl::OnClaim() {
    if (isCountinue || isQuit) return;
    // An already completed puzzle skips the flights and the waits and leaves at once; LoadMap's
    // flag then blocks further presses.
    if (GameSetting::isCompleted) {
        LoadMap();
        OnHide(true);
        return;
    }
    // Set before the routine starts, so a second press cannot launch a second pair of flights.
    isCountinue = true;
    StartRoutine(Claim());
}

engine::Routine WinDrawControl::Claim() {
    Sound(&AudioManager::PlaySoundClickBtn);
    if (engine::Button* b = btnClaim.Get()) {
        b->SetInteractable(false);
        PlayAuthoredClip(b->gameObject(), "AniClose");
    }
    PlayAuthoredClip(imgHeader.Get(), "AniClose");
    // Gives the closing clips half a second on real time before the button and items disappear.
    co_await engine::WaitForSecondsRealtime(0.5f);
    if (engine::Button* b = btnClaim.Get()) b->gameObject()->SetActive(false);
    for (const auto& item : Items) game::Show(item, false);
    EffectController* effects = EffectController::Instance();
    // The flights can outlast the popup, so their callbacks hold a handle and not this. The
    // currency event is raised even when the popup is gone.
    engine::Handle<WinDrawControl> self(this);
    auto arrived = [self](REWARD_TYPE type) {
        DataManagerEvent::RaiseCurrencyEvents(type);
        if (WinDrawControl* popup = self.Get()) popup->Close();
    };
    // With no effects there is no arrival to wait for, so the popup closes itself directly.
    if (!effects) {
        Close();
        co_return;
    }
    effects->IncreaseCurrency(
        PointOf(imgCoin), REWARD_TYPE::COIN, GameSetting::rewardCoin,
        [arrived] { arrived(REWARD_TYPE::COIN); }, 0.5f, 0);
    effects->IncreaseCurrency(
        PointOf(imggem), REWARD_TYPE::GEM, GameSetting::rewardGem, [arrived] { arrived(REWARD_TYPE::GEM); },
        0.5f, 0);
}

void WinDrawControl::Close() { StartRoutine(Closing()); }

// Each arrival starts its own copy of this routine. The first to finish its one-second wait loads
// the map and hides the popup; the second finds isQuit set and ends without hiding it again.
engine::Routine WinDrawControl::Closing() {
    co_await engine::WaitForSecondsRealtime(1.f);
    if (isQuit) co_return;
    LoadMap();
    OnHide(true);
}

// --- LoseDrawController ---

void LoseDrawController::Awake() {
    PopWindowsBase::Awake();
    instance_.ClaimOrDestroy(this);
}

void LoseDrawController::InitButtonEvents() {
    if (auto* b = btnQuit.Get()) b->onClick.Connect([this] { QuitGame(); });
    if (auto* b = btnRetry.Get()) b->onClick.Connect([this] { RetryGame(); });
    PopWindowsBase::InitButtonEvents();
}

void LoseDrawController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    for (auto* b : {btnQuit.Get(), btnRetry.Get()})
        if (b) b->onClick.Clear();
}

void LoseDrawController::QuitGame() {
    // The screen is told first, while it still exists, before the map scene is requested.
    if (LineDrawControl* screen = LineDrawControl::Instance()) screen->LoadCLoseFashions();
    Sound(&AudioManager::PlaySoundClickBtn);
    if (UIController* opener = UIController::Instance())
        opener->CreatLoadingScene(GameSetting::CurrentSceneMap, nullptr, true, false);
    OnHide(true);
}

void LoseDrawController::OnClickBtnClose() { QuitGame(); }

// Stays in the same scene. GameLose has already reset the stroke's state, so only the drawn
// segments and the colours are left to renew.
void LoseDrawController::RetryGame() {
    if (LineDrawControl* screen = LineDrawControl::Instance()) screen->ClearLines();
    OnHide(true);
}

namespace {
// Exists for its initialiser, which registers the types during static initialisation; the value
// itself is not read.
const bool kRegistered = [] {
    RegisterPopupTypes();
    using W = WinDrawControl;
    engine::TypeRegistry::Register<W>("WinDrawControl")
        .Base<PopWindowsBase>()
        .Field("btnClaim", &W::btnClaim)
        .Field("txtBtn", &W::txtBtn)
        .Field("txtCoin", &W::txtCoin)
        .Field("txtGem", &W::txtGem)
        .Field("imgHeader", &W::imgHeader)
        .Field("imgCoin", &W::imgCoin)
        .Field("imggem", &W::imggem)
        .Field("Groupobj", &W::Groupobj)
        .Field("Items", &W::Items);
    using L = LoseDrawController;
    engine::TypeRegistry::Register<L>("LoseDrawController")
        .Base<PopWindowsBase>()
        .Field("btnQuit", &L::btnQuit)
        .Field("btnRetry", &L::btnRetry);
    return true;
}();
}  // namespace

}  // namespace game
