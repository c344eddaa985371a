/*
 * Builds the common ground of a minigame scene and offers two helpers to its popups. The stage
 * builder makes absent persistent services first, but only once the configuration is loaded, and
 * then the camera and the backdrop. The reveal is a routine for the caller to start, and the point
 * helper only reads a position.
 */
#include "game/minigames/MiniGameStage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameConfigManager.h"
#include "game/core/I18nManager.h"
#include "game/core/ShowObject.h"
#include "game/popups/UIController.h"
#include "game/popups/effects/EffectController.h"

namespace game {
namespace {

// Does nothing when T already has an instance, so the services carried over from start-up are kept
// and not doubled.
template <class T>
void EnsurePersistent(const char* name) {
    if (T::Instance()) return;
    auto* object = engine::GameObject::Create(name);
    engine::DontDestroyOnLoad(object);
    object->AddComponent<T>();
}

}  // namespace

engine::Camera* BuildMiniGameStage(const std::string& backdropSprite, float cameraSize) {
    if (GameConfigManager* config = GameConfigManager::Instance(); config && config->IsLoaded()) {
        EnsurePersistent<I18nManager>("I18nManager");
        EnsurePersistent<UIController>("UIController");
        EnsurePersistent<EffectController>("EffectController");
    }
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->transform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(cameraSize);
    auto* backdrop = engine::GameObject::Create("Backdrop");
    // Up to 16:9 the scale stays 1. A 20:9 screen gives 2.222 / 1.778 = 1.25, on both axes, so the
    // art keeps its proportions.
    const float cover = std::max(1.f, engine::Screen::aspect() / (16.f / 9.f));
    backdrop->transform().SetLocalScale({cover, cover, 1});
    auto* art = backdrop->AddComponent<engine::SpriteRenderer>();
    art->SetSprite(backdropSprite);
    art->SetSortingOrder(-100);
    return camera;
}

engine::Vec2 PointOf(const engine::Handle<engine::GameObject>& object) {
    if (!object) return {};
    const engine::Vec3 p = object->transform().position();
    return {p.x, p.y};
}

// Both lists are taken by value because the routine outlives the call that starts it; references
// could dangle across a wait.
engine::Routine RevealGroupsInTurn(std::vector<engine::Handle<engine::GameObject>> groups,
                                   std::vector<engine::Handle<engine::GameObject>> lines) {
    for (const auto& group : groups) Show(group, false);
    for (const auto& line : lines) Show(line, false);
    for (const auto& handle : groups) {
        if (engine::GameObject* group = handle.Get()) {
            group->SetActive(true);
            if (auto* canvas = group->GetComponent<engine::Canvas>()) {
                // Without the override the group would keep sorting with its parent canvas and the
                // order set next would have no effect.
                canvas->SetOverrideSorting(true);
                canvas->SetSortingOrder(UIController::popupOrderInLayer() + 3);
            }
        }
        // Real time, so the reveal goes on while game time is stopped. An absent group still takes
        // its quarter second: three groups take 0.75 + 0.35 = 1.1 seconds up to the end-of-frame
        // wait.
        co_await engine::WaitForSecondsRealtime(0.25f);
    }
    co_await engine::WaitForSecondsRealtime(0.35f);
    co_await engine::EndOfFrame();
}

}  // namespace game
