#pragma once
// Purchase state (prefix "IAP"): the spend tier, total spent, the free-gem timer, and the keys the
// store, offers and piggy bank write by name. Owned by the data model; main thread only.
#include <string>

#include "game/data/DataManagerBase.h"

namespace game {

class DataIAP : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "IAP"; }

    std::string UserType() { return GetString("user_type", "F0"); }
    void UserType(const std::string& value) { SetString("user_type", value); }
    float TotalBuyIAP() { return GetFloat("TotalBuyIAP", 0.0f); }
    void TotalBuyIAP(float value) { SetFloat("TotalBuyIAP", value); }
    std::string TimeCountDownFreeGem() { return GetString("TimeCountDownFreeGem", ""); }
    void TimeCountDownFreeGem(const std::string& value) { SetString("TimeCountDownFreeGem", value); }
    int ClaimFreeGem() { return GetInt("ClaimFreeGem", 0); }
    void ClaimFreeGem(int value) { SetInt("ClaimFreeGem", value); }
};

}  // namespace game
