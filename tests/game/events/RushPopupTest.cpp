// The emergency rush's popups as a player meets them: the home page (lock, Play, scores, ranks and
// chests), the board pages and their rows, the claims with the gift box and the reward popup, and the
// rules page and the lock notice.
#include <gtest/gtest.h>

#include "engine/i18n/LocalizationManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlBackend.h"
#include "game/core/I18nExtension.h"
#include "game/events/emergencyrush/DataEmergencyRush.h"
#include "game/events/emergencyrush/EventEmergencyRushController.h"
#include "game/events/emergencyrush/EventEmergencyRushInfo.h"
#include "game/events/emergencyrush/EventEmergencyRushItem.h"
#include "game/events/emergencyrush/EventEmergencyRushManager.h"
#include "game/startup/DataLoginUtils.h"
#include "game/store/IAPRewardController.h"
#include "tests/game/offers/OfferTestKit.h"

namespace game {
namespace {

using Rush = EventEmergencyRushManager;

// Drives the real popups through the opener. The player is user 1001 and stands at the rush's
// level; tests fill the store and the manager's static fields first, then open a popup and read
// its widgets.
class RushPopup : public offertest::OfferTest {
protected:
    void SetUp() override {
        OfferTest::SetUp();
        // The manager's boards and status are static and outlive a test, so they are cleared on
        // the way in and again in TearDown().
        Rush::ResetRun();
        // Board rows with this user_id count as the player's own.
        DataLoginUtils::SyncUserId(1001);
        SetLevel(offertest::Config().tableGameConfig.LevelShowEventEmergencyRush);
    }
    void TearDown() override {
        Rush::ResetRun();
        OfferTest::TearDown();
    }
    DataEmergencyRush& store() { return model().eventEmergencyRush; }
    // Measured from the server time at the moment of the call, the clock that an event's window is
    // set against here.
    static std::string At(int seconds) {
        return DateTimeUtils::ToStringFormatExact(TimeUtils::GetStableServerTime() +
                                                  std::chrono::seconds(seconds));
    }
    // Event 12 in `hospital`, running now or over an hour ago.
    void Event(int hospital, bool running) {
        store().SetInt(DataEmergencyRush::kKeyID, 12);
        store().SetInt(DataEmergencyRush::kKeyIDEvent, hospital);
        // The start is two hours back in both forms. Only the end differs, an hour ahead or an
        // hour ago, so `running` decides on which side of the end the test stands.
        store().SetString(DataEmergencyRush::kKeyTimeStart, At(-7200));
        store().SetString(DataEmergencyRush::kKeyTimeEnd, At(running ? 3600 : -3600));
        // Kept in the manager and not in the store, so it has to be set beside the stored keys.
        Rush::status = 1;
    }
    // Opens the popup the way the game does and gives it half a second to appear. ASSERT can't be
    // used in a function that returns a value, so callers must check the pointer themselves.
    EventEmergencyRushController* Open() {
        opener().InitUIEventEmergencyRush();
        Wait(0.5f);
        EventEmergencyRushController* popup = EventEmergencyRushController::Instance();
        EXPECT_TRUE(popup);
        return popup;
    }
    // Looks at the whole chain of parents, so a widget on a hidden page counts as inactive, and so
    // does a null one.
    static bool Active(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Active(engine::GameObject* o) { return o && o->activeInHierarchy(); }
    // Coins are kept for each hospital, and this reads hospital 1's; gems are one amount for the
    // whole profile.
    int Coins() { return model().GetDataWorldmap(1).CurrentCoin(); }
    int Gems() { return model().currency.CurrentGem(); }
};

TEST_F(RushPopup, TheHomePageLocksAHospitalNotYetReachedAndGreysPlayOutsideTheWindow) {
    // Taken from the table so that the two cases for hospital 5 stay one level apart around the
    // gate if the table changes.
    const int gate5 = offertest::Config().tableGameConfig.LevelShowEventEmergencyRushHos5;
    struct Case {
        const char* name;
        int hospital, level;
        bool running, locked, green;
    };
    // The lock and the button's text are independent. One level below the gate hospital 5 is
    // locked, yet its text is still Play because the rush is running; the last case is unlocked
    // but reads Claimed because the window is over.
    const Case cases[] = {
        {"hospital 1 is never locked", 1, 1, true, false, true},
        {"hospital 5 below its level", 5, gate5 - 1, true, true, true},
        {"hospital 5 at its level", 5, gate5, true, false, true},
        {"over, nothing claimed", 1, 1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Event(c.hospital, c.running);
        SetLevel(c.level);
        EventEmergencyRushController* popup = Open();
        ASSERT_TRUE(popup);
        EXPECT_FALSE(model().common.HasKey("player_name")) << "the shown default name is not saved";
        popup->ShowHome();
        // The lock picture and the locked button come together, and the ordinary Play button shows
        // only when they don't, so the player has one button to press.
        EXPECT_EQ(Active(popup->_objLock.Get()), c.locked);
        EXPECT_EQ(Active(popup->btnPlayLock.Get()), c.locked);
        EXPECT_EQ(Active(popup->btnPlay.Get()), !c.locked);
        EXPECT_EQ(popup->txtButton->text(),
                  I18nExtension::GetTextI18n(c.green ? "EmergencyRush/Play" : "EmergencyRush/Claimed"));
        EXPECT_EQ(popup->txtNameHos->text(),
                  I18nExtension::GetTextI18n("MapNavigation/Hospital_name" + std::to_string(c.hospital)));
        if (c.locked) {
            // The locked button still reacts: it explains the lock in a notice. Only the hospital
            // 5 case gets here, hence the fixed name below.
            popup->btnPlayLock->Press();
            Wait(0.5f);
            auto* warning = EventEmergencyRushWarning::Instance();
            ASSERT_TRUE(warning);
            EXPECT_TRUE(Active(warning->objType2.Get())) << "the hospital-locked form";
            EXPECT_EQ(warning->txtHos->text(), I18nExtension::GetTextI18n("MapNavigation/Hospital_name5"));
            engine::Destroy(warning->gameObject());
        }
        // Instance() has to give the next case a new popup, so this one is destroyed and given
        // time to go.
        engine::Destroy(popup->gameObject());
        Wait(0.2f);
    }
}

TEST_F(RushPopup, RanksShowMedalsOrPlatesAndTheChestOfTheirTier) {
    Event(1, true);
    // One rank past the medals and one among them, set before opening, so that a single popup
    // shows both styles.
    Rush::RankTotalScore(7);
    Rush::RankBestScore(2);
    Rush::TotalScore(90);
    Rush::BestScore(40);
    EventEmergencyRushController* popup = Open();
    ASSERT_TRUE(popup);
    popup->ShowHome();
    EXPECT_EQ(popup->txtTotal->text(), "90");
    EXPECT_EQ(popup->txtBest->text(), "40");
    // Rank 7 gets the fourth sprite, a plate shared by ranks without a medal, so the number has to
    // be written on it. Rank 2 takes element 1, a medal, and its number is hidden.
    EXPECT_EQ(popup->imgRankTotal->sprite().name, popup->sprRank[3].name) << "the plate";
    EXPECT_TRUE(Active(popup->txtRankTotal.Get()));
    EXPECT_EQ(popup->txtRankTotal->text(), "7");
    // The chest follows the rank's tier and not the rank itself: 7 falls in the third tier,
    // element 2.
    EXPECT_EQ(popup->btnboxyoutotal->gameObject()->GetComponent<engine::Image>()->sprite().name,
              popup->sprChests[2].name);
    EXPECT_EQ(popup->imgRankBest->sprite().name, popup->sprRank[1].name) << "the second medal";
    EXPECT_FALSE(Active(popup->txtRankBest.Get()));
    EXPECT_TRUE(popup->btnboxyoutotal->IsInteractable());
}

TEST_F(RushPopup, BoardRowsStyleTheOwnRowAndFollowTheBoardsLength) {
    Event(1, true);
    auto row = [](int user, int score, const char* name) {
        DataItemLeaderBoardTotal r;
        r.user_id = user;
        r.score = score;
        r.fullname = name;
        r.avatar_id = 1;
        r.avatar_frame = 1;
        return r;
    };
    // Already in rank order. The middle row is the player's, and the last has no name, to bring
    // out the substitute.
    Rush::ListItemLeaderBoardTotal = {row(7, 500, "Ana"), row(1001, 300, "Me"), row(9, 100, "")};
    EventEmergencyRushController* popup = Open();
    ASSERT_TRUE(popup);
    popup->ShowLeaderBoard_TotalScore();
    Wait(0.2f);
    // Keyed by rank so that the checks don't depend on the order in which the list hands out its
    // items.
    std::map<int, EventEmergencyRushItem*> rows;
    for (engine::ListItem* item : popup->ListViewLeaderBoardTotal->ShownItems())
        if (auto* r = item->gameObject()->GetComponent<EventEmergencyRushItem>()) rows[r->rank] = r;
    ASSERT_EQ(rows.size(), 3u);
    // The player's row ignores the name on the board, "Me", and shows the translated word instead,
    // on a background of its own.
    EXPECT_EQ(rows[2]->txtUserName->text(), I18nExtension::GetTextI18n("EmergencyRush/You"));
    EXPECT_EQ(rows[2]->imgBg->sprite().name, rows[2]->sprBgme.name);
    // An empty name becomes "Guest" followed by the user id.
    EXPECT_EQ(rows[3]->txtUserName->text(), "Guest9");
    EXPECT_EQ(rows[1]->imgRank->sprite().name, rows[1]->sprRanks[0].name);

    // A longer board on the next show: every row is there.
    for (int i = 0; i < 2; ++i) Rush::ListItemLeaderBoardTotal.push_back(row(20 + i, 50 - i, "Rival"));
    // Leaving the page and coming back is what makes the list take the board's new length, 3 + 2 =
    // 5 rows.
    popup->ShowHome();
    popup->ShowLeaderBoard_TotalScore();
    Wait(0.2f);
    EXPECT_EQ(popup->ListViewLeaderBoardTotal->count(), 5);
}

// The player's row far down a long board: its copy is pinned at the bottom until the row scrolls into
// view, hidden while the row shows, and pinned at the top once the row has scrolled past.
TEST_F(RushPopup, TheOwnRowIsPinnedAtTheEdgeItLeftBy) {
    Event(1, true);
    Rush::ListItemLeaderBoardTotal.clear();
    // The scores fall by one from row to row, so the list is in rank order. The player sits at
    // index 20, which is rank 21, far enough down to be out of view at first.
    for (int i = 0; i < 30; ++i) {
        DataItemLeaderBoardTotal r;
        r.user_id = i == 20 ? 1001 : 100 + i;
        r.score = 1000 - i;
        r.fullname = "Rival";
        r.avatar_id = r.avatar_frame = 1;
        Rush::ListItemLeaderBoardTotal.push_back(r);
    }
    EventEmergencyRushController* popup = Open();
    ASSERT_TRUE(popup);
    popup->ShowLeaderBoard_TotalScore();
    Wait(0.3f);
    engine::GameObject* up = popup->ItemTotalUp.Get();
    engine::GameObject* down = popup->ItemTotalDown.Get();
    ASSERT_TRUE(up && down);
    auto* copy = down->GetComponentInChildren<EventEmergencyRushItem>(true);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->rank, 21);
    EXPECT_EQ(copy->txtUserName->text(), I18nExtension::GetTextI18n("EmergencyRush/You"));
    struct Step {
        int scrollTo;
        bool top, bottom;
    };
    // At the top the own row lies below the view, so the copy is at the bottom. At 19 the row
    // itself is visible and no copy shows; at 29 it has passed above, so the copy is at the top.
    // Going back to 0 checks that the state follows the scrolling both ways and leaves the bottom
    // copy up for the picture.
    const Step steps[] = {{0, false, true}, {19, false, false}, {29, true, false}, {0, false, true}};
    for (const Step& step : steps) {
        popup->ListViewLeaderBoardTotal->MoveToItemIndex(step.scrollTo);
        Wait(0.3f);
        EXPECT_EQ(up->activeSelf(), step.top) << "scrolled to row " << step.scrollTo;
        EXPECT_EQ(down->activeSelf(), step.bottom) << "scrolled to row " << step.scrollTo;
    }
    // Drawn headless, with the copy pinned at the bottom.
    auto backend = engine::SdlBackend::CreateHeadless(960, 540);
    ASSERT_NE(backend, nullptr);
    // Matches the size of the backend created above, so the layout fills the picture.
    engine::Screen::SetSize(960, 540);
    engine::Renderer::SetBackend(backend.get());
    const std::string path = ::testing::TempDir() + "rush_pinned.png";
    // Only a request: the picture is taken during the next step, so the result can't be read
    // before it.
    engine::Renderer::RequestScreenshot(path);
    engine::World::Step(1.f / 60);
    EXPECT_TRUE(engine::Renderer::LastScreenshotOk()) << path;
    // The renderer was given a bare pointer and this test owns the backend, so it is taken out
    // before the local variable is destroyed. The screen size goes back as well, since it is
    // global.
    engine::Renderer::SetBackend(nullptr);
    engine::Screen::SetSize(1920, 1080);
}

// A rank of 0 means that the player has none on that board. The wanted coins and gems are gains
// over the amounts held before the popup opens, not balances.
struct ClaimCase {
    const char* name;
    int best, total, rankBest, rankTotal;
    bool totalClaimed;        // before the popup opens
    int wantCoins, wantGems;  // granted
    int wantDone;             // ClaimDone afterwards
};

// The claims form a chain: the best score's reward, then the total's once the first reward popup
// is closed. Closing is blocked while the chain runs and must be possible again however it ends,
// also when there is nothing to grant.
TEST_F(RushPopup, ClaimsRunBestThenTotalAndAlwaysEndClosable) {
    const auto& bestRows = offertest::Config().tableEventEmergencyRushReward.TopBest;
    const auto& totalRows = offertest::Config().tableEventEmergencyRushReward.TopTotal;
    // Adds up one type of reward in a row; type 1 is checked against the coins and type 2 against
    // the gems.
    auto amount = [](const EventEmergencyRushRewardData& row, int type) {
        int sum = 0;
        for (const auto& r : row.Rewards)
            if (static_cast<int>(r.type) == type) sum += r.quantity;
        return sum;
    };
    // Reward rows cover tiers of ranks: rank 3 on the best board takes row 1 and rank 1 takes row
    // 0. With both boards open the gains of two rows add up; with the total already claimed only
    // the best board's row counts.
    const ClaimCase cases[] = {
        {"both boards", 40, 90, 3, 1, false, amount(bestRows[1], 1) + amount(totalRows[0], 1),
         amount(bestRows[1], 2) + amount(totalRows[0], 2), 0},
        {"the total claimed before", 40, 90, 1, 1, true, amount(bestRows[0], 1), amount(bestRows[0], 2), 0},
        {"no score at all", 0, 0, 0, 0, false, 0, 0, 1},
        {"scores without ranks", 40, 90, 0, 0, false, 0, 0, 0},
    };
    for (const ClaimCase& c : cases) {
        SCOPED_TRACE(c.name);
        Event(1, false);
        // The cases share one store, so the marks left by the previous case are reset before each.
        Rush::ClaimRewardBest(0);
        Rush::ClaimRewardTotal(c.totalClaimed ? 1 : 0);
        Rush::ClaimDone(0);
        Rush::BestScore(c.best);
        Rush::TotalScore(c.total);
        Rush::RankBestScore(c.rankBest);
        Rush::RankTotalScore(c.rankTotal);
        // Read before the popup opens, so that whatever the chain grants falls into the
        // difference.
        const int coins = Coins(), gems = Gems();
        EventEmergencyRushController* popup = Open();
        ASSERT_TRUE(popup);
        popup->CanAutoShowPopupList();
        if (c.rankBest > 0) {
            EXPECT_FALSE(popup->btnClose->IsInteractable()) << "closed while the claim runs";
            // Long enough for the gift box to play out and the reward popup to appear.
            Wait(4);
            ASSERT_TRUE(IAPRewardController::Instance()) << "the best reward first";
            EXPECT_EQ(Rush::ClaimRewardBest(), 1);
            EXPECT_EQ(Rush::ClaimRewardTotal(), c.totalClaimed ? 1 : 0)
                << "the total waits for the first reward popup";
        }
        // The first call takes the best score's reward, the wait lets the chain bring up the
        // total's, and the second call takes that one. Cases without a reward pass through the
        // same steps.
        offertest::ClaimRewards([](float s) { Wait(s); });
        Wait(5);
        offertest::ClaimRewards([](float s) { Wait(s); });
        // The home page and the board page each have a close button, and the player may be on
        // either.
        EXPECT_TRUE(popup->btnClose->IsInteractable());
        EXPECT_TRUE(popup->btnCloseLeaderBoard->IsInteractable());
        EXPECT_EQ(Coins() - coins, c.wantCoins);
        EXPECT_EQ(Gems() - gems, c.wantGems);
        // The mark is set only in the case without scores; scores without ranks grant nothing
        // either but leave it at 0.
        EXPECT_EQ(Rush::ClaimDone(), c.wantDone);
        engine::Destroy(popup->gameObject());
        Wait(0.2f);
        if (c.rankBest > 0) {
            // The marks were saved with the grants: after a restart nothing more is granted.
            store().LoadAllDatas();
            // Both claim marks were read back from the save, so there is nothing left to claim.
            EXPECT_FALSE(Rush::CanClaimGift());
            const int after = Coins();
            popup = Open();
            popup->CanAutoShowPopupList();
            // As long as the first reward needed to appear, so a second grant would show within
            // it.
            Wait(4);
            EXPECT_FALSE(IAPRewardController::Instance());
            EXPECT_EQ(Coins(), after);
            EXPECT_TRUE(popup->btnClose->IsInteractable());
            engine::Destroy(popup->gameObject());
            Wait(0.2f);
        }
    }
}

TEST_F(RushPopup, TheLockNoticeNamesTheLevelBeforeTheGateOrTheLockedHospital) {
    // With the gate at 15 the notice names level 14, the last one to finish before the rush opens.
    offertest::Config().tableGameConfig.LevelShowEventEmergencyRush = 15;
    // Chooses the form of the notice: true shows the level to reach, false the locked hospital.
    GameSetting::isWarning = true;
    opener().InitUIEventEmergencyRushWarning();
    Wait(0.5f);
    auto* warning = EventEmergencyRushWarning::Instance();
    ASSERT_TRUE(warning);
    EXPECT_TRUE(Active(warning->objType1.Get()));
    EXPECT_FALSE(Active(warning->objType2.Get()));
    const std::string text = warning->txtEventEmergencyRush->text();
    EXPECT_NE(text.find("14"), std::string::npos) << text;
    EXPECT_NE(text.find(I18nExtension::GetTextI18n("MapNavigation/Hospital_name1")), std::string::npos)
        << text;
    // Destroyed so that Instance() returns the notice opened next, in the other form.
    engine::Destroy(warning->gameObject());
    Wait(0.2f);

    // Without a running rush the hospital form names no hospital.
    GameSetting::isWarning = false;
    opener().InitUIEventEmergencyRushWarning();
    Wait(0.5f);
    warning = EventEmergencyRushWarning::Instance();
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->txtHos->text(), "");
    // The notice is already open and only refreshed, so UpdateUI() has to read the current event
    // again instead of keeping what it found when opened.
    Event(6, true);
    warning->UpdateUI();
    EXPECT_EQ(warning->txtHos->text(), I18nExtension::GetTextI18n("MapNavigation/Hospital_name6"));
    // The icons are indexed by the hospital's number itself, without the shift by one used for
    // ranks.
    EXPECT_EQ(warning->iconEventEmergencyRush->sprite().name, warning->SprEventEmergencyRush[6].name);
}

// The header is either a picture made for the language or a translated text, and just one of them
// is shown. French has no picture, so the text has to take its place.
TEST_F(RushPopup, TheRulesPageShowsTheTextHeaderWithoutAPictureForTheLanguage) {
    engine::LocalizationManager::SetCurrentLanguage("French");
    opener().InitUIEventEmergencyRushInfo();
    Wait(0.5f);
    auto* info = EventEmergencyRushInfoController::Instance();
    ASSERT_TRUE(info);
    EXPECT_TRUE(Active(info->txtHeader.Get()));
    EXPECT_FALSE(Active(info->imgHeader.Get()));
}

}  // namespace
}  // namespace game
