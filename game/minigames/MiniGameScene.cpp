/*
 * Registers the builder of the pull-pin scene under its name and assembles that scene on entry:
 * first the shared stage, then a host object that receives two actor sets and three effect
 * template names before it is switched on.
 */
#include "game/minigames/MiniGameScene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/templates/Template.h"
#include "game/core/GameConfigManager.h"
#include "game/core/I18nManager.h"
#include "game/minigames/MiniGameStage.h"
#include "game/minigames/PullPinGameController.h"
#include "game/popups/UIController.h"
#include "game/popups/effects/EffectController.h"

namespace game {
namespace {

const bool kRegistered = [] {
    engine::SceneManager::Register(MiniGameScene::kSceneName, &MiniGameScene::BuildScene);
    return true;
}();

}  // namespace

void MiniGameScene::BuildScene(engine::Scene&) {
    BuildMiniGameStage(kBackdrop, kCameraSize);
    auto* hostObject = engine::GameObject::Create("PullPinGameController");
    // The host stays inactive while its lists are filled and is switched on last, so code that
    // runs on activation does not meet them half built.
    hostObject->SetActive(false);
    auto* host = hostObject->AddComponent<PullPinGameController>();
    host->pinMode.emplace_back();  // element 0 is never used
    for (int set = 1; set <= 2; ++set) {
        engine::GameObject* actors = engine::Templates::Instantiate(kActorSet + std::to_string(set));
        if (actors) actors->SetActive(false);
        // A set that could not be made still takes its place as an empty handle, so the index
        // keeps matching the set number.
        host->pinMode.emplace_back(actors);
    }
    for (int id = 0; id < 3; ++id) host->effect.push_back(kEffect + std::to_string(id));
    host->_parent = hostObject;
    hostObject->SetActive(true);
}

}  // namespace game
