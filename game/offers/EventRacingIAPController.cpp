/*
 * Picks one pack for a store card, draws it and sells it. `RefreshPack` drives the display: it
 * clears the old cells, lets `SetData` choose between the running timed offers and the plain store
 * pack, then has `SetUI` draw the choice. A click copies all the grant needs into a `Sale`, and
 * after the purchase `GrantPurchase` finds the owning manager by product id, or grants the plain
 * pack itself. `data` is the card's own copy, so rewards can be added to it without touching the
 * catalogue.
 */
#include "game/offers/EventRacingIAPController.h"

#include <algorithm>

#include "engine/fields/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/templates/Template.h"
#include "engine/ui/LayoutGroup.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/levelend/LostHeartController.h"
#include "game/offers/DontGiveUpManager.h"
#include "game/offers/GreatDealsManager.h"
#include "game/offers/NeverGiveUpManager.h"
#include "game/offers/NewBeginningManager.h"
#include "game/offers/NoAdsManager.h"
#include "game/offers/OfferPopup.h"
#include "game/offers/OfferPurchase.h"
#include "game/offers/OfferRow.h"
#include "game/offers/PickOneOfferManager.h"
#include "game/offers/SpecialOfferManager.h"
#include "game/offers/StarterPackManager.h"
#include "game/services/MyFirebaseTracking.h"

namespace game {
namespace {

constexpr OfferNames kStoreNames{EventRacingIAPController::kStoreName, EventRacingIAPController::kStoreName,
                                 "Buy_IAPEventRacing", EventRacingIAPController::kStoreName};

// Offers are told apart by product id: every sellable row has its own.
bool Same(const StoreItemData& a, const StoreItemData& b) {
    // Empty ids match nothing, or an empty row would be taken for any offer whose row is missing.
    return !a.Bundle.empty() && a.Bundle == b.Bundle;
}

bool HasType(const StoreItemData& row, REWARD_TYPE type) {
    return std::any_of(row.Rewards.begin(), row.Rewards.end(),
                       [type](const GameRewardItem& r) { return r.type == static_cast<int>(type); });
}

// The great-deals pack item sold on cards: the A/B row of the current tier names it when its layout
// is not the plain one. Null otherwise or when the catalogue lacks it.
const StoreItemData* GreatDealsPackItem() {
    // A `TypeUI` of 0 is the plain layout, for which the manager's own row is sold.
    const TableGreatDealsItem* ab = GreatDealsManager::TierRow();
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!ab || ab->TypeUI == 0 || !config) return nullptr;
    for (const StoreItemData& row : config->tableStore.GreatDeals)
        if (row.ID == ab->IDPackShop) return &row;
    return nullptr;
}

// One timed offer as plain function pointers: whether it can be shown, a copy of its row, and its
// seconds left. Lambdas placed here must capture nothing, or they won't convert.
struct Running {
    bool (*canShow)();
    StoreItemData (*row)();
    int (*countDown)();
};

// The timed offers in the order the card collects them.
const Running kRunning[] = {
    {&StarterPackManager::CanShowButton, [] { return StarterPackManager::data(); },
     &StarterPackManager::GetTimeCountDown},
    {&SpecialOfferManager::CanShowButton, [] { return SpecialOfferManager::data(); },
     &SpecialOfferManager::GetTimeCountDown},
    {&PickOneOfferManager::CanShowButton, [] { return PickOneOfferManager::data(); },
     &PickOneOfferManager::GetTimeCountDown},
    {&GreatDealsManager::CanShowButton, [] { return GreatDealsManager::data(); },
     &GreatDealsManager::GetTimeCountDown},
    {&NewBeginningManager::CanShowButton, [] { return NewBeginningManager::data(); },
     &NewBeginningManager::GetTimeCountDown},
};
// Position of the `GreatDealsManager` entry in `kRunning`; it must change with the order of that
// table, because `SetData` uses it to swap in the pack item.
constexpr size_t kGreatDeals = 3;

}  // namespace

// Builds a card under `parent`. It returns null and leaves the parent's active state alone when
// the template or its component is missing, destroying an object made without the component. With
// no `afterPurchase`, a purchase makes the card choose its pack again.
EventRacingIAPController* EventRacingIAPController::Host(engine::GameObject* parent,
                                                         const std::string& location,
                                                         std::function<void()> afterPurchase) {
    if (!parent) return nullptr;
    engine::GameObject* object = engine::Templates::Instantiate(kTemplate, parent);
    EventRacingIAPController* card = object ? object->GetComponent<EventRacingIAPController>() : nullptr;
    if (!card) {
        if (object) engine::Destroy(object);
        return nullptr;
    }
    // The card stores this callback itself, so it holds a handle and not a pointer that could
    // outlive the card.
    engine::Handle<EventRacingIAPController> self(card);
    card->SetActionOnBuySuccess(afterPurchase ? std::move(afterPurchase) : std::function<void()>([self] {
                                    if (EventRacingIAPController* c = self.Get()) c->RefreshPack();
                                }),
                                location);
    // Done last, so a hidden parent appears with the card's action and location already set.
    parent->SetActive(true);
    return card;
}

void EventRacingIAPController::SetActionOnBuySuccess(std::function<void()> action,
                                                     const std::string& location) {
    // An empty action keeps the one already set, while the location is replaced in either case.
    if (action) actionOnBuySuccess = std::move(action);
    locationInit = location;
}

void EventRacingIAPController::OnEnable() {
    EventManager::onRefreshPriceIAP.Subscribe(
        Delegate<>(this, &EventRacingIAPController::RefreshPriceButton));
    if (engine::Button* buy = btnBuy.Get()) buy->onClick.Connect([this] { OnClickBtnBuy(); });
    // The pack is chosen again on each enable, as offers may have started or ended while the card
    // was hidden.
    RefreshPack();
}

void EventRacingIAPController::OnDisable() {
    EventManager::onRefreshPriceIAP.Unsubscribe(
        Delegate<>(this, &EventRacingIAPController::RefreshPriceButton));
    // `OnEnable` connects again, so without this each hide and show would add one more buy per
    // click. It removes handlers connected by others too.
    if (engine::Button* buy = btnBuy.Get()) buy->onClick.Clear();
    // The countdown needs no resuming: `RefreshPack` in `OnEnable` starts a new one when time is
    // left.
    countdown_.Cancel();
}

void EventRacingIAPController::RefreshPack() {
    // `SetUI` adds new cells to these lists, so the old ones must go first or the rewards would
    // show twice.
    for (auto* list : {&lstItemReward1, &lstItemReward2}) {
        for (const auto& cell : *list)
            if (engine::GameObject* object = cell.Get()) engine::Destroy(object);
        list->clear();
    }
    SetData();
    // Bad data (no pack to sell): the card stays out of sight.
    if (data.Bundle.empty()) {
        gameObject()->SetActive(false);
        return;
    }
    SetUI();
}

// Fills `lstOfferPacks` and `lstTimeCountdown` as parallel lists, one entry each per offer that
// can be shown, then sets `data` to the best of them. `isStore` and `isGreatDeal` record where
// packs came from and are reset on each call.
void EventRacingIAPController::SetData() {
    lstOfferPacks.clear();
    lstTimeCountdown.clear();
    isStore = isGreatDeal = false;
    dataPackGreatDeal = {};
    for (size_t i = 0; i < std::size(kRunning); ++i) {
        if (!kRunning[i].canShow()) continue;
        StoreItemData row;
        if (i == kGreatDeals && GreatDealsManager::TierRow() && GreatDealsManager::TierRow()->TypeUI != 0) {
            const StoreItemData* item = GreatDealsPackItem();
            // Skips the offer before either list has grown, so the two stay in step.
            if (!item) continue;
            isGreatDeal = true;
            dataPackGreatDeal = *item;
            row = *item;
        } else {
            row = kRunning[i].row();
        }
        lstOfferPacks.push_back(std::move(row));
        lstTimeCountdown.push_back(kRunning[i].countDown());
    }
    if (lstOfferPacks.empty()) {
        // With no timed offer to show, the first plain pack is sold. `isStore` marks this case,
        // the one in which the first purchase can be doubled.
        const StoreItemData* pack = OfferRows::Find(&TableStore::Pack, "Pack", 0);
        data = pack ? *pack : StoreItemData{};
        isStore = true;
    } else {
        data = FindBestOffer(lstOfferPacks, lstTimeCountdown);
    }
    // The addition goes on the card's own copy only: the catalogue row stays as it is.
    hasLivesAddition = false;
    rewardItem =
        GameRewardItem::CreateNew(static_cast<int>(REWARD_TYPE::INFINITY_HEART), kUnlimitedLivesSeconds, 0);
    // Lives are added when there is a pack to sell, it has none of its own and a
    // `LostHeartController` exists. `hasLivesAddition` remembers it, because a manager that grants
    // its own row knows nothing of the addition.
    if (!data.Bundle.empty() && !HasType(data, REWARD_TYPE::INFINITY_HEART) &&
        LostHeartController::Instance()) {
        data.Rewards.push_back(rewardItem);
        hasLivesAddition = true;
    }
}

// Narrows the offers by least time left, then highest `Sale`, then lowest `Price`; a full tie goes
// to the earlier one. For example, countdowns 300, 120, 120 with sales 50, 20, 40 leave the last
// two after the first step and the third after the second, although the first has the highest
// sale.
StoreItemData EventRacingIAPController::FindBestOffer(const std::vector<StoreItemData>& offerPacks,
                                                      const std::vector<int>& timeCountdowns) {
    std::vector<size_t> pool;
    // The pool holds indexes into both lists. Those with no time left are kept out while another
    // still runs.
    for (size_t i = 0; i < offerPacks.size() && i < timeCountdowns.size(); ++i)
        if (timeCountdowns[i] > 0) pool.push_back(i);
    if (!pool.empty()) {
        const int soonest =
            std::min_element(pool.begin(), pool.end(),
                             [&](size_t a, size_t b) { return timeCountdowns[a] < timeCountdowns[b]; }) -
            pool.begin();
        // `soonest` is a position in the pool, not in the offers, hence the double lookup.
        const int least = timeCountdowns[pool[static_cast<size_t>(soonest)]];
        std::erase_if(pool, [&](size_t i) { return timeCountdowns[i] != least; });
    } else {
        // No offer has time left, so they all compete on sale and price alone.
        for (size_t i = 0; i < offerPacks.size() && i < timeCountdowns.size(); ++i) pool.push_back(i);
    }
    // Empty lists give a default row, whose empty product id makes `RefreshPack` hide the card.
    if (pool.empty()) return {};
    int sale = offerPacks[pool.front()].Sale;
    for (size_t i : pool) sale = std::max(sale, offerPacks[i].Sale);
    // The highest sale was taken from this same pool, so at least one entry stays and `front()`
    // below is valid.
    std::erase_if(pool, [&](size_t i) { return offerPacks[i].Sale != sale; });
    size_t best = pool.front();
    for (size_t i : pool)
        if (offerPacks[i].Price < offerPacks[best].Price) best = i;
    return offerPacks[best];
}

// True for the plain store pack while the player has bought nothing and the config has
// `ControlFirstPurchase` at 1. Both `SetUI` and `OnClickBtnBuy` ask it, so the amounts drawn and
// granted follow one rule.
bool EventRacingIAPController::DoublingApplies() const {
    const GameConfigManager* config = GameConfigManager::Instance();
    DataModel* model = DataManager::GetDataModel();
    return isStore && model && model->currency.TotalBuyIAP() == 0 && config &&
           config->tableGameConfig.ControlFirstPurchase == 1;
}

void EventRacingIAPController::SetUI() {
    // Hidden on each draw and shown again in the loop below if the pack has lives; otherwise a
    // previous pack's lives would stay visible.
    Show(rewardIH, false);
    if (engine::Image* icon = imgPackIcon.Get())
        icon->SetSprite(engine::Sprite::Named("StoreIcon/" + data.Name));
    I18nExtension::SetTextI18n(txtHeader.Get(), "IAP/" + data.Name);
    // One tag serves both texts: a sale wins over a bonus, and with neither above 0 the tag is
    // hidden.
    if (data.Sale > 0) {
        I18nExtension::SetTextI18n(txtSale.Get(), "IAP/Sale_off", {{"0", std::to_string(data.Sale)}});
        Show(imgSale, true);
    } else {
        Show(imgSale, data.Bonus > 0);
        I18nExtension::SetTextI18n(txtSale.Get(), "IAP/Bonus", {{"0", std::to_string(data.Bonus)}});
    }
    Show(imgNoAds, !data.Bundle.empty() && Same(data, NoAdsManager::data1()));
    Show(bgTime, data.Time > 0);
    const bool doubled = DoublingApplies();
    // The badge gives way to a sale tag, but the amounts drawn below are doubled either way.
    Show(objX2, doubled && data.Sale == 0);
    // A redraw may come while the last pack's timer still runs.
    countdown_.Cancel();
    if (data.Time > 0) {
        // Called once by hand so that the text is right at once and not only after the first tick.
        OnCountdown();
        if (OwnerCountDown() > 0)
            countdown_ = engine::Timers::Every(
                engine::Clock::Real, 1, 1, [this] { OnCountdown(); }, this);
    }
    RefreshPriceButton();
    for (const GameRewardItem& source : data.Rewards) {
        // Doubled on a copy: 100 coins are drawn as 200 while `data` keeps 100. `GrantPurchase`
        // doubles from that 100, so doubling `data` here would grant 400.
        GameRewardItem reward = source;
        if (doubled) reward.quantity *= 2;
        const auto type = static_cast<REWARD_TYPE>(reward.type);
        if (type == REWARD_TYPE::COIN || type == REWARD_TYPE::GEM) {
            engine::GameObject* cell =
                PlaceRewardCell(reward, REWARD_SIZE::SMALL, imgCoinGem.Get(), txtCoinGem.Get(),
                                groupCoinGem.Get(), groupReward1.Get());
            // Puts coins in front whatever the order of the rewards in the data.
            if (cell && type == REWARD_TYPE::COIN) cell->SetAsFirstSibling();
            if (cell) lstItemReward1.emplace_back(cell);
            Show(groupReward1, true);
        } else if (type == REWARD_TYPE::INFINITY_HEART) {
            // Lives use a fixed part of the card and make no cell, so there is nothing to add to
            // the lists.
            Show(rewardIH, true);
            if (engine::Text* text = txtHeart.Get())
                text->SetText(GameUtils::GetRewardQuantityFormat(type, reward.quantity));
        } else {
            if (engine::GameObject* cell =
                    PlaceRewardCell(reward, REWARD_SIZE::LARGE, imgBoost.Get(), txtBoost.Get(),
                                    groupBoost.Get(), groupReward2.Get()))
                lstItemReward2.emplace_back(cell);
            if (engine::GameObject* group = groupReward2.Get()) {
                // From 8 rewards on the rows move closer to fit. The count covers all the pack's
                // rewards, coins, gems and lives included, not just the cells of this group.
                if (auto* grid = group->GetComponent<engine::GridLayoutGroup>())
                    grid->spacing = data.Rewards.size() < 8 ? engine::Vec2{0, 20} : engine::Vec2{0, -5};
                group->SetActive(true);
            }
        }
    }
}

void EventRacingIAPController::RefreshPriceButton() { WritePrice(txtPrice.Get(), nullptr, data); }

// Finds the seconds left for the shown pack by matching its product id with each timed offer's
// row.
int EventRacingIAPController::OwnerCountDown() const {
    // `canShow` is not asked, so an offer that ends while the card is open still finds its owner
    // and that owner's countdown.
    for (size_t i = 0; i < std::size(kRunning); ++i)
        if (Same(kRunning[i].row(), data)) return kRunning[i].countDown();
    // A great-deals pack item is sold in place of the manager's own row, so the loop may not find
    // it; its time is that of the great-deals offer.
    if (GreatDealsPackItem()) return GreatDealsManager::GetTimeCountDown();
    return 0;
}

void EventRacingIAPController::OnCountdown() {
    const int left = OwnerCountDown();
    if (left > 0) {
        if (engine::Text* text = txtTimeCountdown.Get()) text->SetText(GameUtils::GetTimeStringUIMap(left));
        return;
    }
    // At 0 the text changes and the ticking stops, but the pack stays on the card until the next
    // `RefreshPack`.
    I18nExtension::SetTextI18n(txtTimeCountdown.Get(), "IAP/Ended");
    countdown_.Cancel();
}

void EventRacingIAPController::OnClickBtnBuy() {
    if (data.Bundle.empty()) return;
    // Everything the grant needs is taken now: the host may close before the store delivers, and the
    // doubling is judged before the purchase moves the counters.
    Sale sale{data,     hasLivesAddition, DoublingApplies(), locationInit,
              typeShow, isGreatDeal,      dataPackGreatDeal};
    const OfferNames names{sale.row.Name.c_str(), sale.row.Name.c_str(), "", ""};
    engine::Handle<EventRacingIAPController> self(this);
    // The closure owns a copy of the sale, so the grant does not need the card. Only the follow-up
    // action does, and it is skipped when the card is gone.
    OfferPurchase::Buy(names, sale.row, static_cast<TYPE_POPUP>(typeShow), [self, sale] {
        GrantPurchase(sale);
        if (EventRacingIAPController* card = self.Get(); card && card->actionOnBuySuccess) {
            // Run from a copy, because the action may replace the stored one or destroy the card
            // while it is running.
            std::function<void()> action = card->actionOnBuySuccess;
            action();
        }
    });
}

// Works from the `Sale` alone, as the card may show another pack or be gone by now. The first
// manager whose row has the sold product id grants its own row; if none matches, the pack is
// treated as a plain store pack. A new kind of offer needs a branch here, or its manager's
// `SetPurchased` is not called.
void EventRacingIAPController::GrantPurchase(const Sale& sale) {
    const StoreItemData& shown = sale.row;
    const auto type = static_cast<TYPE_POPUP>(sale.typeShow);
    const std::string& location = sale.location;
    bool owned = true;
    if (Same(shown, StarterPackManager::data())) {
        StarterPackManager::SetPurchased(location, nullptr);
    } else if (Same(shown, SpecialOfferManager::data())) {
        SpecialOfferManager::SetPurchased(location, nullptr);
    } else if (Same(shown, PickOneOfferManager::data())) {
        PickOneOfferManager::SetPurchased(location, nullptr);
    } else if (Same(shown, GreatDealsManager::data())) {
        GreatDealsManager::SetPurchased(location, nullptr);
    } else if (sale.isGreatDeal && shown.ID == sale.packGreatDeal.ID && Same(shown, sale.packGreatDeal)) {
        // The manager's own row is a different one here, so the item sold is passed along to be
        // granted.
        GreatDealsManager::SetPurchasedPackItem(sale.packGreatDeal, location, nullptr);
    } else if (Same(shown, NewBeginningManager::data())) {
        NewBeginningManager::SetPurchased(location, nullptr);
    } else if (Same(shown, NeverGiveUpManager::data())) {
        NeverGiveUpManager::SetPurchased(location, nullptr);
    } else if (Same(shown, DontGiveUpManager::data())) {
        DontGiveUpManager::SetPurchased(location, nullptr);
    } else if (Same(shown, NoAdsManager::data1())) {
        NoAdsManager::SetPurchased(location, NoAdsManager::data1(), nullptr);
    } else {
        owned = false;
    }
    if (owned) {
        MyFirebaseTracking::TrackIAPClickBuySuccess(location, static_cast<int>(type), shown.Bundle);
        // The owner granted its own row; the addition was the card's alone.
        if (sale.livesAddition)
            GameUtils::SaveGameRewardType(REWARD_TYPE::INFINITY_HEART, kUnlimitedLivesSeconds, shown.Name,
                                          TYPE_ECONOMY::BOUGHT, "Buy_" + shown.Name, true);
    } else {
        // The shown rewards already include any added lives, so this branch needs no separate
        // grant for them. When doubled, each quantity counts twice, the lives' seconds too.
        std::vector<GameRewardItem> rewards;
        for (const GameRewardItem& reward : shown.Rewards)
            rewards.push_back(
                GameRewardItem::CreateNew(reward.type, reward.quantity * (sale.doubled ? 2 : 1), 0));
        OfferPurchase::Grant(rewards, rewards, shown.Price, kStoreName, kStoreNames.detail, kStoreName,
                             nullptr);
        // A plain pack is reported under the store's name here and again under its own name below,
        // where offers with an owner are reported as well.
        OfferPurchase::ReportSuccess(kStoreNames, TYPE_POPUP::CLICK_OPEN, shown.Bundle);
    }
    OfferPurchase::ReportSuccess(OfferNames{shown.Name.c_str(), "", "", ""}, type, shown.Bundle);
}

namespace {
// Runs during static initialization. The strings are the names the fields are registered under, so
// a renamed member should keep its old string.
const bool kRegistered = [] {
    using C = EventRacingIAPController;
    engine::TypeRegistry::Register<C>("EventRacingIAPController")
        .Field("locationInit", &C::locationInit)
        .Field("typeShow", &C::typeShow)
        .Field("imgPackIcon", &C::imgPackIcon)
        .Field("imgCoinGem", &C::imgCoinGem)
        .Field("imgHeart", &C::imgHeart)
        .Field("imgBoost", &C::imgBoost)
        .Field("imgNoAds", &C::imgNoAds)
        .Field("imgSale", &C::imgSale)
        .Field("txtHeader", &C::txtHeader)
        .Field("txtPrice", &C::txtPrice)
        .Field("txtSale", &C::txtSale)
        .Field("txtHeart", &C::txtHeart)
        .Field("txtCoinGem", &C::txtCoinGem)
        .Field("txtBoost", &C::txtBoost)
        .Field("txtTimeCountdown", &C::txtTimeCountdown)
        .Field("btnBuy", &C::btnBuy)
        .Field("groupCoinGem", &C::groupCoinGem)
        .Field("groupBoost", &C::groupBoost)
        .Field("groupReward1", &C::groupReward1)
        .Field("groupReward2", &C::groupReward2)
        .Field("bgTime", &C::bgTime)
        .Field("objHeart", &C::objHeart)
        .Field("rewardIH", &C::rewardIH)
        .Field("objX2", &C::objX2);
    return true;
}();
}  // namespace

}  // namespace game
