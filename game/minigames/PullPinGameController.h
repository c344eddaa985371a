#pragma once
// The host of the scene "MiniGame": chooses and builds the level from GameSetting's minigame values,
// keeps the three counters that decide a pull-pin attempt (real items delivered, items against the
// player, pin pulls without result), runs the win, lose and no-result waits, opens the result popups,
// rebuilds the level on retry and leads back to the hospital map. A component of the scene, the first
// live one is Instance(); every wait is a routine on scaled game time, so pausing the clock holds them.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SceneInstance.h"

namespace game {

class PullPinGameController final : public engine::ComponentOf<PullPinGameController> {
public:
    const char* TypeName() const override { return "PullPinGameController"; }
    static PullPinGameController* Instance() { return instance_.Get(); }

    static constexpr float kNoPinWait = 6.f;
    static constexpr float kFlightTime = 0.5f;
    static constexpr float kWinPopupDelay = 2.5f;
    static constexpr float kLosePopupDelay = 1.f;
    static constexpr float kRetryDelay = 0.1f;
    static constexpr const char* kTemplateRoot = "Moulds/";
    static constexpr int kCareSceneCount = 14;
    static constexpr int kMode1Count = 11;
    static constexpr int kMode2Count = 20;

    std::vector<engine::Handle<engine::GameObject>> pinMode;
    std::vector<std::string> effect;  // effect templates by id
    int countItemReal = 0;
    int countItemFake = 0;
    int countPin = 0;
    bool isWin = false, isLose = false, isPause = false, isPLay = false;
    engine::Handle<engine::GameObject> levelPin;
    engine::Handle<engine::GameObject> _parent;
    engine::Handle<engine::RectTransform> _canvasScaler;  // bounds the care scenes' drags; none: no bound
    std::string objGameplay;
    engine::Vec2 PointType;

    // The template path the current GameSetting values choose, clamping and writing back PinLevel;
    // empty for a kind that has no level.
    static std::string ChooseTemplate();

    void LoadGameWin();
    void LoadGameLose();
    void LoadGameCondition();
    void LoadGameLoseFloor();
    void LoadGameNoPin();
    engine::Routine IELoadGameLose();
    void GameWin();
    void RetryGame();
    void QuitGameplay();
    void PlayEffect(int idEffect, float radius, engine::GameObject* pos);
    void PlayGame() {}
    void PauseGame() {}

    // Chooses and builds the level (also run by a retry).
    void SetStart();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    engine::Routine IELoadGameWin();
    engine::Routine NoPin();
    engine::Routine Retry();
    // The level's template is missing: say so and go back to the map.
    void LeaveWithoutLevel(const std::string& path);
    static inline SceneInstance<PullPinGameController> instance_;
};

}  // namespace game
