/*
 * Shows that switching on an object with a StateGameControl writes its state into the shared game
 * state, so the last one enabled wins, even if it had been enabled before.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/GameSetting.h"
#include "game/core/StateGameControl.h"

namespace game {
namespace {

TEST(StateGameControlTest, TheMostRecentlyEnabledControlSetsTheState) {
    engine::World::Reset();
    auto makeControl = [](StateGame state) {
        engine::GameObject* object = engine::GameObject::Create("state");
        // Switched off before the component is added, so the state is filled in before the control
        // is first enabled.
        object->SetActive(false);
        object->AddComponent<StateGameControl>()->state = state;
        return object;
    };
    engine::GameObject* map = makeControl(StateGame::MAP);
    engine::GameObject* play = makeControl(StateGame::GAMEPLAY);
    map->SetActive(true);
    EXPECT_EQ(GameSetting::STATE_GAME, StateGame::MAP);
    play->SetActive(true);
    EXPECT_EQ(GameSetting::STATE_GAME, StateGame::GAMEPLAY);
    map->SetActive(false);
    map->SetActive(true);
    EXPECT_EQ(GameSetting::STATE_GAME, StateGame::MAP);
    engine::World::Reset();
    // The state is static and would otherwise reach later tests.
    GameSetting::STATE_GAME = StateGame::None;
}

}  // namespace
}  // namespace game
