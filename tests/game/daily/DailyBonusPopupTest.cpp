// The login calendar popup: the page around today, claiming by Claim or by closing, the double by ad
// (on the cell's own copy of the rewards), and a table shorter than the calendar.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/daily/DailyBonusController.h"
#include "game/daily/DailyBonusManager.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/services/MaxController.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/startup/TimeUtils.h"
#include "tests/game/popups/PopupTestKit.h"
#include "tests/support/FrameShot.h"

namespace game {
namespace {

// Plays the login calendar through its popup and checks the page, the coins and the saved
// position. The position is LastDay, the last day claimed, and RoundLogin, the number of finished
// calendars; today is the day after LastDay. At sets the position before Open, and the popup
// builds its page of up to six days from it. Claim, or closing with a reward still to take, pays
// today's reward and moves the position on. The callback given to Open counts how often the queue
// behind the popup goes on.
class DailyBonusPopup : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        engine::GameObject::Create("Reachability")->AddComponent<SkeletonIRVExample>();
        DataManager::GetInstance()->GetDataWorldmap(1).Level(10);
    }
    DataModel& model() { return *DataManager::GetDataModel(); }
    GameConfigManager& config() { return *GameConfigManager::Instance(); }
    int Coins() { return DataManager::GetInstance()->GetWorldmapCoin(1); }
    DailyBonusController* Open() {
        opener().InitUIDailyBonus(nullptr, {}, nullptr, [this] { ++chainCalls; });
        Frame();
        return DailyBonusController::Instance();
    }
    // The calendar's first showing wipes an earlier installation's position; later ones keep it.
    void At(int lastDay, int round = 0) {
        // Marks the calendar as already shown. Without it the next Open would count as the first
        // showing and reset the two values written below.
        DailyBonusManager::KeyDailyBonus(1);
        DailyBonusManager::LastDay(lastDay);
        DailyBonusManager::RoundLogin(round);
    }
    static std::vector<int> Days() { return DailyBonusController::Instance()->listDayData; }
    // Null when the day is not on the page. Label and the tests use the result directly, so they
    // may ask only for days that are showing.
    static DailyBonusItemController* Cell(int day) {
        for (const auto& cell : DailyBonusController::Instance()->dailyBonusItemControllers)
            if (cell && cell->id == day) return cell.Get();
        return nullptr;
    }
    static std::string Label(int day) { return Cell(day)->txtDay->text(); }
    // Lets flights land and closes whatever the claim opened, the calendar last.
    void Settle() {
        // Flights come first, then the popups from the top down, at most five, so that one which
        // will not close cannot hang the test.
        Wait(3.f);
        for (int i = 0; i < 5 && Top(); ++i) {
            Top()->OnClickBtnClose();
            Wait(1.f);
        }
    }
    int chainCalls = 0;
};

TEST_F(DailyBonusPopup, ThePageHoldsTheSixDaysAroundTodayWithTheEarlierOnesClaimed) {
    // With 11 claimed today is 12, the last day of the page 7 to 12, so all five other cells must
    // look claimed.
    At(11);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Days(), (std::vector<int>{7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(DailyBonusController::Instance()->idToday, 12);
    EXPECT_EQ(DailyBonusController::Instance()->itemToday.Get(), Cell(12));
    for (int day = 7; day <= 11; ++day) {
        SCOPED_TRACE(day);
        EXPECT_TRUE(Cell(day)->goCheck->activeSelf());
        EXPECT_FALSE(Cell(day)->btnClaim->gameObject()->activeSelf());
    }
    EXPECT_FALSE(Cell(12)->goCheck->activeSelf());
    EXPECT_TRUE(Cell(12)->btnClaim->gameObject()->activeSelf());
    EXPECT_EQ(Label(12), "Day 12+") << "the page's last day leads on";
    EXPECT_EQ(Label(11), "Day 11");
    EXPECT_FALSE(testsupport::ShotNextFrame(
                     "daily_bonus", [] { Frame(); }, 1920, 1080)
                     .empty());
}

TEST_F(DailyBonusPopup, AfterThirtyClaimsTheCalendarStartsOverWithTheSecondRewards) {
    // Claiming day 30 ends the calendar: the position returns to 0 and the round goes up to 1,
    // from which the next showing takes Rewards_2.
    At(29);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Label(30), "Day 30") << "the calendar's last day leads nowhere";
    DailyBonusController::Instance()->Claim();
    Settle();
    EXPECT_EQ(DailyBonusManager::LastDay(), 0);
    EXPECT_EQ(DailyBonusManager::RoundLogin(), 1);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Days(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Cell(1)->lstReward.front().quantity,
              config().tableDailyBonus.datas[0].Rewards_2.front().quantity);
}

TEST_F(DailyBonusPopup, ClosingTakesTheDaysRewardAndThenGoesOnWithTheQueue) {
    At(0);
    const int before = Coins();
    DailyBonusController* popup = Open();
    ASSERT_NE(popup, nullptr);
    // No Claim is called here: closing the popup has to make the claim itself, and just once, as
    // the single tracked call shows.
    popup->OnClickBtnClose();
    Wait(3.f);
    EXPECT_EQ(Coins(), before + 200) << "day 1 pays 200 coins";
    EXPECT_EQ(DailyBonusManager::LastDay(), 1);
    // The claim stores the start of the next day's stamp as the time of the next bonus, in the
    // exact text format.
    EXPECT_EQ(model().dailyBonus.GetString(DailyBonusManager::kNextTime, ""),
              DateTimeUtils::ToStringFormatExact(TimeUtils::GetTomorrowTimeStamp()));
    EXPECT_EQ(DailyBonusController::Instance(), nullptr);
    EXPECT_EQ(chainCalls, 1);
    EXPECT_EQ(AnalyticsRecorder::CallsOf("TrackClaimDailyBonus").size(), 1u);
}

TEST_F(DailyBonusPopup, TheAdDoublesTodaysCoinsOnceAndALaterShowingIsBackToTheTable) {
    At(0);
    // Set before opening, as the button is checked as soon as the popup is up.
    MaxController::SetRewardedAdReady(true);
    DailyBonusController* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->CanShowBtnWatchAds());
    ASSERT_TRUE(popup->btnWatchAds->gameObject()->activeSelf());
    popup->OnClickBtnWatchAds();
    Wait(0.5f);
    // The ad ends only when the test says so; the reward is doubled on its completion and not on
    // the press.
    ASSERT_TRUE(MaxController::CompleteRewardedAd());
    Wait(0.3f);
    // Day 1 pays 200 coins, doubled to 400. The button then goes away, so the amount cannot be
    // doubled again.
    EXPECT_EQ(Cell(1)->txtReward->text(), GameUtils::GetRewardQuantityFormat(REWARD_TYPE::COIN, 400));
    EXPECT_FALSE(Cell(1)->btnWatchAds->gameObject()->activeSelf());
    EXPECT_EQ(config().tableDailyBonus.datas[0].Rewards.front().quantity, 200)
        << "the table keeps its amount";

    // Read after the doubling, so the whole 400 has to come from the claim and none from the ad.
    const int before = Coins();
    popup->Claim();
    Wait(3.f);
    EXPECT_EQ(Coins(), before + 400);
    // Goes back to day 1 for a new showing, whose cell must start again from the table's 200.
    At(0);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Cell(1)->lstReward.front().quantity, 200);
}

TEST_F(DailyBonusPopup, OnlyASingleCoinOrUnlimitedLivesRewardCanBeDoubled) {
    struct Case {
        int lastDay;
        bool offered;
    };
    // Day 1 coins, day 2 gems, day 6 two rewards.
    for (const Case& c : std::vector<Case>{{0, true}, {1, false}, {5, false}}) {
        SCOPED_TRACE(c.lastDay);
        At(c.lastDay);
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(DailyBonusController::Instance()->CanShowBtnWatchAds(), c.offered);
        EXPECT_EQ(DailyBonusController::Instance()->itemToday->btnWatchAds->gameObject()->activeSelf(),
                  c.offered);
        // Claims before settling, so that the closing finds nothing left to take and the next case
        // starts without a popup.
        DailyBonusController::Instance()->Claim();
        Settle();
    }
}

TEST_F(DailyBonusPopup, WithNoAdReadyTheDoubleWarnsAndTheRewardStays) {
    At(0);
    MaxController::SetRewardedAdReady(false);
    DailyBonusController* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->OnClickBtnWatchAds();
    Wait(0.5f);
    EXPECT_TRUE(opener().IsActivePopup(UIConstants::UIWarning));
    EXPECT_EQ(Cell(1)->lstReward.front().quantity, 200);
}

TEST_F(DailyBonusPopup, AShortTableShowsTheDaysItHas) {
    // Cuts the table to eight days. The page that would run from 7 to 12 then holds just 7 and 8,
    // and day 8 has no plus because no day follows it.
    config().tableDailyBonus.datas.resize(8);
    At(6);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Days(), (std::vector<int>{7, 8}));
    EXPECT_EQ(Label(8), "Day 8");
    DailyBonusController::Instance()->OnClickBtnClose();
    Settle();
    // Closing claimed day 7, which was today, and not the last day on the page.
    EXPECT_EQ(DailyBonusManager::LastDay(), 7);

    // Today would be day 13, beyond the eight rows, so there is no cell and no reward, and closing
    // must leave coins and position alone.
    At(12);
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Days().empty()) << "a page past the table";
    const int before = Coins();
    DailyBonusController::Instance()->OnClickBtnClose();
    Wait(1.f);
    EXPECT_EQ(DailyBonusController::Instance(), nullptr) << "nothing to take: it just closes";
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(DailyBonusManager::LastDay(), 12);
}

TEST_F(DailyBonusPopup, TheFirstShowingWipesAnEarlierInstallationsPosition) {
    // Written without At, so the mark of an earlier showing is absent and Open treats the position
    // as left over. It then sets the mark to 1, so later showings keep what they find.
    DailyBonusManager::LastDay(17);
    DailyBonusManager::RoundLogin(2);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(DailyBonusManager::LastDay(), 0);
    EXPECT_EQ(DailyBonusManager::RoundLogin(), 0);
    EXPECT_EQ(DailyBonusManager::KeyDailyBonus(), 1);
    EXPECT_EQ(Days(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace game
