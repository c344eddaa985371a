#include "game/offers/UIOnePurchaseOnly.h"

#include "game/data/DataUtils.h"

namespace game {

bool UIOnePurchaseOnly::isFirstSessionOfDay() { return DataUtils::GetInt("FirstSessionOfDay", 0) != 0; }

void UIOnePurchaseOnly::isFirstSessionOfDay(bool value) {
    DataUtils::SetInt("FirstSessionOfDay", value ? 1 : 0);
}

}  // namespace game
