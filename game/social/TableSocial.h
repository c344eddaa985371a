#pragma once
// The teams' settings ("Social_config", one record): team price, help-request amounts and speed-ups,
// the chat switch. A key the file omits keeps the value below, and so does every key of a file that
// cannot be read. Held by the configuration manager.
#include "game/core/TableReader.h"

namespace game {

class TableSocial {
public:
    static constexpr const char* TABLE_NAME = "Social_config";

    static TableSocial LoadLocalCfg();

    int GemCreateTeam = 0;
    int MemberTeam = 0;
    int SpeedUpCoinTimes = 0;
    int SpeedUpCoinRate = 0;
    int helpCoinAmount = 100;
    int helpCoinAmountTotal = 300;
    int helpCoinTimes = 3;
    int helpHeartTimes = 3;
    int StateChat = 1;
    int speedUpRequestTimeCoin = 14400;
};
GAME_TABLE_ROW(TableSocial, GemCreateTeam, MemberTeam, SpeedUpCoinTimes, SpeedUpCoinRate, helpCoinAmount,
               helpCoinAmountTotal, helpCoinTimes, helpHeartTimes, StateChat, speedUpRequestTimeCoin)

}  // namespace game
