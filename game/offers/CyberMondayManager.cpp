#include "game/offers/CyberMondayManager.h"

#include "game/offers/OfferKeys.h"

namespace game {

void CyberMondayManager::SaveData() { OfferKeys::Set("CyberMonday_purchased", 1); }

}  // namespace game
