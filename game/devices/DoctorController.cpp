/*
 * Spawns the doctors, keeps their handles and owns what they share: the count out per kind, the
 * free genders, the status lights and the door. InsDoctor places a DoctorMovement at the start
 * point and gives it its bed; from then on the walker drives itself and calls back here to open
 * the door, switch its light and finally have its object removed. LoadInfo has to fill the counts
 * and genders before they are read. Level-wide calls such as pause, win and lose are passed on to
 * the doctors that LiveDoctors still finds.
 */
#include "game/devices/DoctorController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/templates/Template.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/devices/Devices.h"
#include "game/devices/DoctorMovement.h"
#include "game/level/ManagerHospital.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

// An index outside the list or a dead handle is ignored, so a scene with fewer lights than doctors
// still works. The colour is set even when the light is being hidden.
void ShowLight(std::vector<engine::Handle<engine::Image>>& lights, int index, bool shown, bool red) {
    if (index < 0 || index >= static_cast<int>(lights.size())) return;
    engine::Image* light = lights[static_cast<std::size_t>(index)].Get();
    if (!light) return;
    light->gameObject()->SetActive(shown);
    light->SetColor(red ? engine::Color{1, 0, 0, 1} : engine::Color{0, 1, 0, 1});
}

}  // namespace

// Kinds count from 1 while the table counts from 0, so kind 3 yields entry 2, min_Tim. The pointer
// leads to the member itself, so callers change the count through it.
int* DoctorController::MinOf(int kind) {
    int* counts[] = {&min_Xuong, &min_Gan, &min_Tim, &min_DaDay, &min_Tai};
    return kind >= 1 && kind <= 5 ? counts[kind - 1] : nullptr;
}

int* DoctorController::MaxOf(int kind) {
    int* counts[] = {&max_Xuong, &max_Gan, &max_Tim, &max_DaDay, &max_Tai};
    return kind >= 1 && kind <= 5 ? counts[kind - 1] : nullptr;
}

std::vector<int>* DoctorController::GendersOf(int kind) {
    std::vector<int>* lists[] = {&Lst_Gender_1, &Lst_Gender_2, &Lst_Gender_3, &Lst_Gender_4, &Lst_Gender_5};
    return kind >= 1 && kind <= 5 ? lists[kind - 1] : nullptr;
}

std::vector<engine::Handle<engine::Image>>* DoctorController::LightsOf(int kind) {
    std::vector<engine::Handle<engine::Image>>* lists[] = {&lightXuong, &lightGan, &lightTim, &lightDaDay,
                                                           &lightTai};
    return kind >= 1 && kind <= 5 ? lists[kind - 1] : nullptr;
}

// A non-empty list from the hospital manager replaces the paths set on this component; an empty
// one leaves them as they are.
void DoctorController::OnEnable() {
    instance_.Claim(this);
    if (ManagerHospital* manager = ManagerHospital::Instance(); manager && !manager->doctorTemplates.empty())
        doctorTemplatePaths = manager->doctorTemplates;
}

// Resets each owned kind to none out and all genders free. A kind without doctors only has its
// notice hidden; its counts, genders and lights keep their former values. The pointers are
// dereferenced unchecked because the loop stays within 1..5.
void DoctorController::LoadInfo() {
    for (int kind = 1; kind <= 5; ++kind) {
        const DoctorItem item = GameData::GetDataDoctor(kind);
        engine::GameObject* notice = kind < static_cast<int>(noticeDoctor.size())
                                         ? noticeDoctor[static_cast<std::size_t>(kind)].Get()
                                         : nullptr;
        if (item.numDoctor < 1) {
            if (notice) notice->SetActive(false);
            continue;
        }
        if (notice) notice->SetActive(true);
        *MinOf(kind) = 0;
        *MaxOf(kind) = item.numDoctor;
        *GendersOf(kind) = item.IdGender;
        std::vector<engine::Handle<engine::Image>>& lights = *LightsOf(kind);
        // One doctor shows light 0 in green and hides light 1; two show both. Any other count
        // leaves the lights untouched.
        if (item.numDoctor == 2) {
            ShowLight(lights, 0, true, false);
            ShowLight(lights, 1, true, false);
        } else if (item.numDoctor == 1) {
            ShowLight(lights, 0, true, false);
            ShowLight(lights, 1, false, false);
        }
    }
}

// The caller sets the controller's ID_Bed first, since the walker copies it from here. The count
// out and the gender queue are not touched, although WalkBack later returns one of each, so taking
// them is also up to the caller. A live template object wins over a path, and a bare object is
// created if neither yields one.
void DoctorController::InsDoctor(int ID_Stick, int IdGender, int IdLight) {
    engine::GameObject* object = nullptr;
    const std::size_t gender = static_cast<std::size_t>(IdGender == 1 ? 1 : 0);
    if (gender < doctorTemplates.size() && doctorTemplates[gender])
        object = engine::Instantiate(doctorTemplates[gender].Get(), gameObject());
    else if (gender < doctorTemplatePaths.size())
        object = engine::Templates::Instantiate(doctorTemplatePaths[gender], gameObject());
    if (!object) object = engine::GameObject::Create("Doctor", gameObject());
    object->SetActive(true);
    // The position comes before SelectBed, which falls back on it when there is no start point.
    if (engine::GameObject* spawn = _pON.Get())
        object->transform().SetPosition(spawn->transform().position());
    DoctorMovement* walker = object->GetComponent<DoctorMovement>();
    if (!walker) walker = object->AddComponent<DoctorMovement>();
    if (!walker->_animation)
        walker->_animation = object->GetComponentInChildren<engine::SkeletonAnimation>(true);
    // SelectBed picks the route by ID_Bed and the skin by IdGender, so both must be set before it
    // runs.
    walker->ID_Bed = ID_Bed;
    walker->IdGender = IdGender;
    walker->SelectBed(ID_Stick);
    _Doctor.push_back(object);
    walker->ID_Doctor = IdLight;
    object->transform().SetLocalScale({1.05f, 1.05f, 1.05f});
    walker->SetLayer(0);
    doctor = object;
}

// Reaches only the doctor spawned last, so it belongs right after InsDoctor.
void DoctorController::SetDoctorOnBed() {
    if (engine::GameObject* last = doctor.Get())
        if (auto* walker = last->GetComponent<DoctorMovement>()) walker->SetOnBed();
}

bool DoctorController::CheckHaveDoctorLeaving() {
    for (DoctorMovement* d : LiveDoctors())
        if (d->isEnd) return true;
    return false;
}

// Red marks the doctor as out. The index is the doctor's own ID_Doctor, which is why InsDoctor
// stores IdLight there.
void DoctorController::OnLight(int ID_Stick, int ID_Doctor) {
    std::vector<engine::Handle<engine::Image>>* lights = LightsOf(ID_Stick);
    if (!lights) return;
    Sound(&AudioManager::PlaySoundRedLight);
    ShowLight(*lights, ID_Doctor, true, true);
}

void DoctorController::OffLight(int ID_Stick, int ID_Doctor) {
    std::vector<engine::Handle<engine::Image>>* lights = LightsOf(ID_Stick);
    if (!lights) return;
    Sound(&AudioManager::PlaySoundGreenLight);
    ShowLight(*lights, ID_Doctor, true, false);
}

// Hospital 3 drives only the first leaf; its second one is left alone.
void DoctorController::SetDoorLeaves(bool open) {
    const int hospital = GameSetting::IDHospital();
    if (engine::Animator* leaf = _AniDoor.Get()) leaf->SetBool("IsBool", open);
    if (hospital != 3)
        if (engine::Animator* leaf = _AniDoor2.Get()) leaf->SetBool("IsBool", open);
}

void DoctorController::OpenDoor() {
    _timeCloseDoor = 1;
    _isOpen = true;
    if (GameSetting::IDHospital() == 6) Sound(&AudioManager::Sound_Door_Open_hos6);
    SetDoorLeaves(true);
}

void DoctorController::CloseDoor() {
    _timeCloseDoor = 0;
    _isOpen = false;
    if (GameSetting::IDHospital() == 6) Sound(&AudioManager::Sound_Door_Close_Hos6);
    SetDoorLeaves(false);
}

// The countdown stands still while the level is not running, so an open door stays open through a
// pause.
void DoctorController::Update() {
    if (!Devices::LevelRuns()) return;
    if (_timeCloseDoor > 0) _timeCloseDoor -= engine::Time::deltaTime();
    if (_timeCloseDoor <= 0 && _isOpen) CloseDoor();
}

// Clears only the objects; the counts and gender queues are reset by LoadInfo.
void DoctorController::RestartDoctor() {
    for (auto& object : _Doctor)
        if (engine::GameObject* g = object.Get()) engine::Destroy(g);
    _Doctor.clear();
}

void DoctorController::DoctorPause() {
    for (DoctorMovement* d : LiveDoctors()) d->AniPause();
}

// Doctors already walking back start moving again, because their Update restores the animation
// speed after the level has ended.
void DoctorController::LoadDoctorEndGame() { DoctorPause(); }

void DoctorController::LoadDoctorPause() {
    for (DoctorMovement* d : LiveDoctors()) d->AniMoveTo();
}

void DoctorController::AniGameWin() {
    for (DoctorMovement* d : LiveDoctors()) d->AniGameWin();
}

void DoctorController::AniGameLose() {
    for (DoctorMovement* d : LiveDoctors()) d->AniGameLose();
}

int DoctorController::CountDoctor() { return static_cast<int>(LiveDoctors().size()); }

// Dead handles are dropped along with the given object, so a null argument just tidies the list.
void DoctorController::RemoveList(engine::GameObject* object) {
    _Doctor.erase(
        std::remove_if(_Doctor.begin(), _Doctor.end(),
                       [&](const engine::Handle<engine::GameObject>& h) { return h.Get() == object || !h; }),
        _Doctor.end());
    if (object) engine::Destroy(object);
}

// Builds a new list on each call, so a caller can loop over it while `_Doctor` changes. Its raw
// pointers are meant for immediate use and should not be stored.
std::vector<DoctorMovement*> DoctorController::LiveDoctors() const {
    std::vector<DoctorMovement*> out;
    for (const auto& object : _Doctor)
        if (engine::GameObject* g = object.Get())
            if (auto* d = g->GetComponent<DoctorMovement>()) out.push_back(d);
    return out;
}

}  // namespace game
