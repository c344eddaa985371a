#include "game/map/MapScene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/templates/Template.h"
#include "game/core/GameConfigManager.h"
#include "game/core/I18nManager.h"
#include "game/level/ManagerHospital.h"
#include "game/map/CameraViewTrigger.h"
#include "game/map/MapController.h"
#include "game/popups/UIController.h"
#include "game/popups/effects/EffectController.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/CameraController.h"
#include "game/upgrade/DecorateController.h"

namespace game {
namespace {

const bool kRegistered = [] {
    for (int hospital = 1; hospital <= 7; ++hospital)
        engine::SceneManager::Register(MapScene::SceneName(hospital), [hospital](engine::Scene& scene) {
            MapScene::BuildScene(scene, hospital);
        });
    return true;
}();

template <class T>
void EnsurePersistent(const char* name) {
    if (T::Instance()) return;
    auto* object = engine::GameObject::Create(name);
    engine::DontDestroyOnLoad(object);
    object->AddComponent<T>();
}

engine::GameObject* BuildMapRoot(int hospital) {
    auto* root = engine::GameObject::Create(MapScene::kMapRoot);
    auto* backdrop = engine::GameObject::Create("Grounds", root);
    // Wider screens than 16:9 see more sideways: the backdrop grows to cover them.
    const float cover = std::max(1.f, engine::Screen::aspect() / (16.f / 9.f));
    const float scale = MapScene::kBackdropScale * cover;
    backdrop->transform().SetLocalScale({scale, scale, 1});
    auto* art = backdrop->AddComponent<engine::SpriteRenderer>();
    art->SetSprite(MapScene::BackdropSprite(hospital));
    art->SetSortingOrder(-100);
    // The decoration layer of the map stands on the grounds.
    engine::GameObject::Create(MapScene::kDecorLayer, root)->AddComponent<DecorateController>();
    // The scripted figures and ambulances of the hospital's grounds, where the hospital has them.
    if (const std::string ambience = MapScene::kAmbience + std::to_string(hospital);
        engine::Templates::Exists(ambience))
        engine::Templates::Instantiate(ambience, root);
    return root;
}

}  // namespace

void MapScene::BuildScene(engine::Scene&, int hospital) {
    // The map HUD and the level's popups open through the popup opener, also when the scene is
    // entered without the start-up scene (tests, benches).
    if (GameConfigManager* config = GameConfigManager::Instance(); config && config->IsLoaded()) {
        EnsurePersistent<I18nManager>("I18nManager");
        EnsurePersistent<UIController>("UIController");
        EnsurePersistent<EffectController>("EffectController");
    }
    auto* camera = engine::GameObject::Create("Main Camera");
    camera->transform().SetPosition({0, CameraController::kGameplayY, -10});
    camera->AddComponent<engine::Camera>()->SetOrthographicSize(CameraController::kGameplaySize);
    // Culled decorations draw only while they overlap what the camera shows.
    camera->AddComponent<CameraViewTrigger>()->SetView(CameraController::kGameplaySize,
                                                       engine::Screen::aspect());
    auto* gameplay = engine::GameObject::Create(kGameplayRoot);
    gameplay->AddComponent<ManagerHospital>();
    engine::GameObject* decor = BuildMapRoot(hospital);
    auto* controller = engine::GameObject::Create("MapController");
    controller->SetActive(false);
    auto* map = controller->AddComponent<MapController>();
    map->decor = decor;
    map->gameplay = gameplay;
    controller->SetActive(true);
    // The tutorial's screen, shared by the map and its levels (unless one is already placed).
    if (!TutorialManage::Instance() && engine::Templates::Exists(TutorialManage::kTemplate))
        engine::Templates::Instantiate(TutorialManage::kTemplate);
}

}  // namespace game
