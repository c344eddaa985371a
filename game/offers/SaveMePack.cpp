/*
 * Sells one pack in a cell of the lose screen and adapts which pack that is to the player's
 * behaviour. The stored row index selects the pack: enough purchases move it up in GrantRow, and
 * enough showings without a purchase move it down in OnDisable. OnEnable fills the cell through
 * SetUI once and connects its events, which OnDisable undoes. The purchase path works on copies of
 * the row, so the reward and the counters do not depend on the cell still being there.
 */
#include "game/offers/SaveMePack.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/levelend/GameLoseController.h"
#include "game/offers/OfferPopup.h"
#include "game/offers/OfferRow.h"
#include "game/popups/UIController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/MyFirebaseTracking.h"

namespace game {
namespace {

// Without a data model reads give 0 and SetCommon does nothing, so the cell then falls back to the
// first row.
int Common(const char* key) {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->common.GetInt(key, 0) : 0;
}

void SetCommon(const char* key, int value) {
    if (DataModel* model = DataManager::GetDataModel()) model->common.SetInt(key, value);
}

}  // namespace

// The index is held at 0 or above before the cast, as a negative one would turn into a huge
// unsigned position.
const StoreItemData* SaveMePack::Row() {
    return OfferRows::Find(&TableStore::SaveMe, "SaveMe", static_cast<size_t>(std::max(0, Common(kRowKey))));
}

void SaveMePack::OnEnable() {
    EventManager::onRefreshPriceIAP.Subscribe(Delegate<>(this, &SaveMePack::RefreshPriceButton));
    if (engine::Button* buy = btnBuy.Get()) buy->onClick.Connect([this] { OnClickBtnBuy(); });
    // The cell is filled once in its life, so a change of row index shows up in a newly created
    // cell, not when this one is enabled again.
    if (!isSetUI) SetUI();
    // Bad data: no row, nothing to sell.
    if (data.Bundle.empty()) gameObject()->SetActive(false);
}

void SaveMePack::OnDisable() {
    EventManager::onRefreshPriceIAP.Unsubscribe(Delegate<>(this, &SaveMePack::RefreshPriceButton));
    if (engine::Button* buy = btnBuy.Get()) buy->onClick.Clear();
    // A bought pack and a cell without data do not count as a refused showing. This test must stay
    // below the two releases above, which are needed in each case.
    if (isBuy || data.Bundle.empty()) return;
    const int shown = Common(kShowKey) + 1;
    SetCommon(kShowKey, shown);
    // With a TimeDown of 3, the first two showings without a purchase store 1 and 2; the third
    // sets the counter back to 0 and moves row 2 to row 1. Row 0 is the floor.
    if (shown < data.TimeDown) return;
    SetCommon(kShowKey, 0);
    if (Common(kRowKey) > 0) SetCommon(kRowKey, Common(kRowKey) - 1);
}

void SaveMePack::SetUI() {
    isSetUI = true;
    locationInit = "GameLose";
    const StoreItemData* row = Row();
    // An empty row is stored when none is found, and its empty Bundle is what OnEnable, OnDisable
    // and OnClickBtnBuy test.
    data = row ? *row : StoreItemData{};
    if (!row) return;
    I18nExtension::SetTextI18n(txtSale.Get(), "IAP/Sale_off", {{"0", std::to_string(data.Sale)}});
    RefreshPriceButton();
    bool boosts = false;
    for (const GameRewardItem& reward : data.Rewards) {
        const auto type = static_cast<REWARD_TYPE>(reward.type);
        if (type == REWARD_TYPE::COIN || type == REWARD_TYPE::GEM) {
            // Coins and gems go to the small cell, and the skip-lose reward becomes a sentence
            // with its quantity. Whatever else the pack holds goes to the boost cell and makes the
            // whole cell taller.
            PlaceRewardCell(reward, REWARD_SIZE::SMALL, imgCoinGem.Get(), txtCoinGem.Get(),
                            groupCoinGem.Get(), groupReward1.Get());
        } else if (type == REWARD_TYPE::SKIP_LOSE) {
            I18nExtension::SetTextI18n(txtContent.Get(), "IAP/Infor_Pack_SaveMe",
                                       {{"0", std::to_string(reward.quantity)}});
        } else {
            PlaceRewardCell(reward, REWARD_SIZE::LARGE, imgBoost.Get(), txtBoost.Get(), groupBoost.Get(),
                            groupRewardBoot1.Get());
            boosts = true;
        }
    }
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>())
        rect->SetSizeDelta({rect->sizeDelta().x, boosts ? kHeightWithBoosts : kHeight});
}

void SaveMePack::RefreshPriceButton() {
    // The cell has no undiscounted price.
    StoreItemData shown = data;
    // Only the copy is changed, so the row used for buying keeps its OriginalBundle.
    shown.OriginalBundle.clear();
    WritePrice(txtPrice.Get(), nullptr, shown);
}

void SaveMePack::OnClickBtnBuy() {
    if (data.Bundle.empty()) return;
    // The cell may be gone when the purchase completes, so the callbacks hold a handle and test
    // it, while the row and the show type travel as copies.
    engine::Handle<SaveMePack> self(this);
    const StoreItemData row = data;
    const int type = typeShow;
    OfferPurchase::Buy(kNames, row, static_cast<TYPE_POPUP>(typeShow), [self, row, type] {
        // Set before the reward popup can close: hiding the cell runs OnDisable, which would
        // otherwise count a bought pack as refused.
        if (SaveMePack* cell = self.Get()) cell->isBuy = true;
        GrantRow(row, type, [self] {
            if (SaveMePack* cell = self.Get()) cell->gameObject()->SetActive(false);
            if (GameLoseController* lose = GameLoseController::Instance()) lose->UpdateUIButtonAds();
        });
    });
}

// Static, so a reward can be granted without a cell. The empty last name leaves the first-purchase
// bonus out of the shared grant, because it is opened in the callback here.
void SaveMePack::GrantRow(const StoreItemData& row, int typeShow, std::function<void()> onHide) {
    const std::vector<GameRewardItem> rewards = OfferPurchase::Copy(row.Rewards);
    // The first-purchase bonus opens with no callback: the cell hides as soon as the reward popup closes.
    OfferPurchase::Grant(rewards, rewards, row.Price, row.Name, "Buy_" + row.Name, "",
                         [onHide = std::move(onHide)] {
                             if (UIController* ui = UIController::Instance())
                                 ui->RewardFirstPurchare(kNames.firstPurchase, nullptr);
                             if (onHide) onHide();
                         });
    if (GameConfigManager* config = GameConfigManager::Instance())
        config->tableConfigBoxReward = TableConfigBoxReward::LoadLocalCfg();
    const int bought = Common(kBuyKey) + 1;
    SetCommon(kBuyKey, bought);
    // With a TimeUp of 2, the first purchase stores 1; the second sets the counter back to 0 and
    // moves the index up by one, no further than kLastRow.
    if (bought >= row.TimeUp) {
        SetCommon(kBuyKey, 0);
        if (Common(kRowKey) <= kLastRow - 1) SetCommon(kRowKey, Common(kRowKey) + 1);
    }
    ByteBrewTracking::TrackIAPClickBuySuccess(row.Name, typeShow, row.Bundle, nullptr);
    MyFirebaseTracking::TrackIAPClickBuySuccess(kNames.tracking, static_cast<int>(TYPE_POPUP::AUTO_SHOW),
                                                row.Bundle);
}

namespace {
// Runs during static initialization, and the returned value serves only to give the constant
// something to hold. A new field that is to be found by name has to be added to this list.
const bool kRegistered = [] {
    using C = SaveMePack;
    engine::TypeRegistry::Register<C>("SaveMePack")
        .Field("imgCoinGem", &C::imgCoinGem)
        .Field("imgBoost", &C::imgBoost)
        .Field("txtPrice", &C::txtPrice)
        .Field("txtSale", &C::txtSale)
        .Field("txtCoinGem", &C::txtCoinGem)
        .Field("txtBoost", &C::txtBoost)
        .Field("txtContent", &C::txtContent)
        .Field("btnBuy", &C::btnBuy)
        .Field("groupCoinGem", &C::groupCoinGem)
        .Field("groupBoost", &C::groupBoost)
        .Field("groupReward1", &C::groupReward1)
        .Field("groupRewardBoot1", &C::groupRewardBoot1)
        .Field("typeShow", &C::typeShow);
    return true;
}();
}  // namespace

}  // namespace game
