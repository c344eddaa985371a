/*
 * Runs a pull-pin level from its intro to its win or lose scene. Start hides the puzzle, launches
 * the play type's intro and applies the pin rules once; the intro shows the puzzle, spawns the
 * items alongside, poses the characters and opens play on the host. The scenes are routines that
 * fetch the actor set again after a wait, because it may be gone by then. Mode, level, item counts
 * and win type are read from the shared GameSetting, so they must be set before the level starts.
 */
#include "game/minigames/PullPinBase.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/io/Random.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/templates/Template.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/ShowObject.h"
#include "game/minigames/PullPinGameController.h"
#include "game/minigames/PullPinMode.h"
#include "game/minigames/PullPinPieces.h"

namespace game {

namespace {

void OpenPlay() {
    if (PullPinGameController* host = PullPinGameController::Instance()) host->isPLay = true;
}

void PlayClip(engine::ClipAnimation* clip, const char* name) {
    if (clip) clip->Play(name);
}

}  // namespace

// The host outlives a single level, so its item and pin counts are zeroed here; otherwise the
// numbers of the level before would carry over.
void PullPinBase::OnEnable() {
    instance_.Claim(this);
    if (PullPinGameController* host = PullPinGameController::Instance())
        host->countItemReal = host->countItemFake = host->countPin = 0;
}

void PullPinBase::Start() { SetStart(); }

// SetClick runs once here so that the pin rules already hold before the first tap.
void PullPinBase::SetStart() {
    StartMiniGame();
    SetClick();
}

// Hides what the intro reveals later. The nurse's item is touched only for a play type that uses
// it.
void PullPinBase::StartMiniGame() {
    Show(_gp, false);
    if (PullPinMode* actors = PullPinMode::Instance()) {
        Show(actors->objCusOrder, false);
        if (ShowsNurseItem()) Show(actors->SpritemNurse, false);
    }
    LoadAniStart();
}

void PullPinBase::LoadAniStart() { StartRoutine(IeDeLayAni()); }

// An absent actor or one without an animation state is skipped, so callers pass handles unchecked.
// The speed is set on the entry just started and does not affect later animations on the track.
void PullPinBase::SetAnim(engine::SkeletonAnimation* anmin, int indexTrack, const std::string& nameAni,
                          bool loop, float timescale) {
    if (!anmin || !anmin->state()) return;
    if (engine::TrackEntry* entry = anmin->state()->SetAnimation(indexTrack, nameAni, loop))
        entry->timeScale = timescale;
}

// Shows the order bubble, in pin mode 1 only. The picture is the first order look, the same one
// the nurse carries in the type 1 win; with no looks the sprite keeps what it had.
void PullPinBase::Loadorder() {
    if (GameSetting::PinMode != 1) return;
    PullPinMode* actors = PullPinMode::Instance();
    if (!actors) return;
    if (ShowsNurseItem()) Show(actors->SpritemNurse, false);
    Show(actors->objCusOrder, true);
    if (engine::SpriteRenderer* order = actors->SpritemCus.Get(); order && !_sprItemOrder.empty())
        order->SetSprite(_sprItemOrder[0]);
    PlayClip(actors->objCusOrder.Get(), "ShowBBON");
}

void PullPinBase::SetClick() {
    // In level 10 of mode 1 the fourth pin's isRun is the opposite of the third pin's isStart.
    // Once the third pin is destroyed the test fails on its empty handle, and isRun keeps its last
    // value.
    if (GameSetting::PinMode == 1 && GameSetting::PinLevel == 10 && lstPin.size() > 3 && lstPin[2] &&
        lstPin[3])
        lstPin[3]->isRun = !lstPin[2]->isStart;
    // An index past the end counts as not pulled, so a level with two pins can never meet the rule
    // below, which needs the pin at index 2.
    auto pulled = [this](size_t i) { return i < lstPin.size() && (!lstPin[i] || lstPin[i]->isStart); };
    // A pulled-out pin is destroyed when its clip ends; its handle then reads absent, still pulled.
    if (GameSetting::PlusSpeed == 1 && pulled(1) && pulled(2) && lstPin.size() > 0 && !pulled(0) && addSpeed)
        Show(addSpeed, true);
}

// Makes one item at a random point with a random look and records it in lstAllItem if it carries a
// PullPinItem. Without spawn points no item is made at all.
void PullPinBase::Spawn(const std::string& templ,
                        const std::vector<engine::Handle<engine::GameObject>>& points,
                        const std::vector<std::string>& looks, float scale) {
    if (points.empty()) return;
    // The size serves as an exclusive upper bound: three points give an index from 0 to 2.
    const engine::GameObject* point = points[engine::Random::Range(0, static_cast<int>(points.size()))].Get();
    engine::GameObject* made = engine::Templates::Instantiate(templ, grItem ? grItem.Get() : gameObject());
    if (!made) return;
    // An empty point handle leaves the item where its template puts it.
    if (point) made->transform().SetPosition(point->transform().position());
    made->transform().SetLocalScale({scale, scale, 1});
    if (auto* look = made->GetComponent<engine::SpriteRenderer>(); look && !looks.empty())
        look->SetSprite(looks[engine::Random::Range(0, static_cast<int>(looks.size()))]);
    made->SetActive(true);
    if (auto* item = made->GetComponent<PullPinItem>()) lstAllItem.emplace_back(item);
}

// Real items come first, then the fakes, which wait for the last real gap: with 10 real items the
// first fake appears after about 2 seconds. The counts are read again on each pass, so a change to
// GameSetting midway alters how many follow.
engine::Routine PullPinBase::InstItem() {
    for (int i = 0; i < GameSetting::PinNumReal; ++i) {
        Spawn(objReal, spawnPosReal, _sprItemReal, scaleReal);
        co_await engine::WaitForSeconds(kRealSpawnGap);
    }
    for (int i = 0; i < GameSetting::PinNumFake; ++i) {
        Spawn(objFake, spawnPos, _sprItemFake, scaleFake);
        co_await engine::WaitForSeconds(kFakeSpawnGap);
    }
}

// --- play type 1 ---

engine::Routine PullPinGamePlay::IeDeLayAni() {
    PullPinMode* a = PullPinMode::Instance();
    Show(_gp, true);
    // Spawning runs as a routine of its own, beside the intro. Nothing waits for it, so with many
    // items play can open while some are still to come.
    StartRoutine(InstItem());
    co_await engine::WaitForSeconds(0.5f);
    if ((a = PullPinMode::Instance())) {
        if (engine::ClipAnimation* bg = a->_bg.Get()) bg->Play();
        SetAnim(a->anminCus.Get(), 0, a->_Order2, true, 1);
        SetAnim(a->anminNurse.Get(), 0, a->_NWalkLeft, true, 1);
        SetAnim(a->anminPhuTa.Get(), 0, a->_PTwalkLeft, true, 1);
    }
    co_await engine::WaitForSeconds(2.f);
    if ((a = PullPinMode::Instance())) {
        SetAnim(a->anminNurse.Get(), 0, a->_Nhi, false, 1);
        SetAnim(a->anminPhuTa.Get(), 0, a->_PTidle, true, 1);
    }
    co_await engine::WaitForSeconds(0.2f);
    if ((a = PullPinMode::Instance())) SetAnim(a->anminPhuTa.Get(), 0, a->_PTturn, false, 1);
    co_await engine::WaitForSeconds(0.2f);
    if ((a = PullPinMode::Instance())) SetAnim(a->anminPhuTa.Get(), 0, a->_PTwalkUp, true, 1);
    // Reached 0.5 + 2 + 0.2 + 0.2 = 2.9 seconds in. These steps stand outside the actor checks, so
    // play opens even when the actor set is gone.
    Sound(&AudioManager::PlaySoundBB);
    Loadorder();
    OpenPlay();
    co_await engine::WaitForSeconds(1.f);
    if ((a = PullPinMode::Instance())) SetAnim(a->anminNurse.Get(), 0, a->_Nidle, true, 1);
}

void PullPinGamePlay::LoadGameWin() { StartRoutine(IeDeLayGameWin()); }
void PullPinGamePlay::LoadGameLose() { StartRoutine(IeDeLayGameLose()); }

namespace {

// The type 1 win's clip on the actor set, or on the nurse's own clip animation when the set has none.
void WinClip(PullPinMode& a, const char* name) {
    if (engine::ClipAnimation* clip = a._animation.Get()) {
        clip->Play(name);
    } else if (engine::SkeletonAnimation* nurse = a.anminNurse.Get()) {
        if (auto* own = nurse->gameObject()->GetComponent<engine::ClipAnimation>()) own->Play(name);
    }
}

// Moves the carried item in one jump, without a glide. An absent point leaves it where it was.
void CarryTo(PullPinMode& a, size_t point) {
    engine::SpriteRenderer* carried = a.SpritemNurse.Get();
    if (!carried || point >= a.lstPoint.size() || !a.lstPoint[point]) return;
    carried->gameObject()->transform().SetPosition(a.lstPoint[point]->transform().position());
}

}  // namespace

// Unlike the intro, this scene ends as soon as the actor set is gone, since each later step needs
// it and no play has to be opened.
engine::Routine PullPinGamePlay::IeDeLayGameWin() {
    PullPinMode* a = PullPinMode::Instance();
    if (!a) co_return;
    SetAnim(a->anminNurse.Get(), 0, a->_NWalkLeft, true, 0.3f);
    WinClip(*a, "Ytamode1_On");
    co_await engine::WaitForSeconds(0.5f);
    if (!(a = PullPinMode::Instance())) co_return;
    SetAnim(a->anminNurse.Get(), 0, a->_Ntrash2, false, 0.5f);
    Sound(&AudioManager::PlaySoundPill);
    if (engine::SpriteRenderer* carried = a->SpritemNurse.Get()) {
        if (!_sprItemOrder.empty()) carried->SetSprite(_sprItemOrder[0]);
        carried->gameObject()->SetActive(true);
        CarryTo(*a, 0);
    }
    co_await engine::WaitForSeconds(0.5f);
    if (!(a = PullPinMode::Instance())) co_return;
    CarryTo(*a, 1);
    SetAnim(a->anminNurse.Get(), 0, a->_NWalkUp, true, 0.3f);
    WinClip(*a, "Ytamode1_Off");
    co_await engine::WaitForSeconds(0.5f);
    if (!(a = PullPinMode::Instance())) co_return;
    CarryTo(*a, 2);
    SetAnim(a->anminNurse.Get(), 0, a->_NWalkRight, false, 0.3f);
    co_await engine::WaitForSeconds(0.1f);
    if (!(a = PullPinMode::Instance())) co_return;
    // The closing clip gets 0.3 seconds before the bubble is hidden below; hiding it at once would
    // cut the clip off.
    PlayClip(a->objCusOrder.Get(), "ShowBBOff");
    co_await engine::WaitForSeconds(0.3f);
    if (!(a = PullPinMode::Instance())) co_return;
    SetAnim(a->anminNurse.Get(), 0, a->_Nwin1, true, 1);
    Show(a->objCusOrder, false);
    Show(a->SpritemNurse, false);
    Sound(&AudioManager::PlaySoundOrder);
}

// The bubble and the carried item vanish at once here, without the closing clip that the win
// plays.
engine::Routine PullPinGamePlay::IeDeLayGameLose() {
    if (PullPinMode* a = PullPinMode::Instance()) {
        SetAnim(a->anminNurse.Get(), 0, a->_NOhNo, true, 0.5f);
        SetAnim(a->anminCus.Get(), 0, a->_CusLayWaiting, true, 0.5f);
        Show(a->objCusOrder, false);
        Show(a->SpritemNurse, false);
    }
    co_await engine::WaitForSeconds(0.5f);
}

// --- play type 2 ---

engine::Routine PullPinGamePlayType2::IeDeLayAni() {
    // Speeds up the nurse's animations only; the waits between them keep their full length, so
    // play opens after 1 + 2 = 3 seconds.
    constexpr float kScale = 1.5f;
    StartRoutine(InstItem());
    Show(_gp, true);
    PullPinMode* a = PullPinMode::Instance();
    if (a) {
        if (engine::ClipAnimation* bg = a->_bg.Get()) bg->Play();
        SetAnim(a->anminNurse.Get(), 0, a->_NWalkLeft, true, kScale);
    }
    co_await engine::WaitForSeconds(1.f);
    if ((a = PullPinMode::Instance())) SetAnim(a->anminNurse.Get(), 0, a->_Nhi, false, kScale);
    co_await engine::WaitForSeconds(2.f);
    if ((a = PullPinMode::Instance())) SetAnim(a->anminNurse.Get(), 0, a->_NOhNo, true, kScale);
    Sound(&AudioManager::PlaySoundBB);
    Loadorder();
    OpenPlay();
}

void PullPinGamePlayType2::LoadGameWin() { StartRoutine(IeDeLayGameWin()); }
void PullPinGamePlayType2::LoadGameLose() { StartRoutine(IeDeLayGameLose()); }

engine::Routine PullPinGamePlayType2::IeDeLayGameWin() {
    if (PullPinMode* a = PullPinMode::Instance()) PlayClip(a->objCusOrder.Get(), "ShowBBOff");
    co_await engine::WaitForSeconds(0.5f);
    if (PullPinMode* a = PullPinMode::Instance()) {
        // A win type other than 2 or 3 falls back to the first win animation. The reference points
        // into the actor set, so it is used before the next wait.
        const std::string& win = GameSetting::TypeWin == 3   ? a->_Nwin3
                                 : GameSetting::TypeWin == 2 ? a->_Nwin2
                                                             : a->_Nwin1;
        SetAnim(a->anminNurse.Get(), 0, win, true, 1);
        Show(a->objCusOrder, false);
    }
    co_await engine::WaitForSeconds(0.5f);
}

engine::Routine PullPinGamePlayType2::IeDeLayGameLose() {
    // The wait comes before the pose here, so the nurse holds her last animation for half a second
    // after the loss.
    co_await engine::WaitForSeconds(0.5f);
    if (PullPinMode* a = PullPinMode::Instance()) {
        SetAnim(a->anminNurse.Get(), 0, a->_Nidle, true, 1);
        Show(a->objCusOrder, false);
    }
    co_await engine::WaitForSeconds(0.5f);
}

namespace {
const bool kRegistered = [] {
    using B = PullPinBase;
    // Abstract because the intro and the nurse's item test are left to the play types. Both name
    // this entry as their base, so the fields listed here serve them too and need no second
    // listing.
    engine::TypeRegistry::RegisterAbstract<B>("PullPinBase")
        .Field("_gp", &B::_gp)
        .Field("objReal", &B::objReal)
        .Field("objFake", &B::objFake)
        .Field("grItem", &B::grItem)
        .Field("addSpeed", &B::addSpeed)
        .Field("_sprItemReal", &B::_sprItemReal)
        .Field("_sprItemFake", &B::_sprItemFake)
        .Field("_sprItemOrder", &B::_sprItemOrder)
        .Field("spawnPosReal", &B::spawnPosReal)
        .Field("spawnPos", &B::spawnPos)
        .Field("speedItem", &B::speedItem)
        .Field("speedJumpItem", &B::speedJumpItem)
        .Field("scaleReal", &B::scaleReal)
        .Field("scaleFake", &B::scaleFake)
        .Field("_radiusItem", &B::_radiusItem)
        .Field("lstPin", &B::lstPin)
        .Field("lstAllItem", &B::lstAllItem);
    engine::TypeRegistry::Register<PullPinGamePlay>("PullPinGamePlay").Base<B>();
    engine::TypeRegistry::Register<PullPinGamePlayType2>("PullPinGamePlayType2").Base<B>();
    return true;
}();
}  // namespace

}  // namespace game
