// The whole loop by taps only, from a fresh profile: hospital 1's map, its Play, the level or goal popup,
// the level played by the autoplayer, the win popup's continue, the map again with what its arrival
// offers, the next level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/autoplay/LoopPlayer.h"
#include "game/levelend/GameWinController.h"
#include "game/map/MapButtonController.h"
#include "game/popups/LeastPopup.h"
#include "tests/game/autoplay/play/PlayBench.h"

namespace play {
namespace {

using game::GameSetting;

// The number a popup's text field shows (0 when it names no text or shows no number).
int ShownNumber(engine::Component* popup, const char* field) {
    if (!popup) return 0;
    const engine::TypeInfo* info = engine::TypeRegistry::FindFor(*popup);
    const engine::MemberInfo* member = info ? info->FindMember(field) : nullptr;
    if (!member) return 0;
    const engine::Json name = member->get(*popup);
    if (!name.is_string()) return 0;
    engine::GameObject* object = popup->gameObject()->FindDeep(name.get<std::string>());
    auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    std::string digits;
    for (char ch : text ? text->text() : std::string())
        digits += ch >= '0' && ch <= '9' ? std::string(1, ch) : "";
    return digits.empty() ? 0 : std::stoi(digits);
}

class Loop : public HospitalOneLevel {
protected:
    static int Coins() { return game::DataManager::GetInstance()->GetDataWorldmap(1).CurrentCoin(); }
};

TEST_F(Loop, FiveLevelsOfHospitalOneInARowThroughTapsAdvanceTheSavedLevelAndPayWhatTheWinPopupShows) {
    SetHospital(1);
    engine::SceneManager::LoadScene(game::MapScene::SceneName(1));
    Frame();
    Frame();
    ASSERT_TRUE(game::MapButtonController::Instance());
    game::DataWorldmap& world = game::DataManager::GetInstance()->GetDataWorldmap(1);
    ASSERT_EQ(world.Level(), 1);

    game::LoopPlayer loop;
    const int coinsBefore = Coins();
    int shown = 0, showing = 0;
    std::vector<int> levels{world.Level()};
    // The level advances as the win popup opens: the last popup is watched until the player leaves it.
    for (float t = 0; t < 30 * 60 && (world.Level() < 6 || game::GameWinController::Instance());
         t += kFrame) {
        loop.Step();
        Frame();
        // The coins a win popup shows when the player leaves it (its count-up is over by then).
        if (game::GameWinController* win = game::GameWinController::Instance())
            showing = ShownNumber(win, "txtCoin");
        else if (showing) {
            shown += showing;
            showing = 0;
        }
        if (world.Level() != levels.back()) levels.push_back(world.Level());
    }
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_GE(loop.mapPlays, 5);
    EXPECT_GE(loop.levelPopupPlays, 3) << "levels 3 to 5 pass through the level popup";
    EXPECT_GE(loop.goalTaps, 1);
    EXPECT_GE(loop.decorations, 1) << "the decoration offered on arrival is taken and the loop goes on";
    EXPECT_EQ(Coins() - coinsBefore, shown);
}

}  // namespace
}  // namespace play
