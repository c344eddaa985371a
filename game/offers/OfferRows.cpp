/*
 * Looks up an offer's catalogue row by list and index, and logs each distinct problem once, so
 * lookups repeated on every use do not flood the log.
 */
#include <set>

#include "engine/core/Log.h"
#include "game/core/GameConfigManager.h"
#include "game/offers/OfferRow.h"

namespace game {

const StoreItemData* OfferRows::Find(List list, const char* listName, size_t index) {
    GameConfigManager* config = GameConfigManager::Instance();
    if (!config) return nullptr;
    const std::vector<StoreItemData>& rows = config->tableStore.*list;
    // With 2 rows, index 1 is the last valid one and index 2 falls through to the warning.
    if (index < rows.size()) return &rows[index];
    LogOnce(std::string("catalogue list ") + listName + " has no row " + std::to_string(index) + " (" +
            std::to_string(rows.size()) + " rows): the offer stays closed");
    return nullptr;
}

void OfferRows::LogOnce(const std::string& text) {
    static std::set<std::string> logged;
    if (logged.insert(text).second) engine::Log::Warning("Offers", text);
}

}  // namespace game
