#pragma once
// The A/B switches of the game configuration ("Game_config_AB_and", one record). Absent keys read 0,
// the control variant.
#include "game/core/TableReader.h"

namespace game {

class TableGameConfigABTest {
public:
    static constexpr const char* TABLE_NAME = "Game_config_AB_and";

    static TableGameConfigABTest LoadLocalCfg();

    int Control_ABTest_CoinX2 = 0;
    int Control_ABTest_GameLoseBtnAds = 0;
    int Control_ABTest_DailyReward = 0;
};
GAME_TABLE_ROW(TableGameConfigABTest, Control_ABTest_CoinX2, Control_ABTest_GameLoseBtnAds,
               Control_ABTest_DailyReward)

}  // namespace game
