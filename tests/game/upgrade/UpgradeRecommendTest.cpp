// The list's recommendation pass on crafted rank sets, the tab highlight that follows the scroll and the
// difficulty indicator's two states.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/ManageItemUpgrade.h"
#include "tests/game/upgrade/UpgradeScreenKit.h"

namespace {

using game::GameSetting;
using game::ManageItemUpgrade;
using game::UpgradeItemBase;

// A row as the pass reads it: rank, unlocked, maxed, and its badge.
struct Spec {
    // A braced {2} in the case tables sets the rank alone and leaves the row unlocked and not
    // maxed, so the defaults describe a plain row that can still grow.
    int rank = 1;
    bool unlocked = true;
    bool maxed = false;
};

// Builds the list and its rows by hand, so a test decides exactly which ranks the recommendation
// pass meets. MakeRow hangs rows under the list's object, and Badges reads the outcome back from
// those children.
class RecommendTest : public upgradetest::UpgradeTest {
public:
    void SetUp() override {
        UpgradeTest::SetUp();
        list_ = engine::GameObject::Create("List")->AddComponent<ManageItemUpgrade>();
    }
    // The row becomes a child of the list's object because Badges walks those children, and the
    // badge must be named "Badge" since that is how Badges finds it.
    UpgradeItemBase* MakeRow(const std::string& name, Spec s) {
        engine::GameObject* object = engine::GameObject::Create(name, list_->gameObject());
        auto* row = object->AddComponent<UpgradeItemBase>();
        engine::GameObject* badge = engine::GameObject::Create("Badge", object);
        row->imgRecommend = badge->AddComponent<engine::Image>();
        // Starts hidden, so a badge found active after a pass was turned on by that pass and not
        // left over from the set-up.
        badge->SetActive(false);
        row->currentRank = s.rank;
        row->unlocked = s.unlocked;
        row->maxedRank = s.maxed;
        return row;
    }
    // Row names count from 1 while the vector counts from 0: the first nurse is lstItemNurse[0]
    // but "Nurse1" in the expected badges. Calling Fill kind after kind also fixes the child order
    // that Badges reports in.
    void Fill(ManageItemUpgrade::Rows& into, const std::string& kind, std::vector<Spec> specs) {
        for (std::size_t i = 0; i < specs.size(); ++i)
            into.push_back(MakeRow(kind + std::to_string(i + 1), specs[i]));
    }
    // The visible badges after a pass, as "Row:tag".
    std::vector<std::string> Badges() const {
        // The result follows the order in which rows were created, not the order in which the pass
        // chose them. In the first case below the nurse is listed before the doctor for that
        // reason, though the doctor carries the "Hrecomend" tag.
        std::vector<std::string> out;
        for (int i = 0; i < list_->gameObject()->childCount(); ++i) {
            engine::GameObject* row = list_->gameObject()->GetChild(i);
            engine::GameObject* badge = row->Find("Badge");
            if (badge && badge->activeSelf()) out.push_back(row->name() + ":" + badge->tag());
        }
        return out;
    }
    ManageItemUpgrade* list_ = nullptr;
};

// Maxed rows keep a group out of the way, so a case can isolate the group it is about. Locked rows
// serve the case where nothing can be upgraded.
const Spec kMaxed{5, true, true};
const Spec kLocked{1, false, false};

struct PassCase {
    const char* what;
    int level;
    int difficulty;
    std::vector<Spec> nurses, doctors, devices, revenue, patience;
    // Expected badges in the "Row:tag" form of Badges and in row creation order: nurses, doctors,
    // devices, revenue, patience. An empty list means that no badge may be active.
    std::vector<std::string> badges;
};

class RecommendPassTest : public RecommendTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(RecommendPassTest, PlacesAtMostTwoBadges) {
    const PassCase& c = GetParam();
    // Level and difficulty are set before the pass runs, since the cases expect different picks
    // from similar ranks depending on both.
    Level(c.level);
    GameSetting::Difficulty = c.difficulty;
    Fill(list_->lstItemNurse, "Nurse", c.nurses);
    Fill(list_->lstItemDoctor, "Doctor", c.doctors);
    Fill(list_->lstItemDevice, "Device", c.devices);
    Fill(list_->lstItemRevenue, "Revenue", c.revenue);
    Fill(list_->lstItemPatience, "Patience", c.patience);
    list_->CheckShowRecommend();
    EXPECT_EQ(Badges(), c.badges) << c.what;
    // Holds the limit apart from the table, so a case that listed three expected badges would
    // still fail.
    EXPECT_LE(Badges().size(), 2u);
}

// Worked picks: at difficulty 4, doctors of rank 3 and 2 are 1 and 2 below, so Doctor2 wins. At
// difficulty 5, ranks 2, 2, 3 are 3, 3 and 2 below, and the tie goes to Doctor1. At level 5 and
// difficulty 1 the rank-1 doctors are 0 below, yet Doctor1 is still chosen. With devices maxed, 3,
// 2, 2, the lowest rank is first met at Device3; Revenue1 takes the second badge and Patience1
// gets none.
INSTANTIATE_TEST_SUITE_P(
    RankSets, RecommendPassTest,
    ::testing::Values(
        PassCase{"a doctor two ranks below, then the rank-1 nurse",
                 10,
                 4,
                 {{1}, {3}},
                 {{3}, {2}},
                 {{2}},
                 {},
                 {},
                 {"Nurse1:recomend", "Doctor2:Hrecomend"}},
        PassCase{"level 5 with the first two doctors at rank 1: the first whatever the difficulty",
                 5,
                 1,
                 {kMaxed},
                 {{1}, {1}},
                 {kMaxed},
                 {},
                 {},
                 {"Doctor1:Hrecomend"}},
        PassCase{"a tie between doctors goes to the earlier row",
                 10,
                 5,
                 {kMaxed},
                 {{2}, {2}, {3}},
                 {kMaxed},
                 {},
                 {},
                 {"Doctor1:Hrecomend"}},
        PassCase{"a maxed doctor far below the difficulty is still recommended",
                 10,
                 5,
                 {kMaxed},
                 {{2, true, true}},
                 {kMaxed},
                 {},
                 {},
                 {"Doctor1:Hrecomend"}},
        PassCase{"the rank-1 nurse, then the bed",
                 10,
                 1,
                 {{1}},
                 {{1}},
                 {{1}, {1}},
                 {},
                 {},
                 {"Nurse1:Hrecomend", "Device1:recomend"}},
        PassCase{"doctors, nurses and bed done: the first groups that can grow, tie to the earlier row",
                 10,
                 2,
                 {kMaxed},
                 {{2}},
                 {kMaxed, {3}, {2}, {2}},
                 {{1}},
                 {{1}},
                 {"Device3:recomend", "Revenue1:recomend"}},
        PassCase{
            "nothing to upgrade: no badge", 10, 1, {kMaxed}, {kMaxed}, {kMaxed}, {kLocked}, {kMaxed}, {}}));

// The doctor has rank 1 at difficulty 1, so it is not below the difficulty and takes no badge in
// either pass. That leaves the nurse and the first device for the first pass, and the second
// device once both are maxed.
TEST_F(RecommendTest, ARepeatedPassMovesTheBadgesAndHidesTheOldOnes) {
    Level(10);
    GameSetting::Difficulty = 1;
    Fill(list_->lstItemNurse, "Nurse", {{1}});
    Fill(list_->lstItemDoctor, "Doctor", {{1}});
    Fill(list_->lstItemDevice, "Device", {{1}, {1}});
    list_->CheckShowRecommend();
    ASSERT_EQ(Badges(), (std::vector<std::string>{"Nurse1:Hrecomend", "Device1:recomend"}));
    // The same row objects are changed in place, so a badge that the second pass failed to hide
    // would still be active and show up in the result.
    list_->lstItemNurse[0]->maxedRank = true;
    list_->lstItemDevice[0]->maxedRank = true;
    list_->CheckShowRecommend();
    EXPECT_EQ(Badges(), (std::vector<std::string>{"Device2:recomend"}));
}

// --- the tab highlight and the indicator on the shipped list ---

class ListTest : public upgradetest::ScreenTest {};

TEST_F(ListTest, TheTabHighlightFollowsTheScrollPosition) {
    ASSERT_NE(Open(), nullptr);
    ManageItemUpgrade* items = list();
    ASSERT_NE(items, nullptr);
    engine::ScrollRect* view = screen().scrollRect.Get();
    // Packs tab and sprite index into one number, tab * 10 + sprite, so one comparison checks
    // both: tab 3 with sprite 2 gives 32. No tab at the position gives -1. The group ranges are
    // refreshed after the scroll is set and before the lookup that uses them.
    const auto tabAt = [&](float x) {
        view->SetHorizontalNormalizedPosition(x);
        items->UpdateGroupRanges();
        game::TabUpgradeWantShow tab{};
        int sprite = -1;
        return items->TabAtScroll(tab, sprite) ? static_cast<int>(tab) * 10 + sprite : -1;
    };
    EXPECT_EQ(tabAt(0), 0 * 10 + 0);
    // The middle of the group's range keeps clear of its borders, where a neighbouring group could
    // answer. The range was refreshed by the tabAt call above, so that call has to come first.
    const float device = (items->DevicePosMin.x + items->DevicePosMax.x) / 2;
    EXPECT_EQ(tabAt(device), 1 * 10 + 1);
    const float revenue = (items->RevenuePosMin.x + items->RevenuePosMax.x) / 2;
    EXPECT_EQ(tabAt(revenue), 2 * 10 + 1);
    EXPECT_EQ(tabAt(0.999f), 3 * 10 + 2);
    // The screen shows the highlight: the Devices label turns yellow.
    view->SetHorizontalNormalizedPosition(device);
    // The labels are not touched by setting the position; the screen needs a frame to notice the
    // scroll and recolour them.
    Frame();
    EXPECT_EQ(screen().txtDevices->typeText, "ButtonYellowUpgrade");
    EXPECT_EQ(screen().txtStaff->typeText, "ButtonBlueUpgrade");
}

// All is chosen when the screen shows and again when pressed (the list goes back to its start); it
// hands the highlight back to the scroll once the player moves the list.
TEST_F(ListTest, AllStaysChosenAtTheListsStartUntilThePlayerScrolls) {
    ASSERT_NE(Open(), nullptr);
    Wait(0.3f);
    EXPECT_EQ(screen().txtAll->typeText, "ButtonYellowUpgrade") << "on show";
    EXPECT_EQ(screen().txtStaff->typeText, "ButtonBlueUpgrade");
    // Moves the list away from its start first, so that the press on All has a real distance to
    // bring it back.
    Press(screen().btnRevenue);
    Wait(0.7f);
    EXPECT_EQ(screen().txtRevenue->typeText, "ButtonYellowUpgrade");
    Press(screen().btnAll);
    Frame();
    EXPECT_EQ(screen().txtAll->typeText, "ButtonYellowUpgrade") << "at once, while the list slides back";
    Wait(0.7f);
    EXPECT_EQ(screen().txtAll->typeText, "ButtonYellowUpgrade");
    EXPECT_NEAR(screen().scrollRect->normalizedPosition().x, 0, 0.001f);
    // Setting the position directly stands in for the player's scroll: neither a tab nor All is
    // pressed, so the highlight can only have changed because the list moved.
    screen().scrollRect->SetHorizontalNormalizedPosition((list()->DevicePosMin.x + list()->DevicePosMax.x) /
                                                         2);
    Frame();
    EXPECT_EQ(screen().txtDevices->typeText, "ButtonYellowUpgrade");
    EXPECT_EQ(screen().txtAll->typeText, "ButtonBlueUpgrade");
}

TEST_F(ListTest, TheDevicesTabScrollsTheDevicesGroupToTheViewportsLeftEdge) {
    ASSERT_NE(Open(), nullptr);
    Press(screen().btnRevenue);
    // The press starts a slide, so the corners are read after a wait long enough for it to end;
    // read at once they would still show the list on its way.
    Wait(0.7f);
    engine::Vec2 group[4], view[4];
    // Both rectangles are taken in screen space so that they can be compared directly. Corner 0
    // supplies the left edge of each, and 2 units of difference are allowed.
    list()->_rectGroupRevenue->GetScreenCorners(group);
    screen().targetCanvas->GetScreenCorners(view);
    EXPECT_NEAR(group[0].x, view[0].x, 2.f);
}

TEST_F(ListTest, TheIndicatorIsRedWhileADoctorInUseIsBelowTheDifficultyElseBlue) {
    ASSERT_NE(Open(), nullptr);
    // Doctors 1 and 2 are given data here and doctor 3 is not, which is what the last check relies
    // on.
    game::GameData::SetDataDoctor(1, 1);
    game::GameData::SetDataDoctor(2, 0);
    const auto rank = [](int id, float r) {
        game::GameData::SetRankUpgrade(game::GameData::RankKey("RankDoctorItem", 1, id), r);
    };
    GameSetting::Difficulty = 3;
    rank(1, 2);
    rank(2, 3);
    // Ranks are 2 and 3 against difficulty 3: doctor 1 is below it, which gives the sprite ending
    // in 2, the red state. Raising doctor 1 to 3 leaves nobody below, and the sprite ending in 1,
    // the blue state, takes over.
    list()->SetDifficulty(false);
    EXPECT_EQ(list()->txt_NumDifficulty->text(), "3");
    EXPECT_EQ(list()->bg_num->sprite().name, "Ui_upgrade_bg_number_difficulty2");
    rank(1, 3);
    list()->SetDifficulty(true);
    EXPECT_EQ(list()->bg_num->sprite().name, "Ui_upgrade_bg_number_difficulty1");
    // A doctor nobody hired does not count, however low.
    rank(3, 1);
    list()->SetDifficulty(false);
    EXPECT_EQ(list()->bg_num->sprite().name, "Ui_upgrade_bg_number_difficulty1");
}

}  // namespace

namespace {

// Corners 0 and 2 are diagonally opposite, so their mean is the middle: (0, 0) and (800, 600) give
// (400, 300).
engine::Vec2 Centre(engine::RectTransform* rect) {
    engine::Vec2 c[4];
    rect->GetScreenCorners(c);
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

TEST_F(ListTest, TheListScrollsWithTheWheelAndByDragging) {
    ASSERT_NE(Open(), nullptr);
    engine::ScrollRect* view = screen().scrollRect.Get();
    const engine::Vec2 centre = Centre(screen().targetCanvas.Get());
    // The pointer must lie over the viewport, with a frame to register it, before the wheel turns,
    // so that the scroll is meant for the list.
    engine::Input::PointerMove(centre);
    Frame();
    // Halfway leaves room to move both ways, so neither the wheel nor the drag is stopped by an
    // end of the list.
    view->SetHorizontalNormalizedPosition(0.5f);
    const float before = view->horizontalNormalizedPosition();
    engine::Input::Scroll({0, -3});
    Frame();
    const float wheeled = view->horizontalNormalizedPosition();
    // Checks that the wheel moved the list without fixing the direction; the drag below does check
    // its direction.
    EXPECT_NE(wheeled, before);
    engine::Input::PointerDown(centre);
    Frame();
    // Ten moves of 40, a frame apart, make a drag of 400 to the left. The release happens at the
    // last point reached, so it adds no movement of its own.
    for (int i = 1; i <= 10; ++i) {
        engine::Input::PointerMove({centre.x - 40.f * static_cast<float>(i), centre.y});
        Frame();
    }
    engine::Input::PointerUp({centre.x - 400, centre.y});
    Frame();
    EXPECT_GT(view->horizontalNormalizedPosition(), wheeled);  // dragged left: later groups come in
}

TEST_F(ListTest, ABadgeOutOfViewShowsItsArrowWhichScrollsItBackIntoView) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_FALSE(Shown(screen().btnLeftRecomend));
    ASSERT_FALSE(Shown(screen().btnRightRecomend));
    engine::ScrollRect* view = screen().scrollRect.Get();
    // Jumps to the far end so that the badges in view at the start fall outside the viewport.
    view->SetHorizontalNormalizedPosition(1);
    Frame();
    ASSERT_TRUE(Shown(screen().btnLeftRecomend));  // the staff badges lie to the left now
    EXPECT_FALSE(Shown(screen().btnRightRecomend));
    Press(screen().btnLeftRecomend);
    // The scroll back takes time, and the wait is generous so that the checks see its end.
    Wait(12.f);
    EXPECT_FALSE(Shown(screen().btnLeftRecomend));
    // Confirms that the list really left its end at 1, since the arrow's disappearance alone would
    // not prove a scroll.
    EXPECT_LT(view->horizontalNormalizedPosition(), 0.9f);
}

// The arrow is worked out from badges kept between frames: each kind of change to a badge must still
// reach it on the next frame.
TEST_F(ListTest, TheArrowFollowsEachChangeOfTheBadges) {
    ASSERT_NE(Open(), nullptr);
    // The test works from the far end of the list, where the first nurse row is out of view to the
    // left and the last patience row is in view.
    screen().scrollRect->SetHorizontalNormalizedPosition(1);
    Frame();
    ASSERT_TRUE(Shown(screen().btnLeftRecomend));
    std::vector<UpgradeItemBase*> shown;
    ManageItemUpgrade* rows = list();
    for (const ManageItemUpgrade::Rows* kind :
         {&rows->lstItemNurse, &rows->lstItemDoctor, &rows->lstItemDevice, &rows->lstItemRevenue,
          &rows->lstItemPatience})
        for (const engine::Handle<UpgradeItemBase>& row : *kind)
            if (row->imgRecommend && row->imgRecommend->gameObject()->activeInHierarchy())
                shown.push_back(row.Get());
    // The rows whose badges are showing are gathered so they can be hidden below; with none found,
    // the hiding step would prove nothing.
    ASSERT_FALSE(shown.empty());
    UpgradeItemBase* first = rows->lstItemNurse.front().Get();
    UpgradeItemBase* last = rows->lstItemPatience.back().Get();
    engine::GameObject* badge = first->imgRecommend->gameObject();
    // Left arrow first, right arrow second: (true, false) means a badge lies to the left and none
    // is in view.
    const auto arrows = [] {
        return std::pair(Shown(screen().btnLeftRecomend), Shown(screen().btnRightRecomend));
    };

    for (UpgradeItemBase* row : shown) row->ShowRecommend(false, false);
    Frame();
    EXPECT_EQ(arrows(), std::pair(false, false)) << "every badge hidden";

    // Shown and tagged while already active: only the tag changes.
    badge->SetActive(true);
    badge->SetTag("Untagged");
    Frame();
    ASSERT_EQ(arrows(), std::pair(false, false)) << "an untagged mark is no badge";
    // The badge object is already active, so its active state does not change here. A refresh that
    // watched for activation alone would miss this step.
    first->ShowRecommend(true, false);
    Frame();
    EXPECT_EQ(arrows(), std::pair(true, false)) << "the tag alone made it a badge";

    last->ShowRecommend(true, true);
    Frame();
    EXPECT_EQ(arrows(), std::pair(false, false)) << "a badge in view hides the arrows";
    // The first row's badge is still active and tagged, so once the one in view goes, the left
    // arrow must return without that first badge being touched.
    last->ShowRecommend(false, true);
    Frame();
    EXPECT_EQ(arrows(), std::pair(true, false));

    screen().scrollRect->SetHorizontalNormalizedPosition(0);
    Frame();
    EXPECT_EQ(arrows(), std::pair(false, false)) << "scrolled back to the badge";

    // A change above the viewport, and a badge deleted with its row, reach it as well.
    screen().scrollRect->SetHorizontalNormalizedPosition(1);
    Frame();
    ASSERT_EQ(arrows(), std::pair(true, false));
    // Switching off the viewport's parent makes the badges inactive in the hierarchy while their
    // own flags and tags stay as they were, so a check of those alone would not see the change.
    engine::GameObject* holder = screen().targetCanvas->gameObject()->parent();
    ASSERT_NE(holder, nullptr);
    holder->SetActive(false);
    Frame();
    // Reads the button's own flag, because a hidden parent could make the button invisible without
    // the arrow having been switched off.
    EXPECT_FALSE(screen().btnLeftRecomend->gameObject()->activeSelf()) << "no badge is active while hidden";
    holder->SetActive(true);
    Frame();
    EXPECT_EQ(arrows(), std::pair(true, false)) << "shown again with the viewport";
    // The last row's badge was hidden earlier, so this row holds the one that remains. Deleting it
    // tests that a badge kept from an earlier frame is dropped with its object.
    engine::Destroy(first->gameObject());
    Frame();
    EXPECT_EQ(arrows(), std::pair(false, false)) << "the only badge went with its row";
}

}  // namespace
