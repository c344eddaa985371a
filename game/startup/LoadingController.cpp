/*
 * Carries the player through a scene change behind a loading screen and then removes that screen.
 * LoadNextScene starts two routines side by side: DarkenOverWin changes the look over the
 * level-win popup, while LoadThenLeave loads the scene, has it activated through ActivateLater and
 * leaves by a fade or the curtain. LoadNextSceneMap loads no scene; it stays black for the given
 * time and goes on to the curtain. The caller's callback waits in onHide_ and runs before the
 * leaving animation on the first path, but after it on the second.
 */
#include "game/startup/LoadingController.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/io/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/levelend/GameWinController.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

// The progress at which a load with its activation held counts as ready. The wait for isDone can
// come only after activation has been allowed.
constexpr float kHeldProgress = 0.9f;

void CheckResetNewDay() {
    if (DataManager* data = DataManager::GetInstance()) data->CheckResetNewDay();
}

}  // namespace

void LoadingController::Awake() { instance_.Claim(this); }

void LoadingController::SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void LoadingController::LoadNextScene(const std::string& sceneName,
                                      std::function<void()> onHideLoadingCallBack, bool isAllowActiveScene) {
    onHide_ = std::move(onHideLoadingCallBack);
    if (engine::Image* curtain = _imgBlack.Get()) curtain->gameObject()->SetActive(false);
    GameSetting::isCheckAutoShowPopup = false;
    StartRoutine(DarkenOverWin(sceneName));
    StartRoutine(LoadThenLeave(sceneName, isAllowActiveScene));
    CheckResetNewDay();
}

// Over the level-win popup the screen turns plain black with the word "Loading", above the popups.
engine::Routine LoadingController::DarkenOverWin(std::string sceneName) {
    if (sceneName == "SceneGameplay") co_return;
    if (!GameWinController::Instance()) {
        co_await engine::WaitForSeconds(0.01f);
        co_return;
    }
    BlackBackground();
    SetActive(txtLoading, true);
    SetActive(aniLoading, false);
    SetActive(tipRoot, false);
}

// The name is taken by value because the routine goes on after the caller's string may be gone.
engine::Routine LoadingController::LoadThenLeave(std::string sceneName, bool allow) {
    co_await engine::WaitForSeconds(kLoadDelay);
    async = engine::SceneManager::LoadSceneAsync(sceneName);
    // Set before the first wait on the load, so the scene cannot appear until ActivateLater lets
    // it in.
    async->allowSceneActivation = false;
    GameSetting::sceneLoadingOld = sceneName;
    co_await engine::WaitUntil([this] { return !async || async->progress() >= kHeldProgress; });
    // With allow false the routine stays at the next wait until someone else calls
    // AllowActiveScene.
    if (allow) AllowActiveScene();
    co_await engine::WaitUntil([this] { return !async || async->isDone(); });
    async.reset();
    // The callback leaves onHide_ before it is called, so it cannot run twice. At this point the
    // new scene is active and the loading screen is still up.
    if (auto hide = std::move(onHide_)) {
        onHide_ = nullptr;
        hide();
    }
    if (GameWinController::Instance()) {
        // A short fade of the black backdrop instead of the curtain.
        float alpha = 0.95f;
        engine::Image* bg = imgBg.Get();
        // One step a frame takes alpha from 0.95 to about 0.5 in roughly ten frames, so the length
        // of the fade follows the frame rate. The screen is then destroyed while still half opaque
        // instead of fading out fully.
        while (alpha > 0.5f) {
            if (bg) bg->SetColor({0, 0, 0, alpha});
            alpha -= 0.05f;
            co_await engine::NextFrame();
        }
        SetActive(txtLoading, false);
        co_await engine::EndOfFrame();
        engine::Destroy(gameObject());
        co_return;
    }
    co_await engine::EndOfFrame();
    StartRoutine(CurtainThenDestroy(false));
}

void LoadingController::AllowActiveScene(std::function<void()>) { StartRoutine(ActivateLater()); }

engine::Routine LoadingController::ActivateLater() {
    // Real time, so a game whose time scale is 0 still gets its scene.
    co_await engine::WaitForSecondsRealtime(kActivateDelay);
    if (async) async->allowSceneActivation = true;
    GameSetting::sceneLoadingOld.clear();
}

void LoadingController::LoadNextSceneMap(float time, std::function<void()> onHideCallBack) {
    onHide_ = std::move(onHideCallBack);
    if (engine::Image* curtain = _imgBlack.Get()) curtain->gameObject()->SetActive(false);
    GameSetting::isCheckAutoShowPopup = false;
    BlackBackground();
    SetActive(txtLoading, false);
    SetActive(aniLoading, false);
    SetActive(tipRoot, false);
    CheckResetNewDay();
    StartRoutine(BlackThenCurtain(time));
}

engine::Routine LoadingController::BlackThenCurtain(float time) {
    co_await engine::WaitForSeconds(time);
    StartRoutine(CurtainThenDestroy(true));
}

void LoadingController::BlackBackground() {
    if (engine::Image* bg = imgBg.Get()) {
        bg->gameObject()->SetActive(true);
        bg->SetMaterial(nullptr);
        bg->SetColor({0, 0, 0, 1});
    }
    if (auto* canvas = gameObject()->GetComponent<engine::Canvas>()) canvas->SetSortingLayerName("Popup");
}

void LoadingController::PlayCurtain() {
    // Everything but the curtain is hidden, so the clip plays straight over the scene. Without a
    // curtain image nothing plays and CurtainLength gives 0, so the screen goes almost at once.
    if (engine::Image* bg = imgBg.Get()) bg->gameObject()->SetActive(false);
    SetActive(txtLoading, false);
    SetActive(tipRoot, false);
    SetActive(aniLoading, false);
    engine::Image* curtain = _imgBlack.Get();
    if (!curtain) return;
    curtain->gameObject()->SetActive(true);
    if (auto* clip = curtain->gameObject()->GetComponent<engine::ClipAnimation>()) clip->Play(kCurtainClip);
}

// The callback, when there is one, runs once the screen is gone.
engine::Routine LoadingController::CurtainThenDestroy(bool runHide) {
    PlayCurtain();
    co_await engine::WaitForSeconds(CurtainLength());
    // The callback is moved into a local before Destroy, so calling it afterwards does not need
    // this object's field. With runHide false whatever is left in onHide_ is dropped uncalled.
    std::function<void()> hide = runHide ? std::move(onHide_) : nullptr;
    onHide_ = nullptr;
    engine::Destroy(gameObject());
    if (hide) hide();
}

float LoadingController::CurtainLength() const {
    const engine::Image* curtain = _imgBlack.Get();
    const auto* clip = curtain ? curtain->gameObject()->GetComponent<engine::ClipAnimation>() : nullptr;
    return clip ? clip->GetClipLength(kCurtainClip) : 0.f;
}

// Tips about features unlock with the player's level.
std::vector<int> LoadingController::TipCandidates(int level) {
    std::vector<int> tips = {2, 3, 4, 5, 6, 7, 8, 9, 10, 25, 26, 27};
    if (level >= 4)
        for (int t = 12; t <= 19; ++t) tips.push_back(t);
    // Pairs of the level needed and the tip it adds. At level 10 the twelve basic tips are joined
    // by 12 to 19 from the step above and by 22 and 21 from here, 22 tips in all.
    const std::pair<int, int> later[] = {{7, 22},  {9, 21},  {11, 20}, {12, 11},
                                         {20, 23}, {25, 29}, {35, 28}, {50, 24}};
    for (const auto& [from, t] : later)
        if (level >= from) tips.push_back(t);
    return tips;
}

// Only the text changes: the tip stays hidden where the screen hid it (the curtain change).
void LoadingController::ShowTips(bool active) {
    if (!active) {
        SetActive(tipRoot, false);
        return;
    }
    const std::vector<int> tips = TipCandidates(GameData::OnGetLevel());
    // The basic tips need no level, so the list is never empty and there is always an index to
    // draw.
    tip = "Tips/Tip" + std::to_string(tips[engine::Random::Range(0, static_cast<int>(tips.size()))]);
    if (engine::Text* text = txtTip.Get()) text->SetText(engine::LocalizationManager::GetTranslation(tip));
}

namespace {
// The constant exists for its initialiser, which registers the type and its handles by name while
// static objects are being set up.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<LoadingController>("LoadingController")
        .Field("imgBg", &LoadingController::imgBg)
        .Field("_imgBlack", &LoadingController::_imgBlack)
        .Field("txtTip", &LoadingController::txtTip)
        .Field("tipRoot", &LoadingController::tipRoot)
        .Field("txtLoading", &LoadingController::txtLoading)
        .Field("aniLoading", &LoadingController::aniLoading);
    return true;
}();
}  // namespace

}  // namespace game
