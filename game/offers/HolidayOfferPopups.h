#pragma once
// The two holiday popups and their pack cards. A popup shows its header and the live countdown, and
// closes itself once the window ends; each card shows its pack (holiday offer 1's card `idPack` 1 or 2,
// holiday offer 2's one card) with its sale, price and rewards, and buys it through its popup. Owned by
// the popup opener.
#include <vector>

#include "game/core/SceneInstance.h"
#include "game/offers/HolidayOffer.h"
#include "game/offers/OfferPopup.h"

namespace game {

class HolidayController : public OfferPopup {
public:
    std::vector<engine::Sprite> lstText;
    engine::Handle<engine::Image> imgHeader;

    // A card's buy button.
    void BuyCard(const StoreItemData& row);
    void OnCountdown() override;

protected:
    virtual const HolidayOffer& Offer() const = 0;
    const OfferNames& Names() const override { return Offer().names; }
    int SecondsLeft() const override { return HolidayRules::GetTimeCountDown(Offer()); }
    std::function<void(std::function<void()>)> Grant() const override;
    std::function<void(std::function<void()>)> Grant(const StoreItemData& row) const;
};

class BlackFridayController final : public HolidayController {
public:
    const char* TypeName() const override { return "BlackFridayController"; }
    static BlackFridayController* Instance() { return instance_.Get(); }

protected:
    void Awake() override;
    const HolidayOffer& Offer() const override;
    void Fill() override;

private:
    static inline SceneInstance<BlackFridayController> instance_;
};

class CyberMondayController final : public HolidayController {
public:
    const char* TypeName() const override { return "CyberMondayController"; }
    static CyberMondayController* Instance() { return instance_.Get(); }

protected:
    void Awake() override;
    const HolidayOffer& Offer() const override;
    void Fill() override;

private:
    static inline SceneInstance<CyberMondayController> instance_;
};

class HolidayItem : public engine::Component {
public:
    int idPack = 1;
    engine::Handle<engine::Text> txtSale, txtCoinGem, txtBoost, txtPrice;
    engine::Handle<engine::Image> imgCoinGem, imgBoost;
    engine::Handle<engine::GameObject> groupCoinGem, groupBoost, groupReward1, groupReward2;
    engine::Handle<engine::Button> btnBuy;
    StoreItemData data;

    void SetUI();
    void RefreshPriceButton();
    void OnClickBtnBuy();

protected:
    virtual StoreItemData Pack() const = 0;
    virtual HolidayController* Popup() const = 0;
    void OnEnable() override;
    void Start() override { SetUI(); }
    void OnDisable() override;
};

class BlackFridayItem final : public HolidayItem {
public:
    const char* TypeName() const override { return "BlackFridayItem"; }

protected:
    StoreItemData Pack() const override;
    HolidayController* Popup() const override { return BlackFridayController::Instance(); }
};

class CyberMondayItem final : public HolidayItem {
public:
    const char* TypeName() const override { return "CyberMondayItem"; }

protected:
    StoreItemData Pack() const override;
    HolidayController* Popup() const override { return CyberMondayController::Instance(); }
};

}  // namespace game
