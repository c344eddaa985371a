/*
 * Shows the starter pack row that applied when the popup woke and sells exactly that row. Coins
 * and gems go through the common cell placement with their own image and text, while other rewards
 * have their icon, scale and amount prepared here first. The base class drives the flow through
 * the overridden hooks, and the manager owns the timer, the row choice and the purchase record.
 */
#include "game/offers/StarterPackController.h"

#include <algorithm>
#include <cctype>

#include "engine/fields/TypeRegistry.h"
#include "game/core/GameUtils.h"
#include "game/offers/StarterPackManager.h"

namespace game {
namespace {
// The other rewards' icons sit smaller than drawn; unlimited lives smaller still.
constexpr float kBoostScale = 0.7f, kHeartScale = 0.6f;
}  // namespace

void StarterPackController::Awake() {
    OfferPopup::Awake();
    if (!instance_.ClaimOrDestroy(this)) return;
    // The manager picks the row by total spend at the moment of reading. Copying it once keeps the
    // header, the cells and the later grant on the same row.
    data = StarterPackManager::data;
}

const OfferNames& StarterPackController::Names() const { return StarterPackManager::kNames; }

int StarterPackController::SecondsLeft() const { return StarterPackManager::GetTimeCountDown(); }

void StarterPackController::Fill() {
    if (engine::Text* header = txtHeader.Get()) header->SetText(HeaderWithSale());
    for (const GameRewardItem& reward : data.Rewards) {
        const auto type = static_cast<REWARD_TYPE>(reward.type);
        if (type == REWARD_TYPE::COIN || type == REWARD_TYPE::GEM) {
            engine::GameObject* cell =
                Keep(PlaceRewardCell(reward, REWARD_SIZE::LARGE, imgCoinGem.Get(), txtCoinGem.Get(),
                                     groupCoinGem.Get(), groupReward1.Get()));
            // Coins are moved to the front whatever the table order: gem then coin is shown as
            // coin then gem.
            if (cell && type == REWARD_TYPE::COIN) cell->SetAsFirstSibling();
            continue;
        }
        // The icon and amount are shared by all rewards of this branch, so they are set before
        // each cell is placed. The placement below gets nullptr for both, leaving these values as
        // prepared.
        if (engine::Image* icon = imgBoost.Get()) {
            icon->SetSprite(GameUtils::GetRewardIcon(type, REWARD_SIZE::LARGE));
            icon->SetNativeSize();
            // The scale is 0.7 for most rewards and 0.7 * 0.6 = 0.42 for unlimited lives. It is
            // set in full for each reward, so a heart's smaller scale does not carry over to the
            // next one.
            const float scale = kBoostScale * (type == REWARD_TYPE::INFINITY_HEART ? kHeartScale : 1.0f);
            icon->gameObject()->transform().SetLocalScale({scale, scale, 1});
        }
        if (engine::Text* amount = txtBoost.Get()) {
            std::string lower = GameUtils::GetRewardQuantityFormat(type, reward.quantity);
            // Lower-cases byte by byte, so "2H" would become "2h". The lambda takes unsigned char
            // because std::tolower is undefined for negative values other than EOF.
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            amount->SetText(lower);
        }
        Keep(PlaceRewardCell(reward, REWARD_SIZE::LARGE, nullptr, nullptr, groupBoost.Get(),
                             groupReward2.Get()));
    }
}

// If the popup opened at a total spend of 4, it holds row 0. Should the total reach 9 before the
// grant, Row() would give row 1, but the captured row 0 is still what gets granted.
std::function<void(std::function<void()>)> StarterPackController::Grant() const {
    // The row this popup sold: a spend crossing a threshold meanwhile does not change what was bought.
    return [row = data](std::function<void()> hide) { StarterPackManager::GrantRow(row, std::move(hide)); };
}

namespace {
// Runs at static initialisation. The base popup is registered first because the order between
// source files is not fixed; the special offer's popup makes the same call.
const bool kRegistered = [] {
    RegisterOfferPopup();
    engine::TypeRegistry::Register<StarterPackController>("StarterPackController")
        .Base<OfferPopup>()
        .Field("txtCoinGem", &StarterPackController::txtCoinGem)
        .Field("txtBoost", &StarterPackController::txtBoost)
        .Field("imgCoinGem", &StarterPackController::imgCoinGem)
        .Field("imgBoost", &StarterPackController::imgBoost)
        .Field("groupCoinGem", &StarterPackController::groupCoinGem)
        .Field("groupBoost", &StarterPackController::groupBoost)
        .Field("groupReward1", &StarterPackController::groupReward1)
        .Field("groupReward2", &StarterPackController::groupReward2);
    return true;
}();
}  // namespace

}  // namespace game
