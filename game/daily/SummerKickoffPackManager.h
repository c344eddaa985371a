#pragma once
// The summer kickoff offer's rules: two packs of the spend tier's HelloSummer list, sold one after the
// other during a season and recorded per season in the purchase store ("<season>SKP_purchased1" and
// "2"), and the season's outfit, given once a season by the free button after both packs
// ("<season>SKP_freeClaimed"). Static, no state of its own; main thread.
#include <functional>
#include <string>
#include <vector>

#include "game/core/GameRewardItem.h"
#include "game/store/StoreItemData.h"

namespace game {

class SummerKickoffPackManager {
public:
    static constexpr const char* kPopupName = "SummerKickoffPack";
    static constexpr const char* kSource = "SummerKickoffPack";
    static constexpr const char* kDetail = "Buy_SummerKickoffPack";
    static constexpr const char* kPurchasedKey = "SKP_purchased";
    static constexpr const char* kFreeKey = "SKP_freeClaimed";

    // The packs' rows; empty rows when the catalogue lacks them.
    static StoreItemData dataPack1();
    static StoreItemData dataPack2();
    // Pack 1 or 2 of the running season was bought.
    static bool IsPurchased(int idPack);
    static bool FreeClaimed();
    static bool CanShowButton();
    static bool CanAutoShowPopup() { return false; }
    static int GetTimeCountDown();
    // Delivers a bought pack (1, any other value meaning 2): its goods, the reward popup (whose hiding
    // runs onHideCallBack once), the purchase counters and the season's record.
    static void SetPurchased(int idPack, std::function<void()> onHideCallBack);
    // The season's outfit as wardrobe parts (one per slot of its FashionConfigReward row).
    static std::vector<GameRewardItem> SeasonSkin();
    // Grants the season's outfit once and records it; the parts given, empty when nothing was due.
    static std::vector<GameRewardItem> ClaimFree();

private:
    static std::string Key(const std::string& suffix);
};

}  // namespace game
