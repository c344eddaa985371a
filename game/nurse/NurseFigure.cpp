#include "game/nurse/NurseFigure.h"

#include "engine/anim/SkeletonData.h"
#include "engine/io/Json.h"
#include "engine/templates/Template.h"
#include "game/level/ManagerHospital.h"
#include "game/nurse/NurseMask.h"
#include "game/nurse/NurseMovement.h"
#include "game/nurse/NurseSuggest.h"
#include "game/nurse/PathfinderController.h"
#include "game/profile/NurseFashions.h"

namespace game {
namespace {

std::shared_ptr<const engine::SkeletonData> StandInData() {
    static auto data = engine::SkeletonDataCache::From(engine::Json::parse(R"({
        "name": "Nurse", "size": [1.0, 2.0], "color": "F4F4FF",
        "bones": ["root", "body", "head"],
        "animations": {
            "idle": {"duration": 1.0}, "hi": {"duration": 1.0}, "win": {"duration": 1.0},
            "OhNo": {"duration": 1.0}, "WalkLeft": {"duration": 0.6}, "WalkOut": {"duration": 0.6},
            "WalkRight": {"duration": 0.6}, "WalkUp": {"duration": 0.6}, "clean": {"duration": 1.0},
            "clean2": {"duration": 1.0}, "clean3": {"duration": 1.0}, "clean4": {"duration": 1.0},
            "trash1": {"duration": 0.5}, "trash2": {"duration": 0.5}, "vendingMachine": {"duration": 1.0},
            "vendingMachine2": {"duration": 1.0}
        }
    })"));
    return data;
}

engine::GameObject* StandIn(engine::GameObject* parent) {
    engine::GameObject* nurse = engine::GameObject::Create("Nurse", parent);
    auto* figure = nurse->AddComponent<engine::SkeletonAnimation>();
    figure->SetSkeletonData(StandInData());
    figure->SetAnimationName("idle");
    figure->Initialize(true);
    // Added before NurseMovement, whose Awake looks for a NurseFashions on this object; the
    // agent's nurseFashions is not set here.
    nurse->AddComponent<NurseFashions>()->skeletonAnimation = figure;
    auto* finder = nurse->AddComponent<PathfinderController>();
    finder->objectToMove = nurse;
    auto* agent = nurse->AddComponent<NurseMovement>();
    agent->anmin = figure;
    agent->pathfinder = finder;
    agent->StopNurse = engine::GameObject::Create("StopNurse", nurse);
    agent->EffBoost = engine::GameObject::Create("EffBoost", nurse);
    // Stays hidden until NurseMovement::UsingBoostRocket finds the rocket in use.
    agent->EffBoost->SetActive(false);
    agent->imgshadow = engine::GameObject::Create("Shadow", nurse);
    auto* suggest = nurse->AddComponent<NurseSuggest>();
    suggest->_OrderSuggest = engine::GameObject::Create("OrderSuggest", nurse);
    agent->_NurseSuggest = suggest;
    auto* maskObject = engine::GameObject::Create("Mask", nurse);
    auto* mask = maskObject->AddComponent<NurseMask>();
    mask->spriteMask = maskObject->AddComponent<engine::SpriteRenderer>();
    // With a single sprite, LoadMask shows this one for any head index.
    mask->sprMask = {engine::Sprite::Named("Sprites/Nurse/Mask_0")};
    return nurse;
}

}  // namespace

engine::GameObject* NurseFigure::Create(engine::GameObject* parent) {
    ManagerHospital* hospital = ManagerHospital::Instance();
    const std::string path = hospital ? hospital->nurseTemplate : std::string();
    if (!path.empty() && engine::Templates::Exists(path))
        if (engine::GameObject* nurse = engine::Templates::Instantiate(path, parent)) return nurse;
    return StandIn(parent);
}

}  // namespace game
