// The decoration layer of a hospital map: decorations finished on arrival as cards allow, old
// per-world-map records carried over, the drag bounds following the camera, the arrival chain's offer
// and teaser, and the construction list's order.
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/map/MapButtonController.h"
#include "game/upgrade/DecorateManager.h"
#include "game/upgrade/ItemDecorate.h"
#include "game/upgrade/NewItem.h"
#include "game/upgrade/SelectOptionController.h"
#include "tests/game/upgrade/decoration/DecorTestKit.h"

namespace decortest {
namespace {

using game::DecorateController;

// Three cards meet costs of 2, 2 and 1. The first decoration leaves 1 card, the second needs 2 and
// ends the walk, so the third stays unfinished although 1 card would pay for it. The star count
// rises by one for the finished decoration, not by its cost of 2.
TEST_F(DecorTest, BuildingFinishesWhatTheCardsPayForInTableOrderAndStopsAtTheFirstItCannot) {
    Player(5, 3);
    Table({{1, 2, 2}, {2, 2, 2}, {3, 1, 2}});
    DecorateController* layer = Layer();
    EXPECT_TRUE(Finished(1, 1));
    EXPECT_FALSE(Finished(1, 2));
    EXPECT_FALSE(Finished(1, 3)) << "the walk stops at the first decoration it cannot pay for";
    EXPECT_EQ(world().TotalCard(), 1);
    EXPECT_EQ(hospital(1).TotalStars(), 1);
    ASSERT_EQ(layer->lstItemDeco.size(), 3u);
    auto* first = layer->lstItemDeco[0]->GetComponent<game::ItemDecorate>();
    auto* second = layer->lstItemDeco[1]->GetComponent<game::ItemDecorate>();
    EXPECT_TRUE(first->option1->activeSelf());
    EXPECT_FALSE(first->optionLock->activeSelf());
    EXPECT_FALSE(second->option1->activeSelf()) << "an unfinished decoration shows its building site";
    EXPECT_TRUE(second->optionLock->activeSelf());
}

// The decoration opens at level 4 and the player is at level 4 with cards to spare. The arrival
// walk takes only decorations that open below the current level; one that opens exactly at it must
// be left, cards included.
TEST_F(DecorTest, ADecorationOpeningAtTheCurrentLevelIsLeftForTheOffer) {
    Player(4, 5);
    Table({{1, 1, 4}});
    Layer();
    EXPECT_FALSE(Finished(1, 1));
    EXPECT_EQ(world().TotalCard(), 5);
}

// oldId is the id in the world map's shared record, newId the id in the hospital's own record.
struct MigrationCase {
    int hospital, oldId, newId;
};

class Migration : public DecorTest, public ::testing::WithParamInterface<MigrationCase> {};

TEST_P(Migration, OldWorldMapRecordsMarkTheHospitalsOwnDecoration) {
    const MigrationCase& c = GetParam();
    world().dataDecorate.SetData(game::ModelDecorateData(c.oldId, 1, 0, 0));
    DecorateController::MigrateDecorate(c.hospital);
    EXPECT_TRUE(Finished(c.hospital, c.newId));
    // A second run finds the old record still there and must end in the same state, since arrival
    // can migrate again on each visit.
    DecorateController::MigrateDecorate(c.hospital);
    EXPECT_TRUE(Finished(c.hospital, c.newId)) << "safe to repeat";
    // The test sets no cards itself, so 1 is simply the count the world map started with.
    EXPECT_EQ(world().TotalCard(), 1) << "cards untouched";
    EXPECT_EQ(hospital(c.hospital).TotalStars(), 0) << "stars untouched";
}

// Hospital 1 keeps its ids. Hospital 2 takes 30 off (31 gives 1, 62 gives 32) and hospital 3 takes
// 62 off (63 gives 1). Hospital 4 keeps its ids, here 95 and 226. The cases sit at the edges of
// the ranges, where a shift by one would show.
INSTANTIATE_TEST_SUITE_P(Ranges, Migration,
                         ::testing::Values(MigrationCase{1, 30, 30}, MigrationCase{2, 31, 1},
                                           MigrationCase{2, 62, 32}, MigrationCase{3, 63, 1},
                                           MigrationCase{4, 95, 95}, MigrationCase{4, 226, 226}));

// Old id 31 belongs to hospital 2, so migrating hospital 1 may mark neither 31 nor a shifted 1.
// Hospital 5 has nothing in the old records, so an old id 5 must not be taken for its own
// decoration 5.
TEST_F(DecorTest, MigrationLeavesOtherHospitalsAndLaterHospitalsAlone) {
    world().dataDecorate.SetData(game::ModelDecorateData(31, 1, 0, 0));
    DecorateController::MigrateDecorate(1);
    EXPECT_FALSE(Finished(1, 31));
    EXPECT_FALSE(Finished(1, 1));
    world().dataDecorate.SetData(game::ModelDecorateData(5, 1, 0, 0));
    DecorateController::MigrateDecorate(5);
    EXPECT_FALSE(Finished(5, 5));
}

// Migration has to come before the paying walk. Decoration 1 costs 3: paid for again, it would
// leave 4 - 3 - 1 = 0 cards. Carried over, only decoration 2 is paid for and 3 cards remain, with
// one star for it and none for the migrated one.
TEST_F(DecorTest, ADecorationCarriedOverFromTheOldRecordsIsNotPaidForAgainOnArrival) {
    Player(10, 4, 2);
    world().dataDecorate.SetData(game::ModelDecorateData(31, 1, 0, 0));  // hospital 2's decoration 1
    Table({{1, 3, 2}, {2, 1, 2}});
    Layer();
    EXPECT_TRUE(Finished(2, 1));
    EXPECT_TRUE(Finished(2, 2));
    EXPECT_EQ(world().TotalCard(), 3) << "only decoration 2 was paid for";
    EXPECT_EQ(hospital(2).TotalStars(), 1);
}

TEST_F(DecorTest, DragBoundsFollowTheCameraAndTheDragStopsAtThem) {
    Player(5, 0);
    Table({});
    DecorateController* layer = Layer();
    // The defaults are the bounds for a camera at the origin. UpdateSize adds the camera's
    // position to them: -2 - 0.79 = -2.79 and 2 - 0.79 = 1.21 across, -1 - 0.29 = -1.29 and 0.5 -
    // 0.29 = 0.21 up and down.
    layer->minXDefault = -2;
    layer->maxXDefault = 2;
    layer->minYDefault = -1;
    layer->maxYDefault = 0.5f;
    camera->transform().SetLocalPosition({-0.79f, -0.29f, -10});
    layer->UpdateSize(camera->transform());
    EXPECT_FLOAT_EQ(layer->minX, -2.79f);
    EXPECT_FLOAT_EQ(layer->maxX, 1.21f);
    EXPECT_FLOAT_EQ(layer->minY, -1.29f);
    EXPECT_FLOAT_EQ(layer->maxY, 0.21f);

    // With the camera back at the origin the bounds equal the defaults again, so the drag below
    // should stop at x 2 and y 0.5.
    camera->transform().SetLocalPosition({0, 0, -10});
    layer->UpdateSize(camera->transform());
    // A finger drag far to the right and up: the layer follows, then stops at the bounds.
    const engine::Vec2 from = camera->WorldToScreenPoint({0, 0, 0});
    engine::Input::PointerDown(from);
    Frame();
    engine::Input::PointerMove(camera->WorldToScreenPoint({0.5f, 0.25f, 0}));
    Frame();
    EXPECT_NEAR(layer->transform().localPosition().x, 0.5f, 0.02f);
    EXPECT_NEAR(layer->transform().localPosition().y, 0.25f, 0.02f);
    // The finger ends at (6, 4), well past both limits, so the layer must stop exactly on them.
    engine::Input::PointerMove(camera->WorldToScreenPoint({6, 4, 0}));
    Frame();
    engine::Input::PointerUp(camera->WorldToScreenPoint({6, 4, 0}));
    Frame();
    EXPECT_FLOAT_EQ(layer->transform().localPosition().x, 2.f);
    EXPECT_FLOAT_EQ(layer->transform().localPosition().y, 0.5f);
}

TEST_F(DecorTest, TheLayerDragsSidewaysAsFarAsTheViewLeavesRoomOnEveryScreenAndZoom) {
    struct Case {
        int width, height;
        float zoomIn;  // size taken off the map framing by the wheel or a pinch
    };
    const Case cases[] = {{1024, 768, 0},    {1920, 1080, 0},    {2520, 1080, 0},
                          {1024, 768, 2.4f}, {1920, 1080, 2.4f}, {2520, 1080, 1.f}};
    // The screen size is static, so it is kept here and restored after the last case.
    const int width = engine::Screen::width(), height = engine::Screen::height();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " zoom " +
                     std::to_string(c.zoomIn));
        // The fixture was set up at the old screen size, so each case takes it down, resizes and
        // sets it up again. The resize must come between the two for the new world to start at the
        // new size.
        TearDown();
        engine::Screen::SetSize(c.width, c.height);
        SetUp();
        Player(5, 0);
        Table({});
        DecorateController* layer = Layer();
        // Goes back to the map's framing first, so that zoomIn is taken off a known size.
        game::CameraController::ZoomCameraMap();
        cameraController->ZoomCamera(c.zoomIn);
        // The room is 17.32 less half the view's width. A size of 3 in a 16:9 view gives 17.32 -
        // 5.33 = 11.99 each way; a wider screen or a larger size leaves less.
        const float room = 9.12f + 8.2f - camera->orthographicSize() * camera->aspect();
        ASSERT_GT(room, 1.f);
        EXPECT_NEAR(layer->maxX, room, 1e-3f);
        EXPECT_NEAR(layer->minX, -room, 1e-3f);
        // Finger drags across the screen, to the right until the layer stops, then back to the left.
        for (const float direction : {1.f, -1.f}) {
            for (int drag = 0; drag < 8; ++drag) {
                // Each drag covers 90 percent of the width: to the right from 5 to 95 percent, for
                // direction -1 the other way round. Eight drags are more than enough to cross from
                // one bound to the other, and the surplus shows that the layer stops.
                const engine::Vec2 from{c.width * (0.5f - 0.45f * direction), c.height * 0.5f};
                const engine::Vec2 to{c.width * (0.5f + 0.45f * direction), c.height * 0.5f};
                engine::Input::PointerDown(from);
                Frame();
                for (int step = 1; step <= 4; ++step) {
                    // The finger moves in quarters, one per frame, as a real drag would. The
                    // divisor is a float because step / 4 in integers would be 0 until the last
                    // step.
                    engine::Input::PointerMove(from + (to - from) * (step / 4.f));
                    Frame();
                }
                engine::Input::PointerUp(to);
                Frame();
            }
            EXPECT_NEAR(layer->transform().localPosition().x, room * direction, 1e-3f);
        }
    }
    // The framework calls TearDown once more after the test body, so a world is set up again for
    // it, at the old screen size.
    TearDown();
    engine::Screen::SetSize(width, height);
    SetUp();
}

TEST_F(DecorTest, NoDragWhileADecorationIsOffered) {
    Player(5, 0);
    Table({});
    DecorateController* layer = Layer();
    // Opens the bound to the right so that the layer would have room to move. Only
    // isCheckPanCamera can then be what holds it still.
    layer->maxXDefault = layer->maxX = 2;
    layer->isCheckPanCamera = true;
    engine::Input::PointerDown(camera->WorldToScreenPoint({0, 0, 0}));
    Frame();
    engine::Input::PointerMove(camera->WorldToScreenPoint({1, 0, 0}));
    Frame();
    EXPECT_FLOAT_EQ(layer->transform().localPosition().x, 0.f);
}

// offered is the expected result for both parts of the chain, the decoration offer and the teaser.
struct ChainCase {
    int level;
    bool offered;
};

class ArrivalChain : public DecorTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(ArrivalChain, TheOfferAndTheTeaserStartFromLevelTwo) {
    const ChainCase& c = GetParam();
    Player(c.level, 3);
    // Decoration 1 is finished beforehand, and decoration 2 opens exactly at the current level, so
    // the build leaves it for the offer. The only thing that differs between the cases is the
    // player's level.
    Table({{1, 1, 1}, {2, 1, c.level}});
    Finish(1, 1);
    DecorateController* layer = Layer();
    int next = 0;
    layer->ClickChooseDecor([&] { ++next; });
    Wait(0.3f);
    // With an offer the callback is still waiting, because the popup is open; without one it has
    // already run.
    EXPECT_EQ(next, c.offered ? 0 : 1) << "without an offer the chain goes on at once";
    ASSERT_EQ(game::SelectOptionController::Instance() != nullptr, c.offered);
    if (c.offered) {
        EXPECT_EQ(game::SelectOptionController::Instance()->IDItem, 2);
        EXPECT_TRUE(layer->isCheckPanCamera);
    }

    // The map HUD's hospital icon with its pulse.
    auto* hud = engine::GameObject::Create("MapHud")->AddComponent<game::MapButtonController>();
    auto* icon = engine::GameObject::Create("btnMapNavigation")->AddComponent<engine::ClipAnimation>();
    // The clip must not start by itself, or the check below would see a pulse that the teaser
    // didn't start.
    icon->SetPlayAutomatically(false);
    auto pulse = std::make_shared<engine::AnimationClip>();
    pulse->name = "iconBtnHos";
    pulse->length = 0.4f;
    icon->AddClip(pulse);
    hud->iconHospital = icon;
    int teased = 0;
    layer->CheckShowNewItem([&] { ++teased; });
    Frame();
    EXPECT_EQ(engine::FindObjectOfType<game::NewItem>() != nullptr, c.offered);
    // Showing the teaser is written to the hospital's record as ShowOption 1; without an offer the
    // record stays at 0.
    EXPECT_EQ(hospital(1).dataDecorate.GetDecorateData(2).ShowOption, c.offered ? 1 : 0);
    EXPECT_EQ(teased, c.offered ? 0 : 1);
    if (c.offered) {
        bool pulsed = false;
        // Looks after every frame, for up to 180 frames, because the clip lasts only 0.4 s and
        // could start and end within one longer wait.
        for (int i = 0; i < 180 && !pulsed; ++i) {
            Frame();
            pulsed = icon->IsPlaying("iconBtnHos");
        }
        EXPECT_TRUE(pulsed) << "the hospital icon pulses before the teaser shrinks into the device button";
        Wait(4);
        EXPECT_EQ(teased, 1) << "the teaser runs the chain on when it is done";
        EXPECT_EQ(engine::FindObjectOfType<game::NewItem>(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ArrivalChain, ::testing::Values(ChainCase{1, false}, ChainCase{2, true}));

// The walk on arrival stops at decoration 1, which costs 3 against 2 cards, so all three are
// unfinished. The offer then passes over 1 as too dear and 2 as already teased in the old world
// map record, and lands on 3.
TEST_F(DecorTest, TheOfferPassesOverDecorationsTheCardsOrOldTeasersRuleOut) {
    Player(9, 2);
    Table({{1, 3, 2}, {2, 1, 2}, {3, 1, 2}});
    world().dataDecorate.SetData(game::ModelDecorateData(2, 0, 1, 0));  // teased under the old records
    DecorateController* layer = Layer();
    ASSERT_FALSE(Finished(1, 1));
    layer->ClickChooseDecor(nullptr);
    Wait(0.3f);
    ASSERT_NE(game::SelectOptionController::Instance(), nullptr);
    EXPECT_EQ(game::SelectOptionController::Instance()->IDItem, 3);
}

TEST_F(DecorTest, TheConstructionListPutsFinishedFirstAndScrollsFromTheFirstUnfinished) {
    Player(9, 0);
    Table({{1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {4, 1, 1}});
    // The sort needs no layer: it works from the table and the records and leaves its results in
    // static members.
    game::DecorateManager::SortListDecor();
    EXPECT_EQ(game::DecorateManager::numItemDone, 1) << "positions 1 and 2 give 0, position 3 gives 1";

    Finish(1, 3);
    world().dataDecorate.SetData(game::ModelDecorateData(1, 1, 0, 0));  // migrated by the sort
    game::DecorateManager::SortListDecor();
    std::vector<int> order;
    for (const auto& row : game::DecorateManager::lstItemDecor) order.push_back(row.ID);
    // Finished rows come first and each group keeps the table's order: 1 and 3, then 2 and 4. The
    // four entries also show that a second sort replaces the list and doesn't add to it.
    EXPECT_EQ(order, (std::vector<int>{1, 3, 2, 4}));
    EXPECT_EQ(game::DecorateManager::numItemDone, 1) << "position 2 gives 0, so position 4 sets it";
    EXPECT_EQ(game::DecorateManager::lstItemDecor[0].isDone, 1);
    EXPECT_EQ(game::DecorateManager::lstItemDecor[2].isDone, 0);

    Table({{1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {4, 1, 1}, {5, 1, 20}});
    // Decorations 1 and 3 are still finished from before, since a new table doesn't clear the
    // records. With 2 and 4 added, only 5 is unfinished, and it opens at level 20.
    Finish(1, 2);
    Finish(1, 4);
    game::DecorateManager::SortListDecor();
    EXPECT_EQ(game::DecorateManager::numItemDone, 1) << "4 div 2, then 5 div 2 - 1 as level 9 is below 20";
}

}  // namespace
}  // namespace decortest
