/*
 * Loads the menu scene, and later the map, as async operations whose activation is held back until
 * the load is ready. For the map, ChooseHospitalBundle first settles the hospital and scene name,
 * then IELoadWithBar loads the scene, fills the bar and removes it. On a first run IELoadWithBar
 * raises isLoadedGameplay, IEFirstRunCheck picks that up, and IEAllowLater opens the activation
 * and ends the first-run state. The routines share loadingScene, which holds just the latest load.
 */
#include "game/startup/SceneLoadingHandle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/popups/UIController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/startup/DownloadBundle.h"
#include "game/startup/DownloadBundleHospital.h"
#include "game/startup/LoadingDontDestroy.h"
#include "game/startup/MenuController.h"
#include "game/startup/SceneName.h"

namespace game {
namespace {

constexpr const char* kCategory = "Startup";
// Both loads wait for this progress rather than for 1 before their activation may be opened.
constexpr float kHeldProgress = 0.9f;
constexpr float kBarSeconds = 1.f;
constexpr int kFallbackHospital = 3;

// Going through the menu controller lets its flag trigger the change of text colours at half way.
// Without one the bar still moves, but the colours stay.
void UpdateBar(float percent) {
    if (MenuController* menu = MenuController::Instance())
        menu->UpdateProgress(percent);
    else
        MenuController::MoveBar(percent);
}

}  // namespace

// Repeated calls return the existing router. Its object is kept across scene changes because the
// routines on it must outlive the scenes they replace.
SceneLoadingHandle* SceneLoadingHandle::Create() {
    if (SceneLoadingHandle* existing = Instance()) return existing;
    auto* object = engine::GameObject::Create("SceneLoadingHandle");
    engine::DontDestroyOnLoad(object);
    return object->AddComponent<SceneLoadingHandle>();
}

void SceneLoadingHandle::LoadSceneMainMenu() {
    // Done before the menu scene is loaded, since that scene's Start reads the version settings.
    ConnectDB::LoadInfoVersion();
    StartRoutine(IELoadMenu());
}

engine::Routine SceneLoadingHandle::IELoadMenu() {
    loadingScene = engine::SceneManager::LoadSceneAsync(SceneName::SCENE_MAINMENU);
    loadingScene->allowSceneActivation = false;
    // The pointer is tested on every poll because loadingScene is a shared member; a cleared one
    // ends the wait instead of being dereferenced.
    co_await engine::WaitUntil([this] { return !loadingScene || loadingScene->progress() >= kHeldProgress; });
    if (loadingScene) loadingScene->allowSceneActivation = true;
}

void SceneLoadingHandle::CheckFirstTimePlayGame() {
    ByteBrewTracking::CustomEventTracking("StartLoadSceneMap", {});
    // Handed on as a callback, so the time is recorded only once the map's activation has been
    // allowed.
    auto onLoaded = [] {
        if (DataManager* data = DataManager::GetInstance()) data->RecordTimePlayed();
    };
    if (isFirstTimeLogin) {
        GameSetting::isCheckAutoShowPopup = false;
        LoadToSceneGameplay(onLoaded);
    } else {
        LoadToSceneMap(true, onLoaded);
    }
}

// Hospital 2 is ready without a look at the table, while hospital 5 is searched for among the rows
// of the current world map. If an id occurs twice, the later row is used.
bool SceneLoadingHandle::IsHospitalReady(int idHospital) {
    if (idHospital <= kFallbackHospital) return true;
    const GameConfigManager* config = GameConfigManager::Instance();
    const std::vector<HospitalItemData>* rows =
        config ? config->tableHospitals.Find(GameSetting::IDWorldMap) : nullptr;
    HospitalItemData record;  // an empty record when the table has none: never ready
    if (rows)
        for (const HospitalItemData& row : *rows)
            if (row.ID == idHospital) record = row;
    return DownloadBundleHospital::IsDownloaded(record, false);
}

// Must run before CurrentSceneMap is handed to the load, because it may rewrite it. Example:
// hospital 5 without its bundle changes the setting to 3 and the scene to "MapHos3", and no bundle
// is loaded.
void SceneLoadingHandle::ChooseHospitalBundle() {
    const int id = GameSetting::IDHospital();
    if (id <= kFallbackHospital) return;
    if (!IsHospitalReady(id)) {
        ENGINE_LOG_INFO(kCategory, "hospital {} is not downloaded; starting in hospital {}", id,
                        kFallbackHospital);
        GameSetting::IDHospital(kFallbackHospital);
        GameSetting::CurrentSceneMap = SceneName::SCENE_MAP + std::to_string(kFallbackHospital);
        return;
    }
    // The old handles are dropped first, so this code does not hold the previous hospital's
    // content while the next bundle loads.
    GameSetting::assetBundleHos.reset();
    GameSetting::assetDataHos.reset();
    GameSetting::assetBundleHos =
        DownloadBundle::LoadBundle(DownloadBundle::kHospitalBundle + std::to_string(id));
}

void SceneLoadingHandle::LoadToSceneMap(bool isAllowActiveScene, std::function<void()> onLoaded) {
    if (UIController* opener = UIController::Instance()) opener->isLoadingScene = true;
    if (isFirstTimeLogin) {
        loadToGameplay = StartRoutine(IEFirstRunCheck());
        return;
    }
    ChooseHospitalBundle();
    // The scene name and callback are taken by value, so the routine keeps its own copies after
    // this call has returned.
    tweener =
        StartRoutine(IELoadWithBar(GameSetting::CurrentSceneMap, isAllowActiveScene, std::move(onLoaded)));
    GameSetting::assetBundleFashion.reset();
    GameSetting::assetDataFashion.reset();
    GameSetting::assetBundleFashion = DownloadBundle::LoadBundle("fashion");
    // The map load is already under way here, so a failing decoration table is logged and does not
    // stop it.
    try {
        ConnectDB::LoadDataDecorate();
    } catch (const std::exception& e) {
        ENGINE_LOG_WARNING(kCategory, "decoration table not loaded: {}", e.what());
    }
}

// The gameplay shares the hospital's map scene here, so the first run preloads that scene and lets it
// activate once it is ready; nothing else would ever signal it.
void SceneLoadingHandle::LoadToSceneGameplay(std::function<void()> onLoaded) {
    ChooseHospitalBundle();
    loadToGameplay = StartRoutine(IEFirstRunCheck());
    // Passing false leaves the activation to the first-run check started above.
    tweener = StartRoutine(IELoadWithBar(GameSetting::CurrentSceneMap, false, std::move(onLoaded)));
}

engine::Routine SceneLoadingHandle::IEFirstRunCheck() {
    while (isFirstTimeLogin) {
        if (isLoadedGameplay) {
            // Cleared before the call, because IEAllowLater waits a second and this loop may wake
            // again meanwhile; a flag still set would start a second one.
            isLoadedGameplay = false;
            AllowActiveScene();
        }
        co_await engine::WaitForSecondsRealtime(1.f);
    }
}

void SceneLoadingHandle::AllowActiveScene() {
    if (!isFirstTimeLogin) {
        if (loadingScene) loadingScene->allowSceneActivation = true;
        return;
    }
    StartRoutine(IEAllowLater());
}

// Runs as a routine of its own, so stopping the check does not cut off the code that stops it. The
// first-run flag falls last, after the activation is open.
engine::Routine SceneLoadingHandle::IEAllowLater() {
    co_await engine::WaitForSecondsRealtime(1.f);
    if (loadingScene) loadingScene->allowSceneActivation = true;
    if (loadToGameplay) StopRoutine(loadToGameplay);
    loadToGameplay = {};
    isFirstTimeLogin = false;
}

engine::Routine SceneLoadingHandle::IELoadWithBar(std::string scene, bool isAllowActiveScene,
                                                  std::function<void()> onLoaded) {
    loadingScene = engine::SceneManager::LoadSceneAsync(scene);
    loadingScene->allowSceneActivation = false;
    co_await engine::WaitUntil([this] { return !loadingScene || loadingScene->progress() >= kHeldProgress; });
    // Raised before the bar's last second, so the first-run check and the bar run side by side.
    if (isFirstTimeLogin) isLoadedGameplay = true;
    const float from = GameSetting::_currentProcessValue;
    // Moves evenly from the value already reached to full: starting at 0.6, half a second in gives
    // 0.6 + 0.4 * 0.5 = 0.8. Unscaled time keeps it moving when game time is paused. The loop ends
    // without drawing the full value, hence the separate update to 1 after it.
    for (float t = 0; t < kBarSeconds; t += engine::Time::unscaledDeltaTime()) {
        UpdateBar(from + (1.f - from) * (t / kBarSeconds));
        co_await engine::NextFrame();
    }
    UpdateBar(1.f);
    if (isAllowActiveScene && loadingScene) loadingScene->allowSceneActivation = true;
    // The first run's activation comes from its check; the bar stays until the map may show.
    co_await engine::WaitUntil([this] { return !loadingScene || loadingScene->allowSceneActivation; });
    if (onLoaded) onLoaded();
    if (LoadingDontDestroy* bar = LoadingDontDestroy::Instance()) bar->DestroyLoading();
}

}  // namespace game
