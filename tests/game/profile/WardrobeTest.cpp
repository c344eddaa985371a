// The wardrobe as a player meets it: the tabs and their cells' looks by item kind and calendar, buying
// with gems (and the small store when short), putting items on, the purchase view and its token, the
// rank button's stars and the second camera's viewport.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Renderer.h"
#include "engine/render/SdlBackend.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameConfigManager.h"
#include "game/core/TableClock.h"
#include "game/daily/SeasonPassManager.h"
#include "game/events/DataFashionWeek.h"
#include "game/events/fashionweek/TableFashionWeek.h"
#include "game/profile/FashionController.h"
#include "game/profile/FashionQuest.h"
#include "game/profile/fashion/ItemFashion.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "game/store/StoreSmallStores.h"
#include "tests/game/popups/PopupTestKit.h"
#include "tests/support/PngImage.h"

namespace game {
namespace {

// Opens the wardrobe, presses its buttons and compares the cells' looks with the save model behind
// them. The fixture pins the calendar to 10 March 2026 and turns the events off, and RunSeason or
// RunFashionWeek starts one when a test needs it. Cells are either the wardrobe's own or clones
// that Cell fills from a made-up row. kSeason ties these together: it is the running event's
// IDFashion and also the ID of the rows meant to match it.
constexpr int kSeason = 5;
// The text has to follow the form 2026/03/10 12:00:00, as in the calls below.
DateTime At(const char* text) {
    DateTime t;
    DateTimeUtils::TryParseExactFormat(text, t);
    return t;
}
// the running season's item, and the month's fashion-week item

class Wardrobe : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // The tables are loaded before a test opens the wardrobe, whose cells are built from them.
        ConnectDB::LoadDataFashion();
        ConnectDB::LoadFashionName();
        // The server time, the item date and the table month are separate settings. They are
        // pinned to the same month, so a row of month 3 in 2026 is current whatever day the tests
        // run.
        TimeUtils::SyncServerTime(At("2026/03/10 12:00:00"));
        ItemFashion::SetDateOverride(std::pair{2026, 3});
        TableClock::SetMonthOverride(3);
        // Level 30 lies above the season pass's unlock level of 13 and the fashion week's of 1, so
        // the level never keeps an event from showing.
        model().GetDataWorldmap(1).Level(30);
        SeasonPassManager::IDFashion = kSeason;
        GameSetting::LevelUnlock_SSP = 13;
        GameSetting::Open_SSP = 1;
    }
    void TearDown() override {
        // These overrides and flags are static and outlive the fixture; left in place, they would
        // carry March 2026 and a running event into the next test.
        ItemFashion::SetDateOverride(std::nullopt);
        TableClock::SetMonthOverride(std::nullopt);
        SeasonPassManager::ShowSeasonPass = false;
        SeasonPassManager::IDFashion = 0;
        DataFashionWeek::ShowFashinWeek = false;
        TimeUtils::ResetSync();
        PopupTest::TearDown();
    }
    static DataModel& model() { return *DataManager::GetDataModel(); }
    static DataFashion& fashion() { return model().fashion; }

    // Starts season 7 with a window from 1 to 30 March, which holds the pinned 10 March. The
    // closing assertion proves that the button's own conditions are met; if it fails it leaves
    // only this helper, and the calling test goes on with the failure recorded.
    void RunSeason() {
        model().iap.SetInt(SeasonPassManager::kKeyID, 7);
        model().iap.SetString(SeasonPassManager::kKeyTimeStart, "2026/03/01 00:00:00");
        model().iap.SetString(SeasonPassManager::kKeyTime, "2026/03/30 00:00:00");
        // The intro is marked as seen under the same id, 7, that was stored for the running
        // season.
        model().seasonPass.SetShowIntro(7, 1);
        SeasonPassManager::ShowSeasonPass = true;
        ASSERT_TRUE(SeasonPassManager::CanShowButton());
    }
    void RunFashionWeek() {
        auto& rows = GameConfigManager::Instance()->tableFashionWeek.datas;
        // Checked first, because row 3 is written next. Its index goes with the month 3 that SetUp
        // gives to TableClock.
        ASSERT_GT(rows.size(), 3u);
        rows[3].IDFashion = kSeason;
        rows[3].LevelUnlock = 1;
        // The week gets its id and a window around the pinned date before the flag is raised, so
        // that CanShowButton finds a complete event.
        DataFashionWeek& week = model().fashionWeek;
        week.SetInt(DataFashionWeek::kKeyID, 7);
        week.SetString(DataFashionWeek::kKeyTimefrom, "2026/03/01 00:00:00");
        week.SetString(DataFashionWeek::kKeyTime, "2026/03/30 00:00:00");
        DataFashionWeek::ShowFashinWeek = true;
        ASSERT_TRUE(DataFashionWeek::CanShowButton());
    }
    // Waits 0.8 s for the popup to come up; the result is null if it did not, so tests assert on
    // it first.
    FashionController* Open() {
        opener().InitUIFashion();
        Wait(0.8f);
        return FashionController::Instance();
    }
    // A new cell of the head tab showing `row`.
    ItemFashion* Cell(const TableFashion& row) {
        // Needs an open wardrobe, since both the template and the parent are taken from it.
        FashionController* wardrobe = FashionController::Instance();
        engine::GameObject* object = engine::Instantiate(wardrobe->itemClone.Get(), wardrobe->objHair.Get());
        // Activated before SetData and not after it, because SetData itself hides a row that is
        // never listed, and a later activation would undo that.
        object->SetActive(true);
        auto* cell = object->GetComponent<ItemFashion>();
        cell->SetData(row, TYPE_FASHION::HEAD);
        return cell;
    }
    // What the cell offers: hidden, wear, worn, buy, event, locked, or template (left as the art has it).
    static std::string Look(const ItemFashion& cell) {
        // The cell's own active flag is tested first, as a hidden cell has no offer to name. A buy
        // button with an empty price means that SetData left the template's look, which is told
        // apart from a real offer.
        if (!cell.gameObject()->activeSelf()) return "hidden";
        if (cell.Shows(cell.btnPuton)) return "wear";
        if (cell.Shows(cell.btnChosen)) return "worn";
        if (cell.Shows(cell.btnEvent)) return "event";
        if (cell.Shows(cell.btnBuy)) return cell.txtPrice->text().empty() ? "template" : "buy";
        return cell.img_lock->gameObject()->activeSelf() ? "locked" : "none";
    }
    // The month and the event id are written to both the season-pass and the fashion-week fields,
    // so one builder serves kind 2 and kind 3, and the kind alone decides which set counts.
    static TableFashion Row(int id, int kind, int year, int month, int eventId, int price = 60) {
        TableFashion row;
        row.ID = id;
        row.Price = price;
        row.State = kind;
        row.Year = year;
        row.MonthSSP = row.MonthEvent = month;
        row.IDSeasonPass = row.IDEvent = eventId;
        row.Collect = "Collect_SSP";
        row.KeyI2Lock = "Lock_Event";
        return row;
    }
};

TEST_F(Wardrobe, CellLooksFollowKindCalendarAndRunningEvents) {
    ASSERT_NE(Open(), nullptr);
    struct Case {
        const char* name;
        TableFashion row;
        bool running;
        const char* look;
    };
    // Read these against March 2026. A past year, or an earlier month of this year, can be bought
    // with gems, while the matching item is an event item only as long as its event shows. Month 9
    // of 2026 keeps the template's look in both kinds, but a fashion week of 2027 is locked.
    const Case cases[] = {
        {"free item", Row(1, 0, 0, 0, 0, 0), false, "wear"},
        {"gem item", Row(3, 1, 0, 0, 0), false, "buy"},
        {"never listed", Row(3, 10, 0, 0, 0), false, "hidden"},
        {"season item of a past year", Row(3, 2, 2025, 3, 3), true, "buy"},
        {"the running season's item", Row(kSeason, 2, 2026, 3, kSeason), true, "event"},
        {"the season's item while it is not shown", Row(kSeason, 2, 2026, 3, kSeason), false, "buy"},
        {"an earlier season of this year", Row(4, 2, 2026, 1, 4), true, "buy"},
        {"a season to come", Row(7, 2, 2026, 9, 7), true, "template"},
        {"fashion-week item of a past year", Row(3, 3, 2025, 9, 3), true, "buy"},
        {"the running fashion week's item", Row(kSeason, 3, 2026, 3, kSeason), true, "event"},
        {"a fashion week to come this year", Row(7, 3, 2026, 9, 7), true, "template"},
        {"a fashion week of next year", Row(7, 3, 2027, 1, 7), true, "locked"},
        {"an earlier fashion week of this year", Row(4, 3, 2026, 1, 4), true, "buy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both flags are cleared for each case, because a season started by one case would still
        // be running in the next. The item expected to be for sale while its season is not shown
        // comes right after the same item with the season on.
        SeasonPassManager::ShowSeasonPass = false;
        DataFashionWeek::ShowFashinWeek = false;
        // The event starts before the cell is made, because SetData chooses the look from the
        // events running at that moment.
        if (c.running && c.row.State == 2) RunSeason();
        if (c.running && c.row.State == 3) RunFashionWeek();
        ItemFashion* cell = Cell(c.row);
        EXPECT_EQ(Look(*cell), c.look);
        if (std::string(c.look) == "event") {
            EXPECT_TRUE(cell->Highlighted()) << "the running event's item stands out";
            EXPECT_EQ(cell->txtEvent->text(), "Collect it in the season pass");
        }
    }
    // Item 1 had price 0 in the first case. Filling its cell was enough to record it as owned,
    // without a press.
    EXPECT_EQ(fashion().GetFashionData(1, 1).Unlock, 1) << "a free item is owned once listed";
}

TEST_F(Wardrobe, TooFewGemsOpenTheSmallStoreForTheShortfallAndChangeNothing) {
    ASSERT_NE(Open(), nullptr);
    // 50 gems against a price of 60 leave 10 missing, and that is the amount the small store must
    // be opened for.
    model().currency.CurrentGem(50);
    ItemFashion* cell = Cell(Row(3, 1, 0, 0, 0, 60));
    cell->btnBuy->Press();
    Wait(0.5f);
    ASSERT_NE(StoreSmallController::Instance(), nullptr);
    EXPECT_EQ(StoreSmallController::Instance()->Gem, 10);
    // A refused purchase must leave no trace: the gems, the collected count, the item's record and
    // the purchase view are checked one by one.
    EXPECT_EQ(model().currency.CurrentGem(), 50);
    EXPECT_EQ(fashion().countItemCollect(), 0);
    EXPECT_NE(fashion().GetFashionData(3, 1).Unlock, 1);
    EXPECT_FALSE(FashionController::Instance()->objBuyDone->activeSelf());
}

TEST_F(Wardrobe, APurchaseCountsOnceShowsTheViewAndItsTokenHalfASecondLater) {
    FashionController* wardrobe = Open();
    ASSERT_NE(wardrobe, nullptr);
    model().currency.CurrentGem(100);
    ItemFashion* cell = wardrobe->lstItemHead.at(3).Get();
    ASSERT_EQ(Look(*cell), "buy");
    // The price comes from the shipped table, so it is read from the cell instead of being written
    // into the test.
    const int price = cell->price;
    cell->btnBuy->Press();
    EXPECT_EQ(model().currency.CurrentGem(), 100 - price);
    EXPECT_EQ(fashion().countItemCollect(), 1);
    EXPECT_EQ(fashion().GetFashionData(3, 1).Unlock, 1);
    EXPECT_EQ(Look(*cell), "wear");
    EXPECT_TRUE(wardrobe->objBuyDone->activeSelf());
    // At 0.3 s the token exists but is still inactive, and a request to close the view is ignored.
    // The second wait brings the total to 0.6 s, past the half second after which the token shows.
    Wait(0.3f);
    ASSERT_NE(wardrobe->objFly.Get(), nullptr);
    EXPECT_FALSE(wardrobe->objFly->activeSelf());
    wardrobe->CloseBuyComplete();
    EXPECT_TRUE(wardrobe->objBuyDone->activeSelf()) << "the view stays until its token shows";
    Wait(0.3f);
    EXPECT_TRUE(wardrobe->objFly->activeSelf());
    // The back key must be spent on the purchase view alone; the wardrobe below it stays open.
    BackKey();
    ASSERT_NE(FashionController::Instance(), nullptr) << "the back key closes the view first";
    EXPECT_FALSE(wardrobe->objBuyDone->activeSelf());
    Wait(1.5f);
    EXPECT_EQ(wardrobe->objFly.Get(), nullptr) << "the token is gone once it reached the rank button";
}

TEST_F(Wardrobe, OnlyAnOwnedItemIsPutOn) {
    FashionController* wardrobe = Open();
    ASSERT_NE(wardrobe, nullptr);
    // Positions in the list match the item ids: cell 0 is the head worn at the start, and cell 2
    // is the item that AddFashion(2, 1) gives.
    ItemFashion* worn = wardrobe->lstItemHead.at(0).Get();
    ItemFashion* owned = wardrobe->lstItemHead.at(2).Get();
    ItemFashion* unowned = wardrobe->lstItemHead.at(4).Get();
    fashion().AddFashion(2, 1);
    // The record was added straight to the save, so the cell has to take it up before its wear
    // button can be pressed.
    owned->SetFashionType();
    EXPECT_EQ(Look(*worn), "worn");
    // Selecting may show the item on the figure, but without a record the stored head must stay 0.
    unowned->ClickSelect();
    EXPECT_EQ(fashion().currentHead(), 0) << "an item without its record is not stored as worn";
    owned->btnPuton->Press();
    EXPECT_EQ(fashion().currentHead(), 2);
    EXPECT_EQ(Look(*owned), "worn");
    EXPECT_EQ(Look(*worn), "wear");
    EXPECT_TRUE(owned->objLineSelect->activeSelf());
    EXPECT_FALSE(worn->objLineSelect->activeSelf()) << "the frame moved with the choice";
}

TEST_F(Wardrobe, TabsBuildTheirCellsOnceAndPutTheRunningEventItemFirst) {
    RunSeason();
    FashionController* wardrobe = Open();
    ASSERT_NE(wardrobe, nullptr);
    const int seasonItem = 9;  // the shipped tables' season-pass item of this year
    // Set before the two tabs below are visited, since they use it to find the event's item. It
    // replaces the value from SetUp with an id that the shipped table has in the season.
    SeasonPassManager::IDFashion = seasonItem;
    // Pointers to members let one loop drive both tabs: the click that opens the tab, the list it
    // fills and the place expected for the event's item among its siblings.
    struct Case {
        void (FashionController::*tab)();
        std::vector<engine::Handle<ItemFashion>> FashionController::*list;
        int position;
    };
    for (const Case& c :
         {Case{&FashionController::ClickBody, &FashionController::lstItemBody, 0},
          Case{&FashionController::ClickAccessory, &FashionController::lstItemAccessory, 1}}) {
        (wardrobe->*c.tab)();
        auto& list = wardrobe->*c.list;
        ASSERT_EQ(list.size(), ConnectDB::GetTableFashion(2)->size());
        ItemFashion* event = list.at(seasonItem).Get();
        EXPECT_TRUE(event->Highlighted());
        EXPECT_EQ(event->gameObject()->GetSiblingIndex(), c.position);
        (wardrobe->*c.tab)();
        EXPECT_EQ((wardrobe->*c.list).size(), list.size()) << "a second visit keeps its cells";
    }
    wardrobe->ClickHair();
    EXPECT_TRUE(wardrobe->objHair->activeSelf());
    EXPECT_FALSE(wardrobe->objAccessory->activeSelf());
    // The scroll position is read only after a short wait; 1 is the top of the list and 0 its
    // bottom.
    Wait(0.2f);
    EXPECT_FLOAT_EQ(wardrobe->scroll->verticalNormalizedPosition(), 1.f) << "the tab opens at its top";
}

TEST_F(Wardrobe, TheSecondCameraFollowsTheScreenRatio) {
    // The ratios are about 2.22, 1.78, 1.65 and 1.33. The narrowest gets no second camera, and the
    // others differ only in position, as the size stays 0.1 by 0.5.
    struct Case {
        int width, height;
        bool shown;
        float x, y;
    };
    for (const Case& c : {Case{2400, 1080, true, 0.58f, 0.28f}, Case{1920, 1080, true, 0.59f, 0.28f},
                          Case{1780, 1080, true, 0.555f, 0.30f}, Case{1440, 1080, false, 0, 0}}) {
        SCOPED_TRACE(c.width);
        engine::Rect viewport;
        // One side is cast to float, because the integer division 2400 / 1080 would give 2 and
        // lose the difference between the screens.
        EXPECT_EQ(FashionController::CameraViewport(static_cast<float>(c.width) / c.height, viewport),
                  c.shown);
        // Without a camera the rectangle carries no result, so it is not compared.
        if (!c.shown) continue;
        EXPECT_FLOAT_EQ(viewport.x, c.x);
        EXPECT_FLOAT_EQ(viewport.y, c.y);
        EXPECT_FLOAT_EQ(viewport.width, 0.1f);
        EXPECT_FLOAT_EQ(viewport.height, 0.5f);
    }
}

TEST_F(Wardrobe, TheRankButtonDrawsTheCurrentStepsStars) {
    auto& steps = *ConnectDB::DataRewardFashion;
    // The piece counts are fixed here, so the fractions do not depend on the shipped table: at
    // step 1, 1 of 3 pieces gives a third, and 3 of 3 fills the stars and raises the notice.
    steps.Find(1)->Piece = 3;
    steps.Find(2)->Piece = 8;
    struct Case {
        int step, collected;
        float fraction;
        bool notice;
    };
    for (const Case& c : {Case{1, 0, 0.f, false}, Case{1, 1, 1.f / 3, false}, Case{1, 3, 1.f, true},
                          Case{2, 5, 0.3f, false} /* 0.2 is drawn 0.3 */, Case{12, 99, 0.f, false}}) {
        SCOPED_TRACE(c.step);
        fashion().receivingGifts(c.step);
        fashion().countItemCollect(c.collected);
        // Step 12 is checked for its notice only. Even 99 collected items must not raise one
        // there.
        if (c.step < 12) {
            EXPECT_NEAR(FashionController::StepFraction(), c.fraction, 1e-4);
        }
        EXPECT_EQ(FashionController::ClaimWaiting(), c.notice);
    }
}

// Adds a reward table that is easy to reckon with on top of the wardrobe fixture: step n needs 3n
// pieces and pays 10n gems, so step 3 needs 9 and pays 30. Three steps make a rank, which puts
// steps 1 to 3 in rank 1 and steps 4 to 6 in rank 2. The table is filled after the base SetUp,
// which loads the fashion tables.
class Collection : public Wardrobe {
protected:
    void SetUp() override {
        Wardrobe::SetUp();
        auto& steps = *ConnectDB::DataRewardFashion;
        for (int step = 1; step <= 15; ++step) {
            steps.Find(step)->Piece = 3 * step;
            steps.Find(step)->ListIDReward = {static_cast<int>(REWARD_TYPE::GEM)};
            steps.Find(step)->ListReward = {10 * step};
        }
    }
    // The wardrobe, then its collection by the rank button.
    FashionQuest* OpenQuests() {
        // Returns null if the wardrobe did not open, so the tests' own assertions report it and no
        // button of a missing popup is pressed.
        FashionController* wardrobe = Open();
        if (!wardrobe) return nullptr;
        wardrobe->btnFashionQuest->Press();
        Wait(1.5f);
        return FashionQuest::Instance();
    }
    // Ranks count from 1 and the list from 0. Inside this fixture the name hides the wardrobe's
    // Row, which builds table rows.
    static ItemFashionQuest* Row(int rank) {
        return FashionQuest::Instance()->lstItemFashionQuest.at(static_cast<std::size_t>(rank - 1)).Get();
    }
    // An empty handle counts as not shown, and a parent that is switched off hides its children
    // too.
    static bool Shown(const engine::Handle<engine::GameObject>& o) { return o && o->activeInHierarchy(); }
    static bool Shown(const engine::Handle<engine::Button>& b) {
        return b && b->gameObject()->activeInHierarchy();
    }
};

TEST_F(Collection, AFreshPlayerSeesRankOneWithNothingToClaim) {
    FashionQuest* quests = OpenQuests();
    ASSERT_NE(quests, nullptr);
    ASSERT_EQ(quests->lstItemFashionQuest.size(), 5u);
    ItemFashionQuest* first = Row(1);
    EXPECT_TRUE(Shown(first->objProgress)) << "rank 1 is in focus";
    EXPECT_FALSE(Shown(Row(2)->objProgress));
    EXPECT_EQ(first->txtProgress->text(), "0/3");
    EXPECT_FALSE(Shown(first->btnClaim));
    EXPECT_FLOAT_EQ(first->GrStart2[0]->fillAmount(), 0.f);
}

TEST_F(Collection, StarsFillAndTheThirdStepsClaimMovesToTheNextRank) {
    fashion().countItemCollect(1);
    ASSERT_NE(OpenQuests(), nullptr);
    ItemFashionQuest* first = Row(1);
    EXPECT_NEAR(first->GrStart2[0]->fillAmount(), 1.f / 3, 1e-4);
    // The count is raised while the popup is open; one frame must be enough for the row and the
    // wardrobe's notice to follow.
    fashion().countItemCollect(3);
    Frame();
    EXPECT_TRUE(Shown(first->btnClaim));
    EXPECT_TRUE(Shown(FashionController::Instance()->noti));

    // Jumps to the last step of rank 1 with exactly the 9 pieces it needs. The save was changed
    // directly, so the row reloads its data before the press.
    fashion().receivingGifts(3);
    fashion().CurrentRank(1);
    fashion().countItemCollect(9);
    first->DataRewardFashion();
    const int gems = model().currency.CurrentGem();
    first->btnClaim->Press();
    EXPECT_EQ(model().currency.CurrentGem(), gems + 30) << "step 3's reward";
    EXPECT_EQ(fashion().receivingGifts(), 4);
    // Step 4 is the first of rank 2, so this claim moves both the step and the rank.
    EXPECT_EQ(fashion().CurrentRank(), 2);
    EXPECT_EQ(FashionQuest::Instance()->Pos(), 4);
    first->LoadScrollON();
    EXPECT_FALSE(Shown(first->objProgress)) << "a finished rank hides its progress";
}

TEST_F(Collection, OnlyTheRowOfTheCurrentStepClaimsOrPreviews) {
    // Step 5 belongs to rank 2 and needs 15 pieces. With 40 collected, a lack of pieces cannot be
    // what stops the other rows.
    fashion().receivingGifts(5);
    fashion().CurrentRank(2);
    fashion().countItemCollect(40);
    ASSERT_NE(OpenQuests(), nullptr);
    ItemFashionQuest* finished = Row(1);
    // The finished row gets a need of 3, far below 40, so only its not being the current row can
    // refuse the grant.
    finished->piece = 3;
    finished->OnClickBtnAddReward();
    EXPECT_EQ(fashion().receivingGifts(), 5) << "a finished rank has no step to grant";
    finished->OnClickShowReward();
    EXPECT_TRUE(finished->Dataewards.empty());
    ItemFashionQuest* current = Row(2);
    current->OnClickShowReward();
    ASSERT_EQ(current->Dataewards.size(), 1u);
    EXPECT_EQ(current->Dataewards[0].quantity, 50) << "the preview of step 5";

    // Step 12 ends rank 4 and would need 36 pieces, which 40 covers. The claim must still stay
    // hidden, and a direct call must not move the step.
    fashion().receivingGifts(12);
    Row(4)->LoadScrollON();
    EXPECT_FALSE(Shown(Row(4)->btnClaim)) << "step 12 is never offered";
    Row(4)->OnClickBtnAddReward();
    EXPECT_EQ(fashion().receivingGifts(), 12);
}

// The picture stays in the test folder for a person to look at.
TEST_F(Wardrobe, TheWardrobeIsDrawnWithItsTabsAndCells) {
    // The screen and the backend share one size, because the area counted below is given in pixels
    // of that size.
    engine::Screen::SetSize(960, 540);
    auto backend = engine::SdlBackend::CreateHeadless(960, 540);
    ASSERT_NE(backend, nullptr);
    engine::Renderer::SetBackend(backend.get());
    ASSERT_NE(Open(), nullptr);
    const std::string path = (std::filesystem::path(::testing::TempDir()) / "wardrobe.png").string();
    engine::Renderer::RequestScreenshot(path);
    // The request only asks for a picture; the next frame draws it, so the result is read after
    // this step.
    Frame();
    ASSERT_TRUE(engine::Renderer::LastScreenshotOk());
    testsupport::PngImage png(path);
    ASSERT_TRUE(png.ok());
    // The buy buttons of the first row of cells (rows from the bottom).
    const auto green = [](testsupport::Rgb p) { return p.r < 80 && p.g > 150 && p.b < 100; };
    EXPECT_GT(png.Count(330, 250, 900, 420, green), 500);
    // The renderer was given a bare pointer to the local backend, so it is detached before the
    // backend is destroyed at the end of the test.
    engine::Renderer::SetBackend(nullptr);
}

}  // namespace
}  // namespace game
