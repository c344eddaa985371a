/*
 * Takes the caller's parameters by value and adds the level, hospital and world map as decimal
 * text, so the caller's own list stays unchanged when the event is sent.
 */
#include "game/daily/SSPTracking.h"

#include "game/core/GameSetting.h"
#include "game/services/ByteBrewTracking.h"
#include "game/upgrade/GameData.h"

namespace game {

void SSPTracking::TrackSSP(Params parameters) {
    parameters.emplace_back("Level", std::to_string(GameData::OnGetLevel()));
    parameters.emplace_back("Hospital", std::to_string(GameSetting::IDHospital()));
    parameters.emplace_back("WorldMap", std::to_string(GameSetting::IDWorldMap));
    ByteBrewTracking::CustomEventTracking("SeasionPass", parameters);
}

}  // namespace game
