#pragma once
// A pull-pin level in the headless popup world: the scene "MiniGame" built over the shipped templates,
// GameSetting set as a hub row would set it, a seeded random source, and helpers to wait for play,
// tap pins as a mouse click does, and find what the level made.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Random.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/GameSetting.h"
#include "game/minigames/MiniGameScene.h"
#include "game/minigames/PullPinBase.h"
#include "game/minigames/PullPinGameController.h"
#include "game/minigames/PullPinPieces.h"
#include "tests/game/popups/PopupTestKit.h"

namespace pullpintest {

struct Row {
    int mode = 1, state = 0, level = 1, goal = 3, real = 6, fake = 2;
};

class PullPinTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        engine::Random::Seed(11);
        Values({});
        game::GameSetting::RewardNum = {300, 3};
        game::GameSetting::ListBonusReward = {1.5f, 2, 3, 2, 1.5f};
        game::GameSetting::SpeedRandom = 1;
        game::GameSetting::isCompleted = false;
        game::GameSetting::PlusSpeed = 0;
        game::GameSetting::CurrentSceneMap = "MapHos1";
    }

    static void Values(Row row) {
        using game::GameSetting;
        GameSetting::PinMode = row.mode, GameSetting::StateOnOff = row.state,
        GameSetting::PinLevel = row.level;
        GameSetting::PinGoal = row.goal, GameSetting::PinNumReal = row.real,
        GameSetting::PinNumFake = row.fake;
    }

    // Builds the scene's content as its loader does and runs its first frame.
    static game::PullPinGameController* Enter(Row row) {
        Values(row);
        game::MiniGameScene::BuildScene(*engine::SceneManager::GetActiveScene());
        Frame();
        return game::PullPinGameController::Instance();
    }
    static game::PullPinGameController& Host() { return *game::PullPinGameController::Instance(); }
    static game::PullPinBase& Level() { return *game::PullPinBase::Instance(); }

    // Steps until the intro opens play; false after `seconds`.
    static bool UntilPlay(float seconds = 5) {
        for (float t = 0; t < seconds; t += 1.f / 60) {
            if (game::PullPinGameController::Instance() && Host().isPLay) return true;
            Frame();
        }
        return false;
    }
    static game::PullPinCrossbar* Pin(size_t i) {
        auto& pins = Level().lstPin;
        return i < pins.size() ? pins[i].Get() : nullptr;
    }
    // A mouse click on the pin's collider, then one frame.
    static void TapPin(size_t i) {
        if (game::PullPinCrossbar* pin = Pin(i)) game::AutoPlayer::TapNow(pin->gameObject());
        Frame();
    }
    // Objects of the active scene with this name, at any depth.
    static int CountNamed(const std::string& name) {
        int n = 0;
        for (const auto& root : engine::SceneManager::GetActiveScene()->roots()) {
            if (root->IsDestroying()) continue;
            if (root->name() == name) ++n;
            n += CountBelow(*root, name);
        }
        return n;
    }

private:
    static int CountBelow(const engine::GameObject& object, const std::string& name) {
        int n = 0;
        for (int i = 0; i < object.childCount(); ++i) {
            const engine::GameObject* child = object.GetChild(i);
            if (child->IsDestroying()) continue;
            if (child->name() == name) ++n;
            n += CountBelow(*child, name);
        }
        return n;
    }
};

}  // namespace pullpintest
