#pragma once
// The piggy bank's rules ("PiggyBank", rows keyed by name; the row "1" is the one in use). Least form:
// the row as the piggy bank reads it.
#include <string>

#include "game/core/TableReader.h"

namespace game {

struct PiggyBankData {
    int ID = 0;
    int Free = 0;
    int Rank1 = 0;
    int Rank2 = 0;
    float Price = 0;
    int GemLevel1 = 0;
    int GemLevel2 = 0;
    int Time1 = 0;
    int Time2 = 0;
    std::string Bundle;
    float Regular = 0;
    float Hard = 0;
    float SuperHard = 0;
};
GAME_TABLE_ROW(PiggyBankData, ID, Free, Rank1, Rank2, Price, GemLevel1, GemLevel2, Time1, Time2, Bundle,
               Regular, Hard, SuperHard)

class TablePiggyBank {
public:
    static constexpr const char* TABLE_NAME = "PiggyBank";
    static constexpr const char* kRowInUse = "1";

    // The user type is accepted for the callers' sake and not used. A file without the row "1" fails.
    static TablePiggyBank LoadLocalCfg(const std::string& userType);

    PiggyBankData data;
};

}  // namespace game
