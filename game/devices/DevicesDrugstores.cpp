/*
 * Keeps the drugstore's art at its upgrade level and steers the pharmacist between the shelves.
 * Loading reads the capped rank and the level last shown, then sets the sprites; a level-up
 * compares the two to decide whether to play its show. Each frame of a running level goes through
 * Update: idle when every shelf is full, otherwise choose a target if there is none, then walk to
 * it. The flags isWork, br1_on and b1_on carry a trip from chosen through walking to arrived, and
 * FinishWork clears them so that the next frame can choose again.
 */
#include "game/devices/DevicesDrugstores.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/HospitalTraits.h"
#include "game/data/DataManager.h"
#include "game/devices/Devices.h"
#include "game/devices/DevicesStationArt.h"
#include "game/devices/TypeMedicine.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UpgradeData.h"

namespace game {
namespace {

// One entry per hospital: for hospital 3 the shared prefix is followed by "3Drugstores".
std::string ShownKey() {
    return std::string(Devices::kShownLevelKey) + std::to_string(GameSetting::IDHospital()) +
           DevicesDrugstores::kShownLevelKey;
}

}  // namespace

void DevicesDrugstores::OnEnable() {
    instance_.Claim(this);
    LoadInfo();
}

void DevicesDrugstores::OnDestroy() {}

// shownDefault stands in for the shown level when nothing is stored yet or there is no data model.
// The rank is capped by the second device row, so a stored 5 with a MaxRank of 4 loads as 4.
void DevicesDrugstores::LoadLevel(int shownDefault) {
    const std::string hospital = std::to_string(GameSetting::IDHospital());
    _LevelDevices =
        static_cast<int>(GameData::GetRankUpgrade(std::string(Devices::kRankKey) + hospital + "2", 1));
    if (GameConfigManager* config = GameConfigManager::Instance())
        if (config->upgradeData.Device.size() > 1)
            _LevelDevices = std::min(_LevelDevices, config->upgradeData.Device[1].MaxRank);
    DataModel* model = DataManager::GetDataModel();
    _LevelDevices_Old = model ? model->tableDevices.GetInt(ShownKey(), shownDefault) : shownDefault;
}

void DevicesDrugstores::LoadInfo() {
    LoadLevel(1);
    ApplyArt();
}

// Levels 3 and 4 share shelf sprite 2 and differ only in the counter. A level outside 1..4, or a
// sprite list too short for the index, leaves the present art in place.
void DevicesDrugstores::ApplyArt() {
    int shelf = 0, counter = 0;
    switch (_LevelDevices) {
        case 1:
            shelf = 0, counter = 0;
            break;
        case 2:
            shelf = 1, counter = 1;
            break;
        case 3:
            shelf = 2, counter = 2;
            break;
        case 4:
            shelf = 2, counter = 3;
            break;
        default:
            return;
    }
    auto setShelf = [&](TypeMedicine* t) {
        if (!t || shelf >= static_cast<int>(_SprShelf.size())) return;
        if (auto* sprite = t->gameObject()->GetComponent<engine::SpriteRenderer>())
            sprite->SetSprite(_SprShelf[shelf]);
    };
    setShelf(_Tuyp.Get());
    setShelf(_LoThuoc.Get());
    setShelf(_Vi.Get());
    if (HospitalTraits::HasFourShelves()) setShelf(_Vi2.Get());
    if (engine::SpriteRenderer* quay = _Quay.Get())
        if (counter < static_cast<int>(_SprLvQuay.size())) quay->SetSprite(_SprLvQuay[counter]);
}

void DevicesDrugstores::LoadLevelUp() {
    // With 0 as the default, a drugstore never shown before differs from rank 1 and gets its show.
    // The comparison has to come before LoadInfo, which reloads the shown level with default 1.
    LoadLevel(0);
    if (_LevelDevices_Old != _LevelDevices) StartRoutine(LevelUpShow());
    LoadInfo();
    for (TypeMedicine* shelf : {_Tuyp.Get(), _Vi.Get(), _LoThuoc.Get()})
        if (shelf) shelf->LoadInfo();
    if (HospitalTraits::HasFourShelves())
        if (TypeMedicine* shelf = _Vi2.Get()) shelf->LoadInfo();
}

engine::Routine DevicesDrugstores::LevelUpShow() {
    // Stored ahead of the wait, so leaving the level during the 0.6 s does not bring the show back
    // next time.
    if (DataModel* model = DataManager::GetDataModel()) model->tableDevices.SetInt(ShownKey(), _LevelDevices);
    StationArt::PlayClip(gameObject(), kLevelUpClip);
    co_await engine::WaitForSeconds(0.6f);
    Sound(&AudioManager::Sound_Unlock_Arrow_up);
    if (engine::ParticleSystem* fx = Eff_Buff.Get()) fx->Play();
    LoadInfo();
}

DevicesDrugstores::ShelfList DevicesDrugstores::Shelves() const {
    const int hospital = GameSetting::IDHospital();
    if (!HospitalTraits::IsBuilt(hospital)) return {};
    // Choosing order; the int is the shelf's work position.
    ShelfList shelves;
    if (HospitalTraits::Of(hospital).fourShelves) shelves.push_back({_Vi2.Get(), 3});
    shelves.push_back({_Tuyp.Get(), 2});
    shelves.push_back({_LoThuoc.Get(), 1});
    shelves.push_back({_Vi.Get(), 0});
    return shelves;
}

void DevicesDrugstores::Update() {
    if (!Devices::LevelRuns()) {
        PauseDevices();
        return;
    }
    const auto shelves = Shelves();
    if (!shelves.empty()) {
        const bool allFull = std::all_of(shelves.begin(), shelves.end(), [](const auto& s) {
            // An absent shelf counts as full, so it cannot keep her from idling.
            return !s.first || s.first->_Max == s.first->_Min;
        });
        if (allFull) {
            IdlePose();
            b1_on = br1_on = false;
        } else {
            if (!isWork) Choose();
            // Without a chosen shelf there is nowhere to go: she waits at her counter (walking to an
            // unset work position took her to the middle of the ward).
            if (isWork) WalkAndWork();
        }
    }
    if (isPause) StartPauseDevices();
}

// The lowest stock starts at shelf 6's, shown or not: while it is still locked (stock 0) only an empty
// shelf is refilled. A hidden shelf is never chosen, since it can be neither walked to nor refilled.
void DevicesDrugstores::Choose() {
    const auto shelves = Shelves();
    const TypeMedicine* vi = _Vi.Get();
    bool any = vi != nullptr;
    int lowest = vi ? vi->_Min : 0;
    for (const auto& [shelf, point] : shelves)
        if (shelf && shelf != vi && shelf->IsShown() && (!any || shelf->_Min < lowest))
            lowest = shelf->_Min, any = true;
    if (!any) return;
    // There is no break, so a later match overwrites the target and the flags of an earlier one:
    // with _Tuyp at 2 and _LoThuoc and _Vi both at 1, _LoThuoc is picked first and _Vi replaces
    // it.
    for (const auto& [shelf, point] : shelves) {
        // A full shelf at the lowest stock (a smaller one) would hold her there for ever.
        if (!shelf || !shelf->IsShown() || shelf->_Min != lowest || shelf->_Min >= shelf->_Max) continue;
        if (point < static_cast<int>(Point.size()) && Point[point])
            _PointWork = Point[point]->transform().position();
        isWork = true;
        // Clears the mark on the other shelves, so at most one is marked for refill.
        for (const auto& [other, unused] : shelves)
            if (other) other->isCheckMedicine = other == shelf;
    }
}

void DevicesDrugstores::WalkAndWork() {
    if (b1_on) return;
    engine::SkeletonAnimation* figure = _animation.Get();
    if (!figure) return;
    engine::Transform& body = figure->gameObject()->transform();
    const engine::Vec3 p = body.position();
    const engine::Vec3 t = _PointWork;
    const engine::Vec3 d = t - p;
    // Squared distance, so arrival means within 0.00001 units. b1_on then skips this method until
    // the trip is reset.
    if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) {
        b1_on = true;
        PlayPose(GameSetting::IDHospital() == 5 ? WorkLeft : WorkRight);
        isExamine = true;
        return;
    }
    // The walk pose is picked once per trip, from the direction at its start. A purely horizontal
    // or vertical path matches no case and keeps Lose.
    if (!br1_on) {
        std::string walk = Lose;
        if (p.x > t.x && p.y < t.y)
            walk = WalkDown;
        else if (p.x > t.x && p.y > t.y)
            walk = WalkLeft;
        else if (p.x < t.x && p.y < t.y)
            walk = WalkUP;
        else if (p.x < t.x && p.y > t.y)
            walk = WalkRight;
        setnameAin = walk;
        PlayPose(walk);
        br1_on = true;
    }
    const float step = GameSetting::SpeedDoctorNPC * engine::Time::deltaTime();
    const float length = d.Length();
    // The last step lands exactly on the target instead of passing it, which lets the arrival test
    // succeed next frame. With 2 units left and a step of 0.5 she covers a quarter of the way;
    // with 0.3 left she is put on the target.
    body.SetPosition(length <= step ? t : p + d / length * step);
}

void DevicesDrugstores::PlayPose(const std::string& name) {
    StationArt::SetAnim(_animation.Get(), 0, name, true, 1);
}

// Called every frame while idle, so the countdown keeps the pose from being set again more than
// about once in 2 s. A call that finds time left only counts down and leaves the current pose.
void DevicesDrugstores::IdlePose() {
    if (timecheckAni > 0) {
        timecheckAni -= engine::Time::deltaTime();
        return;
    }
    PlayPose(Lose);
    timecheckAni = 2;
}

void DevicesDrugstores::FinishWork() {
    IdlePose();
    isWork = isExamine = b1_on = br1_on = false;
}

// Unlike FinishWork this keeps isWork and the target, so the next running frame with a shelf to
// fill heads for the same position again.
void DevicesDrugstores::NoWork() {
    IdlePose();
    b1_on = br1_on = false;
}

void DevicesDrugstores::PauseDevices() {
    StationArt::SetSpeed(_animation.Get(), 0);
    isPause = true;
}

void DevicesDrugstores::StartPauseDevices() {
    StationArt::SetSpeed(_animation.Get(), 1);
    isPause = false;
}

}  // namespace game
