#include "game/startup/LoadingController.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "game/upgrade/GameData.h"

namespace game {

void LoadingController::LoadNextScene(const std::string& sceneName, std::function<void()> onHideLoadingCallBack,
                                      bool isAllowActiveScene) {
    onHide_ = std::move(onHideLoadingCallBack);
    auto load = engine::SceneManager::LoadSceneAsync(sceneName);
    load->allowSceneActivation = isAllowActiveScene;
    StartRoutine(WaitForLoad(std::move(load)));
}

engine::Routine LoadingController::WaitForLoad(std::shared_ptr<engine::AsyncOperation> load) {
    co_await engine::WaitUntil([load] { return load->isDone(); });
    Finish();
}

void LoadingController::LoadNextSceneMap(float time, std::function<void()> onHideCallBack) {
    onHide_ = std::move(onHideCallBack);
    StartRoutine(Curtain(time));
}

engine::Routine LoadingController::Curtain(float time) {
    co_await engine::WaitForSeconds(time);
    Finish();
}

void LoadingController::ShowTips(bool) {
    constexpr int kTips = 10;
    tip = "Tips/Tip" + std::to_string(GameData::OnGetLevel() % kTips + 1);
}

void LoadingController::Finish() {
    isShow = false;
    auto callback = std::move(onHide_);
    onHide_ = nullptr;
    engine::Destroy(gameObject());
    if (callback) callback();
}

void LoadingController::OnDestroy() { isShow = false; }

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<LoadingController>("LoadingController");
    return true;
}();
}  // namespace

}  // namespace game
