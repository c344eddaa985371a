#pragma once
// This subsystem's start-up tables (the hospitals of each world map): the configuration
// manager holds one of these and reads them under its own field names; each load keeps its place
// in the manager's start-up order.
#include "game/core/ConfigLoads.h"
#include "game/map/TableHospitals.h"

namespace game {

struct MapConfigTables {
    TableMap<int, std::vector<HospitalItemData>> tableHospitals;

    void AddLoads(ConfigLoads& loads) {
        loads.push_back({10, [this] { tableHospitals = TableHospitals::LoadLocalCfg(); }});
    }
};

}  // namespace game
