/*
 * Runs a counter's batch as a small state machine driven by Update. BeginBatch clears the latches,
 * the worker walks to point 0, and StartDevices then runs each frame until _isFinish is set. The
 * worker next walks to point 1, where the derived kind's Finish is called and the idle animations
 * return. The b_ flags mark a walk as done and the br_ flags mark it as begun, so one-time actions
 * are not repeated each frame. The tube slots are redrawn from the lists and hold no state of
 * their own.
 */
#include "game/devices/TubeCounter.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/ShowObject.h"
#include "game/devices/DevicesRegistration.h"
#include "game/devices/DevicesStationArt.h"
#include "game/devices/MachineAnimation.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

// Stops at the shorter of the scene's slot list and kSlots, so a scene with fewer images is fine.
void ShowSlots(const std::vector<engine::Handle<engine::Image>>& slots,
               const bool (&shown)[TubeCounter::kSlots]) {
    for (std::size_t i = 0; i < slots.size() && i < TubeCounter::kSlots; ++i)
        if (engine::Image* slot = slots[i].Get()) slot->gameObject()->SetActive(shown[i]);
}

}  // namespace

engine::GameObject* TubeCounter::PointAt(int index) const {
    return index < static_cast<int>(_Point.size()) ? _Point[static_cast<std::size_t>(index)].Get() : nullptr;
}

void TubeCounter::SetAnim(engine::SkeletonAnimation* animation, int track, const std::string& name, bool loop,
                          float scale) {
    StationArt::SetAnim(animation, track, name, loop, scale);
}

void TubeCounter::LoadShowImgItem(bool a, bool b, bool c, bool d) {
    const bool shown[kSlots] = {a, b, c, d};
    ShowSlots(_imgOrder, shown);
}

void TubeCounter::LoadShowImgItemFinish(bool a, bool b, bool c, bool d) {
    const bool shown[kSlots] = {a, b, c, d};
    ShowSlots(_imgFinishOrder, shown);
}

// A null sprite leaves the image's current sprite in place, yet the slot is still shown.
void TubeCounter::ShowSlot(const engine::Handle<engine::Image>& slot, const engine::Sprite* sprite) {
    engine::Image* image = slot.Get();
    if (!image) return;
    if (sprite) {
        image->SetSprite(*sprite);
        image->SetNativeSize();
    }
    image->gameObject()->SetActive(true);
}

void TubeCounter::DrawQueued(const std::vector<int>& list) {
    LoadShowImgItem(false, false, false, false);
    int slot = 0;
    for (int entry : list) {
        if (slot >= kSlots) break;
        // A zero entry uses up no slot: {0, 5, 0, 7} draws 5 in slot 0 and 7 in slot 1.
        if (entry == 0) continue;
        if (slot < static_cast<int>(_imgOrder.size()))
            ShowSlot(_imgOrder[static_cast<std::size_t>(slot)], QueuedSprite(entry));
        ++slot;
    }
}

// Clears every slot before drawing. Without that, an entry with no known sprite would show the
// tube drawn there before, since ShowSlot keeps the old sprite on null.
void TubeCounter::DrawFinished() {
    for (const auto& slot : _imgFinishOrder)
        if (engine::Image* image = slot.Get()) {
            image->SetSprite(engine::Sprite{});
            image->gameObject()->SetActive(false);
        }
    int slot = 0;
    for (int entry : Lst_IDMedicine) {
        if (slot >= kSlots) break;
        if (entry == 0) continue;
        if (slot < static_cast<int>(_imgFinishOrder.size()))
            ShowSlot(_imgFinishOrder[static_cast<std::size_t>(slot)], FinishedSprite(entry));
        ++slot;
    }
}

// Nothing is removed while the counter is inactive in the hierarchy, as the routine is not
// started.
void TubeCounter::ResetQTest(int id) {
    if (gameObject()->activeInHierarchy()) StartRoutine(IeResetQTest(id));
}

// Removes in two steps: the entry first becomes 0, then all zeros are erased 0.1 s later. Only the
// first match goes, so with id 3 the list {3, 3, 5} becomes {0, 3, 5} and then {3, 5}. Searching
// by value after the wait, not by a remembered index, keeps overlapping removals from hitting the
// wrong tube.
engine::Routine TubeCounter::IeResetQTest(int id) {
    co_await engine::WaitForSeconds(0.1f);
    auto it = std::find(Lst_IDMedicine.begin(), Lst_IDMedicine.end(), id);
    if (it != Lst_IDMedicine.end() && id != 0) *it = 0;
    DrawFinished();
    co_await engine::WaitForSeconds(0.1f);
    std::erase(Lst_IDMedicine, 0);
    DrawFinished();
    Show(_GrFinishOrder, !Lst_IDMedicine.empty());
}

// Resets the counter for its current level. A locked counter returns early with its collider off
// and its lists untouched; an unlocked one drops queued orders, uncollected tubes and the running
// batch's flags.
bool TubeCounter::LoadCounterInfo() {
    LoadLevelDevices(true);
    LoadShownLevel();
    auto* collider = gameObject()->GetComponent<engine::Collider2D>();
    if (!ReachedUnlockLevel()) {
        isUnlock = false;
        Show(_GrOrder, false);
        Show(_GrFinishOrder, false);
        if (collider) collider->SetEnabled(false);
        Show(_imgLock, true);
        Show(_ObjKLV, false);
        Show(_animation, false);
        Show(_aniXN, false);
        return false;
    }
    if (collider) collider->SetEnabled(true);
    LoadWorkTime();
    _time = 0;
    const GameConfigManager* config = GameConfigManager::Instance();
    _Revenue = config ? config->tableGameConfig.RevenueDefault : 0;
    Show(_GrOrder, false);
    Show(_GrFinishOrder, false);
    Lst_IDMedicine.clear();
    Lst_IdOrder.clear();
    // Clearing isAni lets the next NoWork start the idle animations again.
    _isWork = _isFinish = isAni = false;
    Show(_imgLock, false);
    LoadShowImgItem(false, false, false, false);
    LoadShowImgItemFinish(false, false, false, false);
    SetUnlock();
    UsingBoostSuperMachine();
    return true;
}

void TubeCounter::SetUnlock() {
    if (_LevelDevices_Old == 0 && GameSetting::IDHospital() == 3)
        if (engine::ParticleSystem* fx = Eff_Buff.Get()) fx->Play();
    isUnlock = true;
    Show(_animation, true);
    Show(_aniXN, true);
    Show(_ObjKLV, true);
    // The level indexes the table sprites directly, so level 1 takes the second entry; a level
    // beyond the list keeps the old sprite.
    if (engine::GameObject* table = _BanLamViec.Get();
        table && _LevelDevices >= 0 && _LevelDevices < static_cast<int>(_SprLevel.size()))
        if (auto* renderer = table->GetComponent<engine::SpriteRenderer>())
            renderer->SetSprite(_SprLevel[static_cast<std::size_t>(_LevelDevices)]);
}

void TubeCounter::LoadLevelUp() {
    LoadInfo();
    if (!NeedsLevelUpShow()) return;
    // Saved before the show and whether or not it plays, so an inactive counter records the level
    // without animating.
    StoreShownLevel();
    if (gameObject()->activeInHierarchy()) StartRoutine(LevelUpShow());
}

engine::Routine TubeCounter::LevelUpShow() {
    if (auto* clips = gameObject()->GetComponent<engine::ClipAnimation>();
        clips && clips->GetClip("CounterTest"))
        clips->Play("CounterTest");
    // Holds back the sound, the particles and the new table sprite for 0.6 s after the clip
    // starts.
    co_await engine::WaitForSeconds(0.6f);
    Sound(&AudioManager::Sound_Unlock_Arrow_up);
    if (engine::ParticleSystem* fx = Eff_Buff.Get()) fx->Play();
    isUnlock = true;
    SetUnlock();
}

void TubeCounter::PauseDevices() { SetTimeScales(0, {_animation.Get(), _aniXN.Get()}); }

void TubeCounter::StartPauseDevices() { SetTimeScales(1, {_animation.Get(), _aniXN.Get()}); }

// Rearms every latch, so both walks, the working sounds and the end sounds can happen once more.
// It does not move the worker, who starts from wherever he stands on the next Update.
void TubeCounter::BeginBatch() {
    Show(_GrOrder, false);
    LoadWorkTime();
    UsingBoostSuperMachine();
    _isFinish = false;
    b_on = br_on = b_off = br_off = false;
    _isReady = false;
    _isWork = true;
    isAni = false;
    endSoundsPlayed_ = false;
}

void TubeCounter::ClearBatchState() {
    _isWork = _isFinish = false;
    b_on = br_on = b_off = br_off = false;
    isAni = false;
}

void TubeCounter::Update() {
    if (!RunPausePattern()) return;
    // DoctorWork may set _isReady on arrival, so the second test lets the machine start in that
    // same frame.
    if (!_isFinish && _isWork) {
        if (!_isReady) DoctorWork(PointAt(0));
        if (_isReady) StartDevices();
    }
    if (_isFinish) {
        // Once per batch: a loop restarted every frame would never be heard through.
        if (!endSoundsPlayed_) {
            endSoundsPlayed_ = true;
            PlayEndSounds();
        }
        DoctorWorkOff(PointAt(1));
        return;
    }
    if (!_isWork) NoWork();
}

// Moves in a straight line at a constant speed and reports arrival one frame after landing on the
// point. With 0.03 left, speed 2 and a frame of 0.02 s, the step of 0.04 snaps to the point and
// returns false; the next call finds no distance left and returns true. A missing worker or point
// counts as arrived, so the batch goes on without the walk.
bool TubeCounter::WalkTowards(engine::GameObject* point, float speed, bool& begun) {
    engine::SkeletonAnimation* worker = _animation.Get();
    if (!worker || !point) return true;
    engine::Transform& body = worker->gameObject()->transform();
    const engine::Vec3 from = body.position();
    const engine::Vec3 to = point->transform().position();
    const float dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
    const float squared = dx * dx + dy * dy + dz * dz;
    if (squared < 1e-10f) return true;
    if (!begun) {
        // The walking animation is chosen once per walk; setting it each frame would keep
        // restarting it.
        begun = true;
        SetRotation(from, to);
    }
    const float step = speed * engine::Time::deltaTime();
    const float distance = std::sqrt(squared);
    if (step >= distance) {
        body.SetPosition(to);
    } else {
        const float k = step / distance;
        body.SetPosition({from.x + dx * k, from.y + dy * k, from.z + dz * k});
    }
    return false;
}

void TubeCounter::DoctorWork(engine::GameObject* point) {
    if (b_on) return;
    if (!WalkTowards(point, GameSetting::SpeedDoctorNPC, br_on)) return;
    PlayWorkSounds();
    b_on = true;
    // Opens the way to StartDevices in Update; b_on keeps the sounds and the work animations from
    // starting again.
    _isReady = true;
    SetAnim(_animation.Get(), 0, Ani_Work, true, 1);
    SetAnim(_aniXN.Get(), 0, "action", true, 1);
}

void TubeCounter::DoctorWorkOff(engine::GameObject* point) {
    if (b_off) return;
    // Runs once per batch: after this call either WalkTowards has set br_off, or the worker was
    // already there and b_off is set below.
    if (!br_off) OnWalkBackBegins();
    if (!WalkTowards(point, kWalkBackSpeed, br_off)) return;
    Finish();
    NoWork();
    b_off = true;
}

// Picks the animation from the signs of the x and y differences. Going from (2, 0) to (0, 1) plays
// WalkDown, and from (0, 0) to (2, 1) plays WalkUP. A purely horizontal or vertical path falls
// through to Lose.
void TubeCounter::SetRotation(engine::Vec3 from, engine::Vec3 to) {
    const bool heightsDiffer = from.y != to.y;
    if (from.x > to.x && heightsDiffer)
        setnameAin = from.y < to.y ? WalkDown : WalkLeft;
    else if (from.x < to.x && heightsDiffer)
        setnameAin = from.y < to.y ? WalkUP : WalkRight;
    else
        setnameAin = Lose;
    SetAnim(_animation.Get(), 0, setnameAin, true, 1);
}

// Called every frame while the counter is free, so isAni limits the animation change to the first
// call.
void TubeCounter::NoWork() {
    if (isAni) return;
    isAni = true;
    SetAnim(_aniXN.Get(), 0, "idle", true, 1);
    SetAnim(_animation.Get(), 0, Lose, true, 1);
}

void RegisterTubeCounter() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterDeviceTypes();
    // Registered as abstract because the class has pure virtual methods and cannot be created by
    // itself.
    engine::TypeRegistry::RegisterAbstract<TubeCounter>("TubeCounter")
        .Base<Devices>()
        .Field("_animation", &TubeCounter::_animation)
        .Field("_aniXN", &TubeCounter::_aniXN)
        .Field("WalkDown", &TubeCounter::WalkDown)
        .Field("WalkLeft", &TubeCounter::WalkLeft)
        .Field("WalkRight", &TubeCounter::WalkRight)
        .Field("WalkUP", &TubeCounter::WalkUP)
        .Field("Ani_Work", &TubeCounter::Ani_Work)
        .Field("Lose", &TubeCounter::Lose)
        .Field("_GrOrder", &TubeCounter::_GrOrder)
        .Field("_GrFinishOrder", &TubeCounter::_GrFinishOrder)
        .Field("_ObjKLV", &TubeCounter::_ObjKLV)
        .Field("_BanLamViec", &TubeCounter::_BanLamViec)
        .Field("_imgLock", &TubeCounter::_imgLock)
        .Field("_Point", &TubeCounter::_Point)
        .Field("_imgOrder", &TubeCounter::_imgOrder)
        .Field("_imgFinishOrder", &TubeCounter::_imgFinishOrder)
        .Field("_SprLevel", &TubeCounter::_SprLevel);
}

}  // namespace game
