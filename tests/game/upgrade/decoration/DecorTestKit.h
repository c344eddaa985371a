#pragma once
// A headless hospital map for the decoration tests: the popup world of PopupTest, a main camera with its
// controller, the player's level, cards and hospital, a decoration table of the test's own, and the
// decoration layer built from it over the shipped decoration templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene2d/Camera.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/startup/TimeUtils.h"
#include "game/upgrade/CameraController.h"
#include "game/upgrade/DecorateController.h"
#include "tests/game/popups/PopupTestKit.h"

namespace decortest {

struct Row {
    int id, star, levelUnlock;
    std::string pos = "0,0,0";
};

class DecorTest : public popuptest::PopupTest {
public:
    void SetUp() override {
        PopupTest::SetUp();
        game::GameSetting::IDHospital(1);
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform().SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(game::CameraController::kMapSize);
        cameraController = cameraObject->AddComponent<game::CameraController>();
        Frame();
    }
    void TearDown() override {
        game::ConnectDB::dictDecorate.Clear();
        game::ConnectDB::currentHos = 0;
        game::TimeUtils::ResetSync();
        PopupTest::TearDown();
    }

    static game::DataWorldmap& world() { return game::DataManager::GetInstance()->GetDataWorldmap(1); }
    static game::DataHospital& hospital(int id) {
        return game::DataManager::GetInstance()->GetDataHospital(id);
    }
    static bool Finished(int hospitalId, int id) {
        return hospital(hospitalId).dataDecorate.GetDecorateData(id).Unlock == 1;
    }
    static void Finish(int hospitalId, int id) {
        hospital(hospitalId).dataDecorate.SetData(game::ModelDecorateData(id, 1, 0, 0));
    }
    static void Player(int level, int cards, int hospitalId = 1) {
        world().Level(level);
        world().TotalCard(cards);
        game::GameSetting::IDHospital(hospitalId);
    }
    static void Table(const std::vector<Row>& rows) {
        game::ConnectDB::dictDecorate.Clear();
        for (const Row& r : rows) {
            game::ItemDecorCfg cfg;
            cfg.ID = r.id;
            cfg.Star = r.star;
            cfg.LevelUnlock = r.levelUnlock;
            cfg.Options = 1;
            cfg.Pos_options_1 = r.pos;
            game::ConnectDB::dictDecorate.Set(r.id, cfg);
        }
        game::ConnectDB::currentHos = game::GameSetting::IDHospital();
    }
    // The map root with its layer, built over a frame.
    game::DecorateController* Layer() {
        auto* root = engine::GameObject::Create("Decor");
        auto* layer = engine::GameObject::Create("Decorate", root)->AddComponent<game::DecorateController>();
        Frame();
        return layer;
    }

    engine::Camera* camera = nullptr;
    game::CameraController* cameraController = nullptr;
};

}  // namespace decortest
