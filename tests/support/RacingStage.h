#pragma once
// Puts a racing event in place the way the game stores one: the schedule's keys in the racing store,
// the play window a day either side of the game clock, and the player's join in the event's record;
// the feature's level gate is opened on the live configuration. Clear() removes it again. Needs a live
// data model; main thread.
#include <string>

#include "game/core/GameConfigManager.h"
#include "game/data/DataManager.h"
#include "game/events/racing/DataEventRacing.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"

namespace racingstage {

inline game::DataEventRacing* Store() {
    game::DataModel* model = game::DataManager::GetDataModel();
    return model ? &model->eventRacing : nullptr;
}

// A running race of `kind` (event instance `id`), joined or not.
inline void Stage(int kind, bool joined, int id = 7) {
    game::DataEventRacing* store = Store();
    if (!store) return;
    if (game::GameConfigManager* config = game::GameConfigManager::Instance())
        config->tableLevelUnlockFeature.Level_unlock_EventRace = 0;
    const auto now = game::TimeUtils::GetStableServerTime();
    const auto at = [&](int hours) {
        return game::DateTimeUtils::ToStringFormatExact(now + std::chrono::hours(hours));
    };
    store->SetInt(game::DataEventRacing::kKeyID, id);
    store->SetInt(game::DataEventRacing::kKeyIDEvent, kind);
    store->SetString(game::DataEventRacing::kKeyTimeShowFrom, at(-24));
    store->SetString(game::DataEventRacing::kKeyTimeStart, at(-24));
    store->SetString(game::DataEventRacing::kKeyTimeEnd, at(24));
    store->SetString(game::DataEventRacing::kKeyTimeShowTo, at(48));
    game::EventRacingManager::JoinEvent(joined ? 1 : 0);
    game::EventRacingManager::score = 0;
}

// The four stored times of the schedule: shown from, play start, play end, shown until.
inline void Times(const std::string& showFrom, const std::string& start, const std::string& end,
                  const std::string& showTo) {
    game::DataEventRacing* store = Store();
    if (!store) return;
    store->SetString(game::DataEventRacing::kKeyTimeShowFrom, showFrom);
    store->SetString(game::DataEventRacing::kKeyTimeStart, start);
    store->SetString(game::DataEventRacing::kKeyTimeEnd, end);
    store->SetString(game::DataEventRacing::kKeyTimeShowTo, showTo);
}

inline void Clear() {
    game::EventRacingManager::ResetRun();
    game::DataEventRacing* store = Store();
    if (!store) return;
    store->SetInt(game::DataEventRacing::kKeyID, 0);
    store->SetInt(game::DataEventRacing::kKeyIDEvent, 0);
    for (const char* key : {game::DataEventRacing::kKeyTimeShowFrom, game::DataEventRacing::kKeyTimeStart,
                            game::DataEventRacing::kKeyTimeEnd, game::DataEventRacing::kKeyTimeShowTo})
        store->SetString(key, "");
}

}  // namespace racingstage
