/*
 * Checks the helpers that turn rewards into something to show or store: random boosters, the
 * mapping from booster to reward type, quantity texts, the merging of two lists, the JSON form and
 * icon lookup. The first five work on plain values and need no world. Icon lookup reads the save
 * model and atlases held in static fields, so its fixture clears those before and after each test.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/io/Random.h"
#include "game/core/GameRewards.h"
#include "game/core/GameUtils.h"
#include "game/startup/DownloadBundle.h"
#include "tests/game/core/rules/RulesWorld.h"

namespace game {
namespace {

using rulestest::RulesWorld;

// Each draw adds one to the entry of its booster, and entries stand in the order of their first
// draw. Draws of 1, 0, 1, 1, 0 give type 6 with quantity 3, then type 5 with quantity 2. The test
// repeats the draws from the same seed to predict that order.
TEST(RandomBoostTest, FiveDrawsMakeAtMostThreeBoostersAddingUpToFive) {
    const std::set<int> drawable = {static_cast<int>(REWARD_TYPE::FREEZE),
                                    static_cast<int>(REWARD_TYPE::ROCKET),
                                    static_cast<int>(REWARD_TYPE::ROBOTSERVICE)};
    // Collects the list lengths seen over all seeds, to show that one, two and three different
    // boosters do occur.
    std::set<std::size_t> sizes;
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        engine::Random::Seed(seed);
        const std::vector<GameRewardItem> boosts = GameUtils::RandomBoost(5);
        // The same seed drawn by hand: the entries come in order of first draw.
        engine::Random::Seed(seed);
        // Types in order of first appearance, without repeats.
        std::vector<int> firstDrawn;
        // Has to use the generator exactly as RandomBoost does, with one Range(0, 3) per draw. An
        // additional random call in there would shift the sequence and break the comparison below.
        for (int i = 0; i < 5; ++i) {
            const int type = static_cast<int>(GameUtils::ConvertBoostTypeToRewardType(
                static_cast<BOOST_TYPE>(engine::Random::Range(0, 3))));
            if (std::find(firstDrawn.begin(), firstDrawn.end(), type) == firstDrawn.end())
                firstDrawn.push_back(type);
        }
        // Three is the limit because only three boosters can be drawn and draws of the same kind
        // share one entry.
        ASSERT_LE(boosts.size(), 3u) << seed;
        sizes.insert(boosts.size());
        int total = 0;
        std::vector<int> types;
        for (const GameRewardItem& b : boosts) {
            EXPECT_TRUE(drawable.contains(b.type)) << seed;
            EXPECT_GT(b.quantity, 0) << seed;
            EXPECT_EQ(b.idPartFashion, -1);
            total += b.quantity;
            types.push_back(b.type);
        }
        EXPECT_EQ(total, 5) << seed;
        EXPECT_EQ(types, firstDrawn) << seed;
    }
    EXPECT_EQ(sizes, (std::set<std::size_t>{1, 2, 3}));  // every shape turns up over the seeds
    // A count of zero or less makes no draws and gives an empty list.
    EXPECT_TRUE(GameUtils::RandomBoost(0).empty());
    EXPECT_TRUE(GameUtils::RandomBoost(-3).empty());
}

// The two enumerations do not run in parallel: boosters 0 to 2 become 5 to 7, and boosters 3 to 10
// become 12 to 19. A fixed offset would therefore be wrong, and a new booster needs its own
// mapping.
TEST(RewardConversionTest, BoostersMapOntoTheirRewardTypes) {
    const std::vector<int> expected = {5, 6, 7, 12, 13, 14, 15, 16, 17, 18, 19};
    for (int boost = 0; boost < 11; ++boost)
        EXPECT_EQ(static_cast<int>(GameUtils::ConvertBoostTypeToRewardType(static_cast<BOOST_TYPE>(boost))),
                  expected[boost]);
    // The values just outside the range, 11 and -1, give NONE instead of a neighbouring reward.
    EXPECT_EQ(GameUtils::ConvertBoostTypeToRewardType(static_cast<BOOST_TYPE>(11)), REWARD_TYPE::NONE);
    EXPECT_EQ(GameUtils::ConvertBoostTypeToRewardType(static_cast<BOOST_TYPE>(-1)), REWARD_TYPE::NONE);
}

// Unlimited rewards hold seconds. Below 3600 they show whole minutes, rounded down, so 3599 gives
// "59m" and 59 gives "0m"; from there on they show hours, with 5400 as "1.5h" and a full day as
// "24h". Countable items get an "x", currencies and season values the bare number, and avatars,
// frames and outfits no text.
TEST(RewardQuantityTextTest, AmountsDurationsAndCounts) {
    struct Case {
        REWARD_TYPE type;
        int quantity;
        const char* text;
    };
    const Case cases[] = {
        {REWARD_TYPE::INFINITY_HEART, 3599, "59m"},
        {REWARD_TYPE::INFINITY_HEART, 3600, "1h"},
        {REWARD_TYPE::INFINITY_HEART, 1800, "30m"},
        {REWARD_TYPE::INFINITY_HEART, 59, "0m"},
        {REWARD_TYPE::SUPERMACHINE_INFI, 5400, "1.5h"},
        {REWARD_TYPE::PATIENT_PATIENCE_INFI, 86400, "24h"},
        {REWARD_TYPE::MOVE_SPEED_INFI, 900, "15m"},
        {REWARD_TYPE::HEART, 1, "x1"},
        {REWARD_TYPE::FREEZE, 3, "x3"},
        {REWARD_TYPE::HEAD, 12, "x12"},
        {REWARD_TYPE::SKIP_LOSE, 2, "x2"},
        {REWARD_TYPE::KEY, 1, "x1"},
        {REWARD_TYPE::NO_ADS, 1, "x1"},
        {REWARD_TYPE::COIN, 1500, "1500"},
        {REWARD_TYPE::GEM, 20, "20"},
        {REWARD_TYPE::POINT_SSP, 40, "40"},
        {REWARD_TYPE::RANK_SSP, 2, "2"},
        {REWARD_TYPE::DOLA, 9, "9"},
        {REWARD_TYPE::AVATAR, 7, ""},
        {REWARD_TYPE::FRAME, 2, ""},
        {REWARD_TYPE::FASHION, 3, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameUtils::GetRewardQuantityFormat(c.type, c.quantity), c.text)
            << EnumToString(c.type) << " " << c.quantity;
}

// Merging changes both arguments. Type 2 is in both lists, so its quantities add up to 3 in the
// first and its entry leaves the second; type 63 has no match, so it is appended to the first and
// also stays in the second.
TEST(TotalGameRewardTest, MergesByTypeAndAppendsTheRest) {
    std::vector<GameRewardItem> list1 = {GameRewardItem::CreateNew(1, 10, -1),
                                         GameRewardItem::CreateNew(2, 1, -1)};
    std::vector<GameRewardItem> list2 = {GameRewardItem::CreateNew(2, 2, -1),
                                         GameRewardItem::CreateNew(63, 1, -1)};
    std::vector<GameRewardItem>& merged = GameRewards::TotalGameReward(list1, list2);
    // The result is the first list itself and not a copy, so it lives only as long as that list
    // does.
    EXPECT_EQ(&merged, &list1);
    EXPECT_EQ(list1, (std::vector<GameRewardItem>{GameRewardItem::CreateNew(1, 10, -1),
                                                  GameRewardItem::CreateNew(2, 3, -1),
                                                  GameRewardItem::CreateNew(63, 1, -1)}));
    EXPECT_EQ(list2, (std::vector<GameRewardItem>{GameRewardItem::CreateNew(63, 1, -1)}));

    // Each entry of list 1 takes one match only; a second reward of the same type is appended.
    std::vector<GameRewardItem> a = {GameRewardItem::CreateNew(1, 1, -1)};
    std::vector<GameRewardItem> b = {GameRewardItem::CreateNew(1, 2, -1),
                                     GameRewardItem::CreateNew(1, 4, -1)};
    // The 2 joins the existing entry, 1 + 2 = 3, and the 4 becomes an entry of its own. A merged
    // list can therefore still hold the same type twice.
    GameRewards::TotalGameReward(a, b);
    EXPECT_EQ(a, (std::vector<GameRewardItem>{GameRewardItem::CreateNew(1, 3, -1),
                                              GameRewardItem::CreateNew(1, 4, -1)}));
}

// The member names and their order are fixed here as text, so renaming a member breaks the reading
// of stored or received rewards.
TEST(GameRewardItemJsonTest, WritesItsMembersInOrderAndReadsMissingOnesAsZero) {
    const GameRewardItem item{2, 50, -1, 3};
    EXPECT_EQ(engine::OrderedJson(item).dump(), R"({"type":2,"quantity":50,"idPartFashion":-1,"map_id":3})");
    // A missing idPartFashion is read as 0, not as the -1 that rewards built in code carry when
    // they have no wardrobe index.
    EXPECT_EQ(engine::Json::parse(R"({"type":1,"quantity":20})").get<GameRewardItem>(),
              (GameRewardItem{1, 20, 0, 0}));
    const auto gifts = engine::Json::parse(R"([{"type":63,"quantity":1,"map_id":2},{"type":2,"quantity":5}])")
                           .get<std::vector<GameRewardItem>>();
    EXPECT_EQ(gifts, (std::vector<GameRewardItem>{{63, 1, 0, 2}, {2, 5, 0, 0}}));
    // The third argument is the wardrobe index; the map id cannot be given and starts at 0.
    EXPECT_EQ(GameRewardItem::CreateNew(4, 3600, 7), (GameRewardItem{4, 3600, 7, 0}));
}

// Gives each icon test empty atlas fields, because an atlas once loaded stays in its static field
// and would hide a failing load in a later test.
class RewardIconTest : public RulesWorld {
protected:
    void SetUp() override {
        RulesWorld::SetUp();
        // The sprite cache is cleared along with the fields; otherwise a reload could be served
        // from what an earlier test had loaded.
        engine::SpriteAtlas::ClearCache();
        ResetAtlases();
    }
    void TearDown() override {
        // Drops the atlases before the base class takes the world down, since the static fields
        // would outlive it.
        ResetAtlases();
        RulesWorld::TearDown();
    }
    static void ResetAtlases() {
        // An atlas field added to GameSetting has to be listed here too, or it will carry over
        // between tests.
        for (GameSetting::Atlas* a :
             {&GameSetting::Icons, &GameSetting::Avatars, &GameSetting::IconSsp, &GameSetting::FashionHair,
              &GameSetting::FashionDresses, &GameSetting::FashionShoe, &GameSetting::FashionAccessory})
            a->reset();
    }
};

// Names are built as type, then size, with "_LOCK" added for the locked picture. Coins also end in
// the map number, as in "COIN_LARGE_1".
TEST_F(RewardIconTest, IconNamesFollowTypeSizeAndMap) {
    EXPECT_EQ(GameUtils::GetRewardIcon(REWARD_TYPE::GEM, REWARD_SIZE::SMALL).ShortName(), "GEM_SMALL");
    EXPECT_EQ(GameUtils::GetRewardIcon(REWARD_TYPE::COIN, REWARD_SIZE::LARGE, 0, -1, 1).ShortName(),
              "COIN_LARGE_1");
    EXPECT_EQ(GameUtils::GetRewardIcon(REWARD_TYPE::FREEZE_INFI, REWARD_SIZE::STORE).ShortName(),
              "FREEZE_INFI_STORE");
    EXPECT_EQ(GameUtils::GetRewardIconLock(REWARD_TYPE::GEM, REWARD_SIZE::SMALL).ShortName(),
              "GEM_SMALL_LOCK");
    // The season point icon takes its ending from this saved value and not from the size: 4 gives
    // "POINT_SSP_4".
    model().iap.SetInt("IDBundle", 4);
    EXPECT_EQ(GameUtils::GetRewardIcon(REWARD_TYPE::POINT_SSP, REWARD_SIZE::SMALL).ShortName(),
              "POINT_SSP_4");
    ASSERT_TRUE(GameSetting::Icons);  // loaded once and kept
}

// The level-end and mail key rewards show a drawn key, not a missing image.
TEST_F(RewardIconTest, KeyRewardsHaveTheirPicturesInBothSizes) {
    for (REWARD_SIZE size : {REWARD_SIZE::SMALL, REWARD_SIZE::LARGE}) {
        // A name can be built without a picture behind it, so the test looks for the image file
        // itself.
        const engine::Sprite icon = GameUtils::GetRewardIcon(REWARD_TYPE::KEY, size);
        EXPECT_TRUE(engine::Resources::Exists(icon.name + ".png")) << icon.name;
    }
}

// Avatars and frames fall back to picture 1 for an unknown id, while outfits give an invalid
// sprite, which callers have to check with valid() before drawing.
TEST_F(RewardIconTest, MissingAvatarsFallBackToTheFirstAndMissingOutfitsToNothing) {
    EXPECT_EQ(GameUtils::GetRewardIcon(REWARD_TYPE::AVATAR, REWARD_SIZE::SMALL, 42).ShortName(), "Avatar_1");
    EXPECT_EQ(GameUtils::GetFrameIcon(42).ShortName(), "Frame_1");
    EXPECT_FALSE(GameUtils::GetRewardIcon(REWARD_TYPE::HEAD, REWARD_SIZE::SMALL, 42).valid());

    // An outfit missing from its atlas (which holds ids 0 to 11) is taken from the wardrobe bundle under
    // "<part>_<id>".
    auto bundle = std::make_shared<AssetBundle>();
    // Shoes are wardrobe part 3, so id 42 is looked up as "3_42".
    bundle->assets.push_back({"3_42", TypeFileAsset::Sprite, ""});
    GameSetting::assetBundleFashion = bundle;
    EXPECT_EQ(GameUtils::GetRewardIcon(REWARD_TYPE::SHOES, REWARD_SIZE::SMALL, 42).ShortName(), "3_42");
    // The part belongs to the key: the bundle holds the shoes with id 42 but no hair under that
    // id, so the lookup still finds nothing.
    EXPECT_FALSE(GameUtils::GetRewardIcon(REWARD_TYPE::HEAD, REWARD_SIZE::SMALL, 42).valid());
}

}  // namespace
}  // namespace game
