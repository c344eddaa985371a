#pragma once
// Least form of the loading screen ("Moulds/UI/Map/UILoading"): it covers a scene load or a curtain
// change inside the hospital scene, then removes itself and runs the caller's callback. `isShow` is
// true while a loading screen shows (the back key does nothing then). A component on the screen's
// object under the popup opener's canvas; the curtain waits on game time, a load takes the scene
// manager's frames.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace game {

class LoadingController final : public engine::ComponentOf<LoadingController> {
public:
    const char* TypeName() const override { return "LoadingController"; }
    LoadingController() = default;
    LoadingController(const LoadingController& o) : ComponentOf(o) {}

    static inline bool isShow = false;
    // The tip shown last ("Tips/Tip" + a number by the player's level), "" before any.
    std::string tip;

    void LoadNextScene(const std::string& sceneName, std::function<void()> onHideLoadingCallBack,
                       bool isAllowActiveScene);
    void LoadNextSceneMap(float time, std::function<void()> onHideCallBack);
    void ShowTips(bool active);
    // The tip numbers a player of that level may be shown.
    static std::vector<int> TipCandidates(int level);

protected:
    void OnEnable() override { isShow = true; }
    void OnDestroy() override;

private:
    engine::Routine WaitForLoad();
    engine::Routine Curtain(float time);
    void Finish();
    std::function<void()> onHide_;
    std::shared_ptr<engine::AsyncOperation> load_;
};

}  // namespace game
