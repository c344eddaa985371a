#include "game/startup/LoadingController.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/io/Random.h"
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

// Tips about features unlock with the player's level.
std::vector<int> LoadingController::TipCandidates(int level) {
    std::vector<int> tips = {2, 3, 4, 5, 6, 7, 8, 9, 10, 25, 26, 27};
    if (level >= 4)
        for (int t = 12; t <= 19; ++t) tips.push_back(t);
    const std::pair<int, int> later[] = {{7, 22}, {9, 21}, {11, 20}, {12, 11}, {20, 23}, {25, 29}, {35, 28}, {50, 24}};
    for (const auto& [from, t] : later)
        if (level >= from) tips.push_back(t);
    return tips;
}

void LoadingController::ShowTips(bool active) {
    if (!active) return;
    const std::vector<int> tips = TipCandidates(GameData::OnGetLevel());
    tip = "Tips/Tip" + std::to_string(tips[engine::Random::Range(0, static_cast<int>(tips.size()))]);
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
