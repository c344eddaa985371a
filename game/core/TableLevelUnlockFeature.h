/*
 * Holds one flat record of thresholds and counts, filled in a single pass and left to its callers
 * to interpret. LoadLocalCfg asks TableReader for the record by TABLE_NAME, and from_json checks
 * that the JSON is an object before copying the named members. Since the result is a plain value,
 * reloading the table does not update records that were returned earlier.
 */
#pragma once
// The feature unlock levels ("LevelUnlock_Feature", one record): the player level from which each
// feature opens, tested through GameUtils::CheckUnlockFeature (the player's level is at least the
// value). A key the file omits reads as 0, which opens the feature from the start.
#include "game/core/TableReader.h"

namespace game {

class TableLevelUnlockFeature {
public:
    static constexpr const char* TABLE_NAME = "LevelUnlock_Feature";

    // Returns a new record at each call, so a caller that reloads must replace the copy it holds.
    static TableLevelUnlockFeature LoadLocalCfg();

    // As a worked case, a value of 12 keeps the feature closed to a player at level 11 and opens
    // it at level 12.
    int Level_UnlockBoost_1 = 0;
    int Level_UnlockBoost_2 = 0;
    int Level_UnlockBoost_3 = 0;
    int Level_UnlockBoost_4 = 0;
    int Level_UnlockBoost_5 = 0;
    int Level_UnlockBoost_6 = 0;
    int Level_UnlockBoost_7 = 0;
    // Numbers 1 to 4 are here and 5 to 7 stand further down, after Level_unlock_Difficutl_3; a
    // change meant for the whole series must reach both places.
    int Num_UnlockBoost_1 = 0;
    int Num_UnlockBoost_2 = 0;
    int Num_UnlockBoost_3 = 0;
    int Num_UnlockBoost_4 = 0;
    int Level_unlock_Piggy = 0;
    int Level_unlock_SpecialOffer = 0;
    int Level_unlock_Starting = 0;
    int Level_unlock_GreatDeal = 0;
    int Level_unlock_NeverGiveUp = 0;
    int Level_unlock_DontGiveUp = 0;
    int Level_unlock_NewBegin = 0;
    int Level_unlock_Upgrade = 0;
    int Level_order_2 = 0;
    int Level_unlock_dailyBonus = 0;
    int Level_unlock_buttonAdsMap = 0;
    int Level_unlock_avatar = 0;
    int Level_unlock_buttonFashion = 0;
    int Level_unlock_RateInMap = 0;
    int Level_unlock_event_HospitalOpenDay = 0;
    int Level_unlock_smileMap = 0;
    int Level_unlock_noAds = 0;
    int Level_unlock_adsinter = 0;
    int Level_unlock_achivement = 0;
    int Level_unlock_fashion = 0;
    int Level_unlock_ssp = 0;
    int Level_unlock_Hello_Summer_Pack_01 = 0;
    int Level_unlock_Hello_Summer_Pack_02 = 0;
    int Level_unlock_IAP_SSP = 0;
    int Level_unlock_Social = 0;
    int Level_unlock_event_Pharmacy = 0;
    int Level_unlock_EventRace = 0;
    int Level_unlock_EventEndlessTreasure = 0;
    int Level_unlock_Facebook = 0;
    // The spelling of these three is also their JSON key, so correcting it only in the code would
    // leave them at 0, and 0 means open from the start.
    int Level_unlock_Difficutl_1 = 0;
    int Level_unlock_Difficutl_2 = 0;
    int Level_unlock_Difficutl_3 = 0;
    int Num_UnlockBoost_5 = 0;
    int Num_UnlockBoost_6 = 0;
    int Num_UnlockBoost_7 = 0;
    int Level_unlock_PickOneOffer = 0;
    int Num_Level_show_Fb = 0;
    int LevelUnlockOnePurchaseOnly = 0;
    int LevelUnlockWinStreak = 0;
};

// The RequireObject call comes before the reads, so a table of the wrong shape is rejected instead
// of passing as a record full of zeros.
template <class J>
void from_json(const J& json_, TableLevelUnlockFeature& row_) {
    ::game::table::RequireObject(json_, "TableLevelUnlockFeature");
    // Two lists of 25 names cover the 50 members. The macro relies on the parameter names json_
    // and row_, and a member left out of both lists would stay 0, which leaves its feature
    // unlocked.
    GAME_TABLE_READ(Level_UnlockBoost_1, Level_UnlockBoost_2, Level_UnlockBoost_3, Level_UnlockBoost_4,
                    Level_UnlockBoost_5, Level_UnlockBoost_6, Level_UnlockBoost_7, Num_UnlockBoost_1,
                    Num_UnlockBoost_2, Num_UnlockBoost_3, Num_UnlockBoost_4, Level_unlock_Piggy,
                    Level_unlock_SpecialOffer, Level_unlock_Starting, Level_unlock_GreatDeal,
                    Level_unlock_NeverGiveUp, Level_unlock_DontGiveUp, Level_unlock_NewBegin,
                    Level_unlock_Upgrade, Level_order_2, Level_unlock_dailyBonus, Level_unlock_buttonAdsMap,
                    Level_unlock_avatar, Level_unlock_buttonFashion, Level_unlock_RateInMap)
    GAME_TABLE_READ(Level_unlock_event_HospitalOpenDay, Level_unlock_smileMap, Level_unlock_noAds,
                    Level_unlock_adsinter, Level_unlock_achivement, Level_unlock_fashion, Level_unlock_ssp,
                    Level_unlock_Hello_Summer_Pack_01, Level_unlock_Hello_Summer_Pack_02,
                    Level_unlock_IAP_SSP, Level_unlock_Social, Level_unlock_event_Pharmacy,
                    Level_unlock_EventRace, Level_unlock_EventEndlessTreasure, Level_unlock_Facebook,
                    Level_unlock_Difficutl_1, Level_unlock_Difficutl_2, Level_unlock_Difficutl_3,
                    Num_UnlockBoost_5, Num_UnlockBoost_6, Num_UnlockBoost_7, Level_unlock_PickOneOffer,
                    Num_Level_show_Fb, LevelUnlockOnePurchaseOnly, LevelUnlockWinStreak)
}

}  // namespace game
