/*
 * Registers one scene builder under seven hospital names and runs the built scene by following the
 * global game state. BuildScene places the camera, the hospital manager and a canvas that carries
 * the component. Awake makes sure the persistent popup services exist, then Start settles the
 * player's progress and the hospital's bundle before showing the map. From then on Update compares
 * GameSetting::STATE_GAME with shown_, the state last put on screen, and hands a change to
 * ShowGameplay or ShowMap.
 */
#include "game/map/MapSceneLeast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/I18nManager.h"
#include "game/data/DataManager.h"
#include "game/level/GameController.h"
#include "game/level/ManagerHospital.h"
#include "game/map/MapButtonController.h"
#include "game/map/MapController.h"
#include "game/map/TopbarManager.h"
#include "game/popups/UIController.h"
#include "game/popups/effects/EffectController.h"
#include "game/startup/DownloadBundle.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

constexpr const char* kCategory = "Map";

// All seven names share one builder that is not told its hospital. The number is read from
// GameSetting in ArriveAtHospital, so it has to be set before Start runs.
const bool kRegistered = [] {
    for (int hospital = 1; hospital <= 7; ++hospital)
        engine::SceneManager::Register(MapSceneLeast::SceneName(hospital), &MapSceneLeast::BuildScene);
    return true;
}();

// The existence test keeps one instance per type: the object outlives scene loads, so a later map
// scene finds it and creates nothing.
template <class T>
void EnsurePersistent(const char* name) {
    if (T::Instance()) return;
    auto* object = engine::GameObject::Create(name);
    engine::DontDestroyOnLoad(object);
    object->AddComponent<T>();
}

}  // namespace

// Hospital ids count from 1 while rows count from 0, so hospital 3 reads row 2. UnlockLevel is the
// last level before the hospital: a row with 60 gives 61. A missing config or table, an id below 1
// or one past the last row gives 1.
int MapSceneLeast::FirstLevel(int hospital) {
    const GameConfigManager* config = GameConfigManager::Instance();
    const auto* rows = config ? config->tableHospitals.Find(GameSetting::IDWorldMap) : nullptr;
    if (!rows || hospital < 1 || hospital > static_cast<int>(rows->size())) return 1;
    return (*rows)[static_cast<std::size_t>(hospital - 1)].UnlockLevel + 1;
}

void MapSceneLeast::ArriveAtHospital() {
    const int hospital = GameSetting::IDHospital();
    // Levels are numbered across the world map; a player who is shown a hospital before reaching its
    // levels (a fresh profile sent there) starts at its first one, and that hospital counts as reached,
    // so nothing later reads the stored progress as belonging to an earlier hospital.
    const int first = FirstLevel(hospital);
    DataManager* data = DataManager::GetInstance();
    // Progress is only moved forward. With a first level of 61, a stored level of 20 becomes 61,
    // while 75 stays as it is.
    if (data && GameData::OnGetLevel() < first) {
        ENGINE_LOG_INFO(kCategory, "hospital {} starts at level {}", hospital, first);
        DataWorldmap& world = data->GetDataWorldmap(GameSetting::IDWorldMap);
        world.Level(first);
        // Raised but never lowered, so a higher hospital already unlocked is kept.
        if (world.HospitalUnlocked() < hospital) world.HospitalUnlocked(hospital);
    }
    // Hospitals above 3 are built from their content bundle; it is loaded once per hospital.
    const std::string bundle = DownloadBundle::kHospitalBundle + std::to_string(hospital);
    if (hospital > 3 && (!GameSetting::assetBundleHos || GameSetting::assetBundleHos->name != bundle)) {
        // The data is released before the bundle is replaced, so nothing of the previous hospital
        // stays beside the new one. Comparing names makes a return to the same hospital reuse its
        // bundle, and an empty bundle slot leads to another load on the next arrival.
        GameSetting::assetDataHos.reset();
        GameSetting::assetBundleHos = DownloadBundle::LoadBundle(bundle);
    }
}

void MapSceneLeast::BuildScene(engine::Scene&) {
    // Frames the hospital below the level's top bar.
    auto* camera = engine::GameObject::Create("Main Camera");
    camera->transform().SetPosition({0, 0.9f, -10});
    // Taking the size as half the view's height, a centre at y 0.9 shows y from -5.0 to 6.8.
    camera->AddComponent<engine::Camera>()->SetOrthographicSize(5.9f);
    engine::GameObject::Create("ManagerHospital")->AddComponent<ManagerHospital>();
    auto* canvas = engine::GameObject::Create("MapCanvas");
    canvas->AddComponent<engine::Canvas>();
    auto* scene = canvas->AddComponent<MapSceneLeast>();
    // Set after AddComponent, so Awake must not rely on mapRoot; ShowMap, called from Start, is
    // its first reader.
    scene->mapRoot = canvas;
}

void MapSceneLeast::Awake() {
    // The first live component keeps the slot; a second one neither replaces it nor, in OnDestroy,
    // clears it.
    if (!instance_) instance_ = this;
    // The HUD and the level's popups open through the popup opener.
    if (GameConfigManager* config = GameConfigManager::Instance(); config && config->IsLoaded()) {
        // Done in Awake because ShowMap, called from Start, may ask the popup opener for the HUD.
        // Without a loaded config the services are not created, and ShowMap then goes on without a
        // HUD unless one already lives.
        EnsurePersistent<I18nManager>("I18nManager");
        EnsurePersistent<UIController>("UIController");
        EnsurePersistent<EffectController>("EffectController");
    }
}

void MapSceneLeast::OnDestroy() {
    if (instance_ == this) instance_.Reset();
}

void MapSceneLeast::Start() {
    ArriveAtHospital();
    MapController::SetAcitve(true, false);
    ShowMap();
}

void MapSceneLeast::Update() {
    // Each switch runs once per change, since both Show methods record the new state in shown_
    // first. A state that is neither map nor level play leaves shown_ alone, and the test simply
    // repeats next frame.
    if (GameSetting::STATE_GAME == shown_) return;
    if (GameSetting::STATE_GAME == StateGame::GAMEPLAY) ShowGameplay();
    if (GameSetting::STATE_GAME == StateGame::MAP) ShowMap();
}

void MapSceneLeast::ShowMap() {
    shown_ = StateGame::MAP;
    if (engine::GameObject* root = mapRoot.Get()) root->SetActive(true);
    TopbarManager::ShowTopbarMap(1);
    if (GameController* driver = GameController::Instance()) engine::Destroy(driver->gameObject());
    MapButtonController* hud = MapButtonController::Instance();
    if (hud) {
        hud->OnShow();
    } else if (UIController* opener = UIController::Instance()) {
        opener->InitUIMapButtons();
        // Looked up again because the opener has only just been asked to make it; if there is
        // still none, the HUD steps below are skipped.
        hud = MapButtonController::Instance();
    }
    if (!hud) return;
    hud->LoadCheckShow();
    if (!hud->ischeckActionsTextLevelup && !hud->isPlayMiniGame) hud->SetUILevelDecor(false);
}

void MapSceneLeast::ShowGameplay() {
    shown_ = StateGame::GAMEPLAY;
    TopbarManager::HideTopbarMap();
    if (MapButtonController* hud = MapButtonController::Instance()) hud->OnHide();
    if (engine::GameObject* root = mapRoot.Get()) root->SetActive(false);
    // A living driver reloads its level in place. Only without one is the hospital built through
    // the manager, and a missing manager or failed build is logged, not raised.
    if (GameController* driver = GameController::Instance()) {
        driver->Load();
        return;
    }
    ManagerHospital* hospitals = ManagerHospital::Instance();
    if (!hospitals || !hospitals->InsHos())
        engine::Log::Warning(kCategory, "hospital " + std::to_string(GameSetting::IDHospital()) + " could not be built");
}

}  // namespace game
