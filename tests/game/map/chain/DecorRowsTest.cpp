// The arrival queue's two decoration rows over a real decoration layer: the teaser of a decoration that
// opens at this level and the offer of one the cards pay for each hold the queue until they end, and
// pass it on at once when they have nothing to show.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "game/map/AutoPopupChain.h"
#include "game/upgrade/NewItem.h"
#include "game/upgrade/SelectOptionController.h"
#include "tests/game/upgrade/decoration/DecorTestKit.h"

namespace {

using game::AutoPopupChain;
using game::ChainRow;

struct DecorRowCase {
    const char* name;
    ChainRow row;
    int level, cards, opens;  // opens: the level decoration 1 opens at, for one card
    bool shows;
};

void PrintTo(const DecorRowCase& c, std::ostream* os) { *os << c.name; }

class DecorRows : public decortest::DecorTest, public ::testing::WithParamInterface<DecorRowCase> {};

bool Showing(ChainRow row) {
    if (row == ChainRow::CanAutoCheckShowDeco) return game::SelectOptionController::Instance() != nullptr;
    return engine::FindObjectOfType<game::NewItem>() != nullptr;
}

TEST_P(DecorRows, ARowHoldsTheQueueWhileItShowsAndPassesItOnOnce) {
    const DecorRowCase& c = GetParam();
    Player(c.level, c.cards);
    Table({{1, 1, c.opens}});
    Layer();
    int next = 0;
    AutoPopupChain::Run(AutoPopupChain::Builder(c.row)([&] { ++next; }));
    Wait(0.3f);
    ASSERT_EQ(Showing(c.row), c.shows);
    if (!c.shows) {
        EXPECT_EQ(next, 1) << "nothing to show: the queue goes on at once";
        EXPECT_FALSE(Finished(1, 1));
        return;
    }
    EXPECT_EQ(next, 0) << "the queue waits for what the row shows";
    if (c.row == ChainRow::CanAutoCheckShowDeco)
        game::SelectOptionController::Instance()->ChangeDecorOption();
    Wait(6);
    EXPECT_FALSE(Showing(c.row));
    EXPECT_EQ(next, 1);
    EXPECT_EQ(Finished(1, 1), c.row == ChainRow::CanAutoCheckShowDeco) << "only the offer builds it";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DecorRows,
    ::testing::Values(DecorRowCase{"OfferAtItsLevel", ChainRow::CanAutoCheckShowDeco, 2, 1, 2, true},
                      DecorRowCase{"OfferWithoutTheCards", ChainRow::CanAutoCheckShowDeco, 2, 0, 2, false},
                      DecorRowCase{"OfferBelowLevelTwo", ChainRow::CanAutoCheckShowDeco, 1, 1, 1, false},
                      DecorRowCase{"TeaserAtItsLevel", ChainRow::CanAutoCheckShowNewItem, 2, 0, 2, true},
                      DecorRowCase{"TeaserAtALaterLevel", ChainRow::CanAutoCheckShowNewItem, 3, 0, 2, false}),
    [](const ::testing::TestParamInfo<DecorRowCase>& info) { return std::string(info.param.name); });

}  // namespace
