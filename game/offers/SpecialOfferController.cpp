/*
 * Copies the current special-offer row when the popup wakes, draws that copy's rewards into two
 * groups of cells and sells the same copy. The common popup flow lives in the base class, which
 * reaches this code through overridden hooks for names, time left, filling and granting. Timer and
 * purchase rules stay in the manager, so nothing here writes offer state directly.
 */
#include "game/offers/SpecialOfferController.h"

#include "engine/fields/TypeRegistry.h"
#include "game/core/GameUtils.h"
#include "game/offers/SpecialOfferManager.h"

namespace game {

void SpecialOfferController::Awake() {
    OfferPopup::Awake();
    // If the claim fails, the method ends before the row is read, so `data` is filled only for the
    // instance that holds the claim.
    if (!instance_.ClaimOrDestroy(this)) return;
    data = SpecialOfferManager::data;
}

const OfferNames& SpecialOfferController::Names() const { return SpecialOfferManager::kNames; }

int SpecialOfferController::SecondsLeft() const { return SpecialOfferManager::GetTimeCountDown(); }

void SpecialOfferController::Fill() {
    if (engine::Text* header = txtHeader.Get()) header->SetText(HeaderWithSale());
    for (const GameRewardItem& reward : data.Rewards) {
        const auto type = static_cast<REWARD_TYPE>(reward.type);
        if (type == REWARD_TYPE::COIN || type == REWARD_TYPE::GEM) {
            // The one `imgCoinGem` is rewritten for each coin or gem reward, so its sprite has to
            // be chosen before that reward's cell is placed. PlaceRewardCell gets nullptr for the
            // image because the icon is already settled here.
            if (engine::Image* icon = imgCoinGem.Get())
                icon->SetSprite(type == REWARD_TYPE::GEM ? sprGem : sprCoin);
            Keep(PlaceRewardCell(reward, REWARD_SIZE::LARGE, nullptr, txtCoinGem.Get(), groupCoinGem.Get(),
                                 groupReward1.Get()));
        } else {
            Keep(PlaceRewardCell(reward, REWARD_SIZE::LARGE, imgBoost.Get(), txtBoost.Get(), groupBoost.Get(),
                                 groupReward2.Get()));
        }
    }
}

// The callable holds its own copy of the row and no pointer to the popup, so running it does not
// read the popup again. GrantRow takes its row by value, so the captured copy is left intact.
std::function<void(std::function<void()>)> SpecialOfferController::Grant() const {
    // The row this popup sold: a spend crossing a threshold meanwhile does not change what was bought.
    return [row = data](std::function<void()> hide) { SpecialOfferManager::GrantRow(row, std::move(hide)); };
}

namespace {
// Initialising this constant runs the registration. C++ fixes no initialisation order between
// source files, so RegisterOfferPopup is called first rather than relying on the base type being
// registered elsewhere already.
const bool kRegistered = [] {
    RegisterOfferPopup();
    engine::TypeRegistry::Register<SpecialOfferController>("SpecialOfferController")
        .Base<OfferPopup>()
        .Field("txtCoinGem", &SpecialOfferController::txtCoinGem)
        .Field("txtBoost", &SpecialOfferController::txtBoost)
        .Field("imgCoinGem", &SpecialOfferController::imgCoinGem)
        .Field("imgBoost", &SpecialOfferController::imgBoost)
        .Field("groupCoinGem", &SpecialOfferController::groupCoinGem)
        .Field("groupReward1", &SpecialOfferController::groupReward1)
        .Field("groupBoost", &SpecialOfferController::groupBoost)
        .Field("groupReward2", &SpecialOfferController::groupReward2)
        .Field("sprCoin", &SpecialOfferController::sprCoin)
        .Field("sprGem", &SpecialOfferController::sprGem);
    return true;
}();
}  // namespace

}  // namespace game
