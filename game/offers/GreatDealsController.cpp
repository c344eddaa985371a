/*
 * Fills the great-deals popup from the manager's rows and turns a press of Buy into a purchase of
 * the pack that cell was bound to. Awake copies the packs and their ids; Fill and the price
 * refresh both go through BindCells, which asks CellPack what a cell sells, draws it and connects
 * its button. The row is copied into the button's handler and again into the grant callback, which
 * hands it to GreatDealsManager. Awake has to run before a bind, since CellPack reads the lists it
 * fills.
 */
#include "game/offers/GreatDealsController.h"

#include <algorithm>
#include <cctype>

#include "engine/fields/TypeRegistry.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/map/MapButtonController.h"
#include "game/offers/GreatDealsManager.h"

namespace game {

void GreatDealsController::Awake() {
    OfferPopup::Awake();
    // A second instance fails the claim and stops here, before it reads any pack.
    if (!instance_.ClaimOrDestroy(this)) return;
    data = GreatDealsManager::data;
    lstStorePack = {GreatDealsManager::dataPack1(), GreatDealsManager::dataPack2(),
                    GreatDealsManager::dataPack3()};
    const TableGreatDealsItem* ab = GreatDealsManager::TierRow();
    // Without a tier row the ids are all 0 and the layout is 0, so the first cell sells the
    // default pack and the other two are hidden.
    LstIDPack = ab ? std::vector<int>{ab->IDPack1, ab->IDPack2, ab->IDPack3} : std::vector<int>{0, 0, 0};
    typeOffer = ab ? ab->TypeUI : 0;
}

const OfferNames& GreatDealsController::Names() const { return GreatDealsManager::kNames; }

int GreatDealsController::SecondsLeft() const { return GreatDealsManager::GetTimeCountDown(); }

// With layout 0 and ids {5, 0, 7}, cell 0 sells the default pack, cell 1 is hidden and cell 2
// sells the third pack. The pointer leads into this object's members, so don't keep it across a
// change to them.
const StoreItemData* GreatDealsController::CellPack(size_t index) const {
    if (index == 0 && typeOffer == 0) return &data;
    if (index >= LstIDPack.size() || index >= lstStorePack.size() || LstIDPack[index] == 0) return nullptr;
    return &lstStorePack[index];
}

void GreatDealsController::BindCells(bool fill) {
    const TableGreatDealsItem* ab = GreatDealsManager::TierRow();
    typeOffer = ab ? ab->TypeUI : 0;
    for (size_t i = 0; i < ListPack.size(); ++i) {
        GreatDealsPackItem* cell = ListPack[i].Get();
        if (!cell) continue;
        const StoreItemData* pack = CellPack(i);
        game::Show(cell->gameObject(), pack != nullptr);
        engine::Button* buy = cell->btnBuy.Get();
        // Clearing comes before the hidden-cell check: a hidden cell keeps no handler, and a cell
        // bound again has one handler, not one per refresh.
        if (buy) buy->onClick.Clear();
        if (!pack) continue;
        if (fill)
            cell->SetUIOffer(*pack);
        else
            cell->RefreshPrice(*pack);
        if (buy) buy->onClick.Connect([this, row = *pack] { OnClickBtnBuyItem(row); });
    }
}

void GreatDealsController::Fill() {
    std::string header = I18nExtension::GetTextI18n("IAP/" + data.Name);
    // toupper is undefined for negative values other than EOF, and a byte of UTF-8 text can be
    // negative as a plain char, hence the unsigned char parameter.
    std::transform(header.begin(), header.end(), header.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (engine::Text* text = txtHeader.Get()) text->SetText(header);
    BindCells(true);
    GameUtils::LoadImageHeaderPopup(lstText, imgHeader.Get(), txtHeader.Get());
}

void GreatDealsController::RefreshPriceButton() { BindCells(false); }

void GreatDealsController::OnClickBtnBuyItem(const StoreItemData& dataPack) {
    // Captured by value: the reference may point into a button handler that a later bind clears,
    // while the grant callback can outlive it.
    StartPurchase(dataPack, [dataPack](std::function<void()> hide) {
        GreatDealsManager::SetPurchasedPackItem(dataPack, "", std::move(hide));
    });
}

std::function<void(std::function<void()>)> GreatDealsController::Grant() const {
    return [row = data](std::function<void()> hide) {
        GreatDealsManager::SetPurchasedPackItem(row, "", std::move(hide));
    };
}

void GreatDealsController::OnClickBtnClose() {
    OfferPopup::OnClickBtnClose();
    if (MapButtonController* map = MapButtonController::Instance()) map->SetIconNoticeGreatDeal();
}

void GreatDealsPackItem::SetUIOffer(const StoreItemData& data) {
    ShowSale(txtSalePack.Get(), data.Sale);
    RefreshPrice(data);
    // Cells of the previous fill go first, or a refill would add its rewards beside the old ones.
    for (const auto& cell : cells_)
        if (engine::GameObject* object = cell.Get()) engine::Destroy(object);
    cells_.clear();
    for (const GameRewardItem& reward : data.Rewards) {
        const auto type = static_cast<REWARD_TYPE>(reward.type);
        engine::GameObject* placed = nullptr;
        // A pack of coins, an infinity heart and a boost puts one cell in the first group and two
        // in the second, the heart at the large size.
        if (type == REWARD_TYPE::COIN || type == REWARD_TYPE::GEM)
            placed = PlaceRewardCell(reward, REWARD_SIZE::SMALL, imgCoinGemPack.Get(), txtCoinGemPack.Get(),
                                     groupCoinGemPack.Get(), groupReward1Pack.Get());
        else
            placed = PlaceRewardCell(
                reward, type == REWARD_TYPE::INFINITY_HEART ? REWARD_SIZE::LARGE : REWARD_SIZE::SMALL,
                imgBoostPack.Get(), txtBoostPack.Get(), groupBoostPack.Get(), groupReward2Pack.Get());
        if (placed) cells_.emplace_back(placed);
    }
}

void GreatDealsPackItem::RefreshPrice(const StoreItemData& data) {
    WritePrice(txtPricePack.Get(), txtOriginalPricePack.Get(), data);
}

namespace {
// Runs during static initialisation. RegisterOfferPopup comes first because the popup's entry
// names OfferPopup as its base.
const bool kRegistered = [] {
    RegisterOfferPopup();
    engine::TypeRegistry::Register<GreatDealsController>("GreatDealsController")
        .Base<OfferPopup>()
        .Field("imgHeader", &GreatDealsController::imgHeader)
        .Field("lstText", &GreatDealsController::lstText)
        .Field("ListPack", &GreatDealsController::ListPack);
    engine::TypeRegistry::Register<GreatDealsPackItem>("GreatDealsPackItem")
        .Field("txtSalePack", &GreatDealsPackItem::txtSalePack)
        .Field("txtPricePack", &GreatDealsPackItem::txtPricePack)
        .Field("txtCoinGemPack", &GreatDealsPackItem::txtCoinGemPack)
        .Field("txtBoostPack", &GreatDealsPackItem::txtBoostPack)
        .Field("txtOriginalPricePack", &GreatDealsPackItem::txtOriginalPricePack)
        .Field("imgCoinGemPack", &GreatDealsPackItem::imgCoinGemPack)
        .Field("imgBoostPack", &GreatDealsPackItem::imgBoostPack)
        .Field("groupCoinGemPack", &GreatDealsPackItem::groupCoinGemPack)
        .Field("groupReward2Pack", &GreatDealsPackItem::groupReward2Pack)
        .Field("groupReward1Pack", &GreatDealsPackItem::groupReward1Pack)
        .Field("groupBoostPack", &GreatDealsPackItem::groupBoostPack)
        .Field("btnBuy", &GreatDealsPackItem::btnBuy);
    return true;
}();
}  // namespace

}  // namespace game
