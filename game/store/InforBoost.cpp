/*
 * Fills the booster popup from one table row, taking the picture from the reward id and both texts
 * from translation keys, and registers its fields by name.
 */
#include "game/store/InforBoost.h"

#include "engine/fields/TypeRegistry.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/popups/LeastPopup.h"

namespace game {

void InforBoost::SetData(const BoostItemData& data) {
    if (engine::Image* image = imgBoost.Get()) {
        image->SetSprite(
            GameUtils::GetRewardIcon(static_cast<REWARD_TYPE>(data.ID_Reward), REWARD_SIZE::LARGE));
        // Must follow SetSprite, because the native size is that of the sprite currently set.
        image->SetNativeSize();
    }
    // The row holds only the last part of the key; "Boost/" is put in front here.
    I18nExtension::SetTextI18n(txtNameBoost.Get(), "Boost/" + data.I2_name);
    I18nExtension::SetTextI18n(txtContent.Get(), "Boost/" + data.I2_infor);
}

namespace {
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<InforBoost>("InforBoost")
        .Base<PopWindowsBase>()
        .Field("imgBoost", &InforBoost::imgBoost)
        .Field("txtNameBoost", &InforBoost::txtNameBoost)
        .Field("txtContent", &InforBoost::txtContent);
    return true;
}();
}  // namespace

}  // namespace game
