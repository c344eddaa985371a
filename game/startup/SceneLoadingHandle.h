#pragma once
// The start-up scene router: loads the menu scene, then the current hospital's map behind the start-up
// loading bar, which it carries to 100 % and removes once the map may show. A hospital above 3 whose
// content bundle is not here falls back to hospital 3. Made by the first scene and kept for the run;
// scene loads are polled per frame, the bar's last second and the first-run check run on real time.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/core/SingletonPersistent.h"

namespace game {

class SceneLoadingHandle final : public SingletonPersistent<SceneLoadingHandle> {
public:
    const char* TypeName() const override { return "SceneLoadingHandle"; }

    bool isFirstTimeLogin = false;
    bool isLoadedGameplay = false;
    engine::RoutineId loadToGameplay;
    std::shared_ptr<engine::AsyncOperation> loadingScene;
    engine::RoutineId tweener;

    static SceneLoadingHandle* Create();

    void LoadSceneMainMenu();
    void CheckFirstTimePlayGame();
    void LoadToSceneMap(bool isAllowActiveScene, std::function<void()> onLoaded);
    void LoadToSceneGameplay(std::function<void()> onLoaded);
    void AllowActiveScene();

    // Whether the hospital's content bundle is here for this player (always for hospitals 1 to 3).
    static bool IsHospitalReady(int idHospital);

private:
    engine::Routine IELoadMenu();
    engine::Routine IELoadWithBar(std::string scene, bool isAllowActiveScene, std::function<void()> onLoaded);
    engine::Routine IEFirstRunCheck();
    engine::Routine IEAllowLater();
    void ChooseHospitalBundle();
};

}  // namespace game
