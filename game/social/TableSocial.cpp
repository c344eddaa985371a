#include "game/social/TableSocial.h"

#include "engine/core/Log.h"

namespace game {

// Every reader expects the record, so a file that cannot be read leaves the defaults in force.
TableSocial TableSocial::LoadLocalCfg() {
    try {
        return TableReader::Record<TableSocial>(TABLE_NAME);
    } catch (const TableLoadError& e) {
        ENGINE_LOG_WARNING("social", "{}; the social settings keep their defaults", e.what());
        return TableSocial{};
    }
}

}  // namespace game
