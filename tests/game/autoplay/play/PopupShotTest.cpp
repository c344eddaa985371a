// What a player sees on the road into level 3 of hospital 1, drawn headless: the level popup with its
// green header and Play button over the map, then the goal popup with its header and goal line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/autoplay/LoopPlayer.h"
#include "game/core/ConnectDB.h"
#include "game/level/ClearBedController.h"
#include "game/level/GameController.h"
#include "game/level/GoalController.h"
#include "game/level/ManageBoostLevel.h"
#include "game/level/RemindHandTag.h"
#include "game/level/SellectLevel.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "tests/game/autoplay/play/PlayShots.h"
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
    ASSERT_TRUE(game::LoopPlayer::TapUi(hud->btnPlay->gameObject()));

    // The level popup's Play shows once the popup has opened.
    ASSERT_TRUE(StepUntil([] {
        game::SellectLevel* popup = game::SellectLevel::Instance();
        return popup && game::LoopPlayer::Usable(popup->btnPlay.Get());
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

    ASSERT_TRUE(game::LoopPlayer::TapUi(level->btnPlay->gameObject()));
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

// The level popup of a player who owns boosters: each owned one shows its count, the one without stock
// its buy sign, and a chosen one its mark.
TEST_F(PopupShot, TheLevelPopupShowsTheBoostersOwned) {
    game::ConnectDB::LoadBoostData();  // as the start-up does
    game::DataCurrency& currency = game::DataManager::GetDataModel()->currency;
    currency.Boost_Rocket(3);
    currency.Boost_DoctorSkill(2);
    currency.Boost_DoubleRevenue(5);
    currency.Boost_SuperMachine(0);
    game::MapButtonController* hud = ShowMap(18);  // all four unlocked
    ASSERT_TRUE(hud);
    Frame();
    ASSERT_TRUE(game::LoopPlayer::TapUi(hud->btnPlay->gameObject()));
    ASSERT_TRUE(StepUntil([] {
        game::SellectLevel* popup = game::SellectLevel::Instance();
        return popup && game::LoopPlayer::Usable(popup->btnPlay.Get());
    }));
    game::ManageBoostLevel* boosters = game::ManageBoostLevel::Instance();
    ASSERT_TRUE(boosters);
    ASSERT_TRUE(game::LoopPlayer::TapUi(boosters->btnBoostRocket->gameObject()));
    StepUntil([] { return false; }, 0.5f);
    const std::string shot = Shot("level-popup-boosters");
    ASSERT_FALSE(shot.empty());
    std::cout << "level popup with boosters: " << shot << "\n";
    const char* counts[] = {"x3", "x2", "x5"};
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        ASSERT_LT(static_cast<std::size_t>(slot), boosters->lstTxtBoost.size());
        EXPECT_EQ(boosters->lstTxtBoost[slot]->text(), counts[slot]);
        EXPECT_TRUE(boosters->lstTxtBoost[slot]->gameObject()->activeInHierarchy());
        EXPECT_FALSE(boosters->lstPlusBoost[slot]->activeInHierarchy());
    }
    EXPECT_TRUE(boosters->lstPlusBoost[3]->activeInHierarchy()) << "none owned: the buy sign";
    EXPECT_TRUE(boosters->lstcheck[0]->activeInHierarchy()) << "the chosen booster";
    EXPECT_TRUE(game::GameSetting::isUsingRocket);
}

// A hint panel over a running level: a small cream panel with its picture and text, the level
// around it left as it is.
TEST_F(PopupShot, AHintPanelShowsOverTheRunningLevel) {
    engine::Screen::SetSize(1280, 720);
    EnterLevel(1);
    StepUntil([] { return false; }, 1.f);
    const std::string before = Shot("before-hint");
    ASSERT_FALSE(before.empty());
    game::GameController::Instance()->NotDoctor();
    StepUntil([] { return false; }, 0.6f);
    game::ClearBedController* panel = game::ClearBedController::Instance();
    ASSERT_TRUE(panel);
    const std::string shot = Shot("hint-panel");
    ASSERT_FALSE(shot.empty());
    std::cout << "hint panel: " << shot << "\n";
    testsupport::PngImage image(shot);
    ASSERT_TRUE(image.ok());
    EXPECT_GT(Share(image, panel->root.Get(), Cream), 0.3f) << shot;
    // The backdrop is clear: a corner of the screen is not darkened.
    testsupport::PngImage level(before);
    ASSERT_TRUE(level.ok());
    const testsupport::Rgb was = level.At(640, 40), is = image.At(640, 40);
    EXPECT_LT(std::abs((was.r + was.g + was.b) - (is.r + is.g + is.b)), 60) << shot;
}

// Left idle in a level, the player sees a pointing hand drawn over what to tap next.
TEST_F(PopupShot, TheIdleHintHandIsDrawnOverItsTarget) {
    engine::Screen::SetSize(1280, 720);
    EnterLevel(4);  // past the first levels' tutorials
    game::GameController* driver = game::GameController::Instance();
    ASSERT_TRUE(driver);
    ASSERT_GT(driver->delayBeforeShow, 0);
    ASSERT_TRUE(StepUntil([driver] { return driver->isReminding; }, driver->delayBeforeShow + 30));
    engine::GameObject* target = driver->currentTarget.Get();
    ASSERT_TRUE(target);
    auto* tag = target->GetComponentInChildren<game::RemindHandTag>(true);
    ASSERT_TRUE(tag);
    auto* hand = tag->gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
    ASSERT_TRUE(hand) << "the hand has no picture";
    EXPECT_TRUE(hand->sprite().HasImage());
    const std::string shot = Shot("hint-hand");
    ASSERT_FALSE(shot.empty());
    const engine::Vec3 at = hand->transform().position();
    std::cout << "hint hand: " << shot << " on " << target->name() << " at " << at.x << "," << at.y
              << " scale " << hand->transform().lossyScale().x << "\n";
}

// Below DoctorSkill's level, with SuperMachine running unlimited: the locked slot's bubble names its
// level, the unlimited one shows its mark and time; then the booster and reward panels over the popup,
// each closed by a tap on its backdrop.
TEST_F(PopupShot, TheLevelPopupsLockedAndUnlimitedBoostersAndItsTwoInformationPanels) {
    game::ConnectDB::LoadBoostData();
    game::DataCurrency& currency = game::DataManager::GetDataModel()->currency;
    currency.Boost_Rocket(1);
    currency.SetString(game::DataCurrency::BoostInfiKey(game::REWARD_TYPE::SUPERMACHINE_INFI),
                       game::DateTimeUtils::ToStringFormatExact(game::TimeUtils::GetStableServerTime() +
                                                                std::chrono::minutes(90)));
    game::MapButtonController* hud = ShowMap(16);
    ASSERT_TRUE(hud);
    Frame();
    ASSERT_TRUE(game::LoopPlayer::TapUi(hud->btnPlay->gameObject()));
    ASSERT_TRUE(StepUntil([] {
        game::SellectLevel* popup = game::SellectLevel::Instance();
        return popup && game::LoopPlayer::Usable(popup->btnPlay.Get());
    }));
    game::SellectLevel* level = game::SellectLevel::Instance();
    game::ManageBoostLevel* boosters = game::ManageBoostLevel::Instance();
    ASSERT_TRUE(boosters);
    EXPECT_TRUE(boosters->lstobjBoostLock[1]->activeInHierarchy()) << "DoctorSkill opens at 18";
    EXPECT_TRUE(boosters->lstInfinity[3]->activeInHierarchy());
    EXPECT_FALSE(boosters->lstQuantity[3]->activeInHierarchy());
    ASSERT_TRUE(game::LoopPlayer::TapUi(boosters->btnBoostDoctorSkill->gameObject()));
    StepUntil([] { return false; }, 0.4f);
    EXPECT_TRUE(boosters->BubbleBoost->activeInHierarchy());
    EXPECT_NE(boosters->txtcontentBoost->text().find("18"), std::string::npos)
        << boosters->txtcontentBoost->text();
    EXPECT_NE(boosters->lstTxtTimeBoost[3]->text().find("29:"), std::string::npos) << "an hour and a half";
    const std::string shot = Shot("level-popup-locked-unlimited");
    ASSERT_FALSE(shot.empty());
    std::cout << "locked and unlimited boosters: " << shot << "\n";

    ASSERT_TRUE(game::LoopPlayer::TapUi(level->btnInforBoost->gameObject()));
    Frame();
    engine::GameObject* boostInfo = level->bgInforAllBoost.Get();
    ASSERT_TRUE(boostInfo && boostInfo->activeInHierarchy());
    EXPECT_EQ(boostInfo->GetComponent<engine::Canvas>()->sortingOrder(), level->orderInLayer + 5);
    const std::string boostShot = Shot("booster-info");
    ASSERT_FALSE(boostShot.empty());
    std::cout << "booster information: " << boostShot << "\n";
    ASSERT_TRUE(game::LoopPlayer::TapUi(boostInfo, 0.05f, 0.05f));
    Frame();
    EXPECT_FALSE(boostInfo->activeInHierarchy());

    ASSERT_TRUE(game::LoopPlayer::TapUi(level->btnInforReward->gameObject()));
    Frame();
    engine::GameObject* rewardInfo = level->InforReward.Get();
    ASSERT_TRUE(rewardInfo && rewardInfo->activeInHierarchy());
    game::LoopPlayer::TapUi(rewardInfo, 0.05f, 0.05f);
    Frame();
    ASSERT_TRUE(rewardInfo->activeInHierarchy()) << "the backdrop waits for the show";
    StepUntil([] { return false; }, 1.f);
    std::size_t entries = 0;
    for (std::size_t row = 0; row < 3 && row < level->datas.size(); ++row)
        entries += level->datas[row].Rewards.size();
    EXPECT_GT(entries, 0u);
    EXPECT_EQ(level->lstReward.size(), entries) << "every reward of the three rows";
    // Was: the copies were filled while still hidden, so every entry showed a blank icon and no number.
    for (const auto& entry : level->lstReward) {
        auto* icon = entry->GetComponentInChildren<engine::Image>();
        auto* quantity = entry->GetComponentInChildren<engine::Text>();
        ASSERT_TRUE(icon && quantity);
        EXPECT_FALSE(icon->sprite().name.empty());
        EXPECT_FALSE(quantity->text().empty());
    }
    EXPECT_TRUE(level->txtHeaderInforReward->gameObject()->activeInHierarchy());
    const std::string rewardShot = Shot("reward-info");
    ASSERT_FALSE(rewardShot.empty());
    std::cout << "reward information: " << rewardShot << "\n";
    ASSERT_TRUE(game::LoopPlayer::TapUi(rewardInfo, 0.05f, 0.05f));
    Frame();
    EXPECT_FALSE(rewardInfo->activeInHierarchy());
    Frame();
    EXPECT_EQ(engine::FindGameObject("itemReward(Clone)"), nullptr) << "the entries go with the panel";
}

}  // namespace
}  // namespace play
