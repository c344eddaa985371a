// The welcome-back event's popups: the reward popup's periods and claim leading on to the three-day
// popup, and the day items locked, open and claimed as the test clock passes their windows.
#include <gtest/gtest.h>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/net/Reachability.h"
#include "game/daily/RewardWelcomeBackController.h"
#include "game/daily/TableItemWCB.h"
#include "game/daily/WelcombackNew.h"
#include "game/daily/WelcomeBackController.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "tests/game/popups/PopupTestKit.h"
#include "tests/support/FrameShot.h"

namespace game {
namespace {

// A text that does not parse marks the test as failed, but the unset time is still returned and
// the test runs on.
DateTime At(const std::string& text) {
    DateTime t;
    EXPECT_TRUE(DateTimeUtils::TryParseExactFormat(text, t));
    return t;
}

// Starts each test at noon on 2026/12/28 of the server clock and fixes the draw of the later days'
// tasks, so that their texts and goals are known in advance.
class WelcomeBackPopups : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        Clock(0);
        WelcomeBackController::lstRandom = {1, 3, 3};  // both later days draw kind 3
    }
    void TearDown() override {
        // The candidate list is static, so the four kinds are put back for the tests that run
        // after this one.
        WelcomeBackController::lstRandom = {1, 2, 3, 4};
        PopupTest::TearDown();
    }
    // Times are offsets from the fixture's noon, not from the previous call. The clock keeps
    // running in real time after the sync.
    static void Clock(long long seconds) {
        TimeUtils::SyncServerTime(At("2026/12/28 12:00:00") + std::chrono::seconds(seconds));
    }
    DataWelcomeBack& store() { return DataManager::GetDataModel()->welcomeBack; }
    const std::vector<ItemWCBTask>& days() { return GameConfigManager::Instance()->tableItemWCB.datas; }
    // Gives the opened popup two frames before its instance is read. The result can be null, so
    // callers check it first.
    WelcomeBackController* OpenDays() {
        opener().InitUIWelcomeBack();
        Frame();
        Frame();
        return WelcomeBackController::Instance();
    }
    // A null object counts as not shown, so a false result covers both a hidden object and a
    // missing one.
    static bool Shown(const engine::GameObject* object) { return object && object->activeSelf(); }
};

// Hours are not folded into days: 90000 s is 25 hours and reads 25:00:00. 3661 s is one hour, one
// minute and one second.
TEST_F(WelcomeBackPopups, PeriodsShowWholeHours) {
    struct Case {
        int seconds;
        const char* text;
    };
    for (const Case& c :
         {Case{7200, "02:00:00"}, Case{3661, "01:01:01"}, Case{90000, "25:00:00"}, Case{59, "00:00:59"}})
        EXPECT_EQ(RewardWelcomeBackController::PeriodText(c.seconds), c.text);
}

TEST_F(WelcomeBackPopups, ClaimingTheRewardLeadsOnToTheThreeDayPopup) {
    opener().InitUIRewardWelcomeBackEvent(nullptr, {}, nullptr, nullptr);
    Wait(0.5f);
    // The cast gives null when another popup is on top, which the next check turns into a clean
    // stop.
    auto* popup = dynamic_cast<RewardWelcomeBackController*>(Top());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtTime1->text(), "24:00:00");
    EXPECT_EQ(popup->txtReward2->text(), "20%");
    EXPECT_FALSE(testsupport::ShotNextFrame(
                     "welcome_back_reward", [] { Frame(); }, 1920, 1080)
                     .empty());
    const int gems = DataManager::GetDataModel()->currency.CurrentGem();
    popup->ClaimReward();
    // The second claim comes before any frame has run, so the popup must refuse it by its own
    // state; waiting for the button to disappear would be too late.
    popup->ClaimReward();
    Wait(0.5f);
    EXPECT_EQ(store().ClaimRewardWCB(), 1);
    EXPECT_EQ(DataManager::GetDataModel()->currency.CurrentGem(), gems + 50) << "granted once";
    ASSERT_TRUE(opener().IsActivePopup(UIConstants::UIIAPReward));
    // The way on to the three-day popup runs through the reward popup: the claim opens it, and
    // closing it brings up the days.
    Top()->OnClickBtnClose();
    Wait(1.f);
    EXPECT_NE(WelcomeBackController::Instance(), nullptr);
}

TEST_F(WelcomeBackPopups, DaysOpenAsTheirWindowsEnd) {
    // The claim starts the event without going through the reward popup, so the three-day popup
    // has running windows to show.
    WelcomeBackController::ClaimRewardWelcomeBack();
    WelcomeBackController* popup = OpenDays();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->lstTask.size(), 3u);
    ItemWelcomeBackDay& one = *popup->lstTask[0].Get();
    ItemWelcomeBackDay& two = *popup->lstTask[1].Get();
    EXPECT_EQ(store().IDTask2(), 3) << "position 0 of the candidates is never drawn";
    EXPECT_TRUE(Shown(one.btnClaim->gameObject()));
    EXPECT_EQ(one.txtGoalTask->text(), "Win 5 levels");
    EXPECT_EQ(one.txtPlay->text(), "Play");
    EXPECT_FALSE(Shown(two.btnClaim->gameObject()));
    EXPECT_TRUE(Shown(two.iconCheck->gameObject()));
    EXPECT_EQ(two.txtGoalTask->text(), "Opens in");
    // Lets the countdown text be written before it is read. Day 2 opens when day 1's window ends,
    // a full day away at this point.
    Wait(0.1f);
    const std::string left = two.txtCountTime->text();
    EXPECT_TRUE(left == "24:00:00" || left == "23:59:59") << left << " (the server clock runs on real time)";
    EXPECT_FALSE(testsupport::ShotNextFrame(
                     "welcome_back_days", [] { Frame(); }, 1920, 1080)
                     .empty());

    // One second past the end of day 1's window opens day 2 but not day 3. Day 1's task can still
    // be finished then: five points of kind 1 bring it to 5/5. Day 2 drew kind 3, so these points
    // do not touch its goal.
    Clock(days()[0].Time + 1);
    for (int i = 0; i < 5; ++i) WelcomeBackController::AddScoreWCB(1, 1);
    popup->FillDays();  // the same items, shown locked before
    EXPECT_TRUE(Shown(two.btnClaim->gameObject()));
    EXPECT_TRUE(Shown(two.objProcess.Get()));
    EXPECT_FALSE(Shown(two.iconCheck->gameObject()));
    EXPECT_EQ(two.txtGoalTask->text(), "Serve 21 orders");
    EXPECT_FALSE(Shown(popup->lstTask[2]->btnClaim->gameObject())) << "day 3 waits for day 2's window";
    EXPECT_EQ(one.txtPlay->text(), "Claim");
    EXPECT_EQ(one.txtGoal->text(), "5/5");

    // Read just before the click, so the difference is day 1's reward alone. The button pays
    // because the goal is met; its text changed from Play to Claim for the same reason.
    const int coins = DataManager::GetInstance()->GetWorldmapCoin(1);
    one.ClickButton(1);
    EXPECT_EQ(store().ClaimRewardTask1(), 1);
    EXPECT_EQ(DataManager::GetInstance()->GetWorldmapCoin(1), coins + days()[0].Num_Reward);
    EXPECT_EQ(one.txtGoalTask->text(), "Completed!");
    EXPECT_FALSE(Shown(one.btnClaim->gameObject()));
}

// The cases share one store and depend on their order, as each check made online with a known
// clock moves the stamp. The limit is 432000 s, five days: 431999 s after the first visit is too
// short, and 432000 s after that second visit is just enough.
TEST_F(WelcomeBackPopups, TheLivePopupIsDueAfterTheAbsenceOnTheServerClock) {
    engine::GameObject::Create("Reachability")->AddComponent<SkeletonIRVExample>();
    engine::Reachability::SetOverride(true);
    struct Case {
        const char* what;
        long long at;
        bool online, synced, due;
    };
    const Case cases[] = {{"first visit", 0, true, true, false},
                          {"one second short", 431999, true, true, false},
                          {"five days after the last test", 431999 + 432000, true, true, true},
                          {"offline", 5 * 432000, false, true, false},
                          {"clock unknown", 6 * 432000, true, false, false}};
    for (const Case& c : cases) {
        Clock(c.at);
        // The reset has to follow Clock, which would otherwise make the time known again.
        if (!c.synced) TimeUtils::ResetSync();
        engine::Reachability::SetOverride(c.online);
        EXPECT_EQ(WelcombackNew::CheckShowWelcomBack(), c.due) << c.what;
    }
    // 863999 s after the start, the time of the third case. The last two cases come far more than
    // five days later, so a stamp moved by either of them would show here.
    EXPECT_EQ(DataManager::GetDataModel()->common.GetString("Time_WelcomeBack", ""), "2027/01/07 11:59:59")
        << "offline and before the clock is known the stamp stays";
    // The override is global and this fixture's TearDown does not clear it, so it is lifted here
    // for later tests.
    engine::Reachability::SetOverride(std::nullopt);
}

// The gems are paid when the popup opens, not when OnClaim runs: they are there after one frame,
// and closing before the reveal neither loses them nor pays them again. The second opening follows
// the claim to the hide callback.
TEST_F(WelcomeBackPopups, TheLivePopupsRewardsAreKeptWhenItIsClosedAtOnce) {
    const int gems = DataManager::GetDataModel()->currency.CurrentGem();
    opener().InitUIRewardWelcomeBack(nullptr, {}, nullptr, nullptr);
    Frame();
    ASSERT_NE(WelcombackNew::Instance(), nullptr);
    EXPECT_EQ(DataManager::GetDataModel()->currency.CurrentGem(), gems + 50);
    EXPECT_FALSE(Shown(WelcombackNew::Instance()->Items[0].Get())) << "revealed after the groups";
    Top()->OnClickBtnClose();
    Wait(1.f);
    EXPECT_EQ(DataManager::GetDataModel()->currency.CurrentGem(), gems + 50);

    bool hidden = false;
    opener().InitUIRewardWelcomeBack(nullptr, {}, nullptr, [&] { hidden = true; });
    // The steps add up to 3 x 0.25 + 0.35 = 1.1 s, so 1.3 s leaves a little room before the items
    // are checked.
    Wait(1.3f);  // three 0.25 s steps, then 0.35 s
    WelcombackNew* popup = WelcombackNew::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup->Items[0].Get()));
    EXPECT_FALSE(testsupport::ShotNextFrame(
                     "welcome_back_live", [] { Frame(); }, 1920, 1080)
                     .empty());
    popup->OnClaim();
    Wait(1.f);
    EXPECT_FALSE(hidden) << "the popup waits for the coins to land and a second more";
    Wait(3.f);
    EXPECT_TRUE(hidden);
}

// The reveal throws each group's sparks as the group shows and picks the header of the language: its
// picture, or the text header where the language has none; the claim shrinks the button and header.
TEST_F(WelcomeBackPopups, TheLiveRevealThrowsSparksPicksTheHeaderAndTheClaimShrinksIt) {
    struct Case {
        const char* language;
        bool blankPicture;    // the language's picture left out of the list
        const char* picture;  // nullptr: the text header
    };
    const Case cases[] = {{"English", false, "Sprites/WelcomeBack/header_en"},
                          {"French", false, "Sprites/WelcomeBack/header_fr"},
                          {"English", true, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.blankPicture ? " without its picture" : ""));
        // The language must be set before the popup opens and reveals its header.
        ASSERT_TRUE(engine::LocalizationManager::SetCurrentLanguage(c.language));
        opener().InitUIRewardWelcomeBack(nullptr, {}, nullptr, nullptr);
        Frame();
        WelcombackNew* popup = WelcombackNew::Instance();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->lstText.size(), 7u);
        EXPECT_FALSE(popup->lstText[1]) << "no picture is drawn for Japanese";
        // Emptying the entry after the popup has opened still takes effect, because the header is
        // picked later in the reveal. Entry 0 is the English picture.
        if (c.blankPicture) popup->lstText[0] = {};
        ASSERT_EQ(popup->grEffect0.size(), 1u);
        engine::ParticleSystem* first = popup->grEffect0[0].Get();
        engine::ParticleSystem* last = popup->grEffect2[0].Get();
        ASSERT_TRUE(first && last);
        Wait(0.1f);
        EXPECT_GT(first->particleCount(), 0) << "the first group's sparks fly at once";
        EXPECT_EQ(last->particleCount(), 0) << "the last group is not shown yet";
        EXPECT_EQ(first->sortingOrder(), popup->orderInLayer + 2);
        // The loop variable is a reference, so comparing addresses finds the first case, and the
        // picture is taken once.
        if (&c == &cases[0]) {
            EXPECT_FALSE(testsupport::ShotNextFrame(
                             "welcome_back_reveal", [] { Frame(); }, 1920, 1080)
                             .empty());
        }
        // With the 0.1 s above this makes 1.4 s, past the reveal's 1.1 s, so the header has been
        // chosen.
        Wait(1.3f);
        if (c.picture) {
            EXPECT_TRUE(Shown(popup->imgHeader->gameObject()));
            EXPECT_FALSE(Shown(popup->txtHeader->gameObject()));
            EXPECT_EQ(popup->imgHeader->sprite().name, c.picture);
            EXPECT_TRUE(popup->imgHeader->sprite().HasImage());
        } else {
            EXPECT_FALSE(Shown(popup->imgHeader->gameObject()));
            EXPECT_TRUE(Shown(popup->txtHeader->gameObject()));
        }
        popup->OnClaim();
        Frame();
        // The picture header is checked in the text case as well: the shrink clip plays on its
        // object even while that is hidden.
        for (engine::GameObject* shrinking : {popup->btnClaim->gameObject(), popup->imgHeader->gameObject()})
            EXPECT_TRUE(shrinking->GetComponent<engine::ClipAnimation>()->IsPlaying("AniClose"));
        // Long enough for the coins to land and the extra second. The popup must be gone before
        // the next case opens one, or Instance could still give the old popup.
        Wait(5.f);
        EXPECT_EQ(WelcombackNew::Instance(), nullptr) << "closed after the coins landed";
    }
    engine::LocalizationManager::SetCurrentLanguage("English");
}

}  // namespace
}  // namespace game
