#pragma once
// The rescue offers before a loss ("DontGiveUp", one object with the rows `NMT`, `Patient`, `NMC`,
// `NSC`): prices, amounts, daily ad limits and unlock levels per rescue kind, and the kinds themselves.
// Held by the configuration manager; read by the level driver and the rescue popup.
#include <string>

#include "game/core/Enums.h"
#include "game/core/TableReader.h"

namespace game {

// The rescue offered before a loss: a patient left angry, time ran out, patients ran out, an item was
// thrown away. Values are stored and sent as numbers.
enum class DGU_TYPE : int { PATIENCE = 0, NMT = 1, NMC = 2, NSC = 3 };
template <>
struct EnumNames<DGU_TYPE> {
    static constexpr std::array items{std::pair{DGU_TYPE::PATIENCE, std::string_view("PATIENCE")},
                                      std::pair{DGU_TYPE::NMT, std::string_view("NMT")},
                                      std::pair{DGU_TYPE::NMC, std::string_view("NMC")},
                                      std::pair{DGU_TYPE::NSC, std::string_view("NSC")}};
};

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

    // The row of a kind: the patience rescue reads `Patient`, the others their own name.
    const DontGiveUpData& Row(DGU_TYPE type) const;

    DontGiveUpData NMT;
    DontGiveUpData Patient;
    DontGiveUpData NMC;
    DontGiveUpData NSC;
};
GAME_TABLE_ROW(TableDontGiveUp, NMT, Patient, NMC, NSC)

}  // namespace game
