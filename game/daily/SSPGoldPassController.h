#pragma once
// The gold pass's purchase popup: the first pack (the gold track alone; the goods of its row are shown,
// not granted) and, where the configuration sells it, the second (the gold track and a grant of season
// points or levels at once). Buying either marks the season gold in the season and purchase stores and
// opens the gold-pass reward popup, which carries this popup's hide callback on. One live instance;
// owned by the popup opener; main thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameRewardItem.h"
#include "game/popups/PopWindowsBase.h"
#include "game/store/IAPController.h"
#include "game/store/StoreItemData.h"

namespace game {

class SSPGoldPassController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "SSPGoldPassController"; }
    static constexpr const char* kPopupName = "GoldPass";
    static constexpr const char* kHeartTerm = "SeasonPass/GP_content3";
    static constexpr const char* kSaleTerm = "IAP/Sale_off";
    static constexpr const char* kBuyTerm = "IAP/Buy";

    static SSPGoldPassController* Instance();

    std::string locationInit;
    TYPE_POPUP typeShow = TYPE_POPUP::CLICK_OPEN;
    StoreItemData data1, data2;
    engine::Handle<engine::Text> txtHeader, txtHeart, txtPrice1, txtPrice2, txtLevel, txtBoost, txtSale;
    engine::Handle<engine::Button> btnBuy1, btnBuy2;
    // Entry 0 the gems, 1 the coins, 5 the unlimited lives of the first pack.
    std::vector<engine::Handle<engine::Text>> lstQuantityRewards;
    std::vector<engine::Handle<engine::Image>> lstImgRewards;
    engine::Handle<engine::GameObject> itemBoos, groupBoost;
    engine::Handle<engine::Image> imgBoost;
    // Entry 0 for a season without a wardrobe skin, entry 1 for one with it.
    std::vector<engine::Handle<engine::GameObject>> objReward;

    void SetUI();
    void RefreshPriceButton();
    void OnClickBtnBuy1();
    void OnClickBtnBuy2();
    // Marks the running season's gold pass bought and has the map re-check its badges.
    static void SaveData();
    // The success path of pack 0 or 1, also taken by a purchase delivered with no buy waiting.
    static void OnPurchased(int pack, TYPE_POPUP typeShow, std::function<void()> onHideCallBack);
    // The second pack's grant: the last season points or levels entry of its row, else an empty reward.
    static GameRewardItem Pack2Reward(const StoreItemData& row);
    // The gold-pass packs of this month's table; null past its end.
    static const StoreItemData* Pack(int pack);
    // The extra reward cells made by the last SetUI.
    const std::vector<engine::Handle<engine::GameObject>>& boostCells() const { return boostCells_; }

    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void UpdateUI() override;
    void UpdateTopbar() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Buy(int pack);
    void SubscribePrices(bool on);
    std::vector<engine::Handle<engine::GameObject>> boostCells_;
    bool subscribed_ = false;
};

}  // namespace game
