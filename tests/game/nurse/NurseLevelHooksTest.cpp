// The level driver reaches the nurse through its hooks: the greeting at play, the held walk and the
// still figure while paused, and the walk going on at resume.
#include "game/level/GameController.h"
#include "tests/game/nurse/NurseTestWorld.h"

namespace {

class NurseLevelHooks : public test::NurseWorld {
protected:
    void SetUp() override {
        NurseWorld::SetUp();
        game::GameSetting::isPlayGame = false;
        // A level served by patient count with patients still to come: it does not end by itself.
        game::GameSetting::Mode = 0;
        game::GameSetting::Cus = 5;
        Graph({{0, 0}, {2, 0}, {4, 0}}, {{0, 1}, {1, 2}});
        Device(3, 2);
        StraightRoutes({3});
        driver = AddDriver();
        Frames(1);
    }
    game::GameController* driver = nullptr;
};

TEST_F(NurseLevelHooks, PlayGreetsPauseHoldsResumeGoesOn) {
    driver->PlayGame();
    EXPECT_EQ(nurse->_setnameAin, "hi");
    EXPECT_TRUE(nurse->isNurseReady);
    Frames(125);
    EXPECT_EQ(nurse->_setnameAin, "idle");

    Tap(3);
    Frames(20);
    ASSERT_TRUE(nurse->isMoving);
    driver->PauseGame();
    EXPECT_FLOAT_EQ(nurse->anmin->timeScale(), 0);
    const engine::Vec3 held = NursePos();
    Frames(30);
    EXPECT_EQ(NursePos(), held);
    driver->ResumeGame();
    EXPECT_FLOAT_EQ(nurse->anmin->timeScale(), 1);
    Frames(200);
    EXPECT_EQ(NursePos(), Node(2));
    EXPECT_TRUE(controller->_l_End.empty());
}

TEST_F(NurseLevelHooks, LevelEndPoses) {
    driver->PlayGame();
    game::NurseMovementHooks* hooks = nurse;
    hooks->AniWin();
    EXPECT_EQ(nurse->_setnameAin, "win");
    hooks->AniLose();
    EXPECT_EQ(nurse->_setnameAin, "OhNo");
    nurse->imgshadow->transform().SetLocalPosition({1, 2, 0});
    hooks->AniEndGame();
    EXPECT_EQ(nurse->_setnameAin, "idle");
    EXPECT_EQ(nurse->imgshadow->transform().localPosition(), engine::Vec3{});
}

}  // namespace
