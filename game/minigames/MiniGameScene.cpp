#include "game/minigames/MiniGameScene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/templates/Template.h"
#include "game/core/GameConfigManager.h"
#include "game/core/I18nManager.h"
#include "game/minigames/PullPinGameController.h"
#include "game/popups/UIController.h"
#include "game/popups/effects/EffectController.h"

namespace game {
namespace {

const bool kRegistered = [] {
    engine::SceneManager::Register(MiniGameScene::kSceneName, &MiniGameScene::BuildScene);
    return true;
}();

template <class T>
void EnsurePersistent(const char* name) {
    if (T::Instance()) return;
    auto* object = engine::GameObject::Create(name);
    engine::DontDestroyOnLoad(object);
    object->AddComponent<T>();
}

}  // namespace

void MiniGameScene::BuildScene(engine::Scene&) {
    if (GameConfigManager* config = GameConfigManager::Instance(); config && config->IsLoaded()) {
        EnsurePersistent<I18nManager>("I18nManager");
        EnsurePersistent<UIController>("UIController");
        EnsurePersistent<EffectController>("EffectController");
    }
    auto* camera = engine::GameObject::Create("Main Camera");
    camera->transform().SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>()->SetOrthographicSize(kCameraSize);
    auto* backdrop = engine::GameObject::Create("Backdrop");
    // The backdrop is drawn for 16:9; wider screens see it grown to cover them.
    const float cover = std::max(1.f, engine::Screen::aspect() / (16.f / 9.f));
    backdrop->transform().SetLocalScale({cover, cover, 1});
    auto* art = backdrop->AddComponent<engine::SpriteRenderer>();
    art->SetSprite(kBackdrop);
    art->SetSortingOrder(-100);
    auto* hostObject = engine::GameObject::Create("PullPinGameController");
    hostObject->SetActive(false);
    auto* host = hostObject->AddComponent<PullPinGameController>();
    host->pinMode.emplace_back();  // element 0 is never used
    for (int set = 1; set <= 2; ++set) {
        engine::GameObject* actors = engine::Templates::Instantiate(kActorSet + std::to_string(set));
        if (actors) actors->SetActive(false);
        host->pinMode.emplace_back(actors);
    }
    for (int id = 0; id < 3; ++id) host->effect.push_back(kEffect + std::to_string(id));
    host->_parent = hostObject;
    hostObject->SetActive(true);
}

}  // namespace game
