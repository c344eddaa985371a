/*
 * Picks the two packs on sale, decides when the offer's button and automatic popup may appear, and
 * books a purchase. The interstitial counter drives it: a first counted ad is latched into a
 * stored flag, and CanAutoShowPopup then compares the counter with the configured steps. A yes
 * from CanAutoShowPopup changes that state, so it should be asked only when the popup can really
 * open.
 */
#include "game/offers/NoAdsManager.h"

#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/map/MapButtonController.h"
#include "game/upgrade/GameData.h"

namespace game {

const StoreItemData* NoAdsManager::Row1() {
    return OfferRows::Find(&TableStore::NoAds, "NoAds", GameSetting::TotalBuyIAP() == 0 ? 1 : 3);
}

const StoreItemData* NoAdsManager::Row2() {
    size_t index = 4;
    if (GameSetting::TotalBuyIAP() == 0) index = GameSetting::_typeUser == TYPE_USER::IAA ? 5 : 2;
    return OfferRows::Find(&TableStore::NoAds, "NoAds", index);
}

bool NoAdsManager::CanShowButton() {
    // The counter lives in memory and is zeroed by the automatic popup, so the stored flag is what
    // keeps the button up after a restart or a reset.
    if (GameSetting::countAdsInter != 0) OfferKeys::Set("CheckShowButtonNo_ads", 1);
    return OfferKeys::Get("CheckShowButtonNo_ads") != 0 && OfferKeys::Get("NoAds_purchased") != 1 && Row1() &&
           Row2();
}

bool NoAdsManager::CanAutoShowPopup() {
    if (!CanShowButton() || GameData::OnGetLevel() < kAutoShowLevel) return false;
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!config) return false;
    const TableGameConfig& table = config->tableGameConfig;
    const bool announced = OfferKeys::Get("CheckShowButtonNo_ads") == 1;
    const bool firstStepDone = OfferKeys::Get("FirstStepShowPopupNoAds") != 0;
    // Type 3 waits for FirstStepShowNoAds ads once and then joins the repeating rule below the
    // switch; type 1 uses that rule from the start; type 2 never reaches it. An unknown type opens
    // nothing.
    switch (table.TypeAutoShowNoAds) {
        case 3:
            if (announced && !firstStepDone) {
                if (GameSetting::countAdsInter < table.FirstStepShowNoAds) return false;
                OfferKeys::Set("FirstStepShowPopupNoAds", 1);
                GameSetting::countAdsInter = 0;
                return true;
            }
            break;
        case 2:
            // Once for life; the interstitial counter goes on.
            if (announced && !firstStepDone && GameSetting::countAdsInter >= table.FirstStepShowNoAds) {
                OfferKeys::Set("FirstStepShowPopupNoAds", 1);
                return true;
            }
            return false;
        case 1:
            break;
        default:
            return false;
    }
    // The first pass through the repeating rule opens at once, whatever the count, and leaves a
    // record. After that, with StepNextShowNoAds at 5, counts 0 to 4 are refused, 5 opens the
    // popup and the count starts again from 0.
    if (!announced || OfferKeys::Get("CheckShowPopupNo_ads") != 1) {
        OfferKeys::Set("CheckShowPopupNo_ads", 1);
        GameSetting::countAdsInter = 0;
        return true;
    }
    if (GameSetting::countAdsInter < table.StepNextShowNoAds) return false;
    GameSetting::countAdsInter = 0;
    return true;
}

void NoAdsManager::SetPurchased(const std::string&, const StoreItemData& data,
                                std::function<void()> onHideCallBack) {
    const StoreItemData row = data;  // the grant may reload the catalogue the caller's row lives in
    const std::vector<GameRewardItem> rewards = OfferPurchase::Copy(row.Rewards);
    // The removal of ads heads the list that is shown but is not among the rewards granted; the
    // purchase itself is recorded by the flags in SaveData.
    std::vector<GameRewardItem> shown{
        GameRewardItem::CreateNew(static_cast<int>(REWARD_TYPE::NO_ADS), 1, -1)};
    shown.insert(shown.end(), rewards.begin(), rewards.end());
    // The bundle is appended to the detail so that the two packs can be told apart.
    OfferPurchase::Grant(rewards, shown, row.Price, kNames.source, std::string(kNames.detail) + row.Bundle,
                         kNames.firstPurchase, std::move(onHideCallBack));
    SaveData();
    if (row.ID >= kFirstPackage && row.ID <= kLastPackage) OfferKeys::Set("NoAdsPackageNo_ads", 1);
}

void NoAdsManager::SaveData() {
    OfferKeys::Set("NoAds_purchased", 1);
    OfferKeys::Set("No_ads", 1);
    // The flags are stored before the map button is checked again, because CanShowButton reads
    // NoAds_purchased.
    if (OfferPurchase::MapButtonsShown()) MapButtonController::Instance()->CheckShowBtnNoAds();
}

}  // namespace game
