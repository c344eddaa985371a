// The HUD over a running level in a 1280 x 720 window: the goal bar, the clock and the booster
// buttons are drawn where the layout puts them and their texts are legible.
#include <SDL.h>

#include <filesystem>
#include <iostream>

#include "engine/render/SdlBackend.h"
#include "game/core/ConnectDB.h"
#include "game/level/ManageBoostLevel.h"
#include "game/popups/effects/EffectController.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "tests/game/level/LevelTestKit.h"
#include "tests/support/PngImage.h"

namespace {

using game::GameSetting;
using testsupport::Rgb;

class HudScreenshotTest : public leveltest::LevelTest {};

TEST_F(HudScreenshotTest, ARunningLevelShowsItsGoalBarClockAndBoosters) {
    engine::Screen::SetSize(1280, 720);
    auto backend = engine::SdlBackend::CreateHeadless(1280, 720);
    ASSERT_NE(backend, nullptr);
    engine::Renderer::SetBackend(backend.get());
    engine::Renderer::SetClearColor({0.85f, 0.9f, 0.85f, 1});
    for (int id : {7, 8, 12}) {
        game::BoostItemData row;
        row.ID = id;
        row.LevelUnlock = 1;
        game::ConnectDB::dictBooster.Set(id, row);
    }
    model().currency.Boost_Freeze(3);
    model().currency.Boost_RobotService(2);
    model().currency.Boost_CleanMachine(1);
    GameSetting::Goal2 = 20;
    GameSetting::Goal3 = 30;
    GameSetting::_CoinCusFinish = 12;
    Level(1, 1, 10, 95);
    opener().InitUIGameplay();
    Frame();
    game::UIGameplay* hud = game::UIGameplay::Instance();
    ASSERT_NE(hud, nullptr);
    hud->ScaleIconTyleAfterGoal(game::EventName::ScaleIcontyleTopbar, {});
    hud->SetTextComplete(12, true);
    Wait(1.2f);

    const std::string path = (std::filesystem::path(::testing::TempDir()) / "level_hud.png").string();
    engine::Renderer::RequestScreenshot(path);
    Frame();
    ASSERT_TRUE(engine::Renderer::LastScreenshotOk());
    engine::Renderer::SetBackend(nullptr);

    EXPECT_EQ(hud->txtComplete->text(), "12");
    EXPECT_EQ(hud->txtInfor->text().substr(0, 3), "01:");
    EXPECT_EQ(hud->txtFreeze->text(), "3");
    testsupport::PngImage png(path);
    ASSERT_TRUE(png.ok());
    auto white = [](Rgb p) { return p.r > 220 && p.g > 220 && p.b > 220; };
    auto scene = [](Rgb p) {
        return std::abs(p.r - 217) < 8 && std::abs(p.g - 230) < 8 && std::abs(p.b - 217) < 8;
    };
    auto drawn = [&](int x0, int y0, int x1, int y1) {
        return (x1 - x0) * (y1 - y0) - png.Count(x0, y0, x1, y1, scene);
    };
    // The top bar covers the top centre; the goal count and the clock are white on it.
    EXPECT_GT(drawn(320, 620, 960, 715), 50000);
    EXPECT_GT(png.Count(320, 620, 960, 715, white), 300);
    // Three booster buttons down the right edge, each with its white count.
    for (int y : {360, 460, 560}) EXPECT_GT(drawn(1170, y - 40, 1270, y + 40), 5000) << y;
    EXPECT_GT(png.Count(1170, 280, 1280, 620, white), 60);
}

// The chosen pre-level boosters fly in from where the level popup showed them: an unlimited Rocket
// with its mark and time bar, a DoubleRevenue from stock without them, and the unlimited clean
// machine's mark and countdown in place of its count.
TEST_F(HudScreenshotTest, TheChosenBoostersFlyInAndUnlimitedOnesShowTheirMarkAndTime) {
    engine::Screen::SetSize(1280, 720);
    auto backend = engine::SdlBackend::CreateHeadless(1280, 720);
    ASSERT_NE(backend, nullptr);
    engine::Renderer::SetBackend(backend.get());
    engine::Renderer::SetClearColor({0.85f, 0.9f, 0.85f, 1});
    engine::GameObject::Create("EffectController")->AddComponent<game::EffectController>();
    for (int id : {7, 8, 12}) {
        game::BoostItemData row;
        row.ID = id;
        row.LevelUnlock = 1;
        game::ConnectDB::dictBooster.Set(id, row);
    }
    const auto anHourOn = game::TimeUtils::GetStableServerTime() + std::chrono::hours(1);
    const std::string inAnHour = game::DateTimeUtils::ToStringFormatExact(anHourOn);
    for (auto kind : {game::REWARD_TYPE::ROCKET_INFI, game::REWARD_TYPE::CLEANMACHINE_INFI})
        model().currency.SetString(game::DataCurrency::BoostInfiKey(kind), inAnHour);
    GameSetting::isUsingRocket = true;
    game::ManageBoostLevel::isInfinityBoost1 = true;
    GameSetting::isUsingDoubleRevenue = true;
    Level(1, 1, 10, 95);
    opener().InitUIGameplay();
    Frame();
    game::UIGameplay* hud = game::UIGameplay::Instance();
    ASSERT_NE(hud, nullptr);
    ASSERT_EQ(hud->IconBoostFly.size(), 4u);
    ASSERT_EQ(hud->lstProgressBar.size(), 4u);
    ASSERT_EQ(hud->objInfinity.size(), 5u);
    hud->AnimUseBoost();
    Wait(0.7f);
    int flying = 0;
    engine::World::ForEachObject([&](engine::GameObject& g) { flying += g.name() == "IconBoostFly0(Clone)"; },
                                 false);
    EXPECT_EQ(flying, 1) << "the Rocket's copy on its way";
    EXPECT_FALSE(hud->IconBoostFly[0]->activeSelf());
    EXPECT_FALSE(hud->objInfinity[0]->activeSelf()) << "not arrived yet";
    Wait(0.5f);
    EXPECT_TRUE(hud->objInfinity[0]->activeSelf());
    EXPECT_TRUE(hud->IconBoost[1]->activeSelf());
    EXPECT_FALSE(hud->objInfinity[1]->activeSelf()) << "a booster from stock has no unlimited mark";
    EXPECT_TRUE(hud->lstEffectBoost[1]->isPlaying());
    // Five seconds of the hour go by (the countdown reads the wall clock, which a test does not wait for).
    model().currency.SetString(game::DataCurrency::BoostInfiKey(game::REWARD_TYPE::ROCKET_INFI),
                               game::DateTimeUtils::ToStringFormatExact(anHourOn - std::chrono::seconds(5)));
    Wait(2.f);
    EXPECT_LT(hud->lstProgressBar[0]->value(), 1.f) << "the bar empties as the hour runs";
    EXPECT_GT(hud->lstProgressBar[0]->value(), 0.99f);
    EXPECT_TRUE(hud->objInfinity[4]->activeSelf());
    EXPECT_NE(hud->txtInfi->text().find("59:"), std::string::npos) << hud->txtInfi->text();
    EXPECT_FALSE(hud->objQuantinyCleanMachine->activeSelf());

    const std::string path =
        (std::filesystem::path(::testing::TempDir()) / "level_hud_boosters.png").string();
    engine::Renderer::RequestScreenshot(path);
    Frame();
    ASSERT_TRUE(engine::Renderer::LastScreenshotOk());
    engine::Renderer::SetBackend(nullptr);
    std::cout << "HUD after the fly-in: " << path << "\n";
    game::ManageBoostLevel::isInfinityBoost1 = false;
}

}  // namespace
