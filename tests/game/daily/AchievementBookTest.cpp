// The device book: the tab each showing opens on, the achievement rows (play time in hours, a complete
// row), claims whose flights keep the book open until they land, a patient group's flights, the
// construction columns by hospital with the items past the decoration list hidden, the choice of a
// decoration without enough cards, the decoration position's form, the callers' tabs and the memory row.
#include <gtest/gtest.h>

#include "game/core/ConnectDB.h"
#include "game/core/GameSetting.h"
#include "game/daily/AchievementController.h"
#include "game/daily/AchievementItemController.h"
#include "game/daily/AchievementManager.h"
#include "game/daily/ConstructionItemController.h"
#include "game/daily/MemoryItemController.h"
#include "game/daily/PatientData.h"
#include "game/daily/PatientItemController.h"
#include "game/daily/PatientManager.h"
#include "game/map/MapButtonController.h"
#include "game/popups/UIConstants.h"
#include "game/upgrade/DecorateManager.h"
#include "tests/game/popups/EffectTestKit.h"
#include "tests/support/FrameShot.h"

namespace game {
namespace {

// Opens the device book through the popup opener and checks both what it shows and what the saved
// model holds afterwards. Tests start in hospital 1 at level 6 with no cards, and most change the
// model before calling Open, because the opening tab and the rows follow from its state. Shown and
// Row then find the row components on screen, and claims are followed through countClaim until
// their flights land. CloseAndWait ends a showing, so that a loop's next case gets a new one. The
// book is reached through its singleton, which is null once it has closed.
class AchievementBook : public popuptest::EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        Hospital(1);
        Level(6);
        Cards(0);
    }
    DataModel& model() { return *DataManager::GetDataModel(); }
    void Level(int level) { model().GetDataWorldmap(1).Level(level); }
    void Cards(int cards) { model().GetDataWorldmap(1).TotalCard(cards); }
    // The decoration load takes no argument, so the hospital id has to be set before it. Switching
    // hospitals through here keeps the id and the decoration list in step.
    static void Hospital(int id) {
        GameSetting::IDHospital(id);
        ConnectDB::LoadDataDecorate();
    }
    // Two frames pass before the book is looked up, so the rows are there to be read. The callback
    // goes in as the opener's last argument and runs when the book is hidden; the result may be
    // null, which callers assert against.
    AchievementController* Open(std::function<void()> onHide = nullptr) {
        opener().InitUIAchievement(nullptr, {}, nullptr, std::move(onHide));
        Frame();
        Frame();
        return AchievementController::Instance();
    }
    // Also works with no book open, when it just lets a second pass. The wait covers the closing,
    // after which the singleton is null.
    void CloseAndWait() {
        if (AchievementController* book = AchievementController::Instance()) book->OnClickBtnClose();
        Wait(1.f);
    }
    // Collects only what the recycling list shows at this moment: a row scrolled out of view is
    // missing, and a list item without the wanted component is skipped.
    template <class Row>
    static std::vector<Row*> Shown(engine::RecyclingListView* view) {
        std::vector<Row*> out;
        for (engine::ListItem* item : view->ShownItems())
            if (auto* row = item->gameObject()->GetComponent<Row>()) out.push_back(row);
        return out;
    }
    // Needs an open book, since the singleton is used without a test. Null means that the row is
    // not on screen, not that the achievement has no row.
    static AchievementItemController* Row(int id) {
        for (auto* row :
             Shown<AchievementItemController>(AchievementController::Instance()->achievementListView.Get()))
            if (row->modelItem && row->modelItem->ID == id) return row;
        return nullptr;
    }
    // Makes every patient of one group unlocked, which completes the group. The index is a
    // position in the patient table, not a group's ID.
    static void MeetGroup(int index) {
        PatientData::SetListUnlockedPatient(
            GameConfigManager::Instance()->tablePatient.datas[static_cast<std::size_t>(index)].ListPatient);
    }
};

TEST_F(AchievementBook, EachShowingChoosesItsTab) {
    struct Case {
        const char* what;
        int cards, achievementScore;
        bool patientsMet;
        int tab;
    };
    // The cases peel off one reason at a time and so fix the precedence: affordable cards win over
    // a claimable achievement, which wins over a claimable patient group. With no reason left the
    // book falls back to tab 1, the same tab the cards choose.
    const std::vector<Case> cases = {
        {"a decoration the cards pay for", 5, 1000000, true, 1},
        {"an achievement to claim", 0, 1000000, true, 0},
        {"a patient group to claim", 0, 0, true, 2},
        {"nothing at all", 0, 0, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Cards(c.cards);
        // The model lives on through the loop, so each case writes all of its inputs, zeros
        // included; otherwise the score of an earlier case would still be claimable.
        model().achievement.SetScore(1, c.achievementScore);
        PatientData::SetListUnlockedPatient(c.patientsMet ? std::vector<int>{1, 2, 3, 4, 5, 6}
                                                          : std::vector<int>{});
        // Queues one toast afresh for each case, so that the check below can tell a showing that
        // empties the queue from one that leaves it.
        AchievementManager::listIDRecomment = {1};
        AchievementController* book = Open();
        ASSERT_NE(book, nullptr);
        EXPECT_EQ(book->openingTabID, c.tab);
        // All three tab objects are compared, so a second tab left active fails as well as a wrong
        // one.
        for (int tab = 0; tab < 3; ++tab)
            EXPECT_EQ(book->objTabs[static_cast<std::size_t>(tab)]->activeSelf(), tab == c.tab);
        // The badges follow their own conditions and not the open tab: in the first case the cards
        // choose tab 1 while both badges are lit.
        EXPECT_EQ(book->iconNotiAchievement->activeSelf(), c.achievementScore > 0);
        EXPECT_EQ(book->iconNotiPatient->activeSelf(), c.patientsMet);
        EXPECT_EQ(AchievementManager::listIDRecomment.empty(), c.tab == 0)
            << "only the achievements tab empties the toasts";
        CloseAndWait();
    }
}

TEST_F(AchievementBook, RowsShowPlayTimeInWholeHoursAndACompleteRowItsLastThreshold) {
    auto& rows = GameConfigManager::Instance()->tableAchievement.datas;
    // The thresholds are seconds, 2, 10 and 30 hours. A score of 5400 is 1.5 hours and shows as 1
    // of 2, and the bar uses the same whole hours: 1/2 = 0.5, not 5400/7200 = 0.75.
    for (auto& row : rows)
        if (row.ID == 20) row.ListLevel = {7200, 36000, 108000};
    model().achievement.SetScore(20, 5400);
    // Completes achievement 2 by raising its level three times. The score is then set far off the
    // last threshold, to show that a complete row does not print it.
    for (int i = 0; i < 3; ++i) model().achievement.AddLevel(2);
    model().achievement.SetScore(2, 999999);
    model().achievement.SetScore(1, 1000000);  // opens on the achievements tab
    AchievementController* book = Open();
    ASSERT_NE(book, nullptr);
    ASSERT_EQ(book->openingTabID, 0);
    AchievementItemController* playTime = Row(20);
    ASSERT_NE(playTime, nullptr);
    EXPECT_EQ(playTime->txtProgress->text(), "1/2");
    EXPECT_FLOAT_EQ(playTime->fillAmount, 0.5f);
    EXPECT_FALSE(playTime->claimable);
    EXPECT_FALSE(playTime->btnClaim->interactable());
    EXPECT_FALSE(testsupport::ShotNextFrame(
                     "achievement_book", [] { Frame(); }, 1920, 1080)
                     .empty());
    // Only rows near the view have components, so the list has to be scrolled to its end before
    // the complete row can be found.
    book->achievementListView->MoveToItemIndex(static_cast<int>(rows.size()) - 1);
    Frame();
    AchievementItemController* complete = Row(2);
    ASSERT_NE(complete, nullptr) << "complete rows sort last";
    // A complete row has no next level to aim at, so both sides of its progress text are the last
    // threshold and its gem label keeps the last reward.
    const AchievementItemData* row = AchievementManager::FindRow(2);
    const std::string last = std::to_string(row->ListLevel.back());
    EXPECT_EQ(complete->txtProgress->text(), last + "/" + last);
    EXPECT_FLOAT_EQ(complete->fillAmount, 1.f);
    EXPECT_TRUE(complete->goTick->activeSelf());
    EXPECT_FALSE(complete->btnClaim->gameObject()->activeSelf());
    EXPECT_EQ(complete->txtGem->text(), std::to_string(row->ListGemReward.back()));
}

TEST_F(AchievementBook, TwoClaimsKeepTheBookOpenUntilBothFlightsLand) {
    model().achievement.SetScore(1, 1000000);
    model().achievement.SetScore(3, 1000000);
    const int gems = model().currency.CurrentGem();
    int hidden = 0;
    AchievementController* book = Open([&] { ++hidden; });
    ASSERT_NE(book, nullptr);
    ASSERT_EQ(book->openingTabID, 0);
    // Both claims come before a frame passes, so the two flights overlap. A plain flag cleared by
    // the first landing would free the book too early, hence the count.
    Row(1)->OnClickBtnClaim();
    Row(3)->OnClickBtnClaim();
    EXPECT_EQ(book->countClaim, 2);
    EXPECT_TRUE(book->claimingReward);
    // Tries both ways of closing while rewards are in the air; neither may take the book away.
    book->OnClickBtnClose();
    book->OnClickBtnOutside();
    Frame();
    ASSERT_EQ(AchievementController::Instance(), book) << "closing waits for the flights";
    Wait(3.f);
    EXPECT_EQ(book->countClaim, 0);
    EXPECT_FALSE(book->claimingReward);
    // Both achievements start at level 0, so each pays the first entry of its gem list.
    const int paid =
        AchievementManager::FindRow(1)->ListGemReward[0] + AchievementManager::FindRow(3)->ListGemReward[0];
    EXPECT_EQ(model().currency.CurrentGem(), gems + paid);
    // The score is far above the first threshold, yet one claim steps one level only.
    EXPECT_EQ(model().achievement.GetAchievementData(1).Level, 1);
    CloseAndWait();
    EXPECT_EQ(AchievementController::Instance(), nullptr);
    // The close requests made during the flights must not add extra runs of the follow-up.
    EXPECT_EQ(hidden, 1);
}

TEST_F(AchievementBook, APatientGroupWithTwoRewardsFliesTwiceAndIsClaimedOnce) {
    // A reference into the shared table, so the book opened below reads these rewards: 100 coins
    // and 5 gems, two kinds that fly separately.
    PatientItemData& group = GameConfigManager::Instance()->tablePatient.datas[0];
    group.Rewards = {{static_cast<int>(REWARD_TYPE::COIN), 100, 0, 0},
                     {static_cast<int>(REWARD_TYPE::GEM), 5, 0, 0}};
    MeetGroup(0);
    const int coins = model().GetDataWorldmap(1).CurrentCoin(), gems = model().currency.CurrentGem();
    AchievementController* book = Open();
    ASSERT_NE(book, nullptr);
    ASSERT_EQ(book->openingTabID, 2);
    std::vector<PatientItemController*> rows = Shown<PatientItemController>(book->patientListView.Get());
    ASSERT_FALSE(rows.empty());
    PatientItemController* first = rows.front();
    ASSERT_EQ(first->data->ID, group.ID) << "the complete group sorts first";
    EXPECT_FALSE(first->imgMasks[0]->gameObject()->activeSelf());
    EXPECT_FALSE(testsupport::ShotNextFrame(
                     "achievement_book_patients", [] { Frame(); }, 1920, 1080)
                     .empty());
    EXPECT_TRUE(first->btnClaim->interactable());
    first->OnClickBtnClaim();
    // The counter counts flights and not claims: one press on a group with two rewards makes it 2.
    EXPECT_EQ(book->countClaim, 2);
    // The group is marked claimed at the press, before anything lands, so the badge goes out while
    // the rewards are still flying.
    EXPECT_TRUE(PatientManager::IsClaimed(group.ID));
    EXPECT_FALSE(book->iconNotiPatient->activeSelf());
    book->OnClickBtnClose();
    Frame();
    ASSERT_EQ(AchievementController::Instance(), book);
    Wait(3.f);
    EXPECT_EQ(book->countClaim, 0);
    EXPECT_EQ(model().GetDataWorldmap(1).CurrentCoin(), coins + 100);
    EXPECT_EQ(model().currency.CurrentGem(), gems + 5);
    // The rows are fetched again because the claim reorders the list and a recycled row component
    // may by now hold another group.
    rows = Shown<PatientItemController>(book->patientListView.Get());
    EXPECT_NE(rows.front()->data->ID, group.ID) << "a claimed group sorts last";
}

TEST_F(AchievementBook, TheConstructionListHasFifteenColumnsInTheFirstHospitalAndHidesItemsPastTheList) {
    struct Case {
        int hospital, columns;
    };
    // Each column holds two items, so 15 columns make room for 30 and 16 for 32.
    for (const Case& c : {Case{1, 15}, Case{2, 16}}) {
        SCOPED_TRACE(c.hospital);
        Hospital(c.hospital);
        AchievementController* book = Open();
        ASSERT_NE(book, nullptr);
        book->SelectTab(AchievementController::kTabContruction);
        engine::RecyclingListView* view = book->contructionListView.Get();
        EXPECT_EQ(view->count(), c.columns);
        EXPECT_EQ(book->totalContructionItem, 2 * c.columns);
        const int decorations = static_cast<int>(DecorateManager::lstItemDecor.size());
        // With a decoration for every place, no item would have to be hidden and the loop below
        // would prove nothing.
        ASSERT_LT(decorations, 2 * c.columns) << "the fixture needs columns past the list";
        if (c.hospital == 1) {
            EXPECT_FALSE(testsupport::ShotNextFrame(
                             "achievement_book_construction", [] { Frame(); }, 1920, 1080)
                             .empty());
        }
        // Scrolled to the end, every recycled item past the decoration list stays hidden.
        for (int column = 0; column < c.columns; ++column) {
            view->MoveToItemIndex(column);
            Frame();
            for (auto* shown : Shown<ConstructionItemColumn>(view)) {
                // Column at holds items 2 * at and 2 * at + 1. With 25 decorations, say, column 12
                // would hold items 24 and 25, show the first and hide the second. The index is
                // read from the list item, since recycling moves a column object to other
                // positions.
                const int at = shown->gameObject()->GetComponent<engine::ListItem>()->itemIndex();
                for (int k = 0; k < 2; ++k)
                    EXPECT_EQ(
                        shown->constructionItems[static_cast<std::size_t>(k)]->gameObject()->activeSelf(),
                        2 * at + k < decorations)
                        << "item " << 2 * at + k;
            }
        }
        CloseAndWait();
    }
}

TEST_F(AchievementBook, ADecorationTheCardsCannotPayForAsksForCardsExceptOnTheFirstLevel) {
    // The same choice without cards is made at both levels; only level 6 may bring up the request
    // for more cards.
    for (int level : {1, 6}) {
        SCOPED_TRACE(level);
        Level(level);
        AchievementController* book = Open();
        ASSERT_NE(book, nullptr);
        ASSERT_EQ(book->openingTabID, 1);
        auto columns = Shown<ConstructionItemColumn>(book->contructionListView.Get());
        ASSERT_FALSE(columns.empty());
        ConstructionItemController* item = nullptr;
        // Takes the first item that is both visible and unlocked, as hidden places past the
        // decoration list also exist as objects.
        for (auto* column : columns)
            for (const auto& handle : column->constructionItems)
                if (handle->gameObject()->activeSelf() && !handle->isLock && !item) item = handle.Get();
        ASSERT_NE(item, nullptr) << "a buildable item";
        EXPECT_TRUE(item->groupStar->activeSelf());
        EXPECT_EQ(item->imgStar->sprite(), item->sprCardHide);
        item->ClickChooseDecor();
        Frame();
        EXPECT_EQ(opener().IsActivePopup(UIConstants::UINeedMoreCard), level != 1);
        EXPECT_FALSE(item->isLockClick) << "choosable again";
        EXPECT_EQ(AchievementController::Instance(), book) << "the book stays";
        // Closes what is on top, the card request first if there is one and then the book. The
        // limit of three keeps a popup that refuses to close from hanging the test.
        for (int i = 0; i < 3 && Top(); ++i) {
            Top()->OnClickBtnClose();
            Wait(1.f);
        }
    }
}

TEST_F(AchievementBook, ADecorationPositionIsThreeNumbers) {
    struct Case {
        const char* text;
        std::optional<engine::Vec3> at;
    };
    // Spaces around a number are accepted, but there must be exactly three numbers parted by
    // commas; a missing middle number is refused and not read as zero.
    const std::vector<Case> cases = {
        {"-2.05,-2.80,0", engine::Vec3{-2.05f, -2.8f, 0}},
        {" 1.5, 2 ,3", engine::Vec3{1.5f, 2, 3}},
        {"1,2", std::nullopt},
        {"1,2,3,4", std::nullopt},
        {"1,,3", std::nullopt},
        {"1;2;3", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto at = ConstructionItemController::ParsePosition(c.text);
        // Asserting that both sides agree on having a value makes it valid to read c.at inside the
        // branch below.
        ASSERT_EQ(at.has_value(), c.at.has_value());
        if (at) {
            EXPECT_FLOAT_EQ(at->x, c.at->x);
            EXPECT_FLOAT_EQ(at->y, c.at->y);
            EXPECT_FLOAT_EQ(at->z, c.at->z);
        }
    }
}

TEST_F(AchievementBook, CallersOpenTheirTab) {
    model().achievement.SetScore(1, 1000000);  // left alone the book would open on achievements
    opener().InitUIMapButtons();
    Frame();
    MapButtonController* map = MapButtonController::Instance();
    ASSERT_NE(map, nullptr);
    // The warning asks for the construction tab, and that request beats the claimable achievement
    // which would otherwise choose tab 0.
    map->ClickWarningDecor();
    Frame();
    ASSERT_NE(AchievementController::Instance(), nullptr);
    EXPECT_EQ(AchievementController::Instance()->openingTabID, 1);
    CloseAndWait();
    // The device button names no tab, so the book chooses for itself and the claimable achievement
    // decides.
    map->ClickBtnDevice();
    Frame();
    ASSERT_NE(AchievementController::Instance(), nullptr);
    EXPECT_EQ(AchievementController::Instance()->openingTabID, 0);
    CloseAndWait();
}

TEST_F(AchievementBook, AMemoryRowPaysOnceWhenAllItsMemoriesAreUnlocked) {
    MemoryItemData row;
    row.ID = 4;
    row.ListMemory = {7, 8};
    row.Rewards = {{static_cast<int>(REWARD_TYPE::GEM), 10, 0, 0}};
    // The row component is tried by itself, filled by Init from a local row and not from the
    // table, so no book has to be open.
    auto* memory = engine::GameObject::Create("Memory")->AddComponent<MemoryItemController>();
    const int gems = model().currency.CurrentGem();
    // Unlocks are stored under a key ending in the memory's number. With only 7 of the pair 7 and
    // 8 set, the claim must pay nothing.
    model().achievement.SetInt("unlocked_memory7", 1);
    memory->Init(row);
    memory->OnClickBtnClaim();
    EXPECT_EQ(model().currency.CurrentGem(), gems) << "memory 8 is still locked";
    model().achievement.SetInt("unlocked_memory8", 1);
    memory->Init(row);
    memory->OnClickBtnClaim();
    // The second press finds the row already claimed, so the total rises by 10 and not 20. The
    // claim is recorded under a key ending in the row's ID, 4.
    memory->OnClickBtnClaim();
    EXPECT_EQ(model().currency.CurrentGem(), gems + 10);
    EXPECT_EQ(model().achievement.GetInt("progress_memory4", 0), 1);
}

}  // namespace
}  // namespace game
