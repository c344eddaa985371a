// The nurse's walk poses, speed with ads and rocket, the rank effect at level start, pause and resume,
// and the route walker of hospitals above 7.
#include "game/core/ConnectDB.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfigManager.h"
#include "game/upgrade/UpgradeData.h"
#include "tests/game/nurse/NurseTestWorld.h"

namespace {

class NurseWalking : public test::NurseWorld {
protected:
    void SetUp() override {
        NurseWorld::SetUp();
        for (int i = 0; i < 5; ++i)
            nurse->gr_Tray.push_back(engine::GameObject::Create("Group", nurse->gameObject()));
    }
    void TearDown() override {
        game::ConnectDB::dictBooster.Clear();
        NurseWorld::TearDown();
    }
    int ShownGroup() const {
        int shown = -1;
        for (int i = 0; i < 5; ++i)
            if (nurse->gr_Tray[i]->activeSelf()) shown = shown == -1 ? i : 99;
        return shown;
    }
    // Upgraded speed 4 (rank 1), rocket effect 2.
    void Speeds() {
        auto* config =
            engine::GameObject::Create("GameConfigManager")->AddComponent<game::GameConfigManager>();
        config->upgradeData.Nurse.assign(2, {});
        config->upgradeData.Nurse[0].Property1 = {2};
        config->upgradeData.Nurse[1].Property1 = {4, 6};
        game::BoostItemData rocket;
        rocket.ID = 6;
        rocket.Effect = 2;
        game::ConnectDB::dictBooster.Set(6, rocket);
    }
};

TEST_F(NurseWalking, WalkPoseAndTrayGroupFollowTheDirection) {
    struct Case {
        engine::Vec3 to;
        const char* pose;
        int group;  // idle 0, up 1, out 2, right 3, left 4
    };
    const Case cases[] = {
        {{-1, 1}, "WalkOut", 2},
        {{-1, -1}, "WalkLeft", 4},
        {{1, 1}, "WalkUp", 1},
        {{1, -1}, "WalkRight", 3},
    };
    for (const Case& c : cases) {
        nurse->SetRotation({0, 0}, c.to);
        EXPECT_EQ(nurse->_setnameAin, c.pose);
        EXPECT_EQ(ShownGroup(), c.group) << c.pose;
        EXPECT_FLOAT_EQ(nurse->anmin->state()->GetCurrent(0)->timeScale, 2);
    }
    // Straight up or sideways keeps the pose and the tray.
    nurse->SetRotation({0, 0}, {0, 3});
    nurse->SetRotation({0, 0}, {3, 0});
    EXPECT_EQ(nurse->_setnameAin, "WalkRight");
    EXPECT_EQ(ShownGroup(), 3);
    // Busy: the tray turns, the pose does not.
    nurse->isNurseBusy = true;
    nurse->SetRotation({0, 0}, {1, 1});
    EXPECT_EQ(nurse->_setnameAin, "WalkRight");
    EXPECT_EQ(ShownGroup(), 1);
}

TEST_F(NurseWalking, SpeedTakesTheAdBonusAndTheRocket) {
    Speeds();
    game::GameSetting::MoreAdsNurseSpeed = 50;
    nurse->LoadInfo();
    EXPECT_FLOAT_EQ(nurse->_speedNurse, 6);  // 4 + 50 %
    EXPECT_FALSE(nurse->EffBoost->activeSelf());
    game::GameSetting::isUsingRocket = true;
    nurse->LoadInfo();
    EXPECT_FLOAT_EQ(nurse->_speedNurse, 12);
    EXPECT_TRUE(nurse->EffBoost->activeSelf());
    nurse->SetRotation({0, 0}, {1, 1});
    EXPECT_FLOAT_EQ(nurse->anmin->state()->GetCurrent(0)->timeScale, 4);
    // Off the stairs of hospital 6 the rocket speed drops the ad bonus.
    game::GameSetting::IDHospital(6);
    nurse->CheckPlayAnimThangNew(3, 4);
    EXPECT_FLOAT_EQ(nurse->_speedNurse, 8);
    // The end of the rocket: the driver resets the speed, the boost object goes.
    game::GameSetting::isUsingRocket = false;
    nurse->_speedNurse = 6;
    game::EventManager::RaiseOnUsingBoostRocketEvent();
    EXPECT_FLOAT_EQ(nurse->_speedNurse, 6);
    EXPECT_FALSE(nurse->EffBoost->activeSelf());
}

TEST_F(NurseWalking, ChangedRankShowsItsEffectOnce) {
    auto* effect = nurse->gameObject()->AddComponent<engine::ParticleSystem>();
    nurse->Eff_Buff = effect;
    data->GetDataHospital(1).SetFloat("RankNurseItem11", 2);
    nurse->LoadLevelUp();
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_EQ(data->Model().tableDevices.GetInt("LV_Unlock1NumTray", 0), 2);
    effect->Stop();
    nurse->LoadLevelUp();
    EXPECT_FALSE(effect->isPlaying());
}

TEST_F(NurseWalking, ResumeAlwaysRestoresSpeedOne) {
    nurse->anmin->SetTimeScale(3);
    controller->NursePause();
    EXPECT_FLOAT_EQ(nurse->anmin->timeScale(), 0);
    EXPECT_FLOAT_EQ(nurse->_timeScale, 3);
    controller->LoadNursePause();
    EXPECT_FLOAT_EQ(nurse->anmin->timeScale(), 1);
    nurse->anmin->SetTimeScale(0.5f);  // resumed without a pause: the saved speed
    nurse->AniMoveTo();
    EXPECT_FLOAT_EQ(nurse->anmin->timeScale(), 3);
}

TEST_F(NurseWalking, RouteWalkerPassesTheRoutePointsOneStepAFrame) {
    // Hospital ids above 7 are refused, so the route walker is stepped by hand here.
    game::GameSetting::isPlayGame = false;
    Graph({{0, 0}, {0, 2}, {2, 2}}, {});
    Device(4, 2);
    auto* table = scene->AddComponent<game::NursePointHos1>();
    table->SetTable({{0, "NurseStart", {{{4}, {1}}}}});
    table->nurseMovement = nurse;
    table->_List_Point = controller->_List_Point;
    controller->_NursePointHos = table;
    Frames(1);
    nurse->_speedNurse = 3;
    Tap(4);
    controller->StartMoveNurse();
    EXPECT_EQ(nurse->point1, Node(1));
    EXPECT_EQ(nurse->point2, Node(2));
    EXPECT_EQ(nurse->pointEnd, Node(2));
    auto walk = [&](int frames) {
        for (int i = 0; i < frames && !controller->_l_End.empty(); ++i) {
            nurse->MovePoint();
            Frames(1);
        }
    };
    walk(50);  // 2.5 units: past the route point, on the way to the device
    EXPECT_NEAR(NursePos().y, 2, 1e-5f);
    EXPECT_GT(NursePos().x, 0.3f);
    EXPECT_TRUE(nurse->b1);
    EXPECT_FALSE(nurse->b2);
    walk(40);
    EXPECT_NEAR(NursePos().x, 2, 1e-5f);
    EXPECT_TRUE(controller->_l_End.empty());
    EXPECT_EQ(controller->intStart, 4);
    EXPECT_FALSE(nurse->b1);  // marks cleared on arrival
    EXPECT_TRUE(nurse->isNurseMoveFinish);
}

}  // namespace
