// What a player sees on the road into level 3 of hospital 1, drawn headless: the level popup with its
// green header and Play button over the map, then the goal popup with its header and goal line.
#include <gtest/gtest.h>

#include <string>

#include "game/level/GoalController.h"
#include "game/level/SellectLevel.h"
#include "game/autoplay/LoopPlayer.h"
#include "tests/game/play/PlayShots.h"
#include "tests/support/PngImage.h"

namespace play {
namespace {

using testsupport::Rgb;

bool Green(Rgb p) { return p.g > p.r + 40 && p.g > p.b + 40; }
// The popups' cream panel.
bool Cream(Rgb p) { return p.r > 230 && p.g > 225 && p.b > 200 && p.b < p.r; }

class PopupShot : public HospitalOneShots {};

TEST_F(PopupShot, TheLevelPopupThenTheGoalPopupShowOverTheMap) {
    game::MapButtonController* hud = ShowMap(3);
    ASSERT_TRUE(hud);
    Frame();
    ASSERT_TRUE(testsupport::LoopPlayer::TapUi(hud->btnPlay->gameObject()));

    // The level popup's Play shows once the popup has opened.
    ASSERT_TRUE(StepUntil([] {
        game::SellectLevel* popup = game::SellectLevel::Instance();
        return popup && testsupport::LoopPlayer::Usable(popup->btnPlay.Get());
    }));
    StepUntil([] { return false; }, 0.5f);
    game::SellectLevel* level = game::SellectLevel::Instance();
    const std::string levelShot = Shot("level-popup");
    ASSERT_FALSE(levelShot.empty());
    testsupport::PngImage levelImage(levelShot);
    ASSERT_TRUE(levelImage.ok());
    EXPECT_GT(Share(levelImage, level->imgHeader->gameObject(), Green), 0.5f) << levelShot;
    EXPECT_GT(Share(levelImage, level->btnPlay->gameObject(), Green), 0.4f) << levelShot;
    EXPECT_GT(Share(levelImage, level->root.Get(), Cream), 0.3f) << levelShot;
    EXPECT_FALSE(hud->isShowing) << "the map's buttons slid away under the popup";

    ASSERT_TRUE(testsupport::LoopPlayer::TapUi(level->btnPlay->gameObject()));
    ASSERT_TRUE(StepUntil([] { return game::GoalController::Instance() != nullptr; }));
    StepUntil([] { return false; }, 0.6f);
    game::GoalController* goal = game::GoalController::Instance();
    ASSERT_TRUE(goal);
    ASSERT_FALSE(goal->started()) << "the goal popup stays until tapped or its time is up";
    const std::string goalShot = Shot("goal-popup");
    ASSERT_FALSE(goalShot.empty());
    testsupport::PngImage goalImage(goalShot);
    ASSERT_TRUE(goalImage.ok());
    EXPECT_GT(Share(goalImage, goal->imgHeader->gameObject(), Green), 0.5f) << goalShot;
    EXPECT_GT(Share(goalImage, goal->root.Get(), Cream), 0.3f) << goalShot;
    EXPECT_FALSE(goal->txtTreat->text().empty()) << "the goal line";
}

}  // namespace
}  // namespace play
