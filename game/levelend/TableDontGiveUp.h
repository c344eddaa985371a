#pragma once
// The rescue offers before a loss ("DontGiveUp", one object with the rows `NMT`, `Patient`, `NMC`,
// `NSC`): prices, amounts and daily ad limits. Least form: the rows as the rescue popup reads them.
#include <string>

#include "game/core/TableReader.h"

namespace game {

struct DontGiveUpData {
    std::string Name;
    int PriceGem = 0;
    int indexGem = 0;
    int AdsIndex = 0;
    int NumAdsPurchaser = 0;
    int NumAdsNonePurchaser = 0;
    std::string EffectKey;
    int LevelUnlock = 0;
};
GAME_TABLE_ROW(DontGiveUpData, Name, PriceGem, indexGem, AdsIndex, NumAdsPurchaser, NumAdsNonePurchaser,
               EffectKey, LevelUnlock)

class TableDontGiveUp {
public:
    static constexpr const char* TABLE_NAME = "DontGiveUp";

    static TableDontGiveUp LoadLocalCfg();

    DontGiveUpData NMT;
    DontGiveUpData Patient;
    DontGiveUpData NMC;
    DontGiveUpData NSC;
};
GAME_TABLE_ROW(TableDontGiveUp, NMT, Patient, NMC, NSC)

}  // namespace game
