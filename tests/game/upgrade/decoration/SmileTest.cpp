// Smiles of the decorated map: who grows them, when they grow again after a collection, and one tap
// collecting all of them into the smile count.
#include <gtest/gtest.h>

#include "engine/physics/ColliderPointer.h"
#include "game/core/GameConfigManager.h"
#include "game/map/TopbarManager.h"
#include "game/startup/DateTimeUtils.h"
#include "game/upgrade/SelectOptionController.h"
#include "game/upgrade/SmileClick.h"
#include "tests/game/upgrade/decoration/DecorTestKit.h"

namespace decortest {
namespace {

// The configuration and clock helpers must run before Map, because opening the layer is what
// starts the growing of smiles.
class Smiles : public DecorTest {
public:
    // Both values live in the shared configuration object, so each test sets the pair it needs.
    // The reset time is in seconds: 3600 is one hour.
    static void Config(int controlUpgrade, int resetTime) {
        game::GameConfigManager* config = game::GameConfigManager::Instance();
        config->tableGameConfig.ControlUpgrade_ABTest = controlUpgrade;
        config->tableConfigBoxReward.SmileMap.ResetTime = resetTime;
    }
    static void ServerNow(const char* text) {
        game::DateTime now{};
        // A failed ASSERT leaves only this helper, not the calling test; the test is still marked
        // as failed but runs on with the clock not set.
        ASSERT_TRUE(game::DateTimeUtils::TryParseExactFormat(text, now));
        game::TimeUtils::SyncServerTime(now);
    }
    static game::DataCurrency& currency() { return game::DataManager::GetInstance()->m_DataCurrency(); }
    // Three finished decorations and one not.
    game::DecorateController* Map(int level) {
        // The table and the finished marks are in place before the layer opens. Decoration 4 stays
        // unfinished, so the expected number of smiles is 3 and not 4.
        Player(level, 0);
        Table({{1, 1, 1, "-2,0,0"}, {2, 1, 1, "0,0,0"}, {3, 1, 1, "2,0,0"}, {4, 1, 99, "4,0,0"}});
        for (int id : {1, 2, 3}) Finish(1, id);
        return Layer();
    }
};

struct GrowCase {
    int level, controlUpgrade;
    bool grows;
};

class SmileRule : public Smiles, public ::testing::WithParamInterface<GrowCase> {};

TEST_P(SmileRule, FinishedDecorationsGrowSmilesFromLevelFourOrWithTheUpgradeScreenBeforeEachLevel) {
    const GrowCase& c = GetParam();
    Config(c.controlUpgrade, 3600);
    game::DecorateController* layer = Map(c.level);
    Wait(0.3f);
    EXPECT_EQ(layer->lstSmile.size(), c.grows ? 3u : 0u) << "one per finished decoration, each only once";
}

// Level 3 grows smiles only when the control value is 0, and level 4 grows them even when it is 1,
// so either condition is enough alone.
INSTANTIATE_TEST_SUITE_P(Variants, SmileRule,
                         ::testing::Values(GrowCase{3, 1, false}, GrowCase{3, 0, true},
                                           GrowCase{4, 1, true}));

// The collection is at 10:00:00 and the reset takes 3600 seconds. At 10:59:59 only 3599 have
// passed and nothing grows; at 11:00:00 exactly 3600 have passed and the limit itself counts.
struct ResetCase {
    const char* now;
    bool grows;
};

class SmileReset : public Smiles, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(SmileReset, SmilesGrowAgainOnceTheResetTimeHasPassedSinceTheCollection) {
    Config(1, 3600);
    currency().TimeCollectSmiles("2026/03/01 10:00:00");
    ServerNow(GetParam().now);
    game::DecorateController* layer = Map(5);
    Wait(0.4f);
    EXPECT_EQ(layer->isInitSmile, GetParam().grows);
    EXPECT_EQ(layer->lstSmile.size(), GetParam().grows ? 3u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Clock, SmileReset,
                         ::testing::Values(ResetCase{"2026/03/01 10:59:59", false},
                                           ResetCase{"2026/03/01 11:00:00", true}));

TEST_F(Smiles, AnUnreadableCollectionTimeGrowsNothing) {
    Config(1, 3600);
    // The text cannot be read as a date, and the result is no smiles, rather than treating them as
    // never collected.
    currency().TimeCollectSmiles("yesterday");
    game::DecorateController* layer = Map(5);
    Wait(0.4f);
    EXPECT_TRUE(layer->lstSmile.empty());
}

TEST_F(Smiles, OneTapCollectsEverySmileIntoTheCountAndASecondTapDoesNothing) {
    game::TopbarManager::CreateTopbarMap();
    Config(1, 3600);
    // The server time is set so that the collection time written by the tap can be compared as
    // exact text.
    ServerNow("2026/03/01 10:00:00");
    currency().TotalSmiles(4);
    game::DecorateController* layer = Map(5);
    Wait(0.3f);
    ASSERT_EQ(layer->lstSmile.size(), 3u);
    layer->ClickCollectSmile();
    EXPECT_TRUE(layer->lstSmile.empty());
    EXPECT_TRUE(layer->isClaimSmile);
    EXPECT_EQ(currency().TotalSmiles(), 4) << "each smile counts when it lands";
    EXPECT_EQ(currency().TimeCollectSmiles(), "2026/03/01 10:00:00");
    // The first smiles are still in flight here. Counting them twice would give 4+3+3=10 instead
    // of the expected 7.
    layer->ClickCollectSmile();
    Wait(1);
    EXPECT_EQ(currency().TotalSmiles(), 7);
    Wait(1);
    EXPECT_TRUE(layer->lstSmile.empty()) << "no smiles again until the reset time has passed";
    EXPECT_EQ(currency().TotalSmiles(), 7);
}

TEST_F(Smiles, ATapReleasedOnASmileCollectsThemUnlessTheChoicePopupIsOpen) {
    Config(1, 3600);
    game::DecorateController* layer = Map(5);
    Wait(0.3f);
    ASSERT_EQ(layer->lstSmile.size(), 3u);
    // The position is copied before any tap, because a successful collection empties the list it
    // was read from.
    const engine::Vec3 at = layer->lstSmile[1]->transform().position();
    // A tap is two pointer samples at the same point, a press and then a release, passed straight
    // to the collider code without real input.
    auto tap = [&] {
        engine::ColliderPointer::Process(engine::PointerSample{{at.x, at.y}, true, true, false});
        engine::ColliderPointer::Process(engine::PointerSample{{at.x, at.y}, false, false, true});
    };
    // Decoration 4 is the unfinished one, so it can be offered while the three smiles are waiting.
    layer->InitDecor(4, 1, 1, nullptr);
    Wait(0.3f);
    ASSERT_NE(game::SelectOptionController::Instance(), nullptr);
    tap();
    EXPECT_FALSE(layer->isClaimSmile) << "not while a decoration is being offered";
    game::SelectOptionController::Instance()->OnClickBackUnlock();
    // The wait lets the popup close completely; the same tap at the same point must then work.
    Wait(1);
    tap();
    EXPECT_TRUE(layer->isClaimSmile);
    Wait(1);
    EXPECT_EQ(currency().TotalSmiles(), 3);
}

}  // namespace
}  // namespace decortest
