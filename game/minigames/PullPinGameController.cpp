/*
 * Turns GameSetting's minigame values into a level under the host, then turns the pieces' reports
 * into one result. Start and Retry both build through SetStart, and a level that cannot be built
 * ends in QuitGameplay. Deliveries run from LoadGameWin through an item flight into IELoadGameWin;
 * losses from counters, the floor or spent pins meet in IELoadGameLose. The flags isWin and isLose
 * let each of these routines pass once per attempt, and both look again for the opposite popup
 * after their wait.
 */
#include "game/minigames/PullPinGameController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/ShowObject.h"
#include "game/minigames/PullPinBase.h"
#include "game/minigames/PullPinMode.h"
#include "game/minigames/UIGameLosePullPin.h"
#include "game/minigames/UIGameWinPullPin.h"
#include "game/minigames/UIPullPinGamePlay.h"
#include "game/popups/UIController.h"
#include "game/popups/effects/EffectController.h"

namespace game {

namespace {

constexpr const char* kCategory = "MiniGame";

void ShowMode(const std::vector<engine::Handle<engine::GameObject>>& modes, int index, bool shown) {
    if (index < static_cast<int>(modes.size())) Show(modes[index], shown);
}

}  // namespace

std::string PullPinGameController::ChooseTemplate() {
    int bound = 0;
    std::string folder, prefix;
    if (GameSetting::PinMode == 0) {
        bound = kCareSceneCount, folder = "MiniGame/", prefix = "MiniGame";
    } else if (GameSetting::PinMode == 1) {
        const bool mode2 = GameSetting::StateOnOff != 0;
        bound = mode2 ? kMode2Count : kMode1Count;
        folder = mode2 ? "MiniGamePullPin/Mode_2/" : "MiniGamePullPin/Mode_1/";
        prefix = "GamePlayLv";
    } else {
        return {};
    }
    // With Mode_1's bound of 11, a PinLevel of 25 becomes 11 and the path ends in
    // "Mode_1/GamePlayLv11"; 0 becomes 1.
    GameSetting::PinLevel = std::clamp(GameSetting::PinLevel, 1, bound);
    if (GameSetting::PinMode == 0) GameSetting::RankMiniGame = GameSetting::PinLevel;
    return folder + prefix + std::to_string(GameSetting::PinLevel);
}

void PullPinGameController::Awake() { instance_.ClaimOrDestroy(this); }

void PullPinGameController::OnEnable() {
    // A component that lost the claim in Awake stops here, so it neither opens a second HUD nor
    // touches STATE_GAME.
    if (!instance_.Holds(this)) return;
    Sound(&AudioManager::PlayMusicMiniGame);
    if (UIController* opener = UIController::Instance()) opener->InitUIGameplayMiniGamePullPin();
    GameSetting::STATE_GAME = StateGame::MINIGAME;
}

void PullPinGameController::Start() {
    SetStart();
    // Pins refuse taps while isPLay is false, so the level stands built but cannot be played until
    // the flag is set.
    isWin = isLose = isPause = isPLay = false;
    GameSetting::isCheckAutoShowPopup = false;
    if (GameSetting::PinMode == 1) Sound(&AudioManager::PlaySoundSos);
}

void PullPinGameController::SetStart() {
    objGameplay.clear();
    const bool pullPin = GameSetting::PinMode == 1;
    // Kind 0 hides both actor sets, kind 1 shows exactly one of them by StateOnOff; other kinds
    // leave them as they are.
    if (GameSetting::PinMode == 0 || pullPin) {
        ShowMode(pinMode, 1, pullPin && GameSetting::StateOnOff == 0);
        ShowMode(pinMode, 2, pullPin && GameSetting::StateOnOff != 0);
    }
    const std::string path = ChooseTemplate();
    if (path.empty()) return;
    // Keeps the part after the last slash: "MiniGamePullPin/Mode_2/GamePlayLv5" gives
    // "GamePlayLv5".
    objGameplay = path.substr(path.rfind('/') + 1);
    engine::GameObject* parent = pullPin ? gameObject() : (_parent ? _parent.Get() : gameObject());
    if (!engine::Templates::Exists(kTemplateRoot + path)) {
        LeaveWithoutLevel(kTemplateRoot + path);
        return;
    }
    engine::GameObject* level = engine::Templates::Instantiate(kTemplateRoot + path, parent);
    if (!level) {
        LeaveWithoutLevel(kTemplateRoot + path);
        return;
    }
    // RetryGame destroys the level through this handle, so it must be set for every level built
    // here.
    levelPin = level;
    level->SetActive(true);
}

void PullPinGameController::LeaveWithoutLevel(const std::string& path) {
    ENGINE_LOG_WARNING(kCategory, "no minigame template at {}; back to the map", path);
    QuitGameplay();
}

// Called once per delivered item. With PinGoal 3 the first two calls only count and the third
// starts the win. A further delivery during the flight can start another one, but the isWin check
// in IELoadGameWin lets a single routine through.
void PullPinGameController::LoadGameWin() {
    ++countItemReal;
    ENGINE_LOG_INFO(kCategory, "{}countItemReal", countItemReal);
    if (countItemReal < GameSetting::PinGoal || isWin) return;
    PullPinMode* actors = PullPinMode::Instance();
    UIPullPinGamePlay* hud = UIPullPinGamePlay::Instance();
    engine::Image* item = hud ? hud->objitem.Get() : nullptr;
    engine::SpriteRenderer* bubble = actors ? actors->SpritemCus.Get() : nullptr;
    EffectController* effects = EffectController::Instance();
    if (item && bubble && effects) {
        item->SetSprite(bubble->sprite());
        item->SetNativeSize();
        // The callback fires after the flight, when the host may be gone, so it holds a handle and
        // not the bare pointer.
        engine::Handle<PullPinGameController> self(this);
        effects->MoveObjectGameWin(
            item->gameObject(), {PointType.x, PointType.y, 0}, bubble->gameObject()->transform().position(),
            1, kFlightTime, 0,
            [self] {
                if (PullPinGameController* host = self.Get()) host->StartRoutine(host->IELoadGameWin());
            },
            false);
        return;
    }
    // Without the flight's pieces the win still waits as long as the flight would.
    StartRoutine([](PullPinGameController* host) -> engine::Routine {
        co_await engine::WaitForSeconds(kFlightTime);
        co_await host->IELoadGameWin();
    }(this));
}

engine::Routine PullPinGameController::IELoadGameWin() {
    if (isWin || UIGameLosePullPin::Instance()) co_return;
    isWin = true;
    if (PullPinBase* level = PullPinBase::Instance()) level->LoadGameWin();
    co_await engine::WaitForSeconds(kWinPopupDelay);
    // A loss may overtake the win during the wait: one that begins 1 s after it reaches its popup
    // at 2 s, before the win's 2.5 s. The popup already on screen then stands alone.
    if (UIGameLosePullPin::Instance()) co_return;
    Sound(&AudioManager::PlaySoundWinMiniGame);
    if (UIController* opener = UIController::Instance()) opener->InitUIGameWinMiniGamePullPin();
}

void PullPinGameController::LoadGameLose() {
    ++countItemFake;
    if (countItemFake >= GameSetting::PinGoal) StartRoutine(IELoadGameLose());
}

// Shares countItemFake with LoadGameLose but compares it with PinNumFake instead of PinGoal, so
// reports of both kinds add up while the caller decides which limit is tested.
void PullPinGameController::LoadGameCondition() {
    ++countItemFake;
    if (countItemFake >= GameSetting::PinNumFake) StartRoutine(IELoadGameLose());
}

// Loses at once, without touching a counter.
void PullPinGameController::LoadGameLoseFloor() { StartRoutine(IELoadGameLose()); }

void PullPinGameController::LoadGameNoPin() { StartRoutine(NoPin()); }

// Each pin tap starts its own 6 s wait, and the tap counts only if no result or pause stands at
// the end. In a level with 3 pins the third counted tap loses; repeated taps on one flip pin count
// separately.
engine::Routine PullPinGameController::NoPin() {
    co_await engine::WaitForSeconds(kNoPinWait);
    if (isLose || isWin || isPause) co_return;
    ++countPin;
    const PullPinBase* level = PullPinBase::Instance();
    if (level && countPin >= static_cast<int>(level->lstPin.size())) StartRoutine(IELoadGameLose());
}

// Mirrors IELoadGameWin: isLose is set before the wait, so later reports end at the first line,
// and a win popup that appeared during the wait suppresses this one.
engine::Routine PullPinGameController::IELoadGameLose() {
    if (isLose || UIGameWinPullPin::Instance()) co_return;
    isLose = true;
    if (PullPinBase* level = PullPinBase::Instance()) level->LoadGameLose();
    co_await engine::WaitForSeconds(kLosePopupDelay);
    if (UIGameWinPullPin::Instance()) co_return;
    Sound(&AudioManager::PlaySoundLoseMiniGame);
    if (UIController* opener = UIController::Instance()) opener->InitUIGameMiniLose();
}

// Opens the win popup directly, with no counting, no wait and no change to isWin.
void PullPinGameController::GameWin() {
    Sound(&AudioManager::PlaySoundWinMiniGame);
    if (UIController* opener = UIController::Instance()) opener->InitUIGameWinMiniGamePullPin();
}

void PullPinGameController::RetryGame() {
    Sound(&AudioManager::UnPauseAllMusic, false);
    isWin = isLose = isPause = isPLay = false;
    if (engine::GameObject* level = levelPin.Get()) engine::Destroy(level);
    levelPin.Reset();
    StartRoutine(Retry());
}

engine::Routine PullPinGameController::Retry() {
    // The old level's destruction is requested before this wait, so the new level is not built in
    // the same call.
    co_await engine::WaitForSeconds(kRetryDelay);
    SetStart();
}

void PullPinGameController::QuitGameplay() {
    Sound(&AudioManager::UnPauseAllMusic, true);
    if (UIController* opener = UIController::Instance())
        opener->CreatLoadingScene(
            GameSetting::CurrentSceneMap, [] {}, true, false);
    GameSetting::STATE_GAME = StateGame::MAP;
    // Comes last because it ends the host itself; callers such as SetStart return right after.
    engine::Destroy(gameObject());
}

// The radius is used as a uniform scale, 0.1 for items and 1 for blasts. An unknown id or a null
// position object shows nothing, and the effect removes itself after 1 s.
void PullPinGameController::PlayEffect(int idEffect, float radius, engine::GameObject* pos) {
    if (!pos || idEffect < 0 || idEffect >= static_cast<int>(effect.size())) return;
    engine::GameObject* made = engine::Templates::Instantiate(effect[idEffect]);
    if (!made) return;
    const engine::Vec3 at = pos->transform().position();
    made->transform().SetPosition(at);
    made->transform().SetLocalScale({radius, radius, radius});
    made->SetActive(true);
    engine::Destroy(made, 1.f);
}

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<PullPinGameController>("PullPinGameController")
        .Field("pinMode", &PullPinGameController::pinMode)
        .Field("effect", &PullPinGameController::effect)
        .Field("_parent", &PullPinGameController::_parent)
        .Field("_canvasScaler", &PullPinGameController::_canvasScaler)
        .Field("isPause", &PullPinGameController::isPause);
    return true;
}();
}  // namespace

}  // namespace game
