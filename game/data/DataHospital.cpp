/*
 * Names a hospital's two child stores after its own prefix, so "hospital2" gives
 * "upgrade_hospital2" and "decorate_hospital2".
 */
#include "game/data/DataHospital.h"

namespace game {

void DataHospital::SetPrefix(const std::string& prefix) {
    DataManagerBase::SetPrefix(prefix);
    dataUpgrade.SetPrefix("upgrade_" + prefix);
    dataDecorate.SetPrefix("decorate_" + prefix);
}

void DataHospital::DeleteAll() {
    DataManagerBase::DeleteAll();
    dataUpgrade.DataManagerBase::DeleteAll();
}

}  // namespace game
