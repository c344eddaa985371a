#pragma once
// The best-offer card: a purchase card placed inside another popup that sells the one running offer
// that ends soonest (ties: the larger sale, then the lower price, then the order of collection), or the
// store's first pack when no offer runs. It reads the offer managers on every fill and stores nothing;
// a purchase is granted by the offer that owns the row (the store pack by the card itself), then the
// host's action runs. On the out-of-lives popup a pack without unlimited lives gains 30 minutes of
// them: the card adds them to its own copy of the row and grants them itself, so the catalogue row is
// never changed. A component on the card's template, owned by the host's object tree; main thread.
//
// Hosting is one call: `EventRacingIAPController::Host(parent, location, afterPurchase)`.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Timers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameRewardItem.h"
#include "game/store/StoreItemData.h"

namespace game {

class EventRacingIAPController final : public engine::ComponentOf<EventRacingIAPController> {
public:
    const char* TypeName() const override { return "EventRacingIAPController"; }

    static constexpr const char* kTemplate = "Moulds/UI/Offers/BestOfferCard";
    static constexpr const char* kStoreName = "IAPEventRacing";
    static constexpr int kUnlimitedLivesSeconds = 1800;

    // Places a card under `parent` (shown with it) and hands it `location` and `afterPurchase`, which
    // runs after each successful purchase (none: the card refills itself with the next best offer).
    // Null when the template or the parent is missing.
    static EventRacingIAPController* Host(engine::GameObject* parent, const std::string& location,
                                          std::function<void()> afterPurchase);

    std::string locationInit;
    int typeShow = 0;
    engine::Handle<engine::Image> imgPackIcon, imgCoinGem, imgHeart, imgBoost, imgNoAds, imgSale;
    engine::Handle<engine::Text> txtHeader, txtPrice, txtSale, txtHeart, txtCoinGem, txtBoost,
        txtTimeCountdown;
    engine::Handle<engine::Button> btnBuy;
    engine::Handle<engine::GameObject> groupCoinGem, groupBoost, groupReward1, groupReward2, bgTime, objHeart,
        rewardIH, objX2;

    // The row shown: the card's own copy.
    StoreItemData data;
    std::vector<StoreItemData> lstOfferPacks;
    std::vector<int> lstTimeCountdown;
    std::function<void()> actionOnBuySuccess;
    std::vector<engine::Handle<engine::GameObject>> lstItemReward1, lstItemReward2;
    bool isStore = false;
    bool isGreatDeal = false;
    StoreItemData dataPackGreatDeal;
    // The unlimited-lives addition, and whether `data` carries it.
    GameRewardItem rewardItem;
    bool hasLivesAddition = false;

    // A missing action keeps the one stored; the location is always taken.
    void SetActionOnBuySuccess(std::function<void()> action, const std::string& location);
    // Removes the reward cells, then collects and fills again.
    void RefreshPack();
    static StoreItemData FindBestOffer(const std::vector<StoreItemData>& offerPacks,
                                       const std::vector<int>& timeCountdowns);
    void SetData();
    void SetUI();
    void OnClickBtnBuy();
    void RefreshPriceButton();
    // The store pack's first-purchase doubling: a fallback pack, no purchase yet, the switch on.
    bool DoublingApplies() const;
    bool CountdownRunning() const { return countdown_.Active(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int OwnerCountDown() const;
    void OnCountdown();
    // A purchase as the card offered it.
    struct Sale {
        StoreItemData row;
        bool livesAddition = false;
        bool doubled = false;
        std::string location;
        int typeShow = 0;
        bool isGreatDeal = false;
        StoreItemData packGreatDeal;
    };
    // Hands a delivered purchase to the row's owner (the store pack: grants it here).
    static void GrantPurchase(const Sale& sale);
    engine::TimerHandle countdown_;
};

}  // namespace game
