/*
 * Trades the player's gems for an unlimited-lives reward. Init copies the row, shows its price and
 * picks the matching reward out of its list, so it must run before a press can be handled.
 * ClickBuy then either saves that reward and deducts the gems or, when gems are short, sends the
 * player to tab 1 of the store.
 */
#include "game/store/StoreHeartItemController.h"

#include "engine/fields/TypeRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerEvent.h"
#include "game/store/StoreController.h"
#include "game/store/StoreItemBase.h"

namespace game {

void StoreHeartItemController::Init(const StoreItemData& data) {
    itemData = data;
    if (engine::Image* price = imgPrice.Get())
        price->SetSprite(GameUtils::GetRewardIcon(REWARD_TYPE::GEM, REWARD_SIZE::SMALL));
    SetLabel(txtPrice, std::to_string(data.PriceGem));
    for (const GameRewardItem& reward : data.Rewards) {
        // Other reward types in the row are skipped. The loop does not stop at a match, so with
        // two matching entries the later one sets both the reward and the labels.
        if (reward.type != static_cast<int>(REWARD_TYPE::INFINITY_HEART)) continue;
        _rewardItem = GameRewardItem{reward.type, reward.quantity, 0, GameSetting::IDWorldMap};
        const std::string shown =
            GameUtils::GetRewardQuantityFormat(REWARD_TYPE::INFINITY_HEART, reward.quantity);
        SetLabel(txtRewardQuantity, shown);
        SetLabel(txtReward, shown);
    }
}

void StoreHeartItemController::ClickBuy() {
    ClickSound();
    // The reward and the price both come from what Init stored, and both are applied within this
    // one branch.
    if (GameUtils::CheckEnoughGem(itemData.PriceGem)) {
        GameUtils::SaveGameRewardItem(_rewardItem, "Infinityheartt", TYPE_ECONOMY::BOUGHT,
                                      "Buy_Infinityheart", true);
        if (DataModel* model = DataManager::GetDataModel())
            model->currency.MinusGem(itemData.PriceGem, "BuyBoostShop", "Buy_Infinityheart", true);
        // Each purchase clones the template under the icon, or under the cell if there is no icon,
        // so the template stays reusable. A missing template skips only the animation.
        if (engine::GameObject* tmpl = objAnimBuy.Get())
            engine::Instantiate(tmpl, imgItem ? imgItem->gameObject() : gameObject())->SetActive(true);
        // Listeners are told about HEART although the saved reward is of type INFINITY_HEART.
        DataManagerEvent::RaiseCurrencyEvents(REWARD_TYPE::HEART);
        return;
    }
    StoreController* store = StoreController::Instance();
    // Gems were short and no reward was saved; with no store open there is no tab to switch to.
    if (!store) return;
    store->isPlayAnim = false;
    // Leaving the gem tab look lets the gem tab tap scroll there again.
    if (store->isShowFull && store->idCurrentTab == 1) store->idCurrentTab = 0;
    store->OnClickBtnTab(1);
}

// The handler exists only while the cell is enabled; OnDisable clears it so that re-enabling does
// not stack a second purchase on one press.
void StoreHeartItemController::OnEnable() {
    if (engine::Button* buy = btnBuy.Get()) buy->onClick.Connect([this] { ClickBuy(); });
}

void StoreHeartItemController::OnDisable() {
    if (engine::Button* buy = btnBuy.Get()) buy->onClick.Clear();
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<StoreHeartItemController>("StoreHeartItemController")
        .Field("imgItem", &StoreHeartItemController::imgItem)
        .Field("imgPrice", &StoreHeartItemController::imgPrice)
        .Field("txtPrice", &StoreHeartItemController::txtPrice)
        .Field("txtRewardQuantity", &StoreHeartItemController::txtRewardQuantity)
        .Field("txtReward", &StoreHeartItemController::txtReward)
        .Field("btnBuy", &StoreHeartItemController::btnBuy)
        .Field("objAnimBuy", &StoreHeartItemController::objAnimBuy);
    return true;
}();
}  // namespace

}  // namespace game
