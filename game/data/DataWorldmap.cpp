/*
 * Sets the storage prefixes of a world map and its decoration records, and changes its coin
 * balance. The currency event is raised after the new balance is set, so listeners that read it
 * see the new value.
 */
#include "game/data/DataWorldmap.h"

#include "game/core/Enums.h"
#include "game/data/DataManagerEvent.h"

namespace game {

void DataWorldmap::SetPrefix(const std::string& prefix) {
    DataManagerBase::SetPrefix(prefix);
    dataDecorate.SetPrefix("decorate_" + prefix);
}

void DataWorldmap::AddCoin(int value, bool raiseEvents) {
    CurrentCoin(CurrentCoin() + value);
    if (raiseEvents) DataManagerEvent::RaiseCurrencyEvents(REWARD_TYPE::COIN);
}

void DataWorldmap::MinusCoin(int value, bool raiseEvents) {
    CurrentCoin(CurrentCoin() - value);
    if (raiseEvents) DataManagerEvent::RaiseCurrencyEvents(REWARD_TYPE::COIN);
}

// Replaces the balance; the map argument is not used.
void DataWorldmap::SetCoin(int value, const std::map<std::string, std::string>*, bool raiseEvents) {
    CurrentCoin(value);
    if (raiseEvents) DataManagerEvent::RaiseCurrencyEvents(REWARD_TYPE::COIN);
}

}  // namespace game
