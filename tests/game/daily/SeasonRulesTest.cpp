// What the map and the level screens ask of a stored season: the button's tests in their order, the
// intro, the claim dot, the countdown, the daily quests' window, the day's reset and bundle templates.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/Files.h"
#include "game/core/BundleFolder.h"
#include "game/startup/DownloadBundle.h"
#include "tests/game/daily/DailyTestKit.h"

namespace game {
namespace {

// Puts a stored season into a known state and checks what SeasonPassManager concludes from it.
// Most tests start with RunningSeason(), change one thing in the model, the preferences or a
// static setting, and ask again. The questions read shared state, and one of them also writes it,
// so the order of steps within a test matters.
constexpr int kSeason = 7;

using SeasonRules = dailytest::DailyWorld;

TEST_F(SeasonRules, TheButtonFailsOnEachOfItsTestsInTurn) {
    struct Case {
        const char* name;
        std::function<void()> spoil;
    };
    // The values sit right at the limits: level 12 is one short, the later start is five seconds
    // after the fixed time, and an end equal to that time already counts as over.
    const std::vector<Case> cases = {
        {"schedule not usable", [] { SeasonPassManager::ShowSeasonPass = false; }},
        {"below level 13", [this] { data->GetDataWorldmap(1).Level(12); }},
        {"switched off", [] { GameSetting::Open_SSP = 0; }},
        {"intro not seen", [this] { model().seasonPass.SetShowIntro(kSeason, 0); }},
        {"no start", [this] { model().iap.SetString(SeasonPassManager::kKeyTimeStart, ""); }},
        {"start unreadable",
         [this] { model().iap.SetString(SeasonPassManager::kKeyTimeStart, "2026-12-27"); }},
        {"starts later",
         [this] { model().iap.SetString(SeasonPassManager::kKeyTimeStart, "2026/12/28 12:00:05"); }},
        {"no end", [this] { model().iap.SetString(SeasonPassManager::kKeyTime, ""); }},
        {"ended", [this] { model().iap.SetString(SeasonPassManager::kKeyTime, dailytest::kNow); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Level and switch are set again by hand because earlier cases changed them. The button
        // must show before each spoiling step, so a false afterwards is down to that one change.
        RunningSeason(kSeason);
        data->GetDataWorldmap(1).Level(13);
        GameSetting::Open_SSP = 1;
        ASSERT_TRUE(SeasonPassManager::CanShowButton());
        c.spoil();
        EXPECT_FALSE(SeasonPassManager::CanShowButton());
    }
    GameSetting::Open_SSP = 1;
}

TEST_F(SeasonRules, TheIntroIsDueOnlyUntilItWasSeen) {
    RunningSeason(kSeason);
    model().seasonPass.SetShowIntro(kSeason, 0);
    EXPECT_TRUE(SeasonPassManager::CanShowIntro());
    // With auto-show allowed, the unseen intro is what holds the pass back; the flag stays up, so
    // marking the intro as seen is enough to turn the answer around below.
    SeasonPassManager::canAutoShow = true;
    EXPECT_FALSE(SeasonPassManager::CanAutoShowPopup()) << "the pass itself waits for the intro";
    model().seasonPass.SetShowIntro(kSeason, 1);
    EXPECT_FALSE(SeasonPassManager::CanShowIntro());
    EXPECT_TRUE(SeasonPassManager::CanAutoShowPopup());
}

TEST_F(SeasonRules, TheClaimDotCountsRewardsUpToTheLevelReached) {
    Track({100, 100, 100}, 3);
    config->tableSSPReward.datas[2].FreeRewards = {{0, 0, 0, 0}};  // a level without a free reward
    RunningSeason(kSeason);
    DataSeasonPass& store = model().seasonPass;
    // The level reached counts as a row index, inclusive: level 1 opens rows 0 and 1, which is why
    // two claims are needed to put the dot out.
    store.AddLevel(kSeason, 1, false);
    EXPECT_TRUE(SeasonPassManager::CanClaimReward()) << "free rewards 0 and 1 wait";
    store.AddClaimStateFree(kSeason, 0);
    store.AddClaimStateFree(kSeason, 1);
    EXPECT_FALSE(SeasonPassManager::CanClaimReward()) << "gold rewards need the gold pass";
    store.SetType(kSeason, DataSeasonPass::SSPTypeGold);
    EXPECT_TRUE(SeasonPassManager::CanClaimReward());
    store.AddClaimStateGold(kSeason, 0);
    store.AddClaimStateGold(kSeason, 1);
    EXPECT_FALSE(SeasonPassManager::CanClaimReward());
    // Level 1 plus 5 would be 6, but the stored level stops at 3. Three rows have indices 0 to 2,
    // so the claim check must also cope with a level that points past the last row.
    store.AddLevel(kSeason, 5, false);
    EXPECT_EQ(store.GetSSPData(kSeason)->Level, 3);
    EXPECT_TRUE(SeasonPassManager::CanClaimReward()) << "the gold reward of the last row";
    store.AddClaimStateGold(kSeason, 2);
    EXPECT_FALSE(SeasonPassManager::CanClaimReward())
        << "the last level has no row of its own, and the last row no free reward";
    store.SetType(kSeason, DataSeasonPass::SSPTypeFree);
    store.AddClaimStateGold(kSeason, 0);
    EXPECT_FALSE(SeasonPassManager::CanClaimReward());
}

TEST_F(SeasonRules, TheCountdownAndTheDailyQuestsWindow) {
    // Asked before RunningSeason() stores an end. The -1 is not unique to a missing end, since an
    // end that has passed also gives a negative number, such as -60 further down.
    EXPECT_EQ(SeasonPassManager::GetTimeCountDown(), -1) << "no end stored";
    EXPECT_TRUE(SeasonPassManager::CanShowDailyTask()) << "an end that does not parse counts as long past";
    const int window = SeasonPassManager::data()->UnlockDailyQuest;
    RunningSeason(kSeason, "2026/12/28 12:00:00");
    // Planted after the season is set up, because reading the countdown has a side effect: at 0 it
    // removes this key. The key must therefore be checked after the countdown call.
    engine::Prefs::SetString(SeasonPassManager::kStartEventKey, "ok");
    EXPECT_EQ(SeasonPassManager::GetTimeCountDown(), 0);
    EXPECT_FALSE(engine::Prefs::HasKey(SeasonPassManager::kStartEventKey)) << "deleted at 0";
    model().iap.SetString(SeasonPassManager::kKeyTime, "2026/12/28 11:59:00");
    EXPECT_EQ(SeasonPassManager::GetTimeCountDown(), -60);
    const DateTime now = TimeUtils::GetStableServerTime();
    model().iap.SetString(SeasonPassManager::kKeyTime,
                          DateTimeUtils::ToStringFormatExact(now + std::chrono::seconds(window)));
    // The limit is strict: with exactly `window` seconds left the quests are still off, and with
    // one second less they are on.
    EXPECT_FALSE(SeasonPassManager::CanShowDailyTask());
    model().iap.SetString(SeasonPassManager::kKeyTime,
                          DateTimeUtils::ToStringFormatExact(now + std::chrono::seconds(window - 1)));
    EXPECT_TRUE(SeasonPassManager::CanShowDailyTask());
}

TEST_F(SeasonRules, TheDaysResetRestartsTheQuestsOnlyWithoutTheGoldPass) {
    RunningSeason(kSeason);
    for (bool gold : {true, false}) {
        SCOPED_TRACE(gold ? "gold pass" : "free pass");
        // The key starts with the season id written out as 7, so it has to change together with
        // kSeason.
        model().iap.SetInt("7GoldPass_purchased", gold ? 1 : 0);
        model().sspTask.AddListQuest(2, 9);
        // Held across the reset for comparison: with the gold pass the same record comes back with
        // quest 9, without it a different one comes back with quest -1.
        const SSPTaskRecord held = model().sspTask.GetSSPTaskData(2);
        SeasonPassManager::ResetData();
        EXPECT_EQ(engine::Prefs::HasKey("ssp_task"), gold);
        EXPECT_EQ(model().sspTask.GetSSPTaskData(2)->CurrentQuest, gold ? 9 : -1);
        EXPECT_EQ(model().sspTask.GetSSPTaskData(2) == held, gold) << "a reset slot is read afresh";
    }
}

TEST_F(SeasonRules, TemplatesComeFromTheSeasonsBundle) {
    const std::filesystem::path folder = game::BundleFolder();
    // A bundle is an index file with a folder of assets beside it. The folder must be made first,
    // as ofstream creates no directories; the streams are temporaries, so both files are closed
    // before LoadObject() reads them.
    std::filesystem::create_directories(folder / "seasonpass4.d");
    std::ofstream(folder / "seasonpass4.d" / "intro.json") << R"({"name":"UISSpIntro","children":[]})";
    std::ofstream(folder / "seasonpass4")
        << R"({"assets":[{"name":"UISSpIntro","kind":1,"file":"seasonpass4.d/intro.json"}]})";
    model().iap.SetInt(SeasonPassManager::kKeyIDBundle, 4);
    EXPECT_NE(SeasonPassManager::LoadObject("UISSpIntro"), nullptr);
    EXPECT_EQ(SeasonPassManager::LoadObject("UISeasonPass"), nullptr)
        << "not in the bundle: the built-in one";
    EXPECT_FALSE(SeasonPassManager::DownDoneSSP());
    // The bundle's files were already there when the answer was false; it is the flag stored under
    // the bundle id that marks the download as done.
    engine::Prefs::SetString(DownloadBundle::FlagKey(4), "v1");
    EXPECT_TRUE(SeasonPassManager::DownDoneSSP());
}

}  // namespace
}  // namespace game
