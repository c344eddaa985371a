/*
 * Sells pack 1 of the great deals' current tier in a popup of its own. Opening it chooses the tier
 * and copies the pack; the header, the amounts and the grant then work from that copy. The
 * countdown and the purchase go back to `GreatDealsManager`, so this popup keeps no timer or
 * bought mark itself.
 */
#include "game/offers/MegaDealsController.h"

#include "engine/fields/TypeRegistry.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/map/MapButtonController.h"
#include "game/offers/GreatDealsManager.h"

namespace game {
namespace {
// Only the first name is this popup's own; the others follow the great deals if those change.
constexpr OfferNames kMegaNames{"MegaDeals", GreatDealsManager::kNames.source,
                                GreatDealsManager::kNames.detail, GreatDealsManager::kNames.firstPurchase};
}

void MegaDealsController::Awake() {
    OfferPopup::Awake();
    if (!instance_.ClaimOrDestroy(this)) return;
    (void)GreatDealsManager::data();  // chooses the tier whose pack 1 is sold
    // Reads the tier stored by the call above. In the other order it could return an earlier
    // tier's pack, or an empty one before any tier was chosen.
    data = GreatDealsManager::dataPack1();
    const TableGreatDealsItem* ab = GreatDealsManager::TierRow();
    typeOffer = ab ? ab->TypeUI : 0;
}

const OfferNames& MegaDealsController::Names() const { return kMegaNames; }

int MegaDealsController::SecondsLeft() const { return GreatDealsManager::GetTimeCountDown(); }

void MegaDealsController::Fill() {
    if (engine::Text* header = txtHeader.Get())
        header->SetText(I18nExtension::GetTextI18n("IAP/Mega_deal") + " - " +
                        I18nExtension::GetTextI18n("IAP/Sale_off", {{"0", std::to_string(data.Sale)}}));
    // Cleared first, so an amount whose reward is not in the pack does not keep an old text.
    for (engine::Text* text :
         {txtCoinPack.Get(), txtGemPack.Get(), txtMoveSpeed.Get(), txtPatientPatience.Get()})
        ShowAmount(text, "");
    for (const GameRewardItem& reward : data.Rewards) {
        const auto type = static_cast<REWARD_TYPE>(reward.type);
        const std::string amount = GameUtils::GetRewardQuantityFormat(type, reward.quantity);
        // Coins and gems get an "x" before the amount, speed and patience do not. Rewards of other
        // types have no text here but stay in the row that is granted.
        if (type == REWARD_TYPE::COIN)
            ShowAmount(txtCoinPack.Get(), "x" + amount);
        else if (type == REWARD_TYPE::GEM)
            ShowAmount(txtGemPack.Get(), "x" + amount);
        else if (type == REWARD_TYPE::MOVE_SPEED_INFI)
            ShowAmount(txtMoveSpeed.Get(), amount);
        else if (type == REWARD_TYPE::PATIENT_PATIENCE_INFI)
            ShowAmount(txtPatientPatience.Get(), amount);
    }
}

std::function<void(std::function<void()>)> MegaDealsController::Grant() const {
    // The row is copied into the grant, so a tier that changes during the purchase does not change
    // what the player receives.
    return [row = data](std::function<void()> hide) {
        GreatDealsManager::SetPurchasedPackItem(row, "", std::move(hide));
    };
}

void MegaDealsController::OnClickBtnClose() {
    OfferPopup::OnClickBtnClose();
    // Without a map on screen there is no notice icon to update.
    if (MapButtonController* map = MapButtonController::Instance()) map->SetIconNoticeGreatDeal();
}

namespace {
const bool kRegistered = [] {
    RegisterOfferPopup();
    engine::TypeRegistry::Register<MegaDealsController>("MegaDealsController")
        .Base<OfferPopup>()
        .Field("txtCoinPack", &MegaDealsController::txtCoinPack)
        .Field("txtGemPack", &MegaDealsController::txtGemPack)
        .Field("txtMoveSpeed", &MegaDealsController::txtMoveSpeed)
        .Field("txtPatientPatience", &MegaDealsController::txtPatientPatience);
    return true;
}();
}  // namespace

}  // namespace game
