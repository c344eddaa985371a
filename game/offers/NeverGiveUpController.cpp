/*
 * Shows the never-give-up pack and sells it. The pack is copied once on opening, and the reward
 * cells and the grant both use that copy, while the remaining time is read live from
 * `NeverGiveUpManager`.
 */
#include "game/offers/NeverGiveUpController.h"

#include <algorithm>
#include <cctype>

#include "engine/fields/TypeRegistry.h"
#include "game/offers/NeverGiveUpManager.h"

namespace game {

void NeverGiveUpController::Awake() {
    OfferPopup::Awake();
    // A duplicate popup stops here with `data` still unset.
    if (!instance_.ClaimOrDestroy(this)) return;
    data = NeverGiveUpManager::data;
}

const OfferNames& NeverGiveUpController::Names() const { return NeverGiveUpManager::kNames; }

int NeverGiveUpController::SecondsLeft() const { return NeverGiveUpManager::GetTimeCountDown(); }

void NeverGiveUpController::Fill() {
    std::string header = HeaderText();
    // Works byte by byte. The `unsigned char` parameter matters because `toupper` is undefined for
    // negative values; in the default C locale only a to z change, so accented UTF-8 letters stay
    // as they are.
    std::transform(header.begin(), header.end(), header.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    if (engine::Text* text = txtHeader.Get()) text->SetText(header);
    for (const GameRewardItem& reward : data.Rewards) {
        const auto type = static_cast<REWARD_TYPE>(reward.type);
        // Coins, gems and unlimited hearts are built from the `imgCoinGem` template cell, other
        // types from the `imgBoost` one; the type alone decides the group, not the order in the
        // pack.
        if (type == REWARD_TYPE::COIN || type == REWARD_TYPE::GEM || type == REWARD_TYPE::INFINITY_HEART)
            Keep(PlaceRewardCell(reward, REWARD_SIZE::SMALL, imgCoinGem.Get(), txtCoinGem.Get(),
                                 groupCoinGem.Get(), groupReward1.Get()));
        else
            Keep(PlaceRewardCell(reward, REWARD_SIZE::LARGE, imgBoost.Get(), txtBoost.Get(), groupBoost.Get(),
                                 groupReward2.Get()));
    }
}

std::function<void(std::function<void()>)> NeverGiveUpController::Grant() const {
    // The row this popup sold: a spend crossing a threshold meanwhile does not change what was bought.
    return [row = data](std::function<void()> hide) { NeverGiveUpManager::GrantRow(row, std::move(hide)); };
}

namespace {
const bool kRegistered = [] {
    // Makes sure the base popup is registered before it is named below, whatever order the source
    // files initialize in.
    RegisterOfferPopup();
    engine::TypeRegistry::Register<NeverGiveUpController>("NeverGiveUpController")
        .Base<OfferPopup>()
        .Field("txtCoinGem", &NeverGiveUpController::txtCoinGem)
        .Field("txtBoost", &NeverGiveUpController::txtBoost)
        .Field("imgCoinGem", &NeverGiveUpController::imgCoinGem)
        .Field("imgBoost", &NeverGiveUpController::imgBoost)
        .Field("groupCoinGem", &NeverGiveUpController::groupCoinGem)
        .Field("groupBoost", &NeverGiveUpController::groupBoost)
        .Field("groupReward1", &NeverGiveUpController::groupReward1)
        .Field("groupReward2", &NeverGiveUpController::groupReward2);
    return true;
}();
}  // namespace

}  // namespace game
