#include "game/map/TableHospitals.h"

namespace game {

TableMap<int, std::vector<HospitalItemData>> TableHospitals::LoadLocalCfg() {
    return TableReader::RowLists<HospitalItemData>(TABLE_NAME);
}

}  // namespace game
