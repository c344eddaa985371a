// Poses and the timed routines of NurseMovement that end every action.
#include "game/core/GameSetting.h"
#include "game/nurse/NurseController.h"
#include "game/nurse/NurseMovement.h"

namespace game {
namespace {

// A missing controller counts as an empty queue, so the callers' full waiting times apply.
bool QueueEmpty() {
    NurseController* controller = NurseController::Instance();
    return !controller || controller->_l_End.empty();
}

void SetPointOfController() {
    if (NurseController* controller = NurseController::Instance()) controller->SetPoint();
}

}  // namespace

// The time scale set here belongs to the track entry and works alongside the figure's own scale,
// which AniPause and AniMoveTo change. Without a figure or state it returns early, so _setnameAin
// keeps the last name that was really applied.
void NurseMovement::SetAnim(int indexTrack, const std::string& nameAni, bool loop, float timescale) {
    engine::SkeletonAnimation* figure = anmin.Get();
    if (!figure || !figure->state()) return;
    if (engine::TrackEntry* entry = figure->state()->SetAnimation(indexTrack, nameAni, loop))
        entry->timeScale = timescale;
    _setnameAin = nameAni;
    figure->UpdatePose();
}

void NurseMovement::AniServer(const std::string& h1, const std::string& h2, const std::string& h3,
                              const std::string& h4, const std::string& h5, const std::string& h6,
                              const std::string& h7) {
    // Hospitals 2 to 7 take their own name and any other number falls back to h1. Hospital 6 reads
    // byHospital[5], which is h6, while 0 or 9 gives h1.
    const std::string* byHospital[] = {&h1, &h2, &h3, &h4, &h5, &h6, &h7};
    const int hospital = GameSetting::IDHospital();
    const std::string& name = (hospital >= 2 && hospital <= 7) ? *byHospital[hospital - 1] : h1;
    SetAnim(0, name, false, 10);
}

void NurseMovement::AniPause() {
    engine::SkeletonAnimation* figure = anmin.Get();
    if (!figure) return;
    _timeScale = figure->timeScale();
    figure->SetTimeScale(0);
}

void NurseMovement::AniMoveTo() {
    engine::SkeletonAnimation* figure = anmin.Get();
    if (!figure) return;
    figure->SetTimeScale(figure->timeScale() == 0 ? 1 : _timeScale);
}

void NurseMovement::AniWin() {
    // A figure paused at time scale 0 would stand frozen in the new pose, so the scale is restored
    // first. AniLose does the same.
    AniMoveTo();
    SetShowTray(false, false, false, false, false);
    SetAnim(0, win, true, 0.9f);
}

void NurseMovement::AniLose() {
    AniMoveTo();
    SetShowTray(false, false, false, false, false);
    SetAnim(0, OhNo, true, 1);
}

void NurseMovement::AniEndGame() {
    if (imgshadow) imgshadow->transform().SetLocalPosition({0, 0, 0});
    SetAnim(0, idle, true, 1);
}

engine::Routine NurseMovement::IELoadDefault(float Time, bool isNoIdle) {
    // The wait runs twice, so a Time of 0.2 keeps her busy for about 0.4 seconds with an empty
    // queue and about 0.02 when jobs are waiting. The queue is looked at just once, before the
    // first wait.
    const float wait = QueueEmpty() ? Time : 0.01f;
    isNurseBusy = true;
    SetShowTray(false, false, false, false, false);
    co_await engine::WaitForSeconds(wait);
    // The flags are read again after the wait, so the idle pose is left out if she was released
    // meanwhile or the caller asked for no idle.
    if (isNurseBusy && !isNurseReady && !isNoIdle) {
        SetAnim(0, idle, true, 1);
        SetShowTray(true, false, false, false, false);
    }
    co_await engine::WaitForSeconds(wait);
    SetPointOfController();
    isNurseReady = true;
    isNurseBusy = false;
}

engine::Routine NurseMovement::IELoadNoEvent() {
    isNurseBusy = true;
    SetShowTray(false, false, false, false, false);
    SetAnim(0, OhNo, false, 1);
    // This pose lasts its full second even when jobs are queued, unlike the wait in IELoadDefault.
    co_await engine::WaitForSeconds(1);
    if (isNurseBusy && !isNurseReady) SetAnim(0, idle, true, 1);
    SetShowTray(true, false, false, false, false);
    co_await engine::WaitForSeconds(0.2f);
    isNurseReady = true;
    isNurseBusy = false;
    SetPointOfController();
}

void NurseMovement::IeDeLayHI() { StartRoutine(GreetingRoutine()); }

engine::Routine NurseMovement::GreetingRoutine() {
    SetAnim(0, hi, false, 1);
    co_await engine::WaitForSeconds(2);
    // She may have set off during the two seconds, and idle would then replace her walking
    // animation.
    if (!isMoving) SetAnim(0, idle, true, 1);
}

engine::Routine NurseMovement::IEDelayAniStopNurse() {
    if (StopNurse) StopNurse->SetActive(true);
    co_await engine::WaitForSeconds(1);
    // Tested again because the object may have gone during the wait.
    if (StopNurse) StopNurse->SetActive(false);
}

void NurseMovement::ResetAnimWhenCancle() { StartRoutine(IELoadDefault(0.01f, false)); }

}  // namespace game
