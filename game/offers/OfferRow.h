#pragma once
// How an offer reaches its catalogue row: looked up in the current spend tier's catalogue on every
// use, so a variant follows the player's spend at once. A list shorter than the row an offer indexes
// is bad data: it is logged once, naming list and row, and reads as no row, which closes the offer.
#include <cstddef>
#include <string>
#include <vector>

#include "game/store/StoreItemData.h"
#include "game/store/TableStore.h"

namespace game {

class OfferRows {
public:
    using List = std::vector<StoreItemData> TableStore::*;
    // Row `index` of the list, or null (logged once) when the catalogue or the row is missing.
    static const StoreItemData* Find(List list, const char* listName, size_t index);
    // Writes a warning the first time this text is seen in the run.
    static void LogOnce(const std::string& text);
};

// An offer manager's `data`: reads as the manager's current row (empty when it has none), never stored.
// `Manager::Row()` gives the row or null.
template <class Manager>
class OfferRow {
public:
    StoreItemData operator()() const {
        const StoreItemData* row = Manager::Row();
        return row ? *row : StoreItemData{};
    }
    operator StoreItemData() const { return (*this)(); }
};

}  // namespace game
