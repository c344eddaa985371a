/*
 * Draws one large store card from a pack row and keeps it current. Init fills the titles, badge
 * and rewards, and starts a one-second countdown for rows with a time limit. Limited offers are
 * found by row name in kOffers, whose function pointers tell the time left, record a sale and say
 * whether the offer may still be shown. A change of user type makes a GreatDeals card pick its row
 * again and pass through Init once more, so Init has to work on a card that is already filled.
 */
#include "game/store/StoreBigItemController.h"

#include <functional>
#include <utility>

#include "engine/fields/TypeRegistry.h"
#include "engine/ui/LayoutGroup.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/data/DataManagerEvent.h"
#include "game/offers/CyberMondayManager.h"
#include "game/offers/DontGiveUpManager.h"
#include "game/offers/GreatDealsManager.h"
#include "game/offers/NewBeginningManager.h"
#include "game/offers/PickOneOfferManager.h"
#include "game/offers/SpecialOfferManager.h"
#include "game/offers/StarterPackManager.h"
#include "game/popups/TextStyle.h"
#include "game/store/StorePurchaseGrant.h"

namespace game {
namespace {

// Ties a row name to the functions of its offer manager. An entry with save must also have shows,
// because SetPurchased calls shows without checking it.
struct Offer {
    const char* name;
    int (*timeLeft)();
    void (*save)();
    bool (*shows)();
};

// Adapts a call that needs an argument to the plain void() pointer the table stores.
void SavePickOne() { PickOneOfferManager::SaveData(4); }

// The offers whose card counts down and records its sale; DontGiveUp only counts down.
const Offer kOffers[] = {
    {"CyberMonday", &CyberMondayManager::GetTimeCountDown, &CyberMondayManager::SaveData,
     &CyberMondayManager::CanShowButton},
    {"GreatDeals", &GreatDealsManager::GetTimeCountDown, &GreatDealsManager::SaveData,
     &GreatDealsManager::CanShowButton},
    {"StartingPack", &StarterPackManager::GetTimeCountDown, &StarterPackManager::SaveData,
     &StarterPackManager::CanShowButton},
    {"PickOne", &PickOneOfferManager::GetTimeCountDown, &SavePickOne, &PickOneOfferManager::CanShowButton},
    {"NewBeginning", &NewBeginningManager::GetTimeCountDown, &NewBeginningManager::SaveData,
     &NewBeginningManager::CanShowButton},
    {"DontGiveUp", &DontGiveUpManager::GetTimeCountDown, nullptr, nullptr},
    {"SpecialOffer", &SpecialOfferManager::GetTimeCountDown, &SpecialOfferManager::SaveData,
     &SpecialOfferManager::CanShowButton},
};

// An exact, case-sensitive match; null means the row is not a limited offer, which callers have to
// handle.
const Offer* OfferOf(const std::string& name) {
    for (const Offer& offer : kOffers)
        if (name == offer.name) return &offer;
    return nullptr;
}

bool IsStorePack(const std::string& name) {
    return name == "Pack01" || name == "Pack02" || name == "Pack03" || name == "Pack04";
}

}  // namespace

void StoreBigItemController::OnEnable() {
    StoreItemBase::OnEnable();
    DataManagerEvent::onTypeUserChange.Subscribe(Delegate<>(this, &StoreBigItemController::RefreshTypeUser));
}

void StoreBigItemController::OnDisable() {
    StoreItemBase::OnDisable();
    DataManagerEvent::onTypeUserChange.Unsubscribe(
        Delegate<>(this, &StoreBigItemController::RefreshTypeUser));
}

// Unlike the small cell, the card keeps its buy button's listeners here; it only stops counting.
void StoreBigItemController::OnDestroy() { StopCountdownTime(); }

// Destroys only the copies made by AddReward. The templates objReward and groupBoost are not in
// these lists and survive for the next fill.
void StoreBigItemController::ClearRewards() {
    for (auto* list : {&lstReward1, &lstReward2}) {
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            if (engine::GameObject* g = it->Get()) engine::Destroy(g);
        list->clear();
    }
}

void StoreBigItemController::Init(const StoreItemData& row, STORE_ITEM_TYPE type) {
    // Comes first because everything below reads data and not row.
    InitData(row, type);
    ClearRewards();
    I18nExtension::SetTextI18n(txtSale.Get(), "IAP/Sale_off", {{"0", std::to_string(data.Sale)}});
    I18nExtension::SetTextI18n(txtTitle.Get(), "IAP/" + data.Name);
    for (const auto* image : {&imgPackIcon, &imgLightMask})
        if (engine::Image* i = image->Get()) {
            i->SetSprite(PackSprite(data));
            i->SetNativeSize();
        }
    game::Show(objSale, data.Sale > 0);
    game::Show(objTime, data.Time > 0);
    const bool doubled = StorePurchaseGrant::Doubling(data);
    // A sale takes precedence over a bonus on the shared badge. With Sale 0 and Bonus 10 the badge
    // shows the bonus text with 10, or 20 when the grant is doubled; with Sale 30 the bonus does
    // not appear.
    if (data.Sale == 0) {
        game::Show(objSale, data.Bonus > 0);
        I18nExtension::SetTextI18n(txtSale.Get(), "IAP/Bonus",
                                   {{"0", std::to_string(doubled ? data.Bonus * 2 : data.Bonus)}});
    }
    if (!IsStorePack(data.Name)) {
        if (engine::Image* header = imgHeader.Get()) header->SetSprite("StoreIcon/Ui_store_pack_title2");
        if (engine::Text* title = txtTitle.Get())
            if (auto* style = title->gameObject()->GetComponent<TextStyle>())
                style->ChangeTextColor("FFFFFF", "009312", "009312");
    }
    const bool greatDeals = data.Name == "GreatDeals";
    for (const GameRewardItem& reward : data.Rewards)
        AddReward(reward, doubled, greatDeals, data.Rewards.size());
    if (data.Time > 0) {
        // Called once directly so that the label is filled at once and remainingTime is fresh for
        // the check below. An offer that has already ended therefore starts no timer, and the
        // Active check prevents a second one when Init runs again.
        OnCountdownTime();
        if (!countdown_.Active() && remainingTime > 0)
            countdown_ = engine::Timers::Every(
                engine::Clock::Real, 1, 1, [this] { OnCountdownTime(); }, this);
    }
}

void StoreBigItemController::AddReward(const GameRewardItem& reward, bool doubled, bool greatDeals,
                                       size_t count) {
    const auto type = static_cast<REWARD_TYPE>(reward.type);
    // GreatDeals quantities are shown as the row gives them even when the purchase doubles. For
    // other packs a doubled 100 is shown as 200.
    const bool twice = doubled && !greatDeals;
    const std::string shown =
        GameUtils::GetRewardQuantityFormat(type, twice ? reward.quantity * 2 : reward.quantity);
    const bool currency = type == REWARD_TYPE::COIN || type == REWARD_TYPE::GEM;
    if (!greatDeals) {
        game::Show(objGemOld, false);
        if (currency) {
            game::Show(txtPriceGemOld, false);
            // Only a percent to read: a pack with neither sale nor bonus would show "+0%".
            game::Show(objSale, data.Sale > 0 || data.Bonus > 0);
            if (twice) SetLabel(txtPriceGemOld, GameUtils::GetRewardQuantityFormat(type, reward.quantity));
        }
    }
    if (currency) {
        // The icon and label are filled before the template is cloned, and the copy takes them
        // over; nothing writes to the copy afterwards.
        if (engine::Image* icon = imgReward.Get())
            icon->SetSprite(GameUtils::GetRewardIcon(type, REWARD_SIZE::SMALL));
        SetLabel(txtRewardQuantity, shown);
        engine::GameObject* tmpl = objReward.Get();
        engine::GameObject* parent = groupReward1.Get();
        if (!tmpl || !parent) return;
        engine::GameObject* copy = engine::Instantiate(tmpl, parent);
        copy->SetActive(true);
        // Puts coins ahead of gems whatever their order in the row.
        if (type == REWARD_TYPE::COIN) copy->SetAsFirstSibling();
        lstReward1.emplace_back(copy);
    } else if (type == REWARD_TYPE::INFINITY_HEART) {
        // Uses one fixed object instead of a copy, so it is in neither list and ClearRewards does
        // not touch it.
        game::Show(rewardIH, true);
        SetLabel(txtRewardIH, shown);
    } else {
        if (engine::Image* icon = imgBoost.Get())
            icon->SetSprite(GameUtils::GetRewardIcon(type, REWARD_SIZE::SMALL));
        SetLabel(txtBoost, shown);
        engine::GameObject* tmpl = groupBoost.Get();
        engine::GameObject* parent = groupReward2.Get();
        if (!tmpl || !parent) return;
        engine::GameObject* copy = engine::Instantiate(tmpl, parent);
        copy->SetActive(true);
        // Counts every reward in the pack, not just those in this group: two currencies and five
        // boosts make 7 and get the spacing of 20, while eight rewards keep the layout's own.
        if (count <= 7)
            if (auto* grid = parent->GetComponent<engine::GridLayoutGroup>()) grid->spacing = {0, 20};
        lstReward2.emplace_back(copy);
    }
}

// Asks the offer for its time on each tick instead of counting down locally, so a late tick cannot
// make the label drift. Names outside kOffers keep the remainingTime they had. At zero the label
// changes to the ended text and the timer cancels itself.
void StoreBigItemController::OnCountdownTime() {
    if (const Offer* offer = OfferOf(data.Name)) remainingTime = offer->timeLeft();
    if (remainingTime > 0) {
        SetLabel(txtCountdownTime, GameUtils::GetTimeStringUIMap(remainingTime));
        return;
    }
    I18nExtension::SetTextI18n(txtCountdownTime.Get(), "IAP/Ended");
    StopCountdownTime();
}

void StoreBigItemController::StopCountdownTime() { countdown_.Cancel(); }

// Returns true only when a sale was recorded; ordinary packs and DontGiveUp, which has no save
// function, give false.
bool StoreBigItemController::SaveOfferPurchase(const std::string& name) {
    const Offer* offer = OfferOf(name);
    if (!offer || !offer->save) return false;
    offer->save();
    return true;
}

void StoreBigItemController::SetPurchased() {
    if (!SaveOfferPurchase(data.Name)) return;
    // OfferOf cannot be null here, since SaveOfferPurchase has just found the entry. shows is
    // asked after saving so that it can take this sale into account; the card goes only if the
    // offer may no longer be shown.
    if (!OfferOf(data.Name)->shows()) engine::Destroy(gameObject());
}

void StoreBigItemController::RefreshTypeUser() {
    if (data.Name == "GreatDeals") RefreshGreatdeal();
}

void StoreBigItemController::RefreshGreatdeal() {
    // Init never cancels a running timer for a row without a time limit, so the old one is stopped
    // here before the row changes.
    StopCountdownTime();
    ClearRewards();
    // A separate copy, so Init does not receive a reference to the data member it is about to
    // replace. It also serves as the fallback when neither lookup below finds a pack.
    StoreItemData row = data;
    GameConfigManager* config = GameConfigManager::Instance();
    // Layout 0 sells the offer's default pack, the others the tier's shop pack.
    if (const StoreItemData* pack = GreatDealsManager::Row()) row = *pack;
    const TableGreatDealsItem* ab = GreatDealsManager::TierRow();
    if (config && ab && ab->TypeUI != 0)
        for (const StoreItemData& candidate : config->tableStore.GreatDeals)
            if (candidate.ID == ab->IDPackShop) row = candidate;
    Init(row, STORE_ITEM_TYPE::PACK);
}

namespace {
// RegisterStoreItemBase runs first for the same reason as in the popups: the base type is named in
// the registration that follows.
const bool kRegistered = [] {
    RegisterStoreItemBase();
    engine::TypeRegistry::Register<StoreBigItemController>("StoreBigItemController")
        .Base<StoreItemBase>()
        .Field("imgRewardBg", &StoreBigItemController::imgRewardBg)
        .Field("imgBoost", &StoreBigItemController::imgBoost)
        .Field("imgHeader", &StoreBigItemController::imgHeader)
        .Field("txtTitle", &StoreBigItemController::txtTitle)
        .Field("txtBoost", &StoreBigItemController::txtBoost)
        .Field("txtSale", &StoreBigItemController::txtSale)
        .Field("txtCountdownTime", &StoreBigItemController::txtCountdownTime)
        .Field("txtRewardIH", &StoreBigItemController::txtRewardIH)
        .Field("groupBoost", &StoreBigItemController::groupBoost)
        .Field("groupReward1", &StoreBigItemController::groupReward1)
        .Field("groupReward2", &StoreBigItemController::groupReward2)
        .Field("objSale", &StoreBigItemController::objSale)
        .Field("objTime", &StoreBigItemController::objTime)
        .Field("rewardIH", &StoreBigItemController::rewardIH);
    return true;
}();
}  // namespace

}  // namespace game
