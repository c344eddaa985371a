#pragma once
// What every offer popup shares: the row taken from its manager when the popup is created, the price
// and sale texts (the price follows the store's price refresh), a countdown read from the manager each
// second of real time until it ends, the buy button that runs the purchase path, and the hand-over of
// the popup's hide callback to the grant once a purchase succeeds. Derived popups fill their rewards.
// A component on the popup template's root, owned by the popup opener.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Timers.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/core/GameRewardItem.h"
#include "game/map/AutoPopupChain.h"
#include "game/offers/OfferPurchase.h"
#include "game/popups/PopWindowsBase.h"
#include "game/store/StoreItemData.h"

namespace game {

// Places one reward: sets the template's icon and amount, then puts an active copy of `cell` under
// `parent` and returns it (null when the template is incomplete).
engine::GameObject* PlaceRewardCell(const GameRewardItem& reward, REWARD_SIZE size, engine::Image* icon,
                                    engine::Text* amount, engine::GameObject* cell,
                                    engine::GameObject* parent);
// The price button's text: the store's price once prices have loaded, else "Buy"; the struck-through
// price shows only for a row with an undiscounted product.
void WritePrice(engine::Text* price, engine::Text* original, const StoreItemData& row);
// The sale badge's "-N%", hidden without a discount.
void ShowSale(engine::Text* sale, int percent);
// A fixed amount text and its group (icon and text), hidden while the amount is empty.
void ShowAmount(engine::Text* amount, const std::string& text);

class OfferPopup : public PopWindowsBase, public AutoShownPopup {
public:
    NamePopups Namepopup = NamePopups::None;
    bool isBuy = false;
    engine::Handle<engine::Text> txtHeader, txtSale, txtPrice, txtTimeCountdown, txtOriginalPricePack;
    engine::Handle<engine::Button> btnBuy;
    StoreItemData data;

    void UpdateUI() override;
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void UpdateTopbar() override;
    virtual void RefreshPriceButton();
    void OnClickBtnBuy();
    // The countdown's tick: the time left, or "Ended" and the routine stops.
    virtual void OnCountdown();
    bool CountdownRunning() const { return countdown_.Active(); }
    bool purchased() const { return purchased_; }

protected:
    // The offer's names and its remaining seconds (-1 unset).
    virtual const OfferNames& Names() const = 0;
    virtual int SecondsLeft() const = 0;
    // Fills header and rewards (the price and sale are written by the base).
    virtual void Fill() = 0;
    // Grants the purchase, handing `onHideCallBack` on to the reward popups.
    virtual std::function<void(std::function<void()>)> Grant() const = 0;
    // Whether closing a popup opened from the map hands over to the store's more-gems hook: by default
    // until a purchase succeeded.
    virtual bool HandsOverToMoreGems() const { return !purchased_; }
    // Whether the countdown stops with the popup's disable (else only with its destruction).
    virtual bool StopCountdownOnDisable() const { return false; }
    // Top bar shown while the popup is up: coins and gems, with lives unless false.
    virtual bool ShowsLives() const { return true; }

    // Buys `row` (the popup's own, or a card's), with `grant` for the success.
    void StartPurchase(const StoreItemData& row, std::function<void(std::function<void()>)> grant,
                       const std::map<std::string, std::string>* extraReport = nullptr);
    void StopCountdown() { countdown_.Cancel(); }
    // Reward cells placed by Fill, removed before the next fill.
    engine::GameObject* Keep(engine::GameObject* cell);
    void ClearCells();
    // The text of the header term "IAP/" + the row's name.
    std::string HeaderText() const;
    // That text and the sale as "-N%".
    std::string HeaderWithSale() const;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::TimerHandle countdown_;
    std::vector<engine::Handle<engine::GameObject>> cells_;
    bool purchased_ = false;
};

// Registers the shared fields under "OfferPopup" (idempotent).
void RegisterOfferPopup();

}  // namespace game
