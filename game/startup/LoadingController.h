#pragma once
// The loading screen of scene changes after start-up ("Moulds/UI/Map/UILoading"), made by the popup
// opener under its canvas. It waits a moment, loads the scene with activation held, lets it in, and
// leaves by its curtain clip (or, over the level-win popup, by fading its black backdrop) before
// removing itself. The curtain change inside the hospital scene shows black for a given time instead.
// `isShow` (the back key does nothing while it is set) belongs to its callers: the opener's curtain change
// to the map sets it, the level popup and the upgrade screen clear it; the screen never writes it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "game/core/SceneInstance.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class LoadingController final : public engine::ComponentOf<LoadingController> {
public:
    static constexpr const char* kCurtainClip = "Curtain";
    // Before the load starts, and from the loaded scene's readiness to its activation (real time).
    static constexpr float kLoadDelay = 0.8f;
    static constexpr float kActivateDelay = 0.6f;

    const char* TypeName() const override { return "LoadingController"; }
    LoadingController() = default;
    LoadingController(const LoadingController& o) : ComponentOf(o) {}

    static inline bool isShow = false;
    // The live loading screen, if any.
    static LoadingController* Instance() { return instance_.Get(); }

    engine::Handle<engine::Image> imgBg;
    engine::Handle<engine::Image> _imgBlack;  // carries the curtain clip
    engine::Handle<engine::Text> txtTip;
    engine::Handle<engine::GameObject> tipRoot;
    engine::Handle<engine::GameObject> txtLoading;
    engine::Handle<engine::GameObject> aniLoading;
    std::shared_ptr<engine::AsyncOperation> async;
    // The tip term shown last ("Tips/Tip" + a number by the player's level), "" before any.
    std::string tip;

    void LoadNextScene(const std::string& sceneName, std::function<void()> onHideLoadingCallBack,
                       bool isAllowActiveScene);
    void LoadNextSceneMap(float time, std::function<void()> onHideCallBack);
    void ShowTips(bool active);
    // Lets the held scene in after kActivateDelay of real time.
    void AllowActiveScene(std::function<void()> onHideCallBack = nullptr);
    // The tip numbers a player of that level may be shown.
    static std::vector<int> TipCandidates(int level);
    // Seconds the curtain clip runs (0 without one).
    float CurtainLength() const;

protected:
    void Awake() override;

private:
    engine::Routine DarkenOverWin(std::string sceneName);
    engine::Routine LoadThenLeave(std::string sceneName, bool allow);
    engine::Routine BlackThenCurtain(float time);
    engine::Routine ActivateLater();
    engine::Routine CurtainThenDestroy(bool runHide);
    void BlackBackground();
    void PlayCurtain();
    void SetActive(const engine::Handle<engine::GameObject>& object, bool active);
    std::function<void()> onHide_;

    static inline SceneInstance<LoadingController> instance_;
};

}  // namespace game
