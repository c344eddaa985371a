/*
 * Loads the sterilization area's level, places its machines to suit and plays a show when the
 * level differs from the one last presented. Each enable reruns the whole load, which ends by
 * emptying the tap queue. The current level comes from the upgrade rank, the presented one from
 * the saved device table. NextMachine and PopMachine then read and shorten the queue from its
 * front.
 */
#include "game/devices/SterilizationArea.h"

#include <algorithm>

#include "engine/fields/TypeRegistry.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/devices/DevicesRegistration.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UpgradeData.h"

namespace game {

namespace {

std::string HospitalKey(const char* suffix) {
    return std::string(Devices::kShownLevelKey) + std::to_string(GameSetting::IDHospital()) + suffix;
}

// A null machine is skipped; a null point still shows the machine but leaves it where it stands.
void Place(DevicesSterilizer* machine, bool shown, const engine::GameObject* point) {
    if (!machine) return;
    machine->gameObject()->SetActive(shown);
    if (shown && point) machine->transform().SetPosition(point->transform().position());
}

}  // namespace

std::string SterilizationArea::ShownLevelKey() { return HospitalKey(kShownLevelSuffix); }

void SterilizationArea::OnEnable() {
    instance_.Claim(this);
    LoadInfo();
}

// The machines load before PresentLevel, which reads the first one's LevelUnlock and isUnlock.
void SterilizationArea::LoadInfo() {
    LoadAreaLevel();
    if (DevicesSterilizer* m = _may1.Get()) m->LoadLevelUp();
    if (DevicesSterilizer* m = _may2.Get()) m->LoadLevelUp();
    PlaceMachines();
    PresentLevel();
    IDMachines.clear();
}

void SterilizationArea::LoadAreaLevel() {
    _LevelDevices = static_cast<int>(GameData::GetRankUpgrade(
        Devices::kRankKey + std::to_string(GameSetting::IDHospital()) + kAreaUpgradeItem, 1));
    // The cap applies only if the config has the area's row: rank 7 with a MaxRank of 5 gives 5.
    if (GameConfigManager* config = GameConfigManager::Instance()) {
        const auto& rows = config->upgradeData.Device;
        if (kAreaUpgradeRow < static_cast<int>(rows.size()))
            _LevelDevices = std::min(_LevelDevices, rows[kAreaUpgradeRow].MaxRank);
    }
    _LevelDevices_Old = 0;
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    const std::string key = ShownLevelKey();
    // Once the new key exists the old one is no longer read, so later changes to it cannot alter
    // the area's level.
    if (!model->tableDevices.HasKey(key)) {
        // Copied, not moved: tool station 4 still keeps its own level under the old key.
        const std::string old = HospitalKey(kOldShownLevelSuffix);
        if (model->tableDevices.HasKey(old))
            model->tableDevices.SetInt(key, model->tableDevices.GetInt(old, 0));
    }
    _LevelDevices_Old = model->tableDevices.GetInt(key, 0);
}

void SterilizationArea::PlaceMachines() {
    auto point = [this](std::size_t i) {
        return i < pointMachines.size() ? pointMachines[i].Get() : nullptr;
    };
    // Stays -1 for a level outside 1 to 5; machines and picture then keep their present state.
    int sprite = -1;
    if (_LevelDevices == 1) {
        Place(_may1.Get(), true, point(0));
        Place(_may2.Get(), false, nullptr);
        sprite = 1;
    } else if (_LevelDevices >= 2 && _LevelDevices <= 5) {
        Place(_may1.Get(), true, point(1));
        Place(_may2.Get(), true, point(2));
        sprite = _LevelDevices;
    }
    if (sprite >= 0 && sprite < static_cast<int>(_SprLvMachines.size()))
        if (engine::SpriteRenderer* img = _imgLvMachines.Get()) img->SetSprite(_SprLvMachines[sprite]);
}

void SterilizationArea::PresentLevel() {
    DevicesSterilizer* first = _may1.Get();
    // Leaving here keeps the saved level untouched, so the change is still presented by a later
    // load.
    if (!first || GameData::OnGetLevel() < first->LevelUnlock || !first->isUnlock) return;
    if (_LevelDevices_Old == _LevelDevices) return;
    // A saved 0 means nothing was presented yet and gives the first-unlock show, on the first
    // machine only; going from 1 to 3 gives both machines the level-up show.
    if (_LevelDevices_Old != 0) {
        first->StartLevelUp();
        if (DevicesSterilizer* second = _may2.Get()) second->StartLevelUp();
    } else {
        first->StartFirstUnlock();
    }
    if (DataModel* model = DataManager::GetDataModel())
        model->tableDevices.SetInt(ShownLevelKey(), _LevelDevices);
    _LevelDevices_Old = _LevelDevices;
}

DevicesSterilizer* SterilizationArea::NextMachine() const {
    if (IDMachines.empty()) return nullptr;
    return IDMachines.front() == 1 ? _may1.Get() : _may2.Get();
}

void SterilizationArea::PopMachine() {
    if (!IDMachines.empty()) IDMachines.erase(IDMachines.begin());
}

namespace {

const bool kRegistered = [] {
    RegisterDeviceTypes();
    engine::TypeRegistry::Register<SterilizationArea>("SterilizationArea")
        .Field("_may1", &SterilizationArea::_may1)
        .Field("_may2", &SterilizationArea::_may2)
        .Field("_SprLvMachines", &SterilizationArea::_SprLvMachines)
        .Field("_imgLvMachines", &SterilizationArea::_imgLvMachines)
        .Field("pointMachines", &SterilizationArea::pointMachines);
    return true;
}();

}  // namespace
}  // namespace game
