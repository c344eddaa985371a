/*
 * Shows the new-beginning pack and sells it. Coins and gems go into two fixed texts and other
 * rewards become cells, all drawn from the pack copied on opening; the grant uses the same copy,
 * and the countdown asks `NewBeginningManager`.
 */
#include "game/offers/NewBeginningController.h"

#include "engine/fields/TypeRegistry.h"
#include "game/core/GameUtils.h"
#include "game/offers/NewBeginningManager.h"

namespace game {

void NewBeginningController::Awake() {
    OfferPopup::Awake();
    // Only the popup that claims the instance slot goes on to load the pack.
    if (!instance_.ClaimOrDestroy(this)) return;
    data = NewBeginningManager::data;
}

const OfferNames& NewBeginningController::Names() const { return NewBeginningManager::kNames; }

int NewBeginningController::SecondsLeft() const { return NewBeginningManager::GetTimeCountDown(); }

void NewBeginningController::Fill() {
    if (engine::Text* header = txtHeader.Get()) header->SetText(HeaderText());
    // `imgHeart` is passed where the Cyber Monday popup passes `imgHeader`, so despite its name it
    // is the header image here.
    GameUtils::LoadImageHeaderPopup(lstText, imgHeart.Get(), txtHeader.Get());
    // Both are cleared first because a pack may hold no coins or no gems, and the loop writes only
    // what it finds.
    ShowAmount(txtCoin.Get(), "");
    ShowAmount(txtGem.Get(), "");
    for (const GameRewardItem& reward : data.Rewards) {
        const auto type = static_cast<REWARD_TYPE>(reward.type);
        const std::string amount = GameUtils::GetRewardQuantityFormat(type, reward.quantity);
        if (type == REWARD_TYPE::COIN) {
            ShowAmount(txtCoin.Get(), amount);
        } else if (type == REWARD_TYPE::GEM) {
            ShowAmount(txtGem.Get(), amount);
        } else {
            // Unlimited hearts land here too, unlike in the never-give-up popup, which groups them
            // with coins and gems.
            Keep(PlaceRewardCell(reward, REWARD_SIZE::SMALL, imgBoost.Get(), txtBoost.Get(), groupBoost.Get(),
                                 groupReward2.Get()));
        }
    }
}

std::function<void(std::function<void()>)> NewBeginningController::Grant() const {
    // The row this popup sold: a spend crossing a threshold meanwhile does not change what was bought.
    return [row = data](std::function<void()> hide) { NewBeginningManager::GrantRow(row, std::move(hide)); };
}

namespace {
const bool kRegistered = [] {
    // Called before the registration below names `OfferPopup` as its base, as another file's
    // static initialization may not have run yet.
    RegisterOfferPopup();
    engine::TypeRegistry::Register<NewBeginningController>("NewBeginningController")
        .Base<OfferPopup>()
        .Field("txtCoin", &NewBeginningController::txtCoin)
        .Field("txtGem", &NewBeginningController::txtGem)
        .Field("txtBoost", &NewBeginningController::txtBoost)
        .Field("imgBoost", &NewBeginningController::imgBoost)
        .Field("imgHeart", &NewBeginningController::imgHeart)
        .Field("groupBoost", &NewBeginningController::groupBoost)
        .Field("groupReward2", &NewBeginningController::groupReward2)
        .Field("lstText", &NewBeginningController::lstText);
    return true;
}();
}  // namespace

}  // namespace game
