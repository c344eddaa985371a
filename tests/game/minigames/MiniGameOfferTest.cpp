// The map's minigame offer over its shipped template: the reward texts and their fallbacks, the picture
// by minigame kind and switch, the bubbles of the first care scene, and what Skip records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Prefs.h"
#include "game/core/GameSetting.h"
#include "game/map/MapController.h"
#include "game/minigames/UIInfoMinigame.h"
#include "tests/game/popups/PopupTestKit.h"

namespace minigamestest {
namespace {

using game::GameSetting;
using game::UIInfoMinigame;

// Opens the map's minigame offer for a chosen kind, level and reward list, and checks what it
// draws and what its buttons store. The popup takes no arguments: Open writes the choice into
// GameSetting first, and the offer reads it from there. The tests that loop over cases rebuild the
// fixture each time, so every offer starts from a new popup and fresh data. Skip and Close are
// tested as a pair, one leaving records and the other none.
class MiniGameOffer : public popuptest::PopupTest {
protected:
    // Mode 1 stands for pull-pin and 0 for a care scene. One frame runs before the instance is
    // read, and callers check it for nullptr.
    UIInfoMinigame* Open(int mode, int level, std::vector<int> rewards) {
        GameSetting::PinMode = mode;
        GameSetting::PinLevel = level;
        GameSetting::RewardNum = std::move(rewards);
        opener().InitUIInfoMinigame();
        Frame();
        return UIInfoMinigame::Instance();
    }
    static std::string Text(const engine::Handle<engine::Text>& t) { return t ? t->text() : "<none>"; }
    // A part under a hidden parent counts as off here, since the whole hierarchy has to be active.
    static bool On(const engine::Handle<engine::GameObject>& o) { return o && o->activeInHierarchy(); }
};

TEST_F(MiniGameOffer, RewardTextsTakeCoinsThenGemsWithTheirFallbacks) {
    struct Case {
        std::vector<int> rewards;
        const char *coins, *gems;
    };
    // The amounts are used only when both are present: {250} shows "100" and "1", not its own 250.
    const std::vector<Case> cases = {{{250, 3}, "250", "3"}, {{250}, "100", "1"}, {{}, "100", "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewards.size());
        TearDown();
        SetUp();
        UIInfoMinigame* offer = Open(1, 2, c.rewards);
        ASSERT_NE(offer, nullptr);
        // An empty list leaves the template's own texts, which are the same fallbacks.
        EXPECT_EQ(Text(offer->txtRewardCoins), c.coins);
        EXPECT_EQ(Text(offer->txtRewardGems), c.gems);
    }
}

TEST_F(MiniGameOffer, ThePictureFollowsTheKindAndTheSwitchAndTheFirstCareSceneHasItsOwnBubble) {
    struct Case {
        const char* name;
        int mode, level, abTest;
        const char* picture;
        bool careBubble;
    };
    // The switch affects only the pull-pin picture: care scene 2 with the switch at 1 and care
    // scene 1 with it at 0 share one picture.
    const std::vector<Case> cases = {
        {"pull-pin", 1, 2, 0, "Sprites/MiniGameOffer/picture_pullpin_0", false},
        {"pull-pin, second look", 1, 2, 1, "Sprites/MiniGameOffer/picture_pullpin_1", false},
        {"care scene 2", 0, 2, 1, "Sprites/MiniGameOffer/picture_care", false},
        {"care scene 1", 0, 1, 0, "Sprites/MiniGameOffer/picture_care", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        game::GameConfigManager::Instance()->tableGameConfig.ControlMiniGame_ABTest = c.abTest;
        // Set to true beforehand so that the check below proves that opening the offer clears it.
        GameSetting::isCompleted = true;
        UIInfoMinigame* offer = Open(c.mode, c.level, {250, 3});
        ASSERT_NE(offer, nullptr);
        EXPECT_FALSE(GameSetting::isCompleted);
        EXPECT_EQ(offer->_imgMini->sprite().name, c.picture);
        EXPECT_EQ(On(offer->bbMinigame), c.careBubble);
        EXPECT_FALSE(On(offer->_bb)) << "the bubble waits";
        // The two waits straddle the 0.3 s delay: at about 0.2 s the bubble must still be hidden,
        // at about 0.4 s it must show.
        Wait(0.2f);
        EXPECT_FALSE(On(offer->_bb));
        Wait(0.2f);
        EXPECT_EQ(On(offer->_bb), !c.careBubble) << "shown after 0.3 s, never for the first care scene";
        EXPECT_EQ(On(offer->bbMinigame), c.careBubble);
    }
}

// The skip mark is keyed by player level (12), while the counter and last skipped level are keyed
// by hospital (2). The count starts at 4, so reaching 5 shows that it is added to and not reset.
TEST_F(MiniGameOffer, SkipRecordsTheRefusalForThisLevelAndCountsItPerHospital) {
    game::DataManager::GetInstance()->GetDataWorldmap(GameSetting::IDWorldMap).Level(12);
    GameSetting::IDHospital(2);
    game::DataModel& model = *game::DataManager::GetDataModel();
    model.common.SetInt("countSkip2", 4);
    UIInfoMinigame* offer = Open(1, 3, {250, 3});
    ASSERT_NE(offer, nullptr);
    Wait(0.5f);
    Tap(offer->btnSkip->gameObject());
    Wait(1);
    EXPECT_EQ(engine::Prefs::GetInt("SkipMiniLevel12", 0), 1);
    EXPECT_EQ(model.common.GetInt("countSkip2", 0), 5);
    EXPECT_EQ(model.common.GetInt("LevelSkip2", 0), 12);
    EXPECT_EQ(UIInfoMinigame::Instance(), nullptr);
    EXPECT_FALSE(game::MapController::isPlayMiniGame);
}

TEST_F(MiniGameOffer, CloseStoresNothing) {
    game::DataManager::GetInstance()->GetDataWorldmap(GameSetting::IDWorldMap).Level(12);
    UIInfoMinigame* offer = Open(1, 3, {250, 3});
    ASSERT_NE(offer, nullptr);
    Wait(0.5f);
    Tap(offer->btnClose->gameObject());
    Wait(1);
    EXPECT_EQ(UIInfoMinigame::Instance(), nullptr);
    // HasKey tells a key that was never written from one stored as 0, which reading the value with
    // a default of 0 could not.
    EXPECT_FALSE(engine::Prefs::HasKey("SkipMiniLevel12"));
}

}  // namespace
}  // namespace minigamestest
