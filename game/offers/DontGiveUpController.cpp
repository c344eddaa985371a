/*
 * Fills the popup from a pack fixed when it is created. `Awake` copies the offer's row and the
 * reward row and joins them into `pack_`, `Fill` draws the reward part, and `Grant` returns a
 * closure that gives out `pack_`. A later loss can therefore change `DontGiveUpManager::typeLose`
 * without changing what an open popup sells.
 */
#include "game/offers/DontGiveUpController.h"

#include "engine/fields/TypeRegistry.h"
#include "game/core/GameUtils.h"
#include "game/map/MapButtonController.h"
#include "game/offers/DontGiveUpManager.h"

namespace game {

void DontGiveUpController::Awake() {
    OfferPopup::Awake();
    // A popup that fails the claim stops here with its data and pack still empty.
    if (!instance_.ClaimOrDestroy(this)) return;
    data = DontGiveUpManager::data;
    // With no reward row `datareward` stays empty, and the pack holds only the offer row's own
    // rewards.
    if (const ItemRewardDontGiveUp* reward = DontGiveUpManager::dataReward()) datareward = *reward;
    pack_ = DontGiveUpManager::Pack(data, datareward);
}

const OfferNames& DontGiveUpController::Names() const { return DontGiveUpManager::kNames; }

int DontGiveUpController::SecondsLeft() const { return DontGiveUpManager::GetTimeCountDown(); }

void DontGiveUpController::Fill() {
    if (engine::Text* header = txtHeader.Get()) header->SetText(HeaderText());
    // Cleared first, because a reward row without gems or coins would leave old text standing.
    ShowAmount(txtCoin.Get(), "");
    ShowAmount(txtGem.Get(), "");
    for (const GameRewardItem& reward : datareward.Rewards) {
        const auto type = static_cast<REWARD_TYPE>(reward.type);
        const std::string amount = GameUtils::GetRewardQuantityFormat(type, reward.quantity);
        if (type == REWARD_TYPE::GEM) {
            ShowAmount(txtGem.Get(), amount);
        } else if (type == REWARD_TYPE::COIN) {
            ShowAmount(txtCoin.Get(), amount);
        } else {
            if (engine::Image* icon = imgBoost.Get()) {
                icon->SetSprite(GameUtils::GetRewardIcon(type, REWARD_SIZE::SMALL));
                icon->SetNativeSize();
            }
            Keep(PlaceRewardCell(reward, REWARD_SIZE::SMALL, nullptr, txtBoost.Get(), itemboost.Get(),
                                 contentBoost.Get()));
        }
    }
}

std::function<void(std::function<void()>)> DontGiveUpController::Grant() const {
    // Captures copies of the pack and price and not `this`, so a purchase can be granted after the
    // popup is gone.
    return [pack = pack_, price = data.Price](std::function<void()> hide) {
        DontGiveUpManager::GrantPack(pack, price, std::move(hide));
    };
}

void DontGiveUpController::Close() {
    // The map controller may not exist, as the popup can close elsewhere.
    if (MapButtonController* map = MapButtonController::Instance()) map->CheckShowBtnDontGiveUp();
    OnHide(true);
}

namespace {
const bool kRegistered = [] {
    // The base must be registered before `.Base<OfferPopup>()` names it, and C++ fixes no order
    // between the static initializers of different files.
    RegisterOfferPopup();
    engine::TypeRegistry::Register<DontGiveUpController>("DontGiveUpController")
        .Base<OfferPopup>()
        .Field("txtCoin", &DontGiveUpController::txtCoin)
        .Field("txtGem", &DontGiveUpController::txtGem)
        .Field("txtBoost", &DontGiveUpController::txtBoost)
        .Field("imgBoost", &DontGiveUpController::imgBoost)
        .Field("itemboost", &DontGiveUpController::itemboost)
        .Field("contentBoost", &DontGiveUpController::contentBoost);
    return true;
}();
}  // namespace

}  // namespace game
