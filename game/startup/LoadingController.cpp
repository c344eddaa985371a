#include "game/startup/LoadingController.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "game/upgrade/GameData.h"

namespace game {

void LoadingController::LoadNextScene(const std::string& sceneName,
                                      std::function<void()> onHideLoadingCallBack, bool isAllowActiveScene) {
    onHide_ = std::move(onHideLoadingCallBack);
    load_ = engine::SceneManager::LoadSceneAsync(sceneName);
    load_->allowSceneActivation = isAllowActiveScene;
    StartRoutine(WaitForLoad());
}

// The operation is a member, not a parameter: the routine's frame must hold nothing it destroys itself.
engine::Routine LoadingController::WaitForLoad() {
    co_await engine::WaitUntil([this] { return !load_ || load_->isDone(); });
    load_.reset();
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
